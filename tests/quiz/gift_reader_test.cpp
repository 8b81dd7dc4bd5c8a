// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Moodle's GIFT read as the game takes it: each kind of question a player can be asked becomes an
// item, each other kind a skip with its line and reason; texts in Moodle's four formats.
#include "quiz/gift_reader.h"

#include <gtest/gtest.h>

#include "quiz/moodle_xml_reader.h"

namespace brainspin::quiz {
namespace {

// One question each: what it becomes, or why it is skipped.
TEST(GiftReader, EachKindOfQuestion) {
  const struct {
    const char* gift;
    const char* question;              // "" when skipped
    std::vector<std::string> answers;  // the right one first, or the reason of the skip
    bool trueFalse = false;
  } cases[] = {
      {"Capital of France? {=Paris ~Lyon ~Nice ~Metz}", "Capital of France?", {"Paris", "Lyon", "Nice", "Metz"}},
      {"::T:: Titled? {~no =yes#Right! ~maybe#No ~never}", "Titled?", {"yes", "no", "maybe", "never"}},
      {"Weighted? {~%100%right =%0%wrong ~%-50%worse ~other}", "Weighted?", {"right", "wrong", "worse", "other"}},
      {"The sky is blue. {T}", "The sky is blue.", {"True"}, true},
      {"Fish fly. {FALSE#they swim}", "Fish fly.", {"False"}, true},
      {"The {=Nile ~Rhine ~Seine ~Loire} is longest.", "The _____ is longest.", {"Nile", "Rhine", "Seine", "Loire"}},
      {"Escaped \\{braces\\} \\= \\~ \\# \\: {=a\\=b ~c ~d ~e}", "Escaped {braces} = ~ # :", {"a=b", "c", "d", "e"}},
      {"A backslash \\\\{=a ~b ~c ~d}", "A backslash \\", {"a", "b", "c", "d"}},
      {"Two\\nlines? {T}", "Two lines?", {"True"}, true},
      {"::Open title Q? {T}", "", {"a title without its closing \"::\""}},
      {"Just words, no braces.", "", {"a description, not a question, which the game cannot ask"}},
      {"Open {=a ~b", "", {"the answers' brace is not closed"}},
      {"Write about it. {}", "", {"an essay question, which the game cannot ask"}},
      {"How many? {#4:1}", "", {"a numeric question, which the game cannot ask"}},
      {"Pair them. {=a -> 1 =b -> 2 =c -> 3}", "", {"a matching question, which the game cannot ask"}},
      {"Capital? {Paris}", "", {"a short-answer question, which the game cannot ask"}},
      {"Capital? {=Paris =paris}", "", {"a short-answer question, which the game cannot ask"}},
      {"Two right? {=a =b ~c ~d}", "", {"a multiple-answer question (more than one right answer), which the game"}},
      {"None right? {~a ~b ~c ~d}", "", {"a multiple-answer question (more than one right answer)"}},
      {"Partial? {=a ~%50%b ~c ~d}", "", {"a question with weighted answers (partial credit), which the game"}},
      {"Odd weight? {=a ~%half%b ~c ~d}", "", {"a question with weighted answers (partial credit)"}},
      {"[html]Look <img src\\=\"x.png\"> {T}", "", {"its text shows a picture or other media, which the game"}},
      {"[html]Which? {=<img src\\=\"a.png\"> ~b ~c ~d}", "", {"an answer shows a picture or other media"}},
  };
  for (const auto& c : cases) {
    const QuizSource source = ReadGift(c.gift, "q.gift");
    EXPECT_EQ(source.error, "") << c.gift;
    if (*c.question == '\0') {
      ASSERT_EQ(source.skipped.size(), 1u) << c.gift;
      EXPECT_TRUE(source.items.empty()) << c.gift;
      EXPECT_EQ(source.skipped[0].place, "q.gift:1");
      EXPECT_EQ(source.skipped[0].reason.rfind(c.answers[0], 0), 0u) << c.gift << " gave: " << source.skipped[0].reason;
      continue;
    }
    ASSERT_EQ(source.items.size(), 1u) << c.gift << (source.skipped.empty() ? "" : ": " + source.skipped[0].reason);
    const QuizItem& item = source.items[0];
    EXPECT_EQ(item.question, c.question) << c.gift;
    EXPECT_EQ(item.trueFalse, c.trueFalse) << c.gift;
    std::vector<std::string> answers = {item.answer};
    answers.insert(answers.end(), item.wrong.begin(), item.wrong.end());
    EXPECT_EQ(answers, c.answers) << c.gift;
  }
}

// The pieces of a text in Moodle's formats.
TEST(GiftReader, TextFormats) {
  const struct {
    const char* gift;
    const char* question;  // "" when the question is skipped
  } cases[] = {
      {"[html]<div>One<br/>two&nbsp;&lt;three&gt;</div><script>x()</script>{T}", "One two\u00A0<three>"},
      {"[html]<style>b \\{color: red\\}</style>Styled{T}", "Styled"},
      {"[HTML]<P>Upper</P>case{T}", "Upper case"},
      {"[html]A <video src\\=\"a.mp4\"></video> clip{T}", ""},
      {"[markdown]__Bold__, _em_, ***both*** and snake_case or 2*3{T}", "Bold, em, both and snake_case or 2*3"},
      {"[markdown]Fill the blank ______ here{T}", "Fill the blank ______ here"},
      {"[plain]<b>Kept</b> as written{T}", "<b>Kept</b> as written"},
      {"[html]<!-- if a > b, say so -->Which is larger?<!-- never closed {T}", "Which is larger?"},
      {"[html]<![CDATA[&lt; stays]]> as <![CDATA[written{T}", "&lt; stays as written"},
      {"[moodle]  Runs   of\tblanks  {T}", "Runs of blanks"},
      {"[moodle]Which is the <b>largest</b> planet, 3 < 4?<br>Yes{T}", "Which is the largest planet, 3 < 4? Yes"},
      {"No marker: <i>tags</i> go &amp; entities too{T}", "No marker: tags go & entities too"},
  };
  for (const auto& k : cases) {
    const QuizSource source = ReadGift(k.gift, "x.gift");
    if (*k.question == '\0') {
      EXPECT_TRUE(source.items.empty()) << k.gift;
      continue;
    }
    ASSERT_EQ(source.items.size(), 1u) << k.gift;
    EXPECT_EQ(source.items[0].question, k.question);
  }
}

// The file around the questions: blank lines part them, comments go, $CATEGORY names the
// category of those after it (its last part, "Questions" before any), each item and skip keeps
// its first line and its place among all the questions; a byte-order mark and lines ending in a
// lone CR (old Mac files) or CR LF read alike.
TEST(GiftReader, CategoriesCommentsAndLines) {
  for (const char* end : {"\n", "\r\n", "\r"}) {
    const std::string nl = end;
    const std::string text = "\xEF\xBB\xBF// a comment" + nl + "First? {T}" + nl + nl + "$CATEGORY: $course$/top/Sky" +
                             nl + nl + "Two" + nl + "lines? {F}" + nl + "// between" + nl + nl + "Skipped {#1}" + nl +
                             "$CATEGORY:" + nl + "Last? {T}" + nl;
    const QuizSource source = ReadGift(text, "f.gift");
    ASSERT_EQ(source.items.size(), 3u);
    EXPECT_EQ(source.items[0].category, "Questions");
    EXPECT_EQ(source.items[0].place, "f.gift:2");
    EXPECT_EQ(source.items[1].category, "Sky");
    EXPECT_EQ(source.items[1].question, "Two lines?");
    EXPECT_EQ(source.items[1].place, "f.gift:6");
    EXPECT_EQ(source.items[1].at, 1u);
    ASSERT_EQ(source.skipped.size(), 1u);
    EXPECT_EQ(source.skipped[0].place, "f.gift:10");
    EXPECT_EQ(source.skipped[0].at, 2u);
    EXPECT_EQ(source.items[2].category, "Questions");
    EXPECT_EQ(source.items[2].at, 3u);
  }
}

// Moodle writes a category's path alike in GIFT and in XML, so both readers name the category
// alike: its last part, "//" a slash of the name, "Questions" when the path ends in a slash.
TEST(GiftReader, CategoryPathsReadAsMoodleXmlReadsThem) {
  const struct {
    const char* path;
    const char* category;
  } cases[] = {
      {"$course$/top/Sky", "Sky"},
      {"$course$/top/Rock//Pop", "Rock/Pop"},
      {"$course$/top/AC//DC//Rock", "AC/DC/Rock"},
      {"$course$/top/a///b", "b"},
      {"$course$/top/  Wide   name ", "Wide name"},
      {"$course$/top/", "Questions"},
      {"Plain", "Plain"},
  };
  for (const auto& c : cases) {
    const QuizSource gift = ReadGift(std::string("$CATEGORY: ") + c.path + "\n\nSky blue? {T}\n", "c.gift");
    const QuizSource xml = ReadMoodleXml(std::string("<quiz><question type=\"category\"><category><text>") + c.path +
                                             "</text></category></question><question type=\"truefalse\">"
                                             "<questiontext format=\"html\"><text>Sky blue?</text></questiontext>"
                                             "<answer fraction=\"100\"><text>true</text></answer>"
                                             "<answer fraction=\"0\"><text>false</text></answer></question></quiz>",
                                         "c.xml");
    ASSERT_EQ(gift.items.size(), 1u) << c.path;
    ASSERT_EQ(xml.items.size(), 1u) << c.path << (xml.skipped.empty() ? xml.error : xml.skipped[0].reason);
    EXPECT_EQ(gift.items[0].category, c.category) << c.path;
    EXPECT_EQ(xml.items[0].category, c.category) << c.path;
  }
}

}  // namespace
}  // namespace brainspin::quiz
