// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// `computer:LEVEL`: the game's computer opponent (src/ai/) in the arena, at
// one of its levels, told what any player is told.
#include <optional>

#include "ai/Computer.h"
#include "arena/Player.h"
#include "scenario/Scenario.h"

namespace arena {

namespace {

class ComputerPlayer : public Player {
  public:
    explicit ComputerPlayer(int level) : level_(level) {}

    void begin(const Header& header) override {
        computer_.emplace(ai::Identity{header.seat, header.race, header.enemyRace, level_,
                                       header.oneAttack, header.seed});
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
    int level_;
    std::optional<ai::Computer> computer_;
};

}  // namespace

std::unique_ptr<Player> makeComputerPlayer(int level) {
    return std::make_unique<ComputerPlayer>(level);
}

}  // namespace arena
