// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer at the screen of a game that a person plays against it: when
// its turn or its battle move comes (by the referee's rules, app/Referee.h),
// it asks the computer (ai/Computer.h) for an action, from its player's view
// alone, and the referee carries it out through the game's person, so that
// every action it makes is one a person could make, and a recording of the
// game keeps it as a line of its own. A box its own action opens the
// referee puts to it; the box of its "Nový tah", which hands the screen
// over, is the person's.
//
// Whoever runs the game asks it for a step when it is time: the app every
// few hundred milliseconds (qt/ComputerTurn.h), a test as often as it likes.
// It plays the seats that the new-game window gave the computer, each at the
// level chosen there, and nothing when none was given; with both seats it
// plays itself, and the boxes of its hand-overs close at once.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ai/Computer.h"
#include "app/Referee.h"
#include "scenario/Scenario.h"

namespace game {
class Game;
}

namespace ai {

// The reply that a command of the player at seat `seat` is: its action on a
// window (or why there is none), `end`, `wait` or `answer`. The arena's
// players and the computer opponent are read by it alike.
game::Reply replyOf(game::Game& game, int seat, const script::Command& command);

// The computer's budget: a hundred actions in a turn (then its turn is ended
// for it, as "Nový tah" ends it) and in a battle move (then the battle goes
// on), with no limit of time.
inline constexpr game::Budget kComputerBudget{100, game::kNoLimit, 100, game::kNoLimit, false};

class Opponent : public game::Seats {
  public:
    // Answers the boxes of `game`'s platform that its actions open, from now
    // until it is destroyed.
    explicit Opponent(game::Game& game);
    ~Opponent() override;
    Opponent(const Opponent&) = delete;
    Opponent& operator=(const Opponent&) = delete;

    // The seat whose turn or battle move the computer plays now, 0 for none.
    int seat() const;
    // Whether it plays on: it has a seat, and the game is not over.
    bool playing() const;
    // Whether it may act now: the computer plays, and it is its turn or its
    // battle move, and no box waits.
    bool onMove() const;

    // One action when it may act: how many milliseconds it would wait before
    // the next (0: none); nothing when it may not act now.
    std::optional<std::int64_t> step();

    // Actions asked for in this game, and those that did nothing or were
    // refused.
    long actions() const { return actions_; }
    long refused() const { return refused_; }

    game::Reply reply(int seat, game::Mode mode, const std::optional<game::BoxView>& box) override;
    void refused(int seat, const std::string& why) override;

  private:
    game::Game& game_;
    game::Referee referee_;
    Computer& computer(int seat);

    std::array<std::unique_ptr<Computer>, 2> computers_;  // by seat, made when first asked
    long actions_ = 0;
    long refused_ = 0;
};

}  // namespace ai
