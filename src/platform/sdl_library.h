// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace brainspin {

// SDL 2's shared library, loaded by the first call and never unloaded (SDL's threads and handlers
// may outlive any one user of it). The game links no SDL: a run that makes no sound and has no game
// controller never loads it, nor the thirty libraries it brings (sound servers, codecs, Wayland).
// Null when it cannot be loaded; `problem`, when given, then says why.
void* SdlLibrary(std::string* problem = nullptr);

// Finds SDL's function `name` in `library`; false, with `problem` saying so, when there is none.
bool FindSdlSymbol(void* library, const char* name, void*& symbol, std::string& problem);

template <typename Function>
bool FindSdlFunction(void* library, const char* name, Function& function, std::string& problem) {
  void* symbol = nullptr;
  if (!FindSdlSymbol(library, name, symbol, problem)) return false;
  function = reinterpret_cast<Function>(symbol);
  return true;
}

}  // namespace brainspin
