// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer in a battle: it learns each enemy stack's strength by
// resting the pointer on it (its own it knows), follows who has had the
// battle's second move, searches the drops (ai/previous/Battle.h), and tells what
// it learns of the enemy's army.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "ai/previous/Battle.h"
#include "ai/previous/Words.h"

namespace game {
struct RaceEntry;
}

namespace ai::previous {

class Enemy;
class Reading;
struct OwnArmy;
struct Windows;

class BattlePlayer {
  public:
    // The computer at `seat`, of `race`, against `enemyRace`, searching at
    // most `budget` positions for a drop.
    BattlePlayer(int seat, const game::RaceEntry& race, const game::RaceEntry& enemyRace,
                 long budget);

    // Its move in the battle on the screen. `wholeUnits`: a stack left with
    // less than half a unit is worth nothing to it (its first year's
    // attacks go on only with whole units).
    Command move(const Reading& r, const OwnArmy& own, Enemy& enemy, bool wholeUnits);

    // Whether a battle was met since the last call of afterBattle.
    bool battleSeen() const { return !memory_.fresh; }
    // A battle is over: each drop took as much from both armies, so the side
    // left with stacks keeps the difference, and the other nothing.
    void afterBattle(const Reading& r, const Windows& w, Enemy& enemy);

  private:
    // What it knows of the battle under way.
    struct Memory {
        std::array<double, 10> perUnit{};  // 0: not known yet
        std::array<std::string, 10> seen;  // each stack's count as last seen, "" when hidden
        std::optional<int> hovered;        // the stack the pointer rests on
        bool bonusUsed = false;
        bool fresh = true;     // no battle since it last looked at its turn
        bool counted = false;  // the armies at the start are known
        double myStart = 0, theirStart = 0;
    };

    const std::string& raceOfSide(int side) const;
    void notice(const std::array<std::string, 10>& seen, const std::array<bool, 10>& shown);
    void learnHovered(const Reading& r);
    std::optional<Command> readStacks(const Reading& r, const OwnArmy& own,
                                      const std::array<std::string, 10>& seen, BattlePosition& p);
    void count(const BattlePosition& p);
    Command choose(const Reading& r, const BattlePosition& p, bool wholeUnits);

    int seat_;
    const game::RaceEntry& race_;
    const game::RaceEntry& enemyRace_;
    long budget_;
    Memory memory_;
    std::array<double, 10> lastPerUnit_{};  // each stack's unit as last hovered
    BattleSearch search_;
};

}  // namespace ai::previous
