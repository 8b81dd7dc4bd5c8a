// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QString>
#include <array>
#include <cstdint>

#include "persist/saved_game_ports.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace brainspin {

// The box the player types a game's name into. On receiving the focus it selects the name from
// its first character over the name's trimmed length, so that typing replaces the old name.
class NameEdit : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;
  void SelectName();

 protected:
  void focusInEvent(QFocusEvent* event) override;
};

// LoadSave: ten slot buttons; in load mode a click picks the slot to load, in save mode it puts
// the slot's name in the box and OK saves under the name typed. The caption tells the mode.
// Cancel, Escape and the close box hide it with nothing saved or chosen.
class LoadSave : public QDialog {
 public:
  LoadSave(const QString& caption, const SlotNames& names, LoadSavePrompt::SaveAction writeSavedGame,
           QWidget* parent = nullptr);

  int16_t loadChoice() const { return loadChoice_; }
  int16_t saveChoice() const { return saveChoice_; }

  QLabel* NameLabel() const { return nameLabel_; }
  NameEdit* NameField() const { return nameField_; }
  QPushButton* SlotButton(int index) const { return slotButtons_[static_cast<size_t>(index)]; }
  QGroupBox* ButtonFrame() const { return buttonFrame_; }
  QPushButton* CancelButton() const { return cancelButton_; }
  QPushButton* OkButton() const { return okButton_; }

 private:
  bool SaveMode() const;
  void SlotClicked(int index);
  void OkClicked();
  void CentreOnScreen();

  SlotNames names_;
  LoadSavePrompt::SaveAction writeSavedGame_;
  bool saveMode_ = false;
  int16_t loadChoice_ = -1;
  int16_t saveChoice_ = -1;

  QLabel* nameLabel_ = nullptr;
  NameEdit* nameField_ = nullptr;
  std::array<QPushButton*, kSaveSlotCount> slotButtons_{};
  QGroupBox* buttonFrame_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QPushButton* okButton_ = nullptr;
};

// Runs LoadSave modally over `parent` and destroys it when it hides. `show` replaces the modal
// run (tests open the dialog without blocking and drive it); by default it is exec().
class QtLoadSavePrompt final : public LoadSavePrompt {
 public:
  using Show = std::function<void(LoadSave&)>;
  explicit QtLoadSavePrompt(QWidget* parent, Show show = {});

  int16_t Run(const std::string& caption, const SlotNames& names, const SaveAction& writeSavedGame) override;

 private:
  QWidget* parent_;
  Show show_;
};

}  // namespace brainspin
