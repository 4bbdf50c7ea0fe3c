// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the tests do as the person at the screen: start a new game the way
// the players start one, and act on controls a player can reach. Every
// action goes through the game's forms::Person, as the screen's do.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/AppForms.h"
#include "app/Game.h"
#include "app/NewGame.h"
#include "forms/Person.h"

// The new-game dialog up on the screen: both countries named (Čechy and
// Morava), races chosen by their place in the list; "Začít hru" not yet
// pressed.
inline void fillNewGame(game::Game& game, int race1, int race2) {
    forms::Person& person = game.person();
    game::NewGameForm& dialog = game.window<game::NewGameForm>();
    person.type(dialog.txtName1, "Čechy");
    person.type(dialog.txtName2, "Morava");
    person.choose(dialog.List1, race1);
    person.choose(dialog.List2, race2);
}

// From the menu up on the screen: "New Game", the dialog filled in, "Začít
// hru".
inline void startNewGame(game::Game& game, int race1, int race2) {
    game.person().click(game.window<game::MainMenuForm>().Command1);
    fillNewGame(game, race1, race2);
    game.person().click(game.window<game::NewGameForm>().Command1);
}

// A click the test means a player to make: one that cannot reach its
// control (hidden, disabled) fails the test.
inline void click(game::Game& game, forms::Control& control) {
    EXPECT_TRUE(game.person().click(control))
        << "no player can click " << control.form().name() << "." << control.name();
}
