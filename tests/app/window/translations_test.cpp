// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>

#include "state/words/words.h"

namespace brainspin::testing {
namespace {

const QString kFixture = QStringLiteral(BRAINSPIN_TRANSLATION_FIXTURE);

// A German desktop: the game's own words, its rules' and Qt's are all German, counts in the German
// way; once the translations go, everything is English again.
TEST(GameTranslations, TheGameSpeaksThePlayersLanguage) {
  {
    const GameTranslations german(QLocale(QStringLiteral("de_DE")), kFixture);
    EXPECT_EQ(german.language(), QStringLiteral("de"));
    EXPECT_EQ(QCoreApplication::translate("Menus", "&File"), QStringLiteral("&Datei"));
    EXPECT_EQ(Tr("Wager", "Wager Not Allowed"), "Einsatz nicht erlaubt");
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    EXPECT_EQ(Tr("ImportQuiz", "(and %Ln more)", nullptr, 1234), "(und 1.234 weitere)");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Qt's standard buttons, from Debian's qt6-translations-l10n.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
  }
  EXPECT_EQ(QCoreApplication::translate("Menus", "&File"), QStringLiteral("&File"));
  EXPECT_EQ(Tr("Wager", "Wager Not Allowed"), "Wager Not Allowed");
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
}

// A language the game does not speak leaves everything English, Qt's buttons included, so that a
// window never mixes two languages.
TEST(GameTranslations, AnUnknownLanguageStaysEnglish) {
  for (const char* name : {"en_US", "C", "nl_NL"}) {
    const GameTranslations none(QLocale(QString::fromLatin1(name)), kFixture);
    EXPECT_TRUE(none.language().isEmpty()) << name;
    EXPECT_EQ(QCoreApplication::translate("Menus", "&File"), QStringLiteral("&File")) << name;
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes")) << name;
    EXPECT_EQ(Tr("Wager", "Wager Not Allowed"), "Wager Not Allowed") << name;
  }
}

}  // namespace
}  // namespace brainspin::testing
