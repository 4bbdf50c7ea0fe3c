// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// `random`: the soak player's kind of choices, among what the view allows
// (its own windows and the shared ones in its turn, the shared ones in a
// battle), with no cheat access word among its answers.
#include <optional>

#include "app/Game.h"
#include "arena/Player.h"
#include "stress/Monkey.h"

namespace arena {

namespace {

class RandomPlayer : public Player {
  public:
    void begin(const Header& header) override { monkey_.emplace(header.seed); }

    std::string decide(const Prompt& prompt) override {
        stress::Monkey& monkey = *monkey_;
        if (prompt.mode == Mode::Box) {
            if (monkey.pick(5) < 4)
                return script::lineOf(script::makeCommand("answer", {}, monkey.answer(false)));
            return "wait " + std::to_string(monkey.waitTime());
        }
        return script::lineOf(monkey.next(reachOf(prompt)));
    }

    void finish(const Result&) override {}

  private:
    static stress::Reach reachOf(const Prompt& prompt) {
        stress::Reach reach;
        reach.prepareBoxes = false;
        for (const game::WindowView& window : prompt.view.windows) {
            if (prompt.mode == Mode::Battle && game::Game::ownerOf(window.name) != 0) continue;
            for (const game::ControlView& c : window.controls) {
                const stress::Spot spot{window.name, c.name};
                if (c.kind == forms::Kind::Image) reach.images.push_back(spot);
                if (!c.enabled) continue;
                reach.clickable.push_back(spot);
                if (c.kind == forms::Kind::TextBox) reach.boxes.push_back(spot);
                if (c.kind == forms::Kind::ListBox) reach.lists.push_back(spot);
                if (c.draggable) reach.draggable.push_back(spot);
            }
        }
        return reach;
    }

    std::optional<stress::Monkey> monkey_;
};

}  // namespace

std::unique_ptr<Player> makeRandomPlayer() {
    return std::make_unique<RandomPlayer>();
}

}  // namespace arena
