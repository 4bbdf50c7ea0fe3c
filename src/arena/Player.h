// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A player of the arena: anything that answers the protocol's prompts with
// action lines. The built-in ones get the prompt as a value; a program
// (`exec:COMMAND`) gets its lines (Protocol.h).
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "arena/Protocol.h"

namespace arena {

// A player that cannot play on: a program that hangs, dies or speaks no
// protocol. He loses the game, for the reason given.
class PlayerFailed : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Player {
  public:
    virtual ~Player() = default;
    // A new game: who he is in it.
    virtual void begin(const Header& header) = 0;
    // His next action, as a line of the protocol. Throws PlayerFailed.
    virtual std::string decide(const Prompt& prompt) = 0;
    // The game is over.
    virtual void finish(const Result& result) = 0;
};

struct PlayerOptions {
    int timeoutMs = 10000;  // a program's time for one answer, wall clock
};

// A new player of the kind named on the arena's command line: `random`,
// `greedy`, the league's `blitzer`, `seller` and `turtle`, `computer` (the
// strongest level), `computer:1`..`computer:3`, `computer:previous` (the
// computer as it played before, at its strongest level) or `exec:COMMAND`.
// Throws std::invalid_argument, with why, for any other name.
std::unique_ptr<Player> makePlayer(std::string_view name, const PlayerOptions& options);

// The built-in players, each for one game.
std::unique_ptr<Player> makeRandomPlayer();
std::unique_ptr<Player> makeGreedyPlayer();
// The league (arena/League.h): players that use the rules' corners.
std::unique_ptr<Player> makeBlitzerPlayer();
std::unique_ptr<Player> makeSellerPlayer();
std::unique_ptr<Player> makeTurtlePlayer();
std::unique_ptr<Player> makeComputerPlayer(int level);
std::unique_ptr<Player> makePreviousComputerPlayer();
std::unique_ptr<Player> makeExecPlayer(std::string command, int timeoutMs);

}  // namespace arena
