// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every language the game speaks, as the program carries it, and English: each menu's and each
// window's keys are its own, and every word fits where the machine and its fixed windows put it,
// measured in the type it is shown in.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <map>
#include <memory>
#include <set>

#include "app/dialogs/import_quiz_window.h"
#include "app/dialogs/load_save_dialog.h"
#include "app/dialogs/remove_set_window.h"
#include "app/round/banner_dialog.h"
#include "app/round/question_panel.h"
#include "app/window/menu_tree.h"
#include "app/window/translations.h"
#include "platform/game_font.h"
#include "quiz/gift_reader.h"
#include "quiz/quiz_import.h"
#include "render/hint_pictures.h"
#include "render/machine_renderer.h"
#include "state/files/cp1252.h"
#include "state/words/words.h"
#include "trivia/banner_text.h"
#include "trivia/unicode_bank.h"

namespace brainspin::testing {
namespace {

// The languages the program carries ("de", "pt_BR"), and English ("").
std::vector<QString> Languages() {
  std::vector<QString> languages = {QString()};
  for (QString file : QDir(QLatin1String(kTranslationsFolder)).entryList({QStringLiteral("brainspin_*.qm")})) {
    file.chop(3);
    languages.push_back(file.mid(10));
  }
  return languages;
}

// The game in `language`, for as long as it lives; English installs nothing.
std::unique_ptr<GameTranslations> Speak(const QString& language) {
  if (language.isEmpty()) return nullptr;
  auto translations = std::make_unique<GameTranslations>(QLocale(language));
  EXPECT_EQ(translations->language(), language);
  return translations;
}

QString Named(const QString& language) { return language.isEmpty() ? QStringLiteral("English") : language; }

// The key of a caption: the character after its one "&" ("&&" is an ampersand), or none.
QChar Mnemonic(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != QLatin1Char('&')) continue;
    if (caption[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return caption[i + 1].toLower();
  }
  return {};
}

// Each key once among `captions`, each a character of ASCII, which every keyboard types without a
// dead key ("&$50" among the amounts of money).
void ExpectOwnKeys(const QStringList& captions, const QString& where) {
  std::map<QChar, QString> taken;
  for (const QString& caption : captions) {
    const QChar key = Mnemonic(caption);
    if (key.isNull()) continue;
    EXPECT_TRUE(key.unicode() > 0x20 && key.unicode() < 0x7F)
        << where.toStdString() << ": \"" << caption.toStdString() << "\" has a key no keyboard types at once";
    const auto [at, added] = taken.emplace(key, caption);
    EXPECT_TRUE(added) << where.toStdString() << ": \"" << caption.toStdString() << "\" and \""
                       << at->second.toStdString() << "\" share the key " << QString(key).toStdString();
  }
}

void ExpectOwnKeys(const QList<QAction*>& actions, const QString& where) {
  QStringList captions;
  for (QAction* action : actions) {
    if (action->isSeparator()) continue;
    captions << action->text();
    if (action->menu() != nullptr) ExpectOwnKeys(action->menu()->actions(), where + QLatin1Char('>') + action->text());
  }
  ExpectOwnKeys(captions, where);
}

// The captions of a window's buttons and of the labels that give a field its key.
QStringList WindowCaptions(const QWidget& window) {
  QStringList captions;
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) captions << button->text();
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (label->buddy() != nullptr) captions << label->text();
  }
  return captions;
}

ImportPreview SamplePreview() {
  ImportPreview preview;
  preview.fileName = "quiz.json";
  preview.title = "Quiz";
  preview.categories = {"One", "Two", "Three", "Four", "Five", "Six"};
  preview.kept = 12;
  preview.skipped = {"quiz.json: results[3]: an unsupported type \"text\""};
  preview.destination.where = "The set is saved as QUIZSET.QBK in /home/ann/.local/share/brainspin.";
  return preview;
}

// The menus and every window with keys: in each language each key chooses one thing.
TEST(Languages, EachMenuAndWindowHasItsOwnKeys) {
  for (const QString& language : Languages()) {
    const auto speaking = Speak(language);
    QMenuBar bar;
    MainMenus menus;
    BuildMenuTree(bar, menus, GameState{});
    ExpectOwnKeys(bar.actions(), Named(language));

    const LoadSave save(QLatin1String(kSaveCaption), SlotNames{}, {});
    ExpectOwnKeys(WindowCaptions(save), Named(language) + QStringLiteral(": Load/Save"));
    const CustomBanner banner;
    ExpectOwnKeys(WindowCaptions(banner), Named(language) + QStringLiteral(": Banner Text"));
    const ImportQuizWindow import(nullptr, SamplePreview());
    ExpectOwnKeys(WindowCaptions(import), Named(language) + QStringLiteral(": Import Quiz"));
    const RemoveSetWindow remove(nullptr, {{"Quiz", "QUIZSET.QBK"}});
    ExpectOwnKeys(WindowCaptions(remove), Named(language) + QStringLiteral(": Remove Game Set"));
  }
}

// A caption fits when its drawn width is no more than its room.
void ExpectFits(const QString& text, const FontSpec& font, double room, const QString& where) {
  QString shown = text;
  shown.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  const double width = TextWidth(shown, font);
  EXPECT_LE(width, room) << where.toStdString() << ": \"" << text.toStdString() << "\" is " << width
                         << " pixels wide, its room " << room;
}

