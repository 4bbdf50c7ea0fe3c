// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Referee.h"

#include <vector>

#include "app/Game.h"
#include "app/PlayerView.h"
#include "forms/Form.h"

namespace game {

namespace {

bool shown(const Game& game, const std::string& form) {
    const forms::Form* f = game.existing(form);
    return f && f->visible();
}

}  // namespace

int panelShown(const Game& game) {
    for (int seat = 1; seat <= 2; ++seat)
        if (shown(game, playerKey(seat))) return seat;
    return 0;
}

bool battleOn(const Game& game) {
    return shown(game, "Form1");
}

int sideOnMove(const Game& game) {
    const forms::Form* battle = game.existing("Form1");
    if (!battle) return 0;
    for (int n = 1; n <= 10; ++n) {
        const forms::Control* stack = battle->find("Image" + std::to_string(n));
        if (stack && forms::Person::canDrag(*stack)) return n <= 5 ? 1 : 2;
    }
    return 0;
}

Turn whoActs(const Game& game) {
    if (battleOn(game)) return {sideOnMove(game), Mode::Battle};
    return {panelShown(game), Mode::Turn};
}

std::optional<std::string> refusal(int seat, Mode mode, const forms::Action& action) {
    using Act = forms::Action::Kind;
    std::vector<const forms::Control*> involved{action.control};
    if (action.target) involved.push_back(action.target);
    for (const forms::Control* c : involved) {
        const std::string& form = c->form().name();
        if (!seesWindow(seat, form)) return "the window of the other player";
        if (mode == Mode::Battle && Game::ownerOf(form) != 0)
            return "a battle is on: only the shared windows";
        if (form == "frmCH") return "not allowed in the arena: the cheat menu";
        if (form == "frmExit" && c->name() == "Command1" && action.kind == Act::Click)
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

}  // namespace game
