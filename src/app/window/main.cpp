// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/start_up.h"

int main(int argc, char** argv) { return brainspin::StartUp(argc, argv); }
