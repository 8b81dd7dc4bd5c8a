#pragma once

#include <QIcon>
#include <QImage>

namespace brainspin {

// The program's icon: a small slot machine with a question mark on each reel.
QImage DrawProgramIcon(int size);
QIcon ProgramIcon();

}  // namespace brainspin
