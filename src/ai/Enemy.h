// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The enemy as far as the computer knows him: what its espionage window and
// the battles show of him, and what his race and his money let him buy in
// the turns it did not see.
#pragma once

#include <optional>

namespace game {
struct RaceEntry;
}

namespace ai {

class Reading;
struct BattlePosition;
struct Windows;

class Enemy {
  public:
    // At the start every player has one unit of type 1 and his race's money.
    // `reckonsPurchases`: what he may have bought since his army was last
    // seen counts; else his army is what was last seen of it.
    Enemy(const game::RaceEntry& race, bool reckonsPurchases);

    double army = 0;                  // his army's strength when last seen
    double type1Count = 1;            // his units of type 1 then, as far as known
    double funds = 0;                 // money he may have had to spend since, at most
    bool exact = false;               // the espionage window shows his army now
    double money = 0;                 // the espionage window's, when exact
    double land = 500;                // likewise
    double income = 0;                // what a turn brings him, at least as seen
    std::optional<double> lastMoney;  // the espionage window's at the last turn
    bool negative = false;            // a stack of a negative count was seen
    // His army grew past what his unit window's 16-bit total holds (the
    // message window said so): the espionage window shows it as it was
    // before. A battle shows it again.
    bool hidden = false;

    // What its espionage window shows of him now, if it is up.
    void see(const Reading& r, const Windows& w);
    // His turn has passed: what he may have spent on his army.
    void turnPassed();
    // What his money grew by between two looks: at least his income.
    void learnIncome();
    // A battle shows his army (stacks of side `side`): the best knowledge of
    // it.
    void seenInBattle(const BattlePosition& p, int side);
    // After a battle of ours: what is left of his army, from what is left of
    // ours and both armies at its start.
    void afterBattle(double mine, double myStart, double theirStart);

    // The most strength `funds` buy him in one turn.
    double bestPurchase(double funds) const;
    // The most strength he could keep paying the wages of.
    double mostKept() const;
    // His army now, and at his next turn, at most.
    double now() const;
    double next() const;
    // What he can buy in a turn after a battle.
    double rebuild() const;

  private:
    const game::RaceEntry& race_;
    bool reckons_;
    int turns_ = 0;  // of his that have passed
};

}  // namespace ai
