// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the game speaks to the players: the message window, the standard
// message box, the system messages left for a player, and the windows kept
// above all others.
#pragma once

#include <string_view>

namespace game {

class Game;

// Shows a text in the one message window, with a beep, above all windows.
// Never waits; a second call replaces the text (there is no queue).
void ShowMsg(Game& game, std::string_view text);
// More about the message just shown, in smaller letters under it (what a
// battle cost, under its result). The next message takes it away.
void ShowMsgDetail(Game& game, std::string_view detail);

// A standard message box with an OK button; waits until it is closed, timers
// firing meanwhile. Without a title of its own it carries the game's title.
void MsgBox(Game& game, std::string_view text);
void MsgBox(Game& game, std::string_view text, std::string_view title);

// Leaves a system message for the player of key "p1" or "p2" and raises his
// "NOVÁ ZPRÁVA" flag; any other key does nothing.
void PostSystemMessage(Game& game, std::string_view text, std::string_view playerKey);

// Keeps a window above all others.
void MakeTopmost(Game& game, std::string_view formName);

}  // namespace game
