// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The arena's watch over the programs its players are (exec:COMMAND): no
// process a program starts outlives its game, not even one that left the
// program's process group or session, and an arena that is interrupted
// ends them all before it goes.
#pragma once

#include <sys/types.h>

namespace arena {

// Makes the arena a child subreaper, so that whatever a program starts
// becomes the arena's child when its parent ends, and catches SIGINT and
// SIGTERM: at either, every program's process group is ended at once and
// no program starts any more.
void watchPrograms();

// The signal that interrupted the arena, else 0.
int interruption();

// A program's process group, from its start to its end: ended at once on
// an interruption. False when the arena has been interrupted (the program
// is to be ended at once).
bool enlist(pid_t group);
void dismiss(pid_t group);

// Ends and waits for every child of the arena that is no enlisted program:
// what the programs started and left behind, and what those started, until
// none is left.
void endStrays();

}  // namespace arena
