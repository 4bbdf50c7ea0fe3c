// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the program asks the C library for memory: set once, first thing in
// main(), by the game and by what measures it.
#pragma once

namespace front {

// The pixels a hidden window gives back (FormWindow) go back to the system.
// glibc maps a large block on its own and unmaps it when it is freed, but
// after the first such free it raises the size that counts as large, and
// later windows' pixels come from the heap, which it keeps. Setting the size
// once keeps it where it is. Elsewhere it does nothing.
void giveLargeBlocksBack();

}  // namespace front
