// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Moodle's XML export read as the game takes it: each kind of question a player can be asked
// becomes an item under its category, each other kind a skip with its line and reason; and the XML
// beneath it, whose faults name their line and whose entities cannot grow a file.
#include "quiz/moodle_xml_reader.h"

#include <gtest/gtest.h>

#include "quiz/xml_document.h"

namespace brainspin::quiz {
namespace {

// Builds quiz exports from small pieces, reads them, and compares the items, skips and error that
// come back; below that, feeds raw text to the XML parser itself. This helper and Question paste
// their arguments in unescaped, so markup in a text must arrive escaped or in CDATA. The line
// breaks they write are part of the fixtures: an answer takes one line and a question four plus
// one per answer, and the expected places such as "q.xml:13" are counted from them.
std::string Answer(const char* fraction, const char* text, const char* format = "html") {
  // The feedback has a text element of its own inside the answer. The expected answers hold none
  // of its words, so a reader that gathered every text below an answer would fail here.
  return std::string("<answer fraction=\"") + fraction + "\" format=\"" + format + "\"><text>" + text +
         "</text><feedback format=\"html\"><text>Feedback is dropped.</text></feedback></answer>\n";
}

// The format given here covers the question's text alone; answers carry their own, so one question
// can mix formats. The name element holds "A name", which turns up in no expected result: the
// question must come from questiontext.
std::string Question(const char* type, const std::string& text, const std::string& answers,
                     const char* format = "html") {
  return std::string("<question type=\"") + type + "\">\n<name><text>A name</text></name>\n<questiontext format=\"" +
         format + "\"><text>" + text + "</text></questiontext>\n" + answers + "</question>\n";
}

// One question each: what it becomes, or why it is skipped.
TEST(MoodleXmlReader, EachKindOfQuestion) {
  // One answer is worth 100 and the rest nothing or less. The -33.333 is there to show that a
  // penalty still counts as plainly wrong, whereas a share such as 50 gets the question skipped as
  // partial credit.
  const std::string fourChoices =
      Answer("100", "Newton") + Answer("0", "Joule") + Answer("-33.333", "Watt") + Answer("0", "Pascal");
  // Rows fill these fields by position, so trueFalse stays last with a default and most rows leave
  // it out. A true/false row lists a single answer, since its item has no wrong ones.
  const struct {
    std::string xml;
    const char* question;              // "" when skipped
    std::vector<std::string> answers;  // the right one first, or the reason of the skip
    bool trueFalse = false;
  } cases[] = {
      {Question("multichoice", "<![CDATA[<p>Which unit is <strong>force</strong> in?</p>]]>", fourChoices),
       "Which unit is force in?",
       {"Newton", "Joule", "Watt", "Pascal"}},
      {Question("multichoice",
                "<![CDATA[<!--[if gte mso 9]><xml><w:WordDocument><w:View>Normal</w:View><w:Zoom>0</w:Zoom>"
                "</w:WordDocument></xml><![endif]--><p>Which planet is <b>largest</b>?</p>]]>",
                Answer("100", "Jupiter") + Answer("0", "Mars")),
       "Which planet is largest?",
       {"Jupiter", "Mars"}},
      {Question("multichoice", "Which is the &lt;b&gt;largest&lt;/b&gt; planet?",
                Answer("100", "&lt;i&gt;Jupiter&lt;/i&gt;", "moodle_auto_format") + Answer("0", "Mars"),
                "moodle_auto_format"),
       "Which is the largest planet?",
       {"Jupiter", "Mars"}},
      {Question("multichoice", "Tom &amp; Jerry: &lt;b&gt;cat&lt;/b&gt; or mouse&#x3F;",
                Answer("0", "Mouse") + Answer("100", "Cat")),
       "Tom & Jerry: cat or mouse?",
       {"Cat", "Mouse"}},
      {Question("multichoice", "A &lt; b, *not* bold?", Answer("100", "yes", "plain_text") + Answer("0", "no"),
                "plain_text"),
       "A < b, *not* bold?",
       {"yes", "no"}},
      {Question("multichoice", "Is **this** bold?", Answer("100", "yes", "markdown") + Answer("0", "_no_", "markdown"),
                "markdown"),
       "Is this bold?",
       {"yes", "no"}},
      {Question("multichoice", "Six?",
                Answer("100", "a") + Answer("0", "b") + Answer("0", "c") + Answer("0", "d") + Answer("0", "e") +
                    Answer("0", "f")),
       "Six?",
       {"a", "b", "c", "d", "e", "f"}},
      {Question("truefalse", "Feathers fall as fast in a vacuum.",
                Answer("100", "true", "moodle_auto_format") + Answer("0", "false", "moodle_auto_format"),
                "moodle_auto_format"),
       "Feathers fall as fast in a vacuum.",
       {"True"},
       true},
      {Question("truefalse", "Fish fly.", Answer("0", "true") + Answer("100", "false")), "Fish fly.", {"False"}, true},
      {Question("truefalse", "Neither?", Answer("0", "true") + Answer("0", "false")),
       "",
       {"a true/false question needs its answer true or false worth 100 %"}},
      {Question("multichoice", "Partial?", Answer("50", "a") + Answer("50", "b") + Answer("0", "c")),
       "",
       {"a question with weighted answers (partial credit), which the game cannot ask"}},
      {Question("multichoice", "Two right?", Answer("100", "a") + Answer("100", "b") + Answer("0", "c")),
       "",
       {"a multiple-answer question (more than one right answer), which the game cannot ask"}},
      {Question("multichoice", "Many?", "<single>false</single>" + fourChoices),
       "",
       {"a multiple-answer question (more than one right answer)"}},
      {Question("multichoice", "Many, single 0?", "<single>0</single>" + fourChoices),
       "",
       {"a multiple-answer question (more than one right answer)"}},
      {Question("multichoice", "None right?", Answer("0", "a") + Answer("0", "b")),
       "",
       {"no answer is right (none is worth 100 %)"}},
      {Question("multichoice", "Odd?", Answer("most", "a") + Answer("0", "b")),
       "",
       {"an answer's fraction is not a number"}},
      {Question("multichoice", "Look: &lt;img src=\"x.png\"&gt;", fourChoices),
       "",
       {"its text shows a picture or other media, which the game cannot ask"}},
      {"<question type=\"multichoice\">\n<questiontext format=\"html\"><text>Look at the file.</text>"
       "<file name=\"x.png\" encoding=\"base64\">iVBO</file></questiontext>" +
           fourChoices + "</question>\n",
       "",
       {"its text shows a picture or other media"}},
      {Question("multichoice", "Which?", Answer("100", "&lt;img src=\"a.png\"&gt;") + Answer("0", "b")),
       "",
       {"an answer shows a picture or other media, which the game cannot ask"}},
      {Question("shortanswer", "Who?", Answer("100", "Newton")), "", {"a short-answer question, which the game"}},
      {Question("numerical", "How many?", Answer("100", "4")), "", {"a numeric question"}},
      {Question("matching", "Pair them.", ""), "", {"a matching question"}},
      {Question("essay", "Write.", ""), "", {"an essay question"}},
      {Question("description", "Read this.", ""), "", {"a description, not a question"}},
      {Question("multianswer", "{1:MC:=a~b}", ""), "", {"an embedded-answers (Cloze) question"}},
      {Question("calculatedmulti", "{x}+1?", ""), "", {"a calculated question"}},
      {Question("ddwtos", "Drag.", ""), "", {"a drag-and-drop question"}},
      {Question("ordering", "Order.", ""), "", {"an ordering question"}},
      {Question("wordsearch", "Find.", ""), "", {"a question of the type \"wordsearch\", which the game cannot ask"}},
  };
  for (const auto& c : cases) {
    const std::string xml = "<?xml version=\"1.0\"?>\n<quiz>\n" + c.xml + "</quiz>\n";
    const QuizSource source = ReadMoodleXml(xml, "q.xml");
    // A skipped question is no error of the file, so the error must be empty for skip rows too. An
    // ASSERT that fails also ends the whole test, leaving the later rows unchecked.
    ASSERT_EQ(source.error, "") << xml;
    if (*c.question == '\0') {
      // The size is asserted before skipped[0] is read; with an EXPECT here an empty list would be
      // indexed further down.
      ASSERT_EQ(source.skipped.size(), 1u) << c.xml;
      EXPECT_TRUE(source.items.empty()) << c.xml;
      EXPECT_EQ(source.skipped[0].place, "q.xml:3");
      // rfind with position 0 can match at the start alone, so this is a prefix test. Rows may
      // therefore give just the beginning of a long reason, as "a numeric question" does.
      EXPECT_EQ(source.skipped[0].reason.rfind(c.answers[0], 0), 0u) << c.xml << " gave: " << source.skipped[0].reason;
      continue;
    }
    ASSERT_EQ(source.items.size(), 1u) << c.xml << (source.skipped.empty() ? "" : ": " + source.skipped[0].reason);
    const QuizItem& item = source.items[0];
    EXPECT_EQ(item.place, "q.xml:3");
    EXPECT_EQ(item.question, c.question) << c.xml;
    EXPECT_EQ(item.trueFalse, c.trueFalse) << c.xml;
    // The right answer goes first and the wrong ones follow in the item's order, so one comparison
    // checks text, count and order. For "Mouse" worth 0 and "Cat" worth 100 the list is Cat,
    // Mouse, although the file has them the other way round.
    std::vector<std::string> answers = {item.answer};
    answers.insert(answers.end(), item.wrong.begin(), item.wrong.end());
    EXPECT_EQ(answers, c.answers) << c.xml;
  }
}

// A category question names the category of those after it by the last part of its path ("//" is
// a slash of the name); before any, the questions are of one named "Questions". Each question
// counts in order, skipped ones too.
TEST(MoodleXmlReader, CategoriesAndPlaces) {
  // A category takes exactly one line, which the line numbers expected below rely on.
  const auto category = [](const char* path) {
    return std::string("<question type=\"category\"><category><text>") + path + "</text></category></question>\n";
  };
  const std::string yes = Answer("100", "yes") + Answer("0", "no");
  const std::string xml = "<quiz>\n" + Question("multichoice", "First?", yes) +
                          category("$course$/top/Default for Physics/Mechanics") + Question("essay", "Write.", "") +
                          Question("multichoice", "Second?", yes) + category("$course$/top/Optics//Light") +
                          Question("multichoice", "Third?", yes) + category("$course$/top/") +
                          Question("multichoice", "Fourth?", yes) + "</quiz>";
  const QuizSource source = ReadMoodleXml(xml, "q.xml");
  ASSERT_EQ(source.error, "");
  ASSERT_EQ(source.items.size(), 4u);
  // The position skips from 0 to 2 because the essay between them takes 1, while the category
  // elements take none. The last path has nothing after "top/", so Fourth falls back to
  // "Questions" instead of staying in "Optics/Light".
  const struct {
    size_t at;
    const char* place;
    const char* category;
  } expected[] = {{0, "q.xml:2", "Questions"},
                  {2, "q.xml:13", "Mechanics"},
                  {3, "q.xml:20", "Optics/Light"},
                  {4, "q.xml:27", "Questions"}};
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(source.items[k].at, expected[k].at) << k;
    EXPECT_EQ(source.items[k].place, expected[k].place) << k;
    EXPECT_EQ(source.items[k].category, expected[k].category) << k;
  }
  ASSERT_EQ(source.skipped.size(), 1u);
  EXPECT_EQ(source.skipped[0].at, 1u);
  EXPECT_EQ(source.skipped[0].place, "q.xml:9");
}

// A file that is not a Moodle export, or not XML, is refused as a whole with its line.
TEST(MoodleXmlReader, WhatIsNoExport) {
  const struct {
    const char* xml;
    const char* error;
  } cases[] = {
      {"<html><body/></html>", "q.xml: not a Moodle XML export: its outermost element is <html>, not <quiz>"},
      {"<quiz>\n<question type=\"essay\">\n</quiz>", "q.xml:3: not XML: </quiz> closes <question>"},
      {"", "q.xml:1: not XML: the document has no element"},
      {"{\"results\": []}", "q.xml:1: not XML: the document has no element"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadMoodleXml(c.xml, "q.xml").error, c.error) << c.xml;
}

// What the XML reader takes and what stops it, with the line of the fault: the standard's
// entities and character references, CDATA as it stands, comments and a document type passed
// over; an entity the document declares is never expanded, and nesting is bounded.
TEST(XmlDocument, WellFormedAndFaults) {
  const XmlParse parsed = ParseXml(
      "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!DOCTYPE quiz [ <!ENTITY x \"y\"> ]>\n<!-- a note -->\n"
      "<quiz a='1' b=\"&quot;2&quot;\">\n  <q>x &lt; &apos;&#233;&#x17C;&#128512;&#x10FFFF; "
      "<![CDATA[<raw> & ]]><!-- no --></q><e/>\n</quiz>\n");
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.root.name, "quiz");
  EXPECT_EQ(parsed.root.Attribute("a"), "1");
  EXPECT_EQ(parsed.root.Attribute("b"), "\"2\"");
  // The element has no attribute "c": asking for a missing one gives an empty string.
  EXPECT_EQ(parsed.root.Attribute("c"), "");
  // Two children, q and e: the line breaks and spaces around them make no child of their own.
  ASSERT_EQ(parsed.root.children.size(), 2u);
  // Text before, inside and after the CDATA section joins into one string. References are decoded
  // outside it, while "<raw> & " inside stays as written, with its trailing space; the comment
  // adds nothing.
  EXPECT_EQ(parsed.root.children[0].text, "x < '\u00E9\u017C\U0001F600\U0010FFFF <raw> & ");
  EXPECT_EQ(parsed.root.children[0].line, 5);
  EXPECT_NE(parsed.root.Child("e"), nullptr);

  // The 101 elements are never closed, so this text has two faults. The expected error is the
  // depth, which means it must be noticed while the elements are being opened, before the end of
  // the text is reached.
  std::string deep;
  for (int i = 0; i < 101; ++i) deep += "<a>";
  const struct {
    std::string xml;
    int line;
    const char* error;
  } faults[] = {
      {"<!DOCTYPE q [<!ENTITY lol \"lol\">]>\n<q>&lol;</q>", 2,
       "&lol; is an entity the document would declare itself, which is not read"},
      {"<q>\n\n&#0;</q>", 3, "&#0; is no character"},
      {"<q>&#xD800;</q>", 1, "&#xD800; is no character"},
      {"<q>a & b</q>", 1, "a \"&\" that starts no entity (write it &amp;)"},
      {"<q a=1></q>", 1, "an attribute's value is not quoted"},
      {"<q a=\"<\"></q>", 1, "an attribute's value holds \"<\""},
      {"<q>\n<r>\n</q>", 3, "</q> closes <r>"},
      {"<q>\n<r>", 2, "the file ends inside <r>"},
      {"<q/><r/>", 1, "there is more after the document's last element"},
      {"<q><![CDATA[never closed</q>", 1, "a CDATA section is not closed"},
      {"<q><!-- never closed</q>", 1, "a comment is not closed"},
      {deep, 1, "elements are nested deeper than any quiz's"},
  };
  for (const auto& f : faults) {
    const XmlParse fault = ParseXml(f.xml);
    EXPECT_EQ(fault.error, f.error) << f.xml;
    EXPECT_EQ(fault.errorLine, f.line) << f.xml;
  }
}

// Handed over as they end, the outermost element's children are not kept: a long export is never
// held whole, and each is given with how far the text is read.
TEST(XmlDocument, TopChildrenHandedOverAsTheyEnd) {
  // The third child has elements nested inside it, to show that just the root's direct children
  // are handed over, each with its own subtree complete.
  const std::string xml = "<quiz n=\"3\"><q>one</q><q/><q><deep><er/></deep></q></quiz>";
  std::vector<std::string> names;
  std::vector<size_t> read;
  const XmlParse parsed = ParseXml(xml, [&](const XmlElement& root, XmlElement&& child, size_t at) {
    // The root's attributes must already be readable during the calls, although the root itself
    // has not ended yet.
    EXPECT_EQ(root.Attribute("n"), "3");
    // The number counts direct children: the third q gives "q/1" for deep, without er, and the
    // text "one" in the first counts as none.
    names.push_back(child.name + "/" + std::to_string(child.children.size()));
    read.push_back(at);
  });
  ASSERT_EQ(parsed.error, "");
  // The children went to the callback, so the returned root must hold none of them.
  EXPECT_TRUE(parsed.root.children.empty());
  EXPECT_EQ(names, (std::vector<std::string>{"q/0", "q/0", "q/1"}));
  // Each offset lies just past the child's end, which is where the next tag begins: the first q
  // ends at 22, the empty one at 26 and the last at 51, where </quiz> starts.
  EXPECT_EQ(read, (std::vector<size_t>{xml.find("<q/>"), xml.find("<q><deep>"), xml.find("</quiz>")}));
}

}  // namespace
}  // namespace brainspin::quiz
