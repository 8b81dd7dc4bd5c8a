// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/help_viewer.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QUrl>

#include "state/words/words.h"

namespace brainspin {

HelpViewer::HelpViewer(std::string manualPath, MessagePort& messages)
    : manualPath_(std::move(manualPath)), messages_(messages) {
  InstallManualAccessibility();
  qApp->installEventFilter(this);
}

HelpViewer::~HelpViewer() {
  qApp->removeEventFilter(this);
  // The window has no parent to delete it. The QPointer becomes null if it was destroyed earlier,
  // and deleting null does nothing.
  delete window_.data();
}

void HelpViewer::Open() {
  const QString path = QString::fromStdString(manualPath_);
  if (!QFileInfo(path).isFile()) {
    messages_.ShowMessage(Tr("Help", "Manual Not Found"),
                          Fill(Tr("Help",
                                  "The manual could not be opened: %1 is missing.\n\nThe manual, BRAINSPN.html, comes "
                                  "with the game: copy it into the game directory, or build or install the game again "
                                  "to get it back."),
                               {manualPath_}));
    return;
  }
  if (window_ == nullptr) {
    window_ = new ManualView;
    window_->setObjectName(QStringLiteral("helpViewer"));
    //: The manual's window. The manual is written in English only: say so ("Brainspin-Handbuch (englisch)").
    window_->setWindowTitle(QCoreApplication::translate("Help", "Brainspin Manual"));
    window_->setOpenExternalLinks(true);
    window_->resize(680, 600);
  }
  // Opened from a modal window (About, Catalog, a message, Load/Save), the manual is modal too, so
  // that it takes the keyboard and mouse rather than being blocked behind that window.
  QWidget* modal = QApplication::activeModalWidget();
  const Qt::WindowModality wanted = modal != nullptr && modal != window_ ? Qt::ApplicationModal : Qt::NonModal;
  if (window_->windowModality() != wanted) {
    window_->hide();
    window_->setWindowModality(wanted);
  }
  window_->setSource(QUrl::fromLocalFile(path));
  window_->show();
  window_->raise();
  window_->activateWindow();
  // The keyboard on the manual's first part, which a screen reader reads at once.
  window_->setFocus(Qt::ActiveWindowFocusReason);
  ++opened_;
}

void HelpViewer::Close() {
  // Closing just hides the window, so its next opening reuses it.
  if (window_ != nullptr) window_->close();
}

bool HelpViewer::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
      (watched->isWidgetType() || watched->isWindowType())) {
    if (keyAllowed_ && !keyAllowed_(watched)) return false;
    Open();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace brainspin
