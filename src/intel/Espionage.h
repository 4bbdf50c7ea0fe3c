// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A player's espionage window (p1Spionaz shows player 2 to player 1, p2Spionaz
// player 1 to player 2): the enemy's total strength, territory, money, name
// and race key. It shows "?" until its first refresh, one second after it
// comes into existence, and from then on refreshes every second whether shown
// or hidden. Each showing through the panel's "Špionáž" is paid for.
#pragma once

#include "app/AppForms.h"
#include "model/Numbers.h"

namespace game {

// "Špionáž" of a player's panel: the spy cost is taken from his money, which
// may go negative, and his espionage window is shown. Refused, with the
// reason, when the money could not hold the result.
void Spy(Game& game, int player);

class EspionageWindow : public GameForm {
  public:
    EspionageWindow(Game& game, int player);

    forms::Label& Label1;
    forms::Label& lblVS;
    forms::Label& Label2;
    NumberLabel& lblU;
    forms::Label& Label3;
    NumberLabel& lblP;
    forms::Label& Label4;
    forms::Label& lblName;
    forms::Label& Label5;
    forms::Label& lblRACE;
    forms::Button& Command1;  // "OK"
    forms::Timer& Timer1;

  private:
    void Timer1_Timer();

    int player_;
};

}  // namespace game
