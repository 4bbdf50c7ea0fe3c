// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's purchases: what a turn buys, as the lines that buy it, kept
// within the money, the land, the housing and the income; and which unit
// type an army is best made of.
#pragma once

#include <array>
#include <deque>
#include <string>

#include "ai/previous/Reading.h"
#include "ai/previous/Words.h"

namespace game {
struct RaceEntry;
}

namespace ai::previous {

class Purchases {
  public:
    // `own`'s upgrades are marked as they are bought or seen bought.
    Purchases(const Windows& w, const game::RaceEntry& me, OwnArmy& own, const Reading& r,
              const Country& c);

    // The country as it will be after what has been bought so far.
    const Country& country() const { return c_; }
    // The lines that buy it, in order.
    std::deque<Command> take() { return std::move(lines_); }

    // Money that may be spent: what keeps the end of the turn and the next
    // one above the limit.
    double spendable() const;
    // The best unit type open to it (the most strength per unit, the wage
    // being the same for each), and the strength of one of its units.
    int bestType() const;
    double bestStrength() const;
    // The strength that `money` buys in units of the best type, with a
    // housing building first if no place is free.
    double strengthFor(double money) const;

    // Units of the best type, for `strength` more, as the money allows.
    void army(double strength);
    // Money put aside for what is not bought here.
    bool spend(double money);
    // Building `slot`, leaving at least `floor` land and `besides` money.
    bool building(int slot, double floor, double besides = 0);
    // The upgrade of unit type `slot`, at the price its window shows.
    void upgrade(int slot);
    // Land sold, the last resort, to keep the money after the turn's
    // income from falling below nothing.
    void solvency();
    // Mines, with at most `money`, until the income reaches `targetIncome`.
    void mines(double targetIncome, double money);

  private:
    double affordable(int slot, double money) const;
    bool housing();

    const Windows& w_;
    const game::RaceEntry& me_;
    OwnArmy& own_;
    const Reading& r_;
    Country c_;
    double free_ = 0;
    std::deque<Command> lines_;
    std::array<std::string, 5> typed_;
};

// The unit type an army of `strength` is best made of, and whether it is
// upgraded first (when `upgrades`): the least money, with the wages of a
// few turns.
struct ArmyChoice {
    int slot = 0;
    bool upgrade = false;
    double cost = 0;  // money still to spend on it
};
ArmyChoice armyChoice(const Country& c, double strength, const OwnArmy& own, bool upgrades);

}  // namespace ai::previous
