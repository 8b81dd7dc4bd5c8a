// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/xml_document.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "state/files/cp1252.h"
#include "state/words/words.h"

namespace brainspin::quiz {
namespace {

// Reads an XML text in one forward pass into a tree of elements, or hands each child of the
// outermost element to a callback and drops it. Run takes what stands before the root, its start
// tag, its content and what follows, in that order. The steps share one position, which Advance
// moves while it counts lines. A step that fails returns false, which ends the chain, and the
// first fault is kept with its line. StartTag notes whether the tag closed itself, and Content
// must look at that before another start tag is read.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Bytes from 0x80 up are parts of UTF-8 characters beyond ASCII and pass undecoded, so a name in
// any script is taken whole.
bool IsNameChar(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == ':' || c == '-' || c == '.';
}

// Keeps a view of the text and a reference to the callback, not copies, so both must outlive it.
// Good for one Run, since the position and the fault are not reset.
class Parser {
 public:
  Parser(std::string_view text, const XmlTopChild& eachTopChild) : t_(text), eachTopChild_(eachTopChild) {}

  XmlParse Run() {
    XmlParse out;
    if (t_.substr(0, 3) == "\xEF\xBB\xBF") at_ = 3;
    // Misc also succeeds at the end of the text, so it is Expect that notices a document without
    // an element. The body runs only when every step went well and text is left over; after a
    // fault, the root holds whatever was read until then.
    if (Misc() && Expect("<", TR_NOOP("Xml", "the document has no element")) && StartTag(out.root) &&
        Content(out.root) && Misc() && at_ < t_.size()) {
      Fail(Tr("Xml", "there is more after the document's last element"));
    }
    out.error = error_;
    out.errorLine = errorLine_;
    return out;
  }

 private:
  // Returns false so that a caller can report and give up in one statement.
  bool Fail(std::string message) {
    if (error_.empty()) {
      error_ = std::move(message);
      errorLine_ = line_;
    }
    return false;
  }
  bool Starts(std::string_view s) const { return t_.substr(at_, s.size()) == s; }
  void Advance(size_t n) {
    // Held to the end of the text, so a step too long cannot carry the position past it. Moving
    // `at_` without this method would put the line numbers of later elements and faults out of
    // step.
    const size_t to = std::min(at_ + n, t_.size());
    line_ += static_cast<int>(
        std::count(t_.begin() + static_cast<std::ptrdiff_t>(at_), t_.begin() + static_cast<std::ptrdiff_t>(to), '\n'));
    at_ = to;
  }
  void SkipBlanks() {
    size_t n = 0;
    while (at_ + n < t_.size() && IsBlank(t_[at_ + n])) ++n;
    Advance(n);
  }
  bool Expect(std::string_view s, const char* fault) {
    if (!Starts(s)) return Fail(Tr("Xml", fault));
    Advance(s.size());
    return true;
  }
  // Passes over everything up to and with `end`; a fault when it never comes.
  bool SkipPast(std::string_view end, const char* fault) {
    // Nothing is advanced when `end` is missing, so the fault names the line on which the unclosed
    // part starts.
    const size_t found = t_.find(end, at_);
    if (found == std::string_view::npos) return Fail(Tr("Xml", fault));
    Advance(found + end.size() - at_);
    return true;
  }
  bool Misc();
  bool Doctype();
  bool Name(std::string& name);
  bool StartTag(XmlElement& element);
  bool Content(XmlElement& root);
  bool EndTag(const XmlElement& open);
  bool Text(std::string& out, char stop);
  bool Entity(std::string& out);
  // A child of `root` is ended: handed over when it is to be.
  void Ended(XmlElement& root) {
    if (!eachTopChild_) return;
    // The child must be off Content's stack by now, because pop_back destroys it and a pointer
    // left there would dangle. Without a callback the children simply stay in the tree.
    eachTopChild_(root, std::move(root.children.back()), at_);
    root.children.pop_back();
  }

