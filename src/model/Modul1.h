// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The procedures every window calls: the message window, system messages, the
// new-game setup, the end of the game and the end of a battle; and the
// standard message box.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "forms/Picture.h"

namespace game {

class Game;
struct RaceEntry;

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

// Shows player 1's panel, then applies each player's race to his record and
// his unit and building screens.
void SetupNewGame(Game& game);

// A race ready to be applied: its entry of the catalog and its unit pictures,
// read beforehand, so that applying it has nothing left that could fail.
struct PreparedRace {
    const RaceEntry* race = nullptr;
    std::array<forms::PicturePtr, 5> icons;  // nullptr where a file is missing or unreadable
};
PreparedRace PrepareRace(Game& game, const RaceEntry& race);

// A race's unit pictures, units, buildings and parameters, in this order,
// into a player's unit and building screens and his record. Nothing else of
// the player changes (not even his race).
void ApplyRace(Game& game, int player, const PreparedRace& race);

// Ends the game in favour of `winner` (1 or 2): the winner window with both
// players' figures, both panels hidden.
void DeclareWinner(Game& game, int winner);

// Writes the battle's surviving counts back and closes the battle screen.
void EndBattle(Game& game);

// Keeps a window above all others.
void MakeTopmost(Game& game, std::string_view formName);

}  // namespace game
