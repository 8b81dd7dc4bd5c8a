// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl_library.h"

#include <dlfcn.h>

namespace brainspin {
namespace {

// The name SDL 2's library has on every Linux system, whatever its minor version.
constexpr char kLibraryName[] = "libSDL2-2.0.so.0";

struct Loaded {
  void* library = nullptr;
  std::string problem;
};

Loaded Load() {
  Loaded loaded;
  loaded.library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (loaded.library == nullptr) {
    const char* error = dlerror();
    loaded.problem = error != nullptr ? error : std::string("cannot load ") + kLibraryName;
  }
  return loaded;
}

}  // namespace

void* SdlLibrary(std::string* problem) {
  static const Loaded loaded = Load();
  if (loaded.library == nullptr && problem != nullptr) *problem = loaded.problem;
  return loaded.library;
}

bool FindSdlSymbol(void* library, const char* name, void*& symbol, std::string& problem) {
  symbol = dlsym(library, name);
  if (symbol == nullptr) problem = std::string(kLibraryName) + " has no " + name;
  return symbol != nullptr;
}

}  // namespace brainspin