  std::string_view t_;
  const XmlTopChild& eachTopChild_;
  size_t at_ = 0;
  int line_ = 1;
  std::string error_;
  int errorLine_ = 0;
  bool empty_ = false;  // the start tag just read closed itself
};

bool Parser::Misc() {
  for (;;) {
    SkipBlanks();
    if (Starts("<?")) {
      if (!SkipPast("?>", TR_NOOP("Xml", "a processing instruction is not closed"))) return false;
    } else if (Starts("<!--")) {
      if (!SkipPast("-->", TR_NOOP("Xml", "a comment is not closed"))) return false;
    } else if (Starts("<!DOCTYPE")) {
      if (!Doctype()) return false;
    } else {
      return true;
    }
  }
}

// The document type and its internal subset, up to the ">" outside brackets and quotes.
bool Parser::Doctype() {
  // In <!DOCTYPE quiz [<!ENTITY a "b>c">]> the first ">" is inside quotes and the second inside
  // brackets (depth 1); only the last one, at depth 0, ends it.
  int depth = 0;
  char quote = 0;
  for (size_t i = at_; i < t_.size(); ++i) {
    const char c = t_[i];
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '[') {
      ++depth;
    } else if (c == ']') {
      --depth;
    } else if (c == '>' && depth <= 0) {
      Advance(i + 1 - at_);
      return true;
    }
  }
  return Fail(Tr("Xml", "the document type is not closed"));
}

bool Parser::Name(std::string& name) {
  size_t n = 0;
  while (at_ + n < t_.size() && IsNameChar(t_[at_ + n])) ++n;
  // The test for n == 0 comes first, so no character is read at the end of the text. A name may
  // hold digits, "-" and "." but not start with them: "q2" passes, "2q" does not.
  if (n == 0 || (t_[at_] >= '0' && t_[at_] <= '9') || t_[at_] == '-' || t_[at_] == '.') {
    return Fail(Tr("Xml", "expected the name of an element or attribute"));
  }
  name = std::string(t_.substr(at_, n));
  Advance(n);
  return true;
}

// After "<": the name, the attributes and ">" or "/>".
bool Parser::StartTag(XmlElement& element) {
  element.line = line_;
  if (!Name(element.name)) return false;
  for (;;) {
    // If no blank was skipped and the tag does not end here, the next attribute is stuck to what
    // came before it, as in a="1"b="2", and that is a fault.
    const size_t before = at_;
    SkipBlanks();
    if (Starts("/>")) {
      Advance(2);
      empty_ = true;
      return true;
    }
    if (Starts(">")) {
      Advance(1);
      empty_ = false;
      return true;
    }
    if (at_ == before) return Fail(Fill(Tr("Xml", "<%1> is not closed by \">\""), {element.name}));
    std::string name;
    if (!Name(name)) return false;
    SkipBlanks();
    if (!Expect("=", TR_NOOP("Xml", "an attribute has no \"=\" and value"))) return false;
    SkipBlanks();
    if (at_ >= t_.size() || (t_[at_] != '"' && t_[at_] != '\''))
      return Fail(Tr("Xml", "an attribute's value is not quoted"));
    // Only the same quote ends the value, so "it's" may hold the other kind.
    const char quote = t_[at_];
    Advance(1);
    std::string value;
    if (!Text(value, quote)) return false;
    // Text stops at the quote or at the end of the text, so this fails only when the text ran out.
    if (!Expect(std::string_view(&quote, 1), TR_NOOP("Xml", "an attribute's value is not closed"))) return false;
    // A name given twice is kept twice; Attribute then finds the first.
    element.attributes.emplace_back(std::move(name), std::move(value));
  }
}

bool Parser::EndTag(const XmlElement& open) {
  Advance(2);
  std::string name;
  if (!Name(name)) return false;
  SkipBlanks();
  if (!Expect(">", TR_NOOP("Xml", "an end tag is not closed by \">\""))) return false;
  if (name != open.name) return Fail(Fill(Tr("Xml", "</%1> closes <%2>"), {name, open.name}));
  return true;
}

// The content of `root` and of every element inside it, down to root's end tag. The elements
// open are kept on a stack of their own, not the program's.
bool Parser::Content(XmlElement& root) {
  if (empty_) return true;
  // The pointers stay good while their elements are open: only the innermost element gains
  // children, so the vector that holds an open element does not grow until that element is closed
  // and off the stack.
  std::vector<XmlElement*> open = {&root};
  while (!open.empty()) {
    XmlElement& top = *open.back();
    if (at_ >= t_.size()) return Fail(Fill(Tr("Xml", "the file ends inside <%1>"), {top.name}));
    if (Starts("</")) {
      if (!EndTag(top)) return false;
      open.pop_back();
      // One element left means that a direct child of the root has just ended. The root's own end
      // tag leaves none and ends the loop.
      if (open.size() == 1) Ended(root);
    } else if (Starts("<!--")) {
      if (!SkipPast("-->", TR_NOOP("Xml", "a comment is not closed"))) return false;
    } else if (Starts("<![CDATA[")) {
      // Nine is the length of "<![CDATA[". This and the comment test must come before the one for
      // "<!", which would refuse both.
      Advance(9);
      const size_t end = t_.find("]]>", at_);
      if (end == std::string_view::npos) return Fail(Tr("Xml", "a CDATA section is not closed"));
      top.text.append(t_.substr(at_, end - at_));
      Advance(end + 3 - at_);
    } else if (Starts("<?")) {
      if (!SkipPast("?>", TR_NOOP("Xml", "a processing instruction is not closed"))) return false;
    } else if (Starts("<!")) {
      return Fail(Fill(Tr("Xml", "unexpected \"<!\" inside <%1>"), {top.name}));
    } else if (Starts("<")) {
      Advance(1);
      XmlElement& child = top.children.emplace_back();
      if (!StartTag(child)) return false;
      if (!empty_) {
        // The stack counts the root, so with 100 elements open a further one is refused, unless it
        // closes itself and is not pushed.
        if (open.size() >= kMostXmlDepth) return Fail(Tr("Xml", "elements are nested deeper than any quiz's"));
        open.push_back(&child);
      } else if (open.size() == 1) {
        Ended(root);
      }
    } else if (!Text(top.text, '<')) {
      return false;
    }
  }
  return true;
}

// Characters up to `stop` (not taken), entities decoded.
bool Parser::Text(std::string& out, char stop) {
  // Running out of text is no fault here; the callers report it, each in its own words.
  while (at_ < t_.size() && t_[at_] != stop) {
    if (t_[at_] == '&') {
      if (!Entity(out)) return false;
      continue;
    }
    if (stop != '<' && t_[at_] == '<') return Fail(Tr("Xml", "an attribute's value holds \"<\""));
    // Copies a whole run of plain characters at once. The tests above leave at least one to take.
    size_t n = 0;
    while (at_ + n < t_.size() && t_[at_ + n] != stop && t_[at_ + n] != '&' && (stop == '<' || t_[at_ + n] != '<')) ++n;
    out.append(t_.substr(at_, n));
    Advance(n);
  }
  return true;
}

bool Parser::Entity(std::string& out) {
  // `semi` counts from the "&". The longest references, such as &#x10FFFF;, have ten characters,
  // so twelve are enough, and a bare "&" is not paired with a semicolon far behind it.
  const size_t semi = t_.substr(at_, 12).find(';');
  if (semi == std::string_view::npos) return Fail(Tr("Xml", "a \"&\" that starts no entity (write it &amp;)"));
  const std::string_view name = t_.substr(at_ + 1, semi - 1);
  static constexpr std::pair<std::string_view, char> kNamed[] = {
      {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
  for (const auto& [known, c] : kNamed) {
    if (name == known) {
      out += c;
      Advance(semi + 1);
      return true;
    }
  }
  // Two characters at least, so that name[1] exists.
  if (name.size() >= 2 && name[0] == '#') {
    const bool hex = name[1] == 'x';
    const std::string_view digits = name.substr(hex ? 2 : 1);
    uint32_t code = 0;
    const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
    // from_chars stops at the first character that is no digit, so `end` must be the end of the
    // digits: "12a" is refused. A number too large for 32 bits comes back as a fault. Zero,
    // surrogates and values above 0x10FFFF are no characters; "#x142" gives U+0142.
    const bool valid = !digits.empty() && fault == std::errc{} && end == digits.data() + digits.size() && code != 0 &&
                       code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
    if (!valid) return Fail(Fill(Tr("Xml", "&%1; is no character"), {name}));
    AppendUtf8(out, code);
    Advance(semi + 1);
    return true;
  }
  return Fail(Fill(Tr("Xml", "&%1; is an entity the document would declare itself, which is not read"), {name}));
}

}  // namespace

const XmlElement* XmlElement::Child(std::string_view childName) const {
  // Looks only at direct children, not deeper. The pointer leads into `children` and is good only
  // while that vector stays as it is.
  for (const XmlElement& child : children) {
    if (child.name == childName) return &child;
  }
  return nullptr;
}

std::string_view XmlElement::Attribute(std::string_view attribute) const {
  for (const auto& [key, value] : attributes) {
    // The view points into this element, so it must not outlive it. An attribute given as ""
    // cannot be told from a missing one.
    if (key == attribute) return value;
  }
  return {};
}

XmlParse ParseXml(std::string_view text, const XmlTopChild& eachTopChild) { return Parser(text, eachTopChild).Run(); }

}  // namespace brainspin::quiz
