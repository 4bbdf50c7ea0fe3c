// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A player's general window (p1General, p2General): a named commander with
// points and one of six ranks, created new or loaded by name from the
// general file and saved back on request. Each rank adds its bonus to the
// strength of all five of the player's unit types. Points come from won and
// lost battles; every 500 ms, shown or hidden, the window shows them and
// promotes the general when they reach the next promotion. Nothing resets
// the window, not even a new game: a player has one general a program run.
#pragma once

#include "app/AppForms.h"

namespace game {

class GeneralWindow : public GameForm {
  public:
    GeneralWindow(Game& game, int player);
    int player() const { return player_; }

    forms::Shape& Shape1;
    forms::Shape& Shape2;
    forms::Label& Label1;  // "Jméno:"
    forms::Label& lblJmeno;
    forms::Label& Label2;  // "Hodnost:"
    forms::Label& lblHodnost;
    forms::Label& Label3;  // "Bodů"
    forms::Label& lblBodu;
    forms::Label& Label4;  // "Další povýšení:"
    forms::Label& lblPovys;
    forms::Image& Image1;  // the portrait
    forms::Label& Label7;  // "NO PICTURE"
    forms::Label& Label5;  // "Jméno generála:"
    forms::Label& Label6;
    forms::TextBox& Text1;
    forms::Button& Command1;  // "Načíst generála"
    forms::Button& Command3;  // "Nový generál"
    forms::Button& Command2;  // "Uložit generála"
    forms::Button& Command4;  // "OK"
    forms::Timer& Timer1;

  private:
    void Command3_Click();
    void Command1_Click();
    void Command2_Click();
    void Timer1_Timer();

    // A general exists: the name box and its buttons go for good.
    void hideEntry();
    // Adds `bonus` to the strength of each of the player's five unit types.
    void addBonus(double bonus);

    int player_;
};

}  // namespace game
