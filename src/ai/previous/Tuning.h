// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the computer plays: the margins it keeps and the limits it sets
// itself, above what the rules demand (rules/Rules.h), and what each of its
// levels does (Style).
#pragma once

#include <limits>

#include "ai/previous/Battle.h"

namespace ai::previous {

// The least land its mines and buildings leave it.
inline constexpr double kLandFloor = 170;
// The land a sale of land leaves it, at least.
inline constexpr double kLastLand = 130;
// The income its units' wages leave it, at least.
inline constexpr double kIncomeFloor = 5;
// The income its mines are bought up to.
inline constexpr double kTargetIncome = 120;
// The turns of the peace it offers.
inline constexpr int kPeaceTurns = 4;
// An army's wages are counted for this many turns when its units are chosen.
inline constexpr double kWageTurns = 4;
// What a unit costs to keep, in strength per unit of wage, when what
// survives a battle is judged.
inline constexpr double kUnitCost = 3;
// The name of the general it makes.
inline constexpr const char* kGeneralName = "Žižka";

// What the computer does at a level of the new-game window, each line read
// by the room that does it. The master plays the whole game; the beginner
// makes a beginner's mistakes, each a line of its own.
struct Style {
    // Attacks in a turn of the first year, when the attack button comes
    // back every second (the classic rule): 0 none, 1 one, more a blitz,
    // each victory bringing the next attack (Plan).
    int firstYearAttacks;
    // It builds for espionage and keeps its window up, saving for it
    // before anything bought blind (Plan).
    bool espionage;
    // It reckons with what the enemy may have bought since it last saw his
    // army; else his army is what it last saw (Enemy).
    bool reckonsPurchases;
    // It buys the upgrades of its units (Economy's choice of an army).
    bool upgrades;
    // It sells land to keep its money from falling below nothing (Plan).
    bool sellsLand;
    // Offers of peace it makes in a game (Peace).
    int peaceOffers;
    // It weighs both armies before it takes an offer of peace; else it
    // takes every offer it can pay for (Peace).
    bool weighsPeace;
    // Positions searched for one drop in a battle (Battle.h): 1 looks one
    // drop ahead and judges the rest by the strengths.
    long battleBudget;
};

inline constexpr int kLevels = 3;
inline constexpr int kBlitz = std::numeric_limits<int>::max();

// The levels, from 1.
inline constexpr Style kStyles[kLevels] = {
    // "Začátečník": never attacks in the first year, and later when its army
    // beats the enemy's as it last saw it; no espionage, no upgrades, no
    // land sold, no peace offered and every offer it can pay for taken; a
    // battle looked at one drop ahead.
    {.firstYearAttacks = 0,
     .espionage = false,
     .reckonsPurchases = false,
     .upgrades = false,
     .sellsLand = false,
     .peaceOffers = 0,
     .weighsPeace = false,
     .battleBudget = 1},
    // "Pokročilý": the master's game but for the first year's blitz (one
    // attack a turn), a few offers of peace, and a shallower battle search.
    {.firstYearAttacks = 1,
     .espionage = true,
     .reckonsPurchases = true,
     .upgrades = true,
     .sellsLand = true,
     .peaceOffers = 4,
     .weighsPeace = true,
     .battleBudget = 100},
    // "Mistr": the whole game.
    {.firstYearAttacks = kBlitz,
     .espionage = true,
     .reckonsPurchases = true,
     .upgrades = true,
     .sellsLand = true,
     .peaceOffers = 12,
     .weighsPeace = true,
     .battleBudget = kBattleBudget},
};

// The style of a level, 1 to 3; any other is the master's.
inline const Style& styleOf(int level) {
    return kStyles[level >= 1 && level <= kLevels ? level - 1 : kLevels - 1];
}

}  // namespace ai::previous
