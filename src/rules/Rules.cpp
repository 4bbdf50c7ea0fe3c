// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/Rules.h"

#include <array>

#include "model/RaceCatalog.h"

namespace rules {

// Example: attacker 500 against defender 300 gives Fallen::Defender with the attacker left 200 and
// the defender 0; 300 against 500 gives Fallen::Attacker with the defender left 200; equal
// strengths keep both at the default 0.
DropOutcome drop(double attacker, double defender) {
    DropOutcome out;
    const double d = attacker - defender;
    if (d < 0) {
        out.fallen = Fallen::Attacker;
        out.defender = defender - attacker;
    } else if (d == 0) {
        out.fallen = Fallen::Both;
    } else {
        out.fallen = Fallen::Defender;
        out.attacker = d;
    }
    return out;
}

double countLeft(double left, double strength, double count) {
    // One unit's strength is strength / count; example: 6 units of total strength 300 left with
    // 150 gives 150 / 50 = 3 units. The result is not rounded.
    return left / (strength / count);
}

bool earnsSecondMove(std::string_view race, int slot) {
    return slot == 5 && race == "alieni";
}

int nextToMove(int attacker, bool earnsSecondMove, bool secondMoveHad) {
    // Sides are 1 and 2, so 3 - attacker gives the other one: attacker 1 passes to 2 unless a
    // second move is earned and not yet had.
    return earnsSecondMove && !secondMoveHad ? attacker : 3 - attacker;
}

double landSharePercent(double winnersStartStrength) {
    return winnersStartStrength >= kLargeShareStrength ? kLargeShare : kSmallShare;
}

double landAfterVictory(double land, double share) {
    // With land 500 and share 20 the winner gets 500 / 100 * 20 + 500 = 600, and landAfterDefeat
    // leaves the loser 500 - 100 = 400.
    return land / 100 * share + land;
}

double landAfterDefeat(double land, double share) {
    return land - land / 100 * share;
}

std::span<const int> unlockedUnits(int building) {
    static constexpr std::array<int, 1> kFirst{2};
    static constexpr std::array<int, 2> kSecond{3, 4};
    static constexpr std::array<int, 1> kThird{5};
    switch (building) {
        case 1:
            return kFirst;
        case 2:
            return kSecond;
        case 3:
            return kThird;
        default:
            return {};
    }
}

int unlockingBuilding(int slot) {
    // Searches the lists of the three unlocking buildings: slot 3 returns 2, slot 5 returns 3,
    // slot 1 is in none and returns 0.
    for (int building = 1; building <= 3; ++building)
        for (const int unit : unlockedUnits(building))
            if (unit == slot) return building;
    return 0;
}

long long mineLand(long long mines) {
    // Owning 0 mines the next takes 4 land, owning 2 it takes 12.
    return (mines + 1) * 4;
}

double upgradePrice(double unitPrice) {
    return kUpgradePriceFactor * unitPrice;
}

bool upgradeDoublesWage(int slot) {
    return slot == 1;
}

double income(double mines, double mineYield, double units, double wage) {
    return mines * mineYield - units * wage;
}

bool lostByLand(double land) {
    return land < kLeastLand;
}

bool lostByMoney(double money) {
    return money < kLeastMoney;
}

bool leavesTooLittleLand(double land, double area) {
    // Land 300 allows an area up to 200, which leaves exactly kLeastLand; an area of 201 returns
    // true.
    return area > land - kLeastLand;
}

double startingStrength(const game::RaceEntry& race) {
    return race.unit(1).strength;
}

double startingYield(const game::RaceEntry& race) {
    return static_cast<double>(race.parameters.Mines) * race.parameters.MineYield;
}

}  // namespace rules
