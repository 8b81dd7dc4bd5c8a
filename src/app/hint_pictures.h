#pragma once

#include <QImage>
#include <QWidget>

namespace brainspin {

// The two Quick Help pictures that point a new player at the hot spots.
QImage DrawSpinHint();  // 81 x 102: "Click Here to Spin the Wheels" above an arrow down
QImage DrawBetHint();   // 159 x 39: "Click Here to Place a Bet" beside an arrow right

// A picture laid over the screen at a fixed place; clicks pass through to what lies beneath.
class HintPicture final : public QWidget {
 public:
  HintPicture(QWidget* parent, const QString& name, const QPoint& at, QImage picture);
  const QImage& picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

}  // namespace brainspin
