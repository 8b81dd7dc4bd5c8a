# SPDX-FileCopyrightText: 2026 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The project's own code is built with many warnings, errors with BRAINSPIN_WERROR (on in the
# presets); third-party headers come in as system includes.
function(brainspin_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
    -Wunused -Woverloaded-virtual -Wconversion -Wsign-conversion
    -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough
    # g++ 12 at -O3 reports overlaps inside std::string that cannot happen (GCC bug 105329).
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
  if(BRAINSPIN_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# A Qt-free library of the game's rules: it links only the standard library and other Qt-free
# libraries, so an include of a Qt header in it fails to compile.
function(brainspin_core_library name)
  add_library(${name} STATIC ${ARGN})
  # cmake/Layers.cmake finds the Qt-free libraries by this mark.
  set_target_properties(${name} PROPERTIES BRAINSPIN_QT_FREE TRUE)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  brainspin_warnings(${name})
endfunction()
