// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/plain_text.h"

#include <QLabel>
#include <string>

namespace brainspin {

// Prepares text from outside the program so that Qt shows it literally. OutsideText makes control
// characters visible, and the result then needs the escape of the place it goes to, such as
// LiteralWindowTitle or MenuCaption. WithMnemonics has to run after MenuCaption, because it reads
// "&&" as a literal ampersand.
QString GameText(std::string_view utf8) { return OutsideText(utf8); }

QString OutsideText(std::string_view utf8, LineBreaks lineBreaks) {
  return QString::fromStdString(ShownText(utf8, lineBreaks));
}

QString LiteralWindowTitle(const QString& text) {
  QString title = text;
  title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
  return title;
}

QString MenuCaption(const QString& text) {
  QString caption = text;
  caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
  return caption;
}

// Earlier captions choose first: "File" and "Find" become "&File" and "F&ind", as F is already
// taken when the second is reached.
QStringList WithMnemonics(const QStringList& captions) {
  QStringList marked;
  QString taken;
  for (QString caption : captions) {
    for (qsizetype i = 0; i < caption.size(); ++i) {
      // "&&" is a literal "&", never a mnemonic of the character after it.
      if (caption[i] == QLatin1Char('&')) {
        ++i;
        continue;
      }
      const QChar folded = caption[i].toCaseFolded();
      if (caption[i].isLetterOrNumber() && !taken.contains(folded)) {
        taken += folded;
        caption.insert(i, QLatin1Char('&'));
        break;
      }
    }
    marked << caption;
  }
  return marked;
}

void SetPlainText(QLabel& label, const QString& text) {
  label.setTextFormat(Qt::PlainText);
  label.setText(text);
}

}  // namespace brainspin
