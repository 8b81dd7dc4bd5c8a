#pragma once

namespace brainspin {

// The program's entry: start values, the main window, then the window's life. Returns the exit
// status once the window has closed.
int StartUp(int argc, char** argv);

}  // namespace brainspin
