// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <vector>

#include "support/recorder.h"
#include "support/temp_dir.h"
#include "trivia/lamp_flash.h"
#include "trivia/question_round.h"

namespace brainspin::testing {

// One question of a test bank.
struct TestQuestion {
  std::string question;
  std::string a, b, c, d;
};

// A bank file written into a fresh temporary directory, and the loaded set's fields in a state as
// a loaded bank leaves them. The directory is removed with the object.
class TestBank {
 public:
  explicit TestBank(const std::array<std::vector<TestQuestion>, kCategoryCount>& categories);
  TestBank(const TestBank&) = delete;
  TestBank& operator=(const TestBank&) = delete;

  void Load(GameState& s) const;
  const std::string& dir() const { return dir_.path(); }

 private:
  TempDir dir_{"round"};
  std::string path_;
  std::string header_;
  std::array<CategoryRange, kCategoryCount> index_{};
  int32_t total_ = 0;
};

// The Unicode bank at `path` checked and installed in `s` as the loader installs it.
void LoadUnicodeBank(GameState& s, const std::string& path);

// The panel: keeps the last view and notes each call in the recorder's log.
class FakePanel final : public QuestionPanelPort {
 public:
  explicit FakePanel(Recorder& recorder) : recorder_(recorder) {}
  void ShowPanel(const QuestionPanelView& v) override {
    view = v;
    ++shows;
    recorder_.log.push_back(v.shown ? "panel show" : "panel hide");
  }
  void RepaintPanelNow() override { recorder_.log.push_back("panel repaint"); }
  QuestionPanelView view;
  int shows = 0;

 private:
  Recorder& recorder_;
};

// The lamp: notes each picture with the clock's reading.
class FakeLamp final : public LampPort {
 public:
  FakeLamp(Recorder& recorder, FakeClock& clock) : recorder_(recorder), clock_(clock) {}
  void ShowLamp(int16_t picture) override {
    pictures.push_back(picture);
    times.push_back(clock_.now);
    recorder_.log.push_back("lamp " + std::to_string(picture));
  }
  std::vector<int16_t> pictures;
  std::vector<int64_t> times;

 private:
  Recorder& recorder_;
  FakeClock& clock_;
};

}  // namespace brainspin::testing
