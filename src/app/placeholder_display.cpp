/*
 * Both draw methods fill the screen with one colour and add one to the draw count.
 */
#include "app/placeholder_display.h"

namespace brainspin {

void PlaceholderDisplay::DrawMachine() {
  screen_.Fill(0xFF808080);
  ++machineDraws_;
}

void PlaceholderDisplay::ClearAndDrawMachine() { DrawMachine(); }

}  // namespace brainspin
