// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Referee.h"

#include <algorithm>
#include <vector>

#include "app/Game.h"
#include "app/Names.h"
#include "app/PlayerView.h"
#include "forms/Form.h"

namespace game {

namespace {

// The cheat menu is no program's: neither its window nor its access word.
constexpr const char* kCheatMenuRefused = "not allowed in the arena: the cheat menu";

// A window that was never created counts as not shown.
bool shown(const Game& game, const std::string& form) {
    const forms::Form* f = game.existing(form);
    return f && f->visible();
}

}  // namespace

// Seat 1 is checked before seat 2; the result is 0 when neither panel is visible.
int panelShown(const Game& game) {
    for (int seat = 1; seat <= 2; ++seat)
        if (shown(game, playerKey(seat))) return seat;
    return 0;
}

bool battleOn(const Game& game) {
    return shown(game, names::window::kBattle);
}

// Stacks 1..5 are side 1 and 6..10 are side 2, and the first stack a person could drag decides.
// For example, if stack 7 is the first draggable one, the result is 2. The result is 0 with no
// battle screen or no draggable stack.
int sideOnMove(const Game& game) {
    const forms::Form* battle = game.existing(names::window::kBattle);
    if (!battle) return 0;
    for (int n = 1; n <= 10; ++n) {
        const forms::Control* stack = battle->find(names::battle::stack(n));
        if (stack && forms::Person::canDrag(*stack)) return n <= 5 ? 1 : 2;
    }
    return 0;
}

// A shown battle screen takes precedence over any shown panel. Seat 0 means nobody may act.
Turn whoActs(const Game& game) {
    if (battleOn(game)) return {sideOnMove(game), Mode::Battle};
    return {panelShown(game), Mode::Turn};
}

// Both the control and a drag's target are checked, in this order: ownership of the window; during
// a battle, only shared windows (owner 0); the cheat menu; the exit window's Yes on a click. Only
// after these does forms::Person judge the action itself.
std::optional<std::string> refusal(int seat, Mode mode, const forms::Action& action) {
    using Act = forms::Action::Kind;
    std::vector<const forms::Control*> involved{action.control};
    if (action.target) involved.push_back(action.target);
    for (const forms::Control* c : involved) {
        const std::string& form = c->form().name();
        if (!seesWindow(seat, form)) return "the window of the other player";
        if (mode == Mode::Battle && Game::ownerOf(form) != 0)
            return "a battle is on: only the shared windows";
        if (form == names::window::kCheatMenu) return kCheatMenuRefused;
        if (form == names::window::kExit && c->name() == names::exitConfirmation::kYes &&
            action.kind == Act::Click)
            return "not allowed in the arena: it ends the program";
    }
    switch (forms::Person::refusal(action)) {
        case forms::Refusal::None:
            return std::nullopt;
        case forms::Refusal::Hidden:
            return "hidden";
        case forms::Refusal::Disabled:
            return "disabled";
        case forms::Refusal::NoItem:
            return "no such item";
        case forms::Refusal::NoDrag:
            return "cannot be dragged there";
    }
    return std::nullopt;
}

// act sets handOver_ from this, so a box opened by "Nový tah" on either panel is not put to the
// program.
bool handsOver(const forms::Action& action) {
    return action.kind == forms::Action::Kind::Click && action.form &&
           Game::isPanel(action.form->name()) && action.control->name() == names::panel::kNewTurn;
}

// ------------------------------------------------------------- the referee --

Referee::Referee(Game& game, Seats& seats, const Budget& budget)
    : game_(game), seats_(seats), budget_(budget) {
    game_.platform().setBoxStandIn(this);
}

Referee::~Referee() {
    if (game_.platform().boxStandIn() == this) game_.platform().setBoxStandIn(nullptr);
}

std::int64_t Referee::now() const {
    return game_.scheduler().now();
}

// The budget is spent when either the count or the time reaches its limit; for example, 10 actions
// of 10 is spent even with time left.
bool Referee::spent(const Spent& spent, int actions, std::int64_t ms) const {
    return spent.actions >= actions || now() - spent.since >= ms;
}

Call Referee::call() {
    const Turn turn = whoActs(game_);
    Call c{turn.seat, turn.mode};
    if (turn.mode == Mode::Battle) {
        if (turn.seat == 0) return c;
        // A new side on the move starts a fresh move budget, while the same side asked again keeps
        // counting against the old one.
        if (turn.seat != mover_) {
            mover_ = turn.seat;
            move_ = Spent{0, now()};
        }
        // An overspent move forfeits only when budget_.moveForfeits is set; otherwise the call
        // carries no ruling.
        if (budget_.moveForfeits && spent(move_, budget_.moveActions, budget_.moveMs))
            c.ruling = Call::Ruling::Forfeit;
        return c;
    }
    // Outside a battle no move is counted, so the next battle starts with a fresh move budget.
    mover_ = 0;
    if (turn.seat == 0) return c;
    // A change of turn owner starts a fresh turn budget and flags newTurn. EndTurn is ruled once
    // either turn limit is spent.
    if (turn.seat != turnOwner_) {
        turnOwner_ = turn.seat;
        turn_ = Spent{0, now()};
        c.newTurn = true;
    }
    if (spent(turn_, budget_.turnActions, budget_.turnMs)) c.ruling = Call::Ruling::EndTurn;
    return c;
}

bool Referee::over() const {
    if (game_.ended()) return true;
    const forms::Form* winner = game_.existing(names::window::kWinner);
    return winner && winner->visible();
}

bool Referee::mayAct(int seat) const {
    // No seat may act while the game is over, while a program's action is under way, or while any
    // box is open. Otherwise, only the seat whoActs names may act.
    if (seat == 0 || over() || acting_ != 0 || game_.platform().boxesOpen() > 0) return false;
    return whoActs(game_).seat == seat;
}

Left Referee::left(int seat) const {
    auto rest = [this](std::int64_t ms, const Spent& spent) {
        // kNoLimit passes through unchanged. Otherwise the rest may go negative: a limit of 5000
        // with 6000 elapsed gives -1000.
        return ms == kNoLimit ? kNoLimit : ms - (now() - spent.since);
    };
    // The seat on the move in a battle is measured against the move budget, and every other seat
    // against the turn budget.
    if (seat == mover_) return {budget_.moveActions - move_.actions, rest(budget_.moveMs, move_)};
    return {budget_.turnActions - turn_.actions, rest(budget_.turnMs, turn_)};
}

std::int64_t Referee::cut(int seat, std::int64_t ms) const {
    // A wait is shortened to the time left and never goes below 0: 3000 asked with 1000 left gives
    // 1000, and with -200 left gives 0.
    return std::min(ms, std::max<std::int64_t>(0, left(seat).ms));
}

Reply Referee::ask(int seat, Mode mode) {
    return counted(seat, seats_.reply(seat, mode, std::nullopt));
}

// A failed reply costs nothing. Any other reply counts one action against each budget the seat
// holds, both when it owns the turn and is on the move.
Reply Referee::counted(int seat, Reply reply) {
    if (reply.kind == Reply::Kind::Failed) return reply;
    if (seat == turnOwner_) ++turn_.actions;
    if (seat == mover_) ++move_.actions;
    return reply;
}

void Referee::refuse(int seat, const std::string& why) {
    seats_.refused(seat, why);
}

std::variant<forms::Action, std::string> judge(Game& game, int seat, Mode mode,
                                               const Reply& reply) {
    using Kind = Reply::Kind;
    // Only Act and End can become an action. End becomes a click on the seat's own "Nový tah",
    // judged by refusal like any other action, and is refused outright during a battle.
    switch (reply.kind) {
        case Kind::Act:
            break;
        case Kind::End: {
            if (mode == Mode::Battle) return "a battle is on: the turn goes on after it";
            forms::Form* panel = game.existing(playerKey(seat));
            forms::Control* button = panel ? panel->find(names::panel::kNewTurn) : nullptr;
            if (!button) return "hidden";
            forms::Action end;
            end.control = button;
            end.form = panel;
            if (auto why = refusal(seat, mode, end)) return *why;
            return end;
        }
        case Kind::Answer:
            return "no box waits";
        case Kind::Wait:
            return "not an action: wait";
        case Kind::Malformed:
        case Kind::Refused:
            return reply.why;
        case Kind::Failed:
            return "no reply";
    }
    if (auto why = refusal(seat, mode, reply.action)) return *why;
    return reply.action;
}

Carried Referee::carryOut(int seat, Mode mode, const Reply& reply) {
    // A failed reply does nothing and is not reported as refused. A Wait is not judged; it returns
    // the wait, cut to the budget left.
    if (reply.kind == Reply::Kind::Failed) return {};
    if (reply.kind == Reply::Kind::Wait) {
        Carried waited;
        waited.wait = cut(seat, reply.ms);
        return waited;
    }
    const auto judged = judge(game_, seat, mode, reply);
    if (const auto* why = std::get_if<std::string>(&judged)) {
        refuse(seat, *why);
        return {};
    }
    return act(seat, mode, std::get<forms::Action>(judged));
}

Carried Referee::act(int seat, Mode mode, const forms::Action& action) {
    // A drop that fights ends the battle move: a fight always changes the
    // target stack's count, or takes it away.
    const bool drop = mode == Mode::Battle && action.kind == forms::Action::Kind::Drag;
    // A stack's state is its tooltip plus whether it is shown; a change between before and after
    // the drop means a fight happened.
    auto stack = [](const forms::Control& s) { return s.tooltip() + (s.visible() ? "+" : "-"); };
    const std::string target = drop ? stack(*action.target) : std::string();
    Carried carried;
    carried.acted = true;
    // acting_ and handOver_ hold only while the action runs, so that answer() knows which seat
    // opened a box and whether it is the hand-over.
    handOver_ = handsOver(action);
    acting_ = seat;
    carried.happened = game_.person().act(action);
    acting_ = 0;
    handOver_ = false;
    // Clearing mover_ lets call() start a fresh move budget on its next ask.
    if (drop && target != stack(*action.target)) {
        carried.moveMade = true;
        mover_ = 0;  // the next move, of either side, has a budget of its own
    }
    // His turn handed over, the next turn has a budget of its own, whoever
    // is asked meanwhile.
    if (mode == Mode::Turn && !battleOn(game_) && panelShown(game_) != seat) turnOwner_ = 0;
    return carried;
}

// The click is flagged as a hand-over, so its box is not put to the program. The turn counts as
// ended only if the seat's panel no longer shows, even when no button was found.
bool Referee::endTurn(int seat) {
    forms::Control* button = nullptr;
    if (forms::Form* panel = game_.existing(playerKey(seat)))
        button = panel->find(names::panel::kNewTurn);
    if (button) {
        handOver_ = true;
        game_.person().click(*button);
        handOver_ = false;
    }
    const bool ended = panelShown(game_) != seat;
    if (ended) turnOwner_ = 0;
    return ended;
}

void Referee::renewTurn() {
    // Restarts the count and the clock of the turn budget; turnOwner_ stays.
    turn_ = Spent{0, now()};
}

void Referee::runClock(std::int64_t ms) {
    // acting_ is cleared while the clock runs, so a box opened by a timer meanwhile is not taken
    // as the program's; it is restored afterwards.
    const int acting = acting_;
    acting_ = 0;
    game_.scheduler().advance(ms);
    acting_ = acting;
}

// A box opened by a program's action waits for it: it is asked until it
// answers, or until its budget is spent, when the box is closed (OK, or
// Cancel). The hand-over box of "Nový tah", and every box no program's
// action opened, are not its.
bool Referee::answer(bool input, const std::string& text, const std::string& title,
                     std::optional<std::string>& answer) {
    // false tells the platform the box is not the referee's to answer.
    if (acting_ == 0) return false;
    if (handOver_) {
        // The hand-over box goes to the platform when handOverToPerson_ is set; otherwise it is
        // closed with no answer.
        if (handOverToPerson_) return false;
        answer.reset();
        return true;
    }
    const int seat = acting_;
    const BoxView box{input, title, text};
    answer.reset();
    while (!over()) {
        const Left budget = left(seat);
        // Once the budget is spent the loop ends with answer still empty, and the box is closed
        // with no text.
        if (budget.actions <= 0 || budget.ms <= 0) break;
        const Reply reply = counted(seat, seats_.reply(seat, Mode::Box, box));
        switch (reply.kind) {
            case Reply::Kind::Failed:
                return true;
            case Reply::Kind::Answer:
                // The cheat word is refused, and the program is asked again within what remains of
                // its budget.
                if (input && reply.text == names::kCheatWord) {
                    refuse(seat, kCheatMenuRefused);
                    break;
                }
                answer = reply.text;
                return true;
            case Reply::Kind::Wait:
                // A wait runs the game's clock, cut to the budget left, and then the program is
                // asked again.
                runClock(cut(seat, reply.ms));
                break;
            case Reply::Kind::Malformed:
                refuse(seat, reply.why);
                break;
            // Every other kind of reply is refused with this reason, and the program is asked
            // again.
            default:
                refuse(seat, "a box waits: answer it, or wait");
        }
    }
    return true;
}

}  // namespace game
