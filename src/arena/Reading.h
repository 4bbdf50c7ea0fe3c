// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the built-in players read their view and write their answers: the
// text and the number a control shows, whether it is shown, and an action's
// line, by the names of app/Names.h.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "arena/Protocol.h"

namespace arena {

// "VERB FORM.CONTROL".
std::string line(std::string_view verb, std::string_view form, std::string_view control);

// What a control shows; empty when it is not in the view.
std::string textOf(const Prompt& p, std::string_view form, std::string_view control);
// Whether a control is in the view (its window shown, it shown in it).
bool shown(const Prompt& p, std::string_view form, std::string_view control);
// Whether a control is in the view and enabled.
bool usable(const Prompt& p, std::string_view form, std::string_view control);
// A number a label shows; 0 when it shows none, or is not in the view.
double numberOf(const Prompt& p, std::string_view form, std::string_view control);

// A stack of the battle screen with units in it, and its strength.
struct Stack {
    int n = 0;  // Image1..Image10
    double strength = 0;
};

// A drop that destroys: the strongest enemy stack one of `mine` destroys,
// by the weakest that does; else the strongest of `mine` against the
// weakest enemy stack. Both lists hold stacks.
std::pair<const Stack*, const Stack*> destroyingDrop(const std::vector<Stack>& mine,
                                                     const std::vector<Stack>& theirs);

// The battle's stacks as a player learns them: the tooltip of a stack shows
// its count, and the strength of one unit shows while the pointer rests on
// it, so he rests the pointer on each stack once a battle.
class StackSight {
  public:
    // What a look at the battle screen gives: the hover that learns a stack
    // still unknown, or else the stacks with units, his own ones that can be
    // dragged and the enemy's.
    struct Look {
        std::string hover;  // a line to answer first, when not empty
        std::vector<Stack> mine, theirs;
    };

    // A new battle: nothing known.
    void reset();
    Look look(const Prompt& p, int seat);

  private:
    std::array<double, 10> perUnit_{};  // of each stack, -1 unknown
    int hovered_ = 0;                   // the stack the last hover rested on
};

}  // namespace arena
