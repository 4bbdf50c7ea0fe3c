// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's arithmetic and tables that more than one part of the program
// needs: the windows carry out the rules with them, and the players that are
// programs (the computer, the arena's players) plan with them, so that what
// a player expects of a move is what the windows then do. Pure functions of
// numbers and the race catalog; no window, no state.
//
// The windows keep the game's numbers as the texts of their controls and
// check every step against 16 bits; these functions compute the values
// themselves, in whole numbers wide enough for any 16-bit input, or in
// doubles where the windows compute in doubles (a battle's strengths).
#pragma once

#include <span>
#include <string_view>

namespace game {
struct RaceEntry;
}

namespace rules {

// ------------------------------------------------------------ battles --

// Which stack a drop in a battle destroyed.
enum class Fallen { Defender, Attacker, Both };

// A drop: the attacking stack meets the defending one, each of its whole
// strength. The weaker of the two is destroyed (both when they are equal)
// and the stronger loses the weaker's whole strength; a destroyed stack is
// left with nothing.
struct DropOutcome {
    Fallen fallen = Fallen::Both;
    double attacker = 0;  // the strength each stack is left with
    double defender = 0;
};
DropOutcome drop(double attacker, double defender);

// The count of a stack that was `count` units of `strength` and is left with
// `left`: each unit keeps its strength, so the count falls in proportion.
double countLeft(double left, double strength, double count);

// The stack of unit type 5 of the Alieni earns its side a second move with
// its first attack in a battle.
bool earnsSecondMove(std::string_view race, int slot);
// The side that moves after `attacker`'s drop: the defender, unless the
// drop earned a second move that the attacker's side has not had yet in
// this battle.
int nextToMove(int attacker, bool earnsSecondMove, bool secondMoveHad);

// The share of his own land, in percent, the winner of a battle gains and
// the loser loses of his own: the larger from the winner's strength at the
// start of this much on.
inline constexpr double kSmallShare = 20;
inline constexpr double kLargeShare = 40;
inline constexpr double kLargeShareStrength = 1000;
double landSharePercent(double winnersStartStrength);
// The land of the winner and of the loser after a battle won with `share`.
double landAfterVictory(double land, double share);
double landAfterDefeat(double land, double share);

// ------------------------------------------------------------ economy --

// The unit types (2..5) the purchase of a once-only building (1..3) opens.
std::span<const int> unlockedUnits(int building);
// The building that opens unit type `slot`; 0 for type 1, which is open from
// the start, and for no type.
int unlockingBuilding(int slot);

// The building of espionage, and the building of housing, which can be
// bought again and again.
inline constexpr int kSpyBuilding = 4;
inline constexpr int kHousingBuilding = 5;

// The land the next mine takes, for a player who owns `mines`.
long long mineLand(long long mines);

// An upgrade doubles a unit type's strength for four times its unit price;
// the upgrade of type 1 doubles the wage of every unit.
inline constexpr int kUpgradePriceFactor = 4;
inline constexpr int kUpgradeStrengthFactor = 2;
double upgradePrice(double unitPrice);
bool upgradeDoublesWage(int slot);

// What a turn brings a player: his mines' yield less his units' wages.
double income(double mines, double mineYield, double units, double wage);

// ---------------------------------------------------------- defeat --

// A player whose panel shows less land than this, or less money than that,
// has lost; a purchase may leave him exactly this much land.
inline constexpr double kLeastLand = 100;
inline constexpr double kLeastMoney = -10;
bool lostByLand(double land);
bool lostByMoney(double money);
// Whether a purchase that takes `area` of `land` would lose the game.
bool leavesTooLittleLand(double land, double area);

// --------------------------------------------------------- the start --

// What a player of `race` has when the game begins: one unit of type 1, and
// the race's mines, which yield this much a turn before any wage.
double startingStrength(const game::RaceEntry& race);
double startingYield(const game::RaceEntry& race);

}  // namespace rules
