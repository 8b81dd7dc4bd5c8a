# SPDX-FileCopyrightText: 2027 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The protections a distribution builds its packages with, for a build of our own that players run
# (the release preset): the game and brainspin-qbk read files that players download. The Debian
# package takes the same from dpkg-buildflags instead.
option(BRAINSPIN_HARDEN "Build with stack protector, fortified functions, full RELRO and PIE" OFF)
if(BRAINSPIN_HARDEN)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  include(CheckPIESupported)
  check_pie_supported()
  add_compile_options(-fstack-protector-strong -fstack-clash-protection -fcf-protection
                      -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2)
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
