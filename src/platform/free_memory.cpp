// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/free_memory.h"

#include <malloc.h>

namespace brainspin {

void ReturnFreeMemory() {
  // Every arena's free pages, those of the thread the work ran on included.
  malloc_trim(0);
}

}  // namespace brainspin
