// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

namespace brainspin {

// Where the program carries its translations (translations/brainspin_LANG.ts, compiled by the build).
inline constexpr const char* kTranslationsFolder = ":/translations";

// The game in the player's language: its own messages, those of its rules (state/model/words.h)
// and Qt's (the standard buttons, the file chooser), all in the first language of the player's
// list (QLocale::uiLanguages: LANGUAGE, LC_ALL, LC_MESSAGES, LANG) that the game speaks, so that
// a window never mixes two. With none of them, everything stays English. Made once the
// application object exists and before any window, installed for as long as it lives.
class GameTranslations {
 public:
  explicit GameTranslations(const QLocale& player = QLocale(),
                            const QString& folder = QLatin1String(kTranslationsFolder));
  ~GameTranslations();
  GameTranslations(const GameTranslations&) = delete;
  GameTranslations& operator=(const GameTranslations&) = delete;

  // The language the game speaks ("de", "pt_BR"); empty for English.
  const QString& language() const { return language_; }

 private:
  QTranslator game_;
  QTranslator qt_;
  QString language_;
};

}  // namespace brainspin
