// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's plan of a turn, made afresh each turn from what it sees:
// an attack when what it knows of the enemy says the battle is won (in the
// first year as often as its level and the first year's rule let it);
// otherwise an army that meets the enemy's next turn, or peace offered
// while the army is prepared; espionage before anything bought blind; then
// the army's building and upgrade, and mines with what is left.
#pragma once

#include <deque>
#include <random>

#include "ai/Words.h"

namespace game {
struct RaceEntry;
}

namespace ai {

class Diplomat;
class Enemy;
class Purchases;
struct Mobilising;
class Reading;
struct Country;
struct OwnArmy;
struct Style;
struct Windows;

struct TurnPlan {
    std::deque<Command> queue;  // the turn's purchases, in order
    bool attack = false;        // an attack follows them
    bool blitz = false;         // year 1: the attack button comes back every second
    bool spy = false;           // espionage is paid for: its window follows
    bool replan = false;        // the turn is planned again once it has looked
};

class Planner {
  public:
    // `firstYearAttacks`: the attacks it makes in a turn of the first year
    // at most, by its level and the first year's rule.
    Planner(int seat, int firstYearAttacks, const Style& style, const Windows& w,
            const game::RaceEntry& me, OwnArmy& own, Enemy& enemy, Diplomat& diplomat,
            std::mt19937_64& rng);

    // `attacks`: those made in this turn so far; `actions`: what is left of
    // the turn's.
    TurnPlan plan(const Reading& r, const Country& c, int attacks, int actions);
    // The end of the turn: what keeps the money and the income within
    // their limits, in at most `actions`.
    std::deque<Command> close(const Reading& r, const Country& c, int actions);

  private:
    // What the enemy may field, as the plan judges it.
    struct Threat {
        double now = 0;      // his army now, at most
        double next = 0;     // at his next turn
        double rebuild = 0;  // what he can buy in a turn after a battle
    };
    bool attack(const Country& c, const Threat& t, int attacks, Purchases& buy, TurnPlan& out);
    // The master's turn: an army raised as far as the turn allows, for an
    // attack that its reckoning of the enemy says is won, else to meet
    // whatever he may raise in his; espionage before an attack it cannot
    // be sure of.
    TurnPlan war(const Reading& r, const Country& c, const Threat& t, int attacks, int actions,
                 Purchases& buy);
    bool lookFirst(const Reading& r, const Country& c, bool may, Purchases& buy, TurnPlan& out);
    bool strike(const Country& c, const Threat& t, bool blitz, const Mobilising& most,
                Purchases& buy, TurnPlan& out);
    // The enemy's next turn met: true when a peace keeps it away.
    bool defend(const Reading& r, const Country& c, const Threat& t, Purchases& buy);
    void grow(const Reading& r, const Country& c, const Threat& t, bool safe, Purchases& buy,
              TurnPlan& out);
    // The purchases into the plan, land sold first if the money needs it
    // and the level sells land.
    void settle(Purchases& buy, TurnPlan& out) const;

    int seat_;
    int firstYearAttacks_;
    const Style& style_;
    const Windows& w_;
    const game::RaceEntry& me_;
    OwnArmy& own_;
    Enemy& enemy_;
    Diplomat& diplomat_;
    std::mt19937_64& rng_;
    double targetIncome_ = 0;  // the income its mines are bought up to
};

}  // namespace ai
