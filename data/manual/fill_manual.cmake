# SPDX-FileCopyrightText: 2026 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DSOURCE=BRAINSPN.html -DFORMATS=list.html -DTARGET=out.html -P fill_manual.cmake
# Writes the manual with the list of quiz formats (brainspin-qbk formats --html) in place of its
# marker line, so that the manual lists what the import reads.
set(marker "<!-- the quiz formats -->")
file(READ "${SOURCE}" manual)
file(READ "${FORMATS}" formats)
string(FIND "${manual}" "${marker}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${SOURCE} has no line ${marker} for the list of quiz formats")
endif()
string(REPLACE "${marker}\n" "${formats}" manual "${manual}")
file(WRITE "${TARGET}.new" "${manual}")
file(RENAME "${TARGET}.new" "${TARGET}")
