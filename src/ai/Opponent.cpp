// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/Opponent.h"

#include <algorithm>

#include "app/Game.h"
#include "app/PlayerView.h"
#include "app/Referee.h"
#include "economy/CheatMenu.h"
#include "forms/Form.h"
#include "scenario/Scenario.h"

namespace ai {

namespace {

// Tries for an answer to one box before the box is left as it is.
constexpr int kBoxTries = 8;

}  // namespace

std::variant<forms::Action, std::string> actionOf(game::Game& game, int seat, game::Mode mode,
                                                  const script::Command& command) {
    const bool end = command.verb == "end";
    if (end && mode == game::Mode::Battle)
        return std::string("a battle is on: the turn goes on after it");
    const std::vector<std::string> words =
        end ? std::vector<std::string>{game::playerKey(seat) + ".Command1"} : command.words;
    std::vector<forms::Control*> controls;
    for (const std::string& word : words) {
        const auto dot = word.find('.');
        const std::string form = word.substr(0, dot);
        if (!game::seesWindow(seat, form)) return std::string("the window of the other player");
        forms::Form* window = game.existing(form);
        // A window that was never shown has nothing to act on.
        forms::Control* control =
            window && dot != std::string::npos ? window->find(word.substr(dot + 1)) : nullptr;
        if (!control) return std::string("hidden");
        controls.push_back(control);
    }
    const auto action =
        controls.empty()
            ? std::nullopt
            : script::personsAction(end ? script::makeCommand("click", words) : command,
                                    *controls[0], controls.size() > 1 ? controls[1] : nullptr);
    if (!action) return std::string("not an action: " + command.verb);
    if (auto why = game::refusal(seat, mode, *action)) return *why;
    return *action;
}

bool handsOver(const forms::Action& action) {
    return action.kind == forms::Action::Kind::Click && action.form &&
           game::Game::isPanel(action.form->name()) && action.control->name() == "Command1";
}

Opponent::Opponent(game::Game& game) : game_(game) {
    game_.platform().setBoxStandIn(this);
}

Opponent::~Opponent() {
    if (game_.platform().boxStandIn() == this) game_.platform().setBoxStandIn(nullptr);
}

int Opponent::seat() const {
    return game_.state().ComputerSeat;
}

bool Opponent::onMove() const {
    if (seat() == 0 || game_.ended() || acting_ != 0 || game_.platform().boxesOpen() > 0)
        return false;
    if (const forms::Form* winner = game_.existing("frmWiner"); winner && winner->visible())
        return false;
    return game::whoActs(game_).seat == seat();
}

Situation Opponent::situation(game::Mode mode) const {
    Situation s;
    s.mode = mode;
    s.clock = game_.scheduler().now();
    s.actionsLeft = std::max(0, kMostActions - spent_);
    s.refused = refusedLast_;
    return s;
}

std::optional<std::int64_t> Opponent::step() {
    if (!onMove()) return std::nullopt;
    const int me = seat();
    if (!computer_) {
        const std::string& race = game_.player(me).Race;
        const std::string& enemyRace = game_.player(3 - me).Race;
        computer_ = std::make_unique<Computer>(Identity{me, race, enemyRace, 0});
    }
    const game::Turn turn = game::whoActs(game_);
    // A turn, and a battle move, have a budget of their own.
    if (turn.mode == game::Mode::Battle) {
        if (mover_ != me) spent_ = 0;
        mover_ = me;
    } else {
        if (owner_ != me || mover_ != 0) spent_ = 0;
        owner_ = me;
        mover_ = 0;
    }
    const script::Command command =
        spent_ >= kMostActions && turn.mode == game::Mode::Turn
            ? script::makeCommand("end")
            : computer_->decide(game::viewOf(game_, me), situation(turn.mode));
    ++spent_;
    ++actions_;
    refusedLast_ = false;
    if (command.verb == "wait") return std::stoll(command.value.value_or("0"));
    const auto action = actionOf(game_, me, turn.mode, command);
    if (std::holds_alternative<std::string>(action)) {
        ++refused_;
        refusedLast_ = true;
        return 0;
    }
    act(std::get<forms::Action>(action));
    return 0;
}

void Opponent::act(const forms::Action& action) {
    acting_ = seat();
    handingOver_ = handsOver(action);
    const bool done = game_.person().act(action);
    acting_ = 0;
    handingOver_ = false;
    if (!done) {
        ++refused_;
        refusedLast_ = true;
    }
    // Its turn over, the next has a budget of its own.
    if (game::whoActs(game_).seat != seat()) owner_ = mover_ = 0;
}

bool Opponent::answer(bool input, const std::string& text, const std::string& title,
                      std::optional<std::string>& answer) {
    if (acting_ == 0 || handingOver_ || !computer_) return false;
    const game::BoxView box{input, title, text};
    for (int tries = 0; tries < kBoxTries; ++tries) {
        Situation s = situation(game::Mode::Box);
        const script::Command command = computer_->decide(game::viewOf(game_, acting_, box), s);
        ++actions_;
        refusedLast_ = false;
        if (command.verb == "answer") {
            // The cheat word opens the cheat menu: never the computer's.
            if (input && command.value == game::kCheatWord) {
                ++refused_;
                refusedLast_ = true;
                continue;
            }
            answer = command.value;
            return true;
        }
        if (command.verb != "wait") {
            ++refused_;
            refusedLast_ = true;
        }
    }
    answer.reset();
    return true;
}

}  // namespace ai
