// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// XML as a quiz file holds it (Moodle's export): elements with their attributes and text, each
// with the line its start tag is on. The standard's five entities and character references are
// decoded and CDATA taken as it stands; a document type is passed over, and an entity it declares
// is never expanded (one that is used is a fault), so no file can make the reader build a text
// larger than itself.
namespace brainspin::quiz {

struct XmlElement {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<XmlElement> children;  // the elements inside, in order
  std::string text;                  // the text directly inside, its pieces joined
  int line = 0;

  // The first child of that name, or null.
  const XmlElement* Child(std::string_view childName) const;
  // The attribute's value, or "" when it is not given.
  std::string_view Attribute(std::string_view attribute) const;
};

struct XmlParse {
  XmlElement root;
  std::string error;  // empty when the text is well-formed
  int errorLine = 0;
};

// Elements nested deeper than this are a fault: no quiz comes near it, and a reader must not be
// led to use a stack as deep as a file is long.
constexpr size_t kMostXmlDepth = 100;

// With `eachTopChild`, each element directly inside the outermost one is handed to it as soon as
// its end tag is read, with the outermost element (its children left out) and how many bytes of
// the text are read, and is not kept: a long document of many small parts (a quiz of questions) is
// so never held whole. What the parse gives back then has the outermost element without them.
using XmlTopChild = std::function<void(const XmlElement& root, XmlElement&& child, size_t read)>;
XmlParse ParseXml(std::string_view text, const XmlTopChild& eachTopChild = {});

}  // namespace brainspin::quiz