// Every word drawn on the machine, the hints and the captions of the windows of fixed size fit in
// each language, measured in their own type.
TEST(Languages, EveryWordFitsItsPlace) {
  for (const QString& language : Languages()) {
    const auto speaking = Speak(language);
    const QString named = Named(language);
    // A caption drawn with its shadow takes 4 pixels more than its text.
    for (const MachineCaption& caption : MachineCaptions()) {
      ExpectFits(caption.text, caption.font, caption.room - 4, named + QStringLiteral(": the machine"));
    }
    for (const HintWords& hint : {SpinHintWords(), BetHintWords()}) {
      EXPECT_LE(hint.lines.size(), hint.mostLines)
          << named.toStdString() << ": " << hint.lines.join(u'|').toStdString();
      for (const QString& line : hint.lines) ExpectFits(line, hint.font, hint.room, named + QStringLiteral(": a hint"));
    }
    // The most a held win can be: five times the largest wager.
    for (const std::string& caption : {Fill(Tr("QuestionPanel", "For %1 credits..."), {"250"}),
                                       Fill(Tr("QuestionPanel", "You won %1 credits!"), {"250"}),
                                       Fill(Tr("QuestionPanel", "You didn't win %1 credits!"), {"250"})}) {
      const QuestionPanel panel;
      ExpectFits(QString::fromStdString(caption), QuestionPanel::CaptionFont(), panel.width() - 16,
                 named + QStringLiteral(": the question panel"));
    }
    // Buttons keep 6 pixels clear on each side; a label its width.
    const auto fits = [&](const QWidget& control, const QString& text, int margin, const QString& where) {
      const QFontMetricsF metrics(control.font());
      QString shown = text;
      shown.remove(QRegularExpression(QStringLiteral("&(?!&)")));
      EXPECT_LE(metrics.horizontalAdvance(shown) + 2 * margin, control.width())
          << named.toStdString() << ": " << where.toStdString() << ": \"" << text.toStdString() << "\"";
    };
    const QuestionPanel panel;
    fits(*panel.OkButton(), panel.OkButton()->text(), 6, QStringLiteral("the question's OK"));
    SlotNames names;
    for (int slot = 0; slot < kSaveSlotCount; ++slot) names[static_cast<size_t>(slot)] = DefaultSlotName(slot);
    const LoadSave save(QLatin1String(kSaveCaption), names, {});
    fits(*save.NameLabel(), save.NameLabel()->text(), 0, QStringLiteral("Load/Save's name label"));
    fits(*save.CancelButton(), save.CancelButton()->text(), 6, QStringLiteral("Load/Save's Cancel"));
    fits(*save.OkButton(), save.OkButton()->text(), 6, QStringLiteral("Load/Save's OK"));
    for (int slot = 0; slot < kSaveSlotCount; ++slot) {
      fits(*save.SlotButton(slot), save.SlotButton(slot)->text(), 6, QStringLiteral("a new slot's name"));
    }
    const CustomBanner banner;
    fits(*banner.OkButton(), banner.OkButton()->text(), 6, QStringLiteral("the banner window's OK"));
  }
}

// The banner shows only what Windows-1252 can hold, so its first words must be written in it.
TEST(Languages, TheBannersWordsAreWindows1252) {
  for (const QString& language : Languages()) {
    const auto speaking = Speak(language);
    bool lossless = false;
    Utf8ToCp1252(Tr("Banner", "Welcome to %1!"), '?', &lossless);
    EXPECT_TRUE(lossless) << Named(language).toStdString() << ": " << Tr("Banner", "Welcome to %1!");
  }
}

// What the game says of a damaged Unicode bank is a sentence of the player's language, place and
// fault alike; and a quiz's questions of no category come under a name in it, so that an
// imported set shows no English word it did not bring.
TEST(Languages, TheBanksAndTheImportsOwnWords) {
  bank::BankContent content;
  content.title = "T";
  content.questions[0].push_back({' ', "Which?", {"A", "B"}});
  std::string damaged = bank::EncodeUnicodeBank(content);
  damaged.replace(damaged.find("answer: A"), 9, "answer: \xC3");
  const std::map<QString, std::string> unnamed = {{QString(), "Questions"},
                                                  {QStringLiteral("de"), "Fragen"},
                                                  {QStringLiteral("es"), "Preguntas"},
                                                  {QStringLiteral("fr"), "Questions"},
                                                  {QStringLiteral("it"), "Domande"},
                                                  {QStringLiteral("pl"), "Pytania"},
                                                  {QStringLiteral("pt_BR"), "Perguntas"}};
  for (const QString& language : Languages()) {
    const auto speaking = Speak(language);
    SCOPED_TRACE(Named(language).toStdString());
    const std::string problem = bank::CheckUnicodeBank(damaged).problem;
    if (language.isEmpty()) {
      EXPECT_EQ(problem, "line 11, question 0 (category 1): the answer is not UTF-8");
    } else {
      EXPECT_NE(problem.find("11"), std::string::npos) << problem;
      for (const char* english : {"line", "category", "answer", "is not"}) {
        EXPECT_EQ(problem.find(english), std::string::npos) << problem;
      }
    }
    const quiz::QuizSource quiz = quiz::ReadGift("Sky blue? {T}\n", "sky.gift");
    const quiz::ImportResult imported = quiz::AssembleSet(quiz, quiz::ImportChoices{}, quiz::CategoryOrder::AsMet);
    ASSERT_EQ(imported.sets.size(), 1u);
    ASSERT_EQ(unnamed.count(language), 1u) << "a language this test does not know";
    EXPECT_EQ(imported.sets[0].categoryNames[0], unnamed.at(language));
  }
}

}  // namespace
}  // namespace brainspin::testing
