// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/plain_text.h"

#include <QLabel>
#include <string>

#include "state/files/cp1252.h"

namespace brainspin {

QString GameText(std::string_view cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

QString MenuCaption(const QString& text) {
  QString caption = text;
  caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
  return caption;
}

void SetPlainText(QLabel& label, const QString& text) {
  label.setTextFormat(Qt::PlainText);
  label.setText(text);
}

}  // namespace brainspin
