// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A careless or hostile person at the screen: the next action picked at
// random among what he can reach (clicks on what can be clicked, hostile
// texts in the boxes, list choices, drags, pointer moves, waits, answers to
// the boxes), as a scenario line. The soak player plays whole games of them;
// the arena's `random` player picks its moves the same way among what its
// view allows.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "scenario/Scenario.h"

namespace stress {

using script::Command;

// A control by the names of its window and of itself, which outlive the
// Reach they are in.
struct Spot {
    std::string_view form;
    std::string_view control;
    // As a scenario TARGET, FORM.CONTROL.
    std::string target() const;
};

// What a person can reach at the moment.
struct Reach {
    std::vector<Spot> clickable;  // shown and enabled
    std::vector<Spot> boxes;      // text boxes among them
    std::vector<Spot> lists;      // list boxes among them
    std::vector<Spot> draggable;  // what a person can take hold of and drag
    std::vector<Spot> images;     // images shown, where a drag can end
    std::vector<Spot> all;        // every control, reachable or not (clicks that do nothing)
    // Whether the lines that prepare the boxes to come (answer, hold,
    // dwell) are among the choices, as they are in a scenario file.
    bool prepareBoxes = true;
};

class Monkey {
  public:
    explicit Monkey(std::uint64_t seed) : random_(seed) {}

    // The next action among what `reach` offers.
    Command next(const Reach& reach);
    // Keys pressed on the windows too (Return, Escape, Ctrl+Q, F1, the close
    // box, the battle's arrows): the soak player's and the crash test's games; the arena's
    // players press none.
    void pressKeys(bool keys) { keys_ = keys; }
    // What a person types into an input box; `cheatWord`: the cheat menu's
    // access word is among the answers.
    std::string answer(bool cheatWord);
    // A time to wait, in milliseconds.
    int waitTime();
    // A whole number below n.
    int pick(std::size_t n) { return static_cast<int>(random_() % n); }

  private:
    template <class T>
    const T& any(const std::vector<T>& from) {
        return from[random_() % from.size()];
    }
    std::string text();

    std::mt19937_64 random_;
    bool keys_ = false;
};

}  // namespace stress
