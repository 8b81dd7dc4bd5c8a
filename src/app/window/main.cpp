/*
 * Hands the command line to StartUp and returns its result as the exit code.
 */
#include "app/window/start_up.h"

int main(int argc, char** argv) { return brainspin::StartUp(argc, argv); }
