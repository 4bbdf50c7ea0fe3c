// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Who may act at the screen now, and on what: the rules under which a player
// that is a program (the arena's players, the computer opponent) takes part
// in the game a person plays. At every moment at most one player may act: in
// his turn the owner of the panel shown, on his own windows and the shared
// ones; in a battle the side whose stacks can be dragged, on the shared
// windows only; when a box waits, the player whose action opened it.
//
// The arena referees its games by these rules, and the app's computer
// opponent asks them when its turn or its battle move comes.
#pragma once

#include <optional>
#include <string>

namespace forms {
struct Action;
}

namespace game {

class Game;

// Why a player is asked to act.
enum class Mode {
    Turn,    // his turn: his own windows and the shared ones
    Battle,  // his move in a battle: the shared windows only
    Box,     // a box waits for him: answer it, or wait
};

// The player who may act now, and why; seat 0 when nobody may (no panel is
// shown, or a battle's first moments before a side is on the move). Boxes
// are the platform's to tell.
struct Turn {
    int seat = 0;
    Mode mode = Mode::Turn;
};
Turn whoActs(const Game& game);

// The player whose panel is shown, 0 for none.
int panelShown(const Game& game);
// A battle is on: the battle screen is shown.
bool battleOn(const Game& game);
// The side whose battle stacks can be dragged, 0 for none (before the first
// turn tick of a battle, or a side without a stack left).
int sideOnMove(const Game& game);

// Why player `seat` may not carry out `action` when asked in `mode`: a
// window of the other player, an own window in a battle, the cheat menu, the
// exit that ends the program; then what the person at the screen refuses
// (hidden, disabled, no such item, cannot be dragged there). Nothing when
// the action happens.
std::optional<std::string> refusal(int seat, Mode mode, const forms::Action& action);

}  // namespace game
