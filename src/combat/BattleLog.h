// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The battle told in words, for the players: a line for every attack, and
// what the battle cost each side when it ends. The lines are made from what
// the battle screen knows (the countries, the unit names, the stacks'
// strengths and counts) and round the numbers for reading; the stacks keep
// their exact counts. Nothing here takes part in the rules.
#pragma once

#include <array>
#include <string>

#include "rules/Rules.h"

namespace game {

// A count for reading: whole, or with one decimal after a comma ("10,5");
// "<0,1" for a count above zero that rounds to nothing.
std::string readableCount(double count);

// One stack as the log names it: its country, the unit it is made of, its
// count and its total strength before the attack.
struct LoggedStack {
    std::string country;
    std::string unit;
    double count = 0;
    double strength = 0;
};

// Which stack an attack destroyed.
using Fallen = rules::Fallen;

// "Čechy: 2 × Sup (40) útočí na Morava: 1 × Triffovolt (10) – oddíl
// Triffovolt zničen, zbývá 1,5 × Sup (30)". `left` is the stack that
// survived, with its count and strength after the attack (unread when both
// fell); `again` names the country that moves again, if the attack earned
// one more move.
std::string attackLine(const LoggedStack& attacker, const LoggedStack& defender, Fallen fallen,
                       const LoggedStack& left, const std::string& again);

// What one side lost in a battle: its country, and per unit type the unit's
// name and the count it had at the start and at the end.
struct SideLosses {
    std::string country;
    std::array<std::string, 5> units;
    std::array<double, 5> before{};
    std::array<double, 5> after{};
};

// "Ztráty – Čechy: 1 × Sup; Morava: 1 × Triffovolt." and, when land moved,
// "Území: Čechy +100, Morava −100." on a line of its own; "Území se nemění."
// when it did not.
std::string battleSummary(const std::array<SideLosses, 2>& sides, int winner,
                          const std::array<int, 2>& territoryChange);

}  // namespace game
