// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's purchases: what a turn buys, as the lines that buy it, kept
// within the money, the land, the housing and the income; and which unit
// type an army is best made of.
#pragma once

#include <array>
#include <deque>
#include <random>
#include <string>

#include "ai/Reading.h"
#include "ai/Words.h"

namespace game {
struct RaceEntry;
}

namespace ai {

// How an army is raised at scale (Purchases::mobilise).
struct Mobilising {
    double target = 0;       // the army's strength it aims at
    int actions = 0;         // the turn's actions it may take
    bool upgrades = false;   // it may buy an upgrade for it
    bool sellUnits = false;  // it may sell units it does not own
    bool sellLand = false;   // it may sell land for it
    double landFloor = 0;    // the land a sale of land leaves, at least
    // The turns of wages its money and land must pay for the units it buys,
    // should a battle destroy the stacks sold for them.
    double keptTurns = 3;
};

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
    // An army raised at scale, up to `how.target`: units of the type that
    // gives the most strength for its price, its building and upgrade
    // bought first, paid with the money, with land sold when `how` lets it,
    // and with units sold of a type that gives little strength for its
    // price, which it need not own (each sale pays their price and takes
    // their strength; spent on the strong type, the money brings more).
    // Each sale and purchase is a click, so the turn's actions bound it, as
    // do the 16-bit money, counts and income. `rng` picks the size of the
    // sales. Returns the strength it adds.
    double mobilise(const Mobilising& how, std::mt19937_64& rng);
    // The money the end of the turn leaves, with its income, kept within
    // what the money holds (Tuning.h), in at most `actions` actions.
    void balance(int actions, bool sellUnits);
    // At least `money` in hand, from units of type 1 sold if need be (which
    // it need not own); false when it cannot be had.
    bool raise(double money);
    // The strength mobilise would add, without buying it.
    double mobilisable(const Mobilising& how) const;
    // Mines, with at most `money`, until the income reaches `targetIncome`.
    void mines(double targetIncome, double money);

  private:
    // The types an army is raised with: bought (upgraded first or not) and
    // sold (0: none), and the strength the pair adds.
    struct Pairing {
        int buy = 0;
        bool upgrade = false;
        int sell = 0;
        int sell2 = 0;  // sold in turn with `sell`: two stacks of a negative count
        double gain = 0;
        double landMoney = 0;  // what the land it sells brings
    };
    Pairing pairing(const Mobilising& how) const;
    double saleOf(int w, double most) const;
    bool prepare(const Pairing& p, const Mobilising& how);
    double chunkOf(const Pairing& p, std::mt19937_64& rng) const;
    double purchaseOf(const Pairing& p, const Mobilising& how, bool shown) const;
    int nextSeller(const Pairing& p) const;
    double affordable(int slot, double money) const;
    double keepable(double wage, double turns) const;
    bool housing();
    // A purchase of `quantity` units of `slot` (a sale when negative), as
    // the unit screen makes it.
    void deal(int slot, double quantity);
    // `area` m² of land sold or bought, as the territory screen deals in it.
    void sellLand(double area);
    void buyLand(double area);
    void landDeal(double area);

    const Windows& w_;
    const game::RaceEntry& me_;
    OwnArmy& own_;
    const Reading& r_;
    Country c_;
    double free_ = 0;
    std::deque<Command> lines_;
    std::array<std::string, 5> typed_;  // each quantity typed so far
    std::string landTyped_;
    bool landOpened_ = false;
    std::array<bool, 5> upgradedNow_{};  // upgrades bought in these purchases
    bool dry_ = false;                   // a reckoning only: nothing of it is remembered
};

// The unit type an army of `strength` is best made of, and whether it is
// upgraded first (when `upgrades`): the least money, with the wages of a
// few turns.
struct ArmyChoice {
    int slot = 0;
    bool upgrade = false;
    double cost = 0;  // money still to spend on it
};
// Choices that cost about the same are drawn between from `rng`.
ArmyChoice armyChoice(const Country& c, double strength, const OwnArmy& own, bool upgrades,
                      std::mt19937_64& rng);

}  // namespace ai
