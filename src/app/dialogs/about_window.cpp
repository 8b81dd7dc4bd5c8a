// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/about_window.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/dialogs/plain_text.h"
#include "state/model/version.h"

namespace brainspin {
namespace {

// Builds the About dialog: three tabs with the program's name and links, its authors and its
// licence, above an OK button. The constructor makes the tab widget and has one function build
// each page, which in turn uses Label for plain text and Link for clickable text. Widgets are
// created with a parent, so Qt deletes them with the window and nothing here is deleted by hand.
// The object names give each widget a fixed handle that does not change with the language.
QString Utf8(const std::string& text) { return QString::fromStdString(text); }

// The text may hold outside strings such as the program's title, so it goes through SetPlainText
// and not through the rich text that Link uses.
QLabel* Label(QWidget* parent, const char* name, const QString& text) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  SetPlainText(*label, text);
  label->setWordWrap(true);
  return label;
}

// A link of the game's own, opened by the desktop's browser or mail program.
QLabel* Link(QWidget* parent, const char* name, const QString& target, const QString& shown) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setTextFormat(Qt::RichText);
  // Both values go in with one arg call, so a "%2" inside the target, as in an address with "%20",
  // is not taken for a place marker. Escaping keeps a quote or an ampersand from ending the href
  // or starting an entity.
  label->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(target.toHtmlEscaped(), shown.toHtmlEscaped()));
  label->setOpenExternalLinks(true);
  // Lets links be followed by keyboard as well as by mouse, and the text be selected.
  label->setTextInteractionFlags(Qt::TextBrowserInteraction);
  return label;
}

QWidget* GamePage(QWidget* parent, const ProgramInfo& info, const QIcon& icon) {
  auto* page = new QWidget(parent);
  auto* layout = new QVBoxLayout(page);
  auto* top = new QHBoxLayout;
  auto* picture = new QLabel(page);
  picture->setObjectName(QStringLiteral("aboutIcon"));
  picture->setPixmap(icon.pixmap(64, 64));
  top->addWidget(picture, 0, Qt::AlignTop);
  auto* name = Label(page, "aboutName", Utf8(info.programTitle + " " + info.programVersion));
  // A copy of the label's font, so the changes show only once setFont is called. A 10 point font
  // becomes 16 point.
  QFont big = name->font();
  big.setPointSizeF(big.pointSizeF() * 1.6);
  big.setBold(true);
  name->setFont(big);
  top->addWidget(name, 1);
  // Hands the row, made without a parent, over to the page's layout.
  layout->addLayout(top);
  // The blurb is looked up at run time, so a translation is found only if its source text matches
  // exactly; otherwise the blurb is shown as it is.
  auto* blurb = Label(page, "aboutBlurb", QCoreApplication::translate("AboutWindow", info.programBlurb.c_str()));
  // A wrapping label can shrink to a narrow column; this keeps the lines readable.
  blurb->setMinimumWidth(360);
  layout->addWidget(blurb);
  //: %1 are the years, %2 the authors.
  layout->addWidget(Label(page, "aboutCopyright",
                          QCoreApplication::translate("AboutWindow", "Copyright © %1 %2")
                              .arg(QString::fromUtf8(kCopyrightYears), QString::fromUtf8(kProgramAuthors))));
  const QString homepage = QString::fromUtf8(kProgramHomepage);
  layout->addWidget(Link(page, "aboutHomepage", homepage, homepage));
  // Takes up the spare height, so the content stays at the top when another page makes the tabs
  // taller.
  layout->addStretch(1);
  return page;
}

QWidget* AuthorsPage(QWidget* parent) {
  auto* page = new QWidget(parent);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(Label(page, "aboutAuthors", QString::fromUtf8(kProgramAuthors)));
  const QString contact = QString::fromUtf8(kProgramContact);
  // Only the target carries "mailto:"; the reader sees the bare address.
  layout->addWidget(Link(page, "aboutContact", QStringLiteral("mailto:") + contact, contact));
  layout->addStretch(1);
  return page;
}

QWidget* LicencePage(QWidget* parent) {
  auto* page = new QWidget(parent);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(
      Label(page, "aboutLicence",
            QCoreApplication::translate("AboutWindow",
                                        "Brainspin is free software under the GNU General Public License, "
                                        "version 3 or later (GPL-3.0-or-later): you may share it and change "
                                        "it under the licence's terms. It comes with no warranty. The "
                                        "licence's whole text:")));
  auto* text = new QPlainTextEdit(page);
  text->setObjectName(QStringLiteral("aboutLicenceText"));
  // The box has no caption of its own, so screen readers need this name.
  text->setAccessibleName(QCoreApplication::translate("AboutWindow", "GNU General Public License, version 3"));
  text->setReadOnly(true);
  text->setPlainText(LicenceText());
  // A fixed-width font keeps the indents and centred lines of the plain text file in place.
  text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  text->setMinimumSize(560, 320);
  // The text box has the only stretch, so it takes the extra height when the window grows.
  layout->addWidget(text, 1);
  return page;
}

}  // namespace

// Reads the text from the resources built into the program, so no installed file is needed. If the
// resource cannot be opened the result is empty, and the licence page shows an empty box.
QString LicenceText() {
  QFile file(QStringLiteral(":/licences/GPL-3.0-or-later.txt"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

AboutWindow::AboutWindow(QWidget* parent, const ProgramInfo& info, const QIcon& icon) : QDialog(parent) {
  //: %1 is the program's name.
  setWindowTitle(QCoreApplication::translate("AboutWindow", "About %1").arg(Utf8(info.programTitle)));
  setWindowIcon(icon);
  auto* layout = new QVBoxLayout(this);
  auto* pages = new QTabWidget(this);
  pages->setObjectName(QStringLiteral("aboutPages"));
  // The letters after "&" must differ between tabs to work as shortcuts: A is taken here, so the
  // authors' tab uses U.
  pages->addTab(GamePage(pages, info, icon), QCoreApplication::translate("AboutWindow", "&About"));
  pages->addTab(AuthorsPage(pages), QCoreApplication::translate("AboutWindow", "A&uthors"));
  pages->addTab(LicencePage(pages), QCoreApplication::translate("AboutWindow", "&Licence"));
  layout->addWidget(pages);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
}

}  // namespace brainspin
