// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include "state/words/words.h"

namespace brainspin {
namespace {

std::string TranslateForRules(const char* context, const char* text, const char* disambiguation, int n) {
  return QCoreApplication::translate(context, text, disambiguation, n).toStdString();
}

}  // namespace

GameTranslations::GameTranslations(const QLocale& player, const QString& folder) {
  // QTranslator::load takes the first of the player's languages it has a file for.
  if (!game_.load(player, QStringLiteral("brainspin"), QStringLiteral("_"), folder)) return;
  language_ = game_.language();
  QCoreApplication::installTranslator(&game_);
  // Qt's own words in the same language, when Debian's qt6-translations-l10n is installed.
  if (qt_.load(QLocale(language_), QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&qt_);
  }
  SetTranslator(TranslateForRules);
}

GameTranslations::~GameTranslations() {
  if (language_.isEmpty()) return;
  SetTranslator(nullptr);
  QCoreApplication::removeTranslator(&qt_);
  QCoreApplication::removeTranslator(&game_);
}

}  // namespace brainspin
