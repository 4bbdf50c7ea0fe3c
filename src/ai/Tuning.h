// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the computer plays: the margins it keeps and the limits it sets
// itself, above what the rules demand (rules/Rules.h), and what each of its
// levels does (Style).
#pragma once

#include <limits>

#include "ai/Battle.h"

namespace ai {

// The most land it buys: a victory adds two fifths to it, which must still
// fit the 16-bit territory.
inline constexpr double kLandCeiling = 23000;
// The least land its mines and buildings leave it.
inline constexpr double kLandFloor = 170;
// The land a sale of land leaves it, at least.
inline constexpr double kLastLand = 130;
// The income its units' wages leave it, at least.
inline constexpr double kIncomeFloor = 5;
// The income its mines are bought up to, give or take this share, drawn
// from its seed.
inline constexpr double kTargetIncome = 120;
inline constexpr double kIncomeJitter = 0.25;
// How much dearer than the cheapest a unit type for its army may be and
// still be drawn, from its seed.
inline constexpr double kChoiceJitter = 0.1;
// The turns of the peace it offers, and of the peace it asks a tribute for
// (two: a peace of one turn offered by the first player would end, for him,
// in a year his counter has passed, and so never).
inline constexpr int kPeaceTurns = 4;
inline constexpr int kTributeTurns = 2;
// An army's wages are counted for this many turns when its units are chosen.
inline constexpr double kWageTurns = 4;
// What a unit costs to keep, in strength per unit of wage, when what
// survives a battle is judged.
inline constexpr double kUnitCost = 3;
// A mobilisation (Purchases::mobilise) leaves its income under this, so
// that the money the income brings stays within what a 16-bit value holds,
// and keeps this many of the turn's actions for the rest of the turn.
inline constexpr double kIncomeCeiling = 22000;
// The unit screen adds the counts up in 16 bits, type by type, and the
// income is reckoned from that total: the counts of one sign together stay
// within this.
inline constexpr double kCountSpan = 30000;
// The turns its units' wages can be paid with its money and land, should a
// battle destroy the stacks of a negative count that keep its wages low.
inline constexpr double kKeptTurns = 3;
inline constexpr double kKeptTurnsBeforeBlitz = 1;
// What the money and the income together are kept within at the end of a
// turn (Purchases::balance), aiming at the target when they are not.
inline constexpr double kMoneyCeiling = 30000;
inline constexpr double kMoneyTarget = 24000;
inline constexpr double kMoneyFloor = 20;
inline constexpr int kActionsKept = 20;
inline constexpr int kActionsKeptToAttack = 40;
// The actions of a turn it plans with when nobody counts them (the arena's
// budget of a turn).
inline constexpr int kTurnActions = 100;
// How far a sale of units it chooses may fall short of the largest one,
// drawn from its seed, so that games of one match differ.
inline constexpr double kSaleJitter = 0.2;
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
    // It sells land for an army that wins the game, or holds a blitz off
    // (Plan).
    bool armyFromLand;
    // It raises an army by selling units it does not own, of a type weak for
    // its price, for units of a type strong for theirs (Purchases::mobilise).
    bool sellsUnits;
    // Offers of peace it makes in a game (Peace).
    int peaceOffers;
    // It asks a tribute for a peace when it cannot win a battle now (Plan).
    bool demandsTribute;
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
     .armyFromLand = false,
     .sellsUnits = false,
     .peaceOffers = 0,
     .demandsTribute = false,
     .weighsPeace = false,
     .battleBudget = 1},
    // "Pokročilý": the master's game but for the first year's blitz (one
    // attack a turn), units sold it does not own, a few offers of peace,
    // and a shallower battle search.
    {.firstYearAttacks = 1,
     .espionage = true,
     .reckonsPurchases = true,
     .upgrades = true,
     .sellsLand = true,
     .armyFromLand = true,
     .sellsUnits = false,
     .peaceOffers = 4,
     .demandsTribute = false,
     .weighsPeace = true,
     .battleBudget = 100},
    // "Mistr": the whole game.
    {.firstYearAttacks = kBlitz,
     .espionage = true,
     .reckonsPurchases = true,
     .upgrades = true,
     .sellsLand = true,
     .armyFromLand = true,
     .sellsUnits = true,
     .peaceOffers = 12,
     .demandsTribute = true,
     .weighsPeace = true,
     .battleBudget = kBattleBudget},
};

// The style of a level, 1 to 3; any other is the master's.
inline const Style& styleOf(int level) {
    return kStyles[level >= 1 && level <= kLevels ? level - 1 : kLevels - 1];
}

}  // namespace ai
