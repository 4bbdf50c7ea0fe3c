// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// `computer:LEVEL`: the game's computer opponent (src/ai/) in the arena, at
// one of its levels, told what any player is told; and `computer:previous`,
// the computer as it played before (src/ai/previous/), told the same.
#include <optional>

#include "ai/Computer.h"
#include "ai/previous/Computer.h"
#include "ai/previous/Tuning.h"
#include "arena/Player.h"
#include "scenario/Scenario.h"

namespace arena {

namespace {

// The computer of today and the one before, each by the types it is asked
// in.
struct Today {
    using Computer = ai::Computer;
    using Identity = ai::Identity;
    using Situation = ai::Situation;
};

struct Previous {
    using Computer = ai::previous::Computer;
    using Identity = ai::previous::Identity;
    using Situation = ai::previous::Situation;
};

template <class Kind>
class ComputerPlayer : public Player {
  public:
    explicit ComputerPlayer(int level) : level_(level) {}

    void begin(const Header& header) override {
        typename Kind::Identity id{header.seat, header.race, header.enemyRace, level_,
                                   header.oneAttack};
        // The computer of today draws between plans as good as each other
        // from the game's seed; the one before played without one.
        if constexpr (requires { id.seed; }) id.seed = header.seed;
        computer_.emplace(id);
    }

    std::string decide(const Prompt& prompt) override {
        typename Kind::Situation s;
        s.mode = prompt.mode;
        s.clock = prompt.clock;
        s.actionsLeft = prompt.actionsLeft;
        s.timeLeft = prompt.timeLeft;
        return script::lineOf(computer_->decide(prompt.view, s));
    }

    void finish(const Result&) override {}

  private:
    int level_;
    std::optional<typename Kind::Computer> computer_;
};

}  // namespace

std::unique_ptr<Player> makeComputerPlayer(int level) {
    return std::make_unique<ComputerPlayer<Today>>(level);
}

std::unique_ptr<Player> makePreviousComputerPlayer() {
    return std::make_unique<ComputerPlayer<Previous>>(ai::previous::kLevels);
}

}  // namespace arena
