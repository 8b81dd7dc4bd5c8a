// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/quiz_file_filters.h"

#include <QCoreApplication>
#include <QStringList>

namespace brainspin {

// Turns each format's extensions into patterns for its own entry and gathers them, without
// repeats, for the combined entry, which is complete only after the loop. No formats at all still
// gives "All quizzes ()".
QString QuizFileFilters(std::span<const quiz::QuizFormat> formats) {
  QStringList all;
  QStringList each;
  for (const quiz::QuizFormat& format : formats) {
    QStringList patterns;
    for (const std::string_view extension : format.extensions) {
      patterns << QStringLiteral("*.") + QString::fromUtf8(extension.data(), static_cast<qsizetype>(extension.size()));
    }
    for (const QString& pattern : patterns) {
      // An extension two formats share is offered once among all quizzes.
      if (!all.contains(pattern)) all << pattern;
    }
    // translate() reads up to a terminating null, which this copy provides.
    const std::string name(format.name);
    each << QStringLiteral("%1 (%2)").arg(QCoreApplication::translate("QuizFormat", name.c_str()),
                                          patterns.join(QLatin1Char(' ')));
  }
  each.prepend(QCoreApplication::translate("QuizFileFilters", "All quizzes (%1)").arg(all.join(QLatin1Char(' '))));
  // Qt's file dialogs split the filter string at ";;".
  return each.join(QStringLiteral(";;"));
}

}  // namespace brainspin
