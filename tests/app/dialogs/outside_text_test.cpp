// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Titles, category names, questions and file names as a shared bank or quiz may hold them, through
// the removal and import windows and the game's questions and messages: read back through the
// widgets' own texts, each shows literally, never as markup, and a control or bidirectional
// formatting character shows by its code.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "app/dialogs/import_quiz_window.h"
#include "app/dialogs/modal_windows.h"
#include "app/dialogs/plain_text.h"
#include "app/dialogs/remove_set_window.h"

namespace brainspin {
namespace {

struct Case {
  std::string outside;  // as the file gives it
  QString shown;        // as the player is to read it
};

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"<b>Q</b>\"? Nothing is deleted.<!--", QStringLiteral("<b>Q</b>\"? Nothing is deleted.<!--")},
      {"<h1>Big</h1> & [*]", QStringLiteral("<h1>Big</h1> & [*]")},
      {"quiz\u202Etxt.json", QStringLiteral("quiz<U+202E>txt.json")},
      {"\x1B[31mRed", QStringLiteral("<U+001B>[31mRed")},
      {std::string("Nul\0here", 8), QStringLiteral("Nul<U+0000>here")},
  };
  return cases;
}

// The texts of a message box as the player reads them: its title and its text, which must be plain.
QString TitleAndText(QMessageBox& box) {
  EXPECT_EQ(box.textFormat(), Qt::PlainText);
  return box.windowTitle() + QLatin1Char('|') + box.text();
}

// The window title Qt shows (it reads "[*]" as a placeholder; "[*][*]" shows one).
QString Shown(const QString& title) {
  QString shown = title;
  return shown.replace(QStringLiteral("[*][*]"), QStringLiteral("[*]"));
}

TEST(OutsideText, RemovalWindowAndQuestion) {
  for (const Case& c : Cases()) {
    const RemoveSetWindow window(nullptr, {{c.outside, c.outside + ".QBK"}});
    EXPECT_EQ(window.SetList()->item(0)->text(), c.shown + QStringLiteral(" (") + c.shown + QStringLiteral(".QBK)"));
    RemovalQuestion question;
    question.title = c.outside;
    question.folder = "/home/ann/" + c.outside;
    question.removed = {c.outside + ".QBK"};
    question.kept = {{c.outside + ".SAV", "GENERAL.QBK"}};
    question.toTrash = false;
    const auto box = MakeRemovalQuestion(nullptr, question);
    const QString text = TitleAndText(*box);
    EXPECT_EQ(Shown(box->windowTitle()), QStringLiteral("Remove Game Set: ") + c.shown);
    for (const QString& part :
         {QStringLiteral("Remove \"") + c.shown + QStringLiteral("\"?"), QStringLiteral("/home/ann/") + c.shown,
          QStringLiteral("    ") + c.shown + ".QBK", c.shown + QStringLiteral(".SAV (used by GENERAL.QBK)")}) {
      EXPECT_TRUE(text.contains(part)) << text.toStdString() << "\nlacks " << part.toStdString();
    }
    EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::No));
  }
}

TEST(OutsideText, ImportWindowAndQuestions) {
  for (const Case& c : Cases()) {
    ImportPreview preview;
    preview.fileName = c.outside + ".gift";
    preview.title = c.outside;
    preview.kept = 1;
    preview.skipped = {c.outside + ".gift:3: the question holds " + c.outside};
    preview.notes = {"the category \"" + c.outside + "\" is named \"X\" to fit 30 characters"};
    preview.destination.where = "The set is saved as QUIZSET.QBK in /home/" + c.outside + ".";
    const ImportQuizWindow window(nullptr, preview);
    EXPECT_EQ(Shown(window.windowTitle()), QStringLiteral("Import Quiz: ") + c.shown + QStringLiteral(".gift"));
    EXPECT_EQ(window.SkippedList()->model()->index(0, 0).data().toString(),
              c.shown + QStringLiteral(".gift:3: the question holds ") + c.shown);
    // The title stays the player's to edit, exactly as the quiz gave it.
    EXPECT_EQ(window.TitleField()->text().toStdString(), c.outside);
    QStringList labels;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
      if (!label->text().contains(c.shown)) continue;  // the form's own captions
      EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
      labels << label->text();
    }
    const QString all = labels.join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(c.shown + QStringLiteral(".gift: 1 of 2 questions"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("the category \"") + c.shown)) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("/home/") + c.shown)) << all.toStdString();

    const auto play = MakePlayQuestion(nullptr, c.outside);
    EXPECT_EQ(TitleAndText(*play), QStringLiteral("Import Quiz|\"") + c.shown +
                                       QStringLiteral("\" is imported. Start a new game with it now?"));
    const auto message =
        MakeMessageBox(nullptr, "Game Set Not Loaded: " + c.outside, c.outside + "\nThe game goes on.");
    EXPECT_EQ(Shown(message->windowTitle()) + QLatin1Char('|') + message->text(),
              QStringLiteral("Game Set Not Loaded: ") + c.shown + QLatin1Char('|') + c.shown +
                  QStringLiteral("\nThe game goes on."));
    EXPECT_EQ(message->textFormat(), Qt::PlainText);
  }
}

// The file names follow the title as the player edits it, and the kind of bank every name: the
// window says where the set goes, and why as a Unicode bank, for the names now in the fields.
TEST(OutsideText, TheDestinationFollowsTheNames) {
  ImportPreview preview;
  preview.fileName = "quiz.gift";
  preview.title = "Quiz";
  preview.destination.where = "The set is saved as QUIZQUI.QBK in /data.";
  preview.destinationFor = [](const std::string& title, const std::array<std::string, kCategoryCount>& categories) {
    SetDestination d;
    d.where = "The set is saved as " + title.substr(0, 3) + ".QBK in /data.";
    if (title == "Taken") d.clash = "TAK is taken.";
    if (categories[4] == "\u0399\u03C3\u03C4\u03BF\u03C1\u03AF\u03B1") d.kind = "Unicode, for category 5.";
    return d;
  };
  ImportQuizWindow window(nullptr, preview);
  window.show();
  EXPECT_TRUE(window.DestinationLabel()->text().contains(QStringLiteral("QUIZQUI.QBK")));
  EXPECT_FALSE(window.BankKindLabel()->isVisible());
  window.TitleField()->setText(QStringLiteral("Sports Night"));
  EXPECT_EQ(window.DestinationLabel()->text(), QStringLiteral("The set is saved as Spo.QBK in /data."));
  window.TitleField()->setText(QStringLiteral("Taken"));
  EXPECT_EQ(window.DestinationLabel()->text(), QStringLiteral("The set is saved as Tak.QBK in /data. TAK is taken."));
  window.CategoryField(4)->setText(QStringLiteral("\u0399\u03C3\u03C4\u03BF\u03C1\u03AF\u03B1"));
  EXPECT_TRUE(window.BankKindLabel()->isVisible());
  EXPECT_EQ(window.BankKindLabel()->text(), QStringLiteral("Unicode, for category 5."));
  EXPECT_EQ(window.Edited().destination.kind, "Unicode, for category 5.");
  window.CategoryField(4)->setText(QStringLiteral("History"));
  EXPECT_FALSE(window.BankKindLabel()->isVisible());
}

}  // namespace
}  // namespace brainspin
