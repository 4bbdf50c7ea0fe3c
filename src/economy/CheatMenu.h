// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The cheat window frmCH, shared by both panels and behind an access word:
// money, land, housing and espionage for either player, each use told to the
// opponent as a system message, and a hidden wipe of every system message.
#pragma once

#include "app/AppForms.h"
#include "model/GameState.h"
#include "model/Numbers.h"

namespace game {

// A click on a panel's money: the input box, and the cheat window when the
// access word is typed. Anything else, Cancel too, does nothing.
void CheatPrompt(Game& game);

class CheatMenu : public GameForm {
  public:
    explicit CheatMenu(Game& game);

    forms::Label& Label1;  // "Ve prospěch hráče 1:"
    forms::Button& Command1;
    forms::Button& Command2;
    forms::Button& Command3;
    forms::Button& Command4;
    forms::Label& Label2;  // "Ve prospěch hráče 2:"
    forms::Button& Command5;
    forms::Button& Command6;
    forms::Button& Command7;
    forms::Button& Command8;
    forms::Button& Command9;  // "OK"
    forms::Shape& Shape1;
    forms::Shape& Shape2;
    forms::Shape& Shape3;

  private:
    void Form_Load() override;
    // A value cheat: `amount` added to the field; past 32767 the field is set
    // back to `reset` and the box says so.
    void addTo(int player, int16 PlayerState::*field, int amount, int16 reset, const char* tooMuch);
    void allowSpying(int player, forms::Button& button);
    void wipe();
};

}  // namespace game
