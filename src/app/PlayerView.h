// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What one player sees of the game at one moment, and nothing else: the
// windows that are his (his panel and its satellites) and the windows the
// players share (the battle screen, the message window, the menu, the
// encyclopedias, ...), each only while it is shown, with what a person reads
// on each control shown in it; and the box that waits for him, if one does.
//
// A window of the other player never appears, shown or not, and nothing of
// the game's state does, except where one of his own windows shows it (the
// espionage window shows the enemy's values: he paid for that). Reading the
// view changes nothing and brings no window into existence.
//
// A program that plays the game (the arena's players, the computer player)
// decides from this view alone, so it plays the game a person plays.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/Control.h"

namespace game {

class Game;

// One control shown in a window, as a person sees it.
struct ControlView {
    forms::Kind kind = forms::Kind::Label;
    std::string name;
    // The caption of a label, button, check box or frame; the text of a text
    // box. Empty for a list box and an image.
    std::string text;
    // What resting the pointer on it shows (a battle stack's count; why a
    // disabled button is disabled).
    std::string tooltip;
    bool enabled = true;
    bool checked = false;            // a check box
    bool draggable = false;          // a person can take hold of it and drag it
    int selected = -1;               // a list box: the selected item, -1 for none
    std::vector<std::string> items;  // a list box

    bool operator==(const ControlView&) const = default;
};

// A window shown, with its shown controls in the window's own order.
struct WindowView {
    std::string name;
    std::string caption;
    std::vector<ControlView> controls;

    const ControlView* find(std::string_view control) const;
    bool operator==(const WindowView&) const = default;
};

// A standard box that waits for the player: a message box (an OK button) or
// an input box (a line to type, OK and Cancel).
struct BoxView {
    bool input = false;
    std::string title;
    std::string text;  // the message, or the input box's prompt

    bool operator==(const BoxView&) const = default;
};

struct PlayerView {
    int player = 0;                   // 1 or 2
    std::vector<WindowView> windows;  // in the order of the game's table of windows
    std::optional<BoxView> box;

    const WindowView* window(std::string_view name) const;
    // A control shown in a window shown; nullptr when it is not in the view.
    const ControlView* find(std::string_view form, std::string_view control) const;
    bool operator==(const PlayerView&) const = default;
};

// Whether player `player` (1 or 2) may see the window `name` when it is
// shown: his own and the shared ones.
bool seesWindow(int player, std::string_view name);

// What `player` sees now. `box`: the box waiting for him, which only the
// platform that shows it knows.
PlayerView viewOf(const Game& game, int player, std::optional<BoxView> box = std::nullopt);

}  // namespace game
