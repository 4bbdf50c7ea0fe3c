// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// `computer`: the game's computer opponent (src/ai/) in the arena, told what
// any player is told.
#include <optional>

#include "ai/Computer.h"
#include "arena/Player.h"
#include "scenario/Scenario.h"

namespace arena {

namespace {

class ComputerPlayer : public Player {
  public:
    void begin(const Header& header) override {
        computer_.emplace(ai::Identity{header.seat, header.race, header.enemyRace});
    }

    std::string decide(const Prompt& prompt) override {
        ai::Situation s;
        s.mode = prompt.mode;
        s.clock = prompt.clock;
        s.actionsLeft = prompt.actionsLeft;
        s.timeLeft = prompt.timeLeft;
        return script::lineOf(computer_->decide(prompt.view, s));
    }

    void finish(const Result&) override {}

  private:
    std::optional<ai::Computer> computer_;
};

}  // namespace

std::unique_ptr<Player> makeComputerPlayer() {
    return std::make_unique<ComputerPlayer>();
}

}  // namespace arena
