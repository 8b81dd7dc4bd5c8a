// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextBrowser>
#include <vector>

class QAccessibleInterface;

namespace brainspin {

// The manual as the help window shows it, read part by part: a heading, a paragraph, an item of a
// list, a row of a table. Down and Up move to the next and the previous part, Home and End to the
// first and the last, H and Shift+H to the next and the previous heading; the part the keyboard is
// on is marked on the screen, and assistive technology is told that it has the focus, so that a
// screen reader reads the manual part by part from its first heading. A link followed (Tab, then
// Return) moves the keyboard to the part it leads to. Escape closes the window.
class ManualView final : public QTextBrowser {
 public:
  struct Part {
    int start = 0;  // document positions
    int end = 0;
    int headingLevel = 0;  // 1 to 6 for a heading, 0 for anything else
    QString text;
  };

  explicit ManualView(QWidget* parent = nullptr);
  ~ManualView() override;

  const std::vector<Part>& parts() const { return parts_; }
  // The part the keyboard is on; -1 while the document has none.
  int current() const { return current_; }
  void MoveTo(int index);
  // Where part `index` shows, in screen coordinates (empty when it is scrolled out of sight).
  QRect PartRect(int index) const;
  // The accessible interface of part `index`, made once per document.
  QAccessibleInterface* PartInterface(int index) const;

 protected:
  void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void ReadParts();
  void ForgetParts();
  // The next heading from the current part in direction `step` (+1 or -1); -1 when there is none.
  int NextHeading(int step) const;
  int PartAt(int position) const;
  // The current part marked on the screen.
  void Mark();
  void TellFocus() const;

  std::vector<Part> parts_;
  mutable std::vector<QAccessibleInterface*> interfaces_;
  int current_ = -1;
};

// Makes the accessible interface of the manual view: a document whose children are its parts.
// Before the first view is made; once per program, later calls do nothing.
void InstallManualAccessibility();

}  // namespace brainspin
