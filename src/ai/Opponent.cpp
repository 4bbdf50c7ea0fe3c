// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/Opponent.h"

#include <algorithm>
#include <vector>

#include "app/Game.h"
#include "app/PlayerView.h"
#include "forms/Form.h"

namespace ai {

// The verbs "wait", "answer" and "end" need no window and are answered first. Each other word
// names a control as "form.control", and each must lie in a window its seat sees and the game has
// made, or the whole command is refused. The first control, and the second when there are two, go
// to script::personsAction; a command of no words gets no action and is refused.
game::Reply replyOf(game::Game& game, int seat, const script::Command& command) {
    using Kind = game::Reply::Kind;
    game::Reply reply;
    if (command.verb == "wait") {
        reply.kind = Kind::Wait;
        reply.ms = std::stoll(command.value.value_or("0"));
        return reply;
    }
    if (command.verb == "answer") {
        reply.kind = Kind::Answer;
        reply.text = command.value;
        return reply;
    }
    if (command.verb == "end") {
        reply.kind = Kind::End;
        return reply;
    }
    // Returns a copy of `reply`, marked Refused and carrying the reason.
    auto refused = [&reply](std::string why) {
        reply.kind = Kind::Refused;
        reply.why = std::move(why);
        return reply;
    };
    std::vector<forms::Control*> controls;
    for (const std::string& word : command.words) {
        const auto dot = word.find('.');
        const std::string form = word.substr(0, dot);
        // Checked before the window is looked up, so a form of the other seat is refused whether
        // it exists or not.
        if (!game::seesWindow(seat, form)) return refused("the window of the other player");
        forms::Form* window = game.existing(form);
        // A window that was never shown has nothing to act on.
        forms::Control* control =
            window && dot != std::string::npos ? window->find(word.substr(dot + 1)) : nullptr;
        // A word without a dot, a window not made yet, or a name the window lacks all end here.
        if (!control) return refused("hidden");
        controls.push_back(control);
    }
    const auto action = controls.empty()
                            ? std::nullopt
                            : script::personsAction(command, *controls[0],
                                                    controls.size() > 1 ? controls[1] : nullptr);
    if (!action) return refused("not an action: " + command.verb);
    reply.kind = Kind::Act;
    reply.action = *action;
    return reply;
}

Opponent::Opponent(game::Game& game) : game_(game), referee_(game, *this, kComputerBudget) {}

Opponent::~Opponent() = default;

int Opponent::seat() const {
    const int onTurn = game::whoActs(game_).seat;
    // A seat that a person plays gives 0, so nothing below acts for him.
    return game_.state().computerPlays(onTurn) ? onTurn : 0;
}

bool Opponent::playing() const {
    const game::GameState& state = game_.state();
    return (state.computerPlays(1) || state.computerPlays(2)) && !referee_.over();
}

bool Opponent::onMove() const {
    const int me = seat();
    // Seat 0 never acts; for a computer's seat the referee decides whether it may act now.
    return me != 0 && referee_.mayAct(me);
}

Computer& Opponent::computer(int seat) {
    // Seat 1 is index 0 and seat 2 is index 1. The race, level and one-attack rule are read only
    // at the first ask; 3 - seat is the other seat.
    std::unique_ptr<Computer>& made = computers_[static_cast<std::size_t>(seat - 1)];
    if (!made) {
        const game::GameState& state = game_.state();
        made = std::make_unique<Computer>(Identity{seat, state.player(seat).Race,
                                                   state.player(3 - seat).Race, state.ComputerLevel,
                                                   state.OneAttack});
    }
    return *made;
}

std::optional<std::int64_t> Opponent::step() {
    if (!onMove()) return std::nullopt;
    const int me = seat();
    // A person takes the screen after a hand-over unless the computer plays
    // both seats.
    referee_.setHandOverToPerson(!game_.state().computerPlays(3 - me));
    const game::Call call = referee_.call();
    if (call.ruling == game::Call::Ruling::EndTurn) {
        // A turn whose money with the income would leave its range cannot
        // end: the computer plays on with a budget anew, and sets it right
        // (the arena counts it a forfeit; a person at the screen would wait
        // for ever).
        if (!referee_.endTurn(me)) referee_.renewTurn();
        // 0: the next step may come at once.
        return 0;
    }
    // The referee asks through reply() below, then carries out what comes back for this seat.
    const game::Carried carried = referee_.carryOut(me, call.mode, referee_.ask(me, call.mode));
    if (carried.wait) return *carried.wait;
    // An action that was carried out but changed nothing counts among the refused.
    if (carried.acted && !carried.happened) refused(me, "the person did nothing");
    return 0;
}

game::Reply Opponent::reply(int seat, game::Mode mode, const std::optional<game::BoxView>& box) {
    const game::Left left = referee_.left(seat);
    Situation s;
    s.mode = mode;
    s.clock = game_.scheduler().now();
    // Negative remainders are clamped, so the computer sees at worst 0 actions and 0 ms.
    s.actionsLeft = std::max(0, left.actions);
    s.timeLeft = std::max<std::int64_t>(0, left.ms);
    const script::Command command = computer(seat).decide(game::viewOf(game_, seat, box), s);
    // Counted before the reply is built, so refused commands count as asked too.
    ++actions_;
    return replyOf(game_, seat, command);
}

void Opponent::refused(int, const std::string&) {
    // Only the count is kept; the seat and the reason are dropped.
    ++refused_;
}

}  // namespace ai
