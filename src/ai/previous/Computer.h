// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer as it played before the current one (src/ai/), frozen here,
// as ai::previous, so that the arena can measure a new computer against it
// (`zarvokan-arena ... computer:previous B`, at its strongest level). It is
// a copy, not a version to improve: nothing in src/ai/previous/ is to be
// changed, or the measure changes with it (tests/arena/previous.out holds
// the games it plays, and a test compares them). It rests on the game's own
// modules alone, never on the rest of src/ai/.
//
// What follows is what the computer said of itself when it was frozen.
//
// The computer opponent: a player of the game that decides from what its own
// player sees (game::PlayerView) and nothing else, and answers with what a
// person at the screen does, one action at a time, in the words of the
// scenario language (`click p2Units.Command1`, `type ...`, `drag ...`,
// `wait MS`, `end`). Whoever asks it (the arena, the app's driver) carries
// the action out through the game's person, so it can do nothing a person
// could not.
//
// What it knows of the enemy is what its windows show: the battle screen's
// stacks in a battle, its espionage window once it pays for one, and what
// every player may read in the encyclopedias (the races' units, buildings
// and prices). It plays by a plan made afresh each turn from what it sees:
// it builds mines, buildings and an army with an eye on wages, housing and
// the two ways to lose; it upgrades units; it pays for espionage; it offers
// and answers peace; it keeps a general (made new, never saved); and it
// attacks when what it knows of the enemy says the battle is won. In a
// battle it searches the drops (ai/previous/Battle.h). Each of these is a room of
// its own: Reading, Enemy, Economy, Peace, Plan, BattleMove. That is the
// master; the lower levels leave parts of it out, as a table says
// (ai/previous/Tuning.h's Style), which the rooms read.
//
// It is deterministic: the same identity and the same views give the same
// actions.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/PlayerView.h"
#include "app/Referee.h"
#include "scenario/Scenario.h"

namespace ai::previous {

// Who the computer is in a game: what every player knows when it begins
// (the new-game window shows both countries and races, and the first
// year's rule), and the level it plays at.
struct Identity {
    int seat = 2;  // 1 plays first
    std::string race, enemyRace;
    int level = 3;  // 1 a beginner, 2 an advanced player, 3 a master (ai/previous/Tuning.h)
    bool oneAttack = false;  // one attack a turn in the first year too
};

// The moment it is asked to act.
struct Situation {
    game::Mode mode = game::Mode::Turn;
    std::int64_t clock = 0;  // the game clock, in milliseconds
    // What is left of the turn's or the battle move's budget, if it has one.
    int actionsLeft = std::numeric_limits<int>::max();
    std::int64_t timeLeft = std::numeric_limits<std::int64_t>::max();
};

class Computer {
  public:
    explicit Computer(const Identity& identity);
    ~Computer();
    Computer(const Computer&) = delete;
    Computer& operator=(const Computer&) = delete;

    // Its next action, from what its player sees: a scenario command
    // (`end` ends its turn, as its panel's "Nový tah" does).
    script::Command decide(const game::PlayerView& view, const Situation& situation);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace ai::previous
