// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the computer plays: the margins it keeps and the limits it sets
// itself, above what the rules demand (rules/Rules.h).
#pragma once

namespace ai {

// The least land its mines and buildings leave it.
inline constexpr double kLandFloor = 170;
// The land a sale of land leaves it, at least.
inline constexpr double kLastLand = 130;
// The income its units' wages leave it, at least.
inline constexpr double kIncomeFloor = 5;
// The income its mines are bought up to.
inline constexpr double kTargetIncome = 120;
// The turns of the peace it offers, and the most offers it makes in a game.
inline constexpr int kPeaceTurns = 4;
inline constexpr int kPeaceOffers = 12;
// An army's wages are counted for this many turns when its units are chosen.
inline constexpr double kWageTurns = 4;
// What a unit costs to keep, in strength per unit of wage, when what
// survives a battle is judged.
inline constexpr double kUnitCost = 3;
// The name of the general it makes.
inline constexpr const char* kGeneralName = "Žižka";

}  // namespace ai
