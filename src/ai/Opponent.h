// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer at the screen of a game that a person plays against it: when
// its turn or its battle move comes (by the referee's rules, app/Referee.h),
// it asks the computer (ai/Computer.h) for an action, from its player's view
// alone, and carries it out through the game's person, so that every action
// it makes is one a person could make, and a recording of the game keeps it
// as a line of its own. A box its own action opens it answers itself; the
// box of its "Nový tah", which hands the screen over, is the person's.
//
// Whoever runs the game asks it for a step when it is time: the app every
// few hundred milliseconds (qt/ComputerTurn.h), a test as often as it likes.
// It plays the seat that the new-game window gave the computer, and nothing
// when none was given.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "ai/Computer.h"
#include "forms/Person.h"
#include "forms/Platform.h"

namespace game {
class Game;
}

namespace ai {

// The person's action that a command of a player at seat `seat` asked in
// `mode` is (`end` is the click on his panel's "Nový tah"), or why the
// referee refuses it. The arena's players and the computer opponent are
// judged by it alike.
std::variant<forms::Action, std::string> actionOf(game::Game& game, int seat, game::Mode mode,
                                                  const script::Command& command);

// Whether an action is a panel's "Nový tah", which hands the screen over.
bool handsOver(const forms::Action& action);

// The most actions in one turn or one battle move: then its turn is ended
// for it, as "Nový tah" ends it.
inline constexpr int kMostActions = 100;

class Opponent : public forms::BoxStandIn {
  public:
    // Answers the boxes of `game`'s platform that its actions open, from now
    // until it is destroyed.
    explicit Opponent(game::Game& game);
    ~Opponent() override;
    Opponent(const Opponent&) = delete;
    Opponent& operator=(const Opponent&) = delete;

    // The seat the computer plays in this game, 0 for none.
    int seat() const;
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

    bool answer(bool input, const std::string& text, const std::string& title,
                std::optional<std::string>& answer) override;

  private:
    Situation situation(game::Mode mode) const;
    void act(const forms::Action& action);

    game::Game& game_;
    std::unique_ptr<Computer> computer_;
    int acting_ = 0;            // the seat whose action is under way
    bool handingOver_ = false;  // that action is its "Nový tah"
    int owner_ = 0;             // whose turn its actions were counted in
    int mover_ = 0;             // whose battle move
    int spent_ = 0;             // actions in that turn or battle move
    bool refusedLast_ = false;
    long actions_ = 0;
    long refused_ = 0;
};

}  // namespace ai
