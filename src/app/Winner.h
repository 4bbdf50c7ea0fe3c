// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The winner window that ends the game, and the end of the game.
#pragma once

#include "app/AppForms.h"

namespace game {

class WinnerForm : public GameForm {
  public:
    explicit WinnerForm(Game& game);

    forms::Label& lblWinner;
    forms::Label& lblP1;
    forms::Label& lblP2;
    forms::Label& Label4;
    forms::Label& lblPenez1;
    forms::Label& lblPenez2;
    forms::Label& Label7;
    forms::Label& lblUzemi1;
    forms::Label& lblUzemi2;
    forms::Label& Label10;
    forms::Label& lblVS1;
    forms::Label& lblVS2;
    forms::Label& Label13;
    forms::Label& lblVynos1;
    forms::Label& lblVynos2;
    forms::Label& Label16;
    forms::Label& lblDolu1;
    forms::Label& lblDolu2;
    forms::Button& Command1;
    forms::Button& cmdPrubeh;  // "Průběh hry": the game's history, year by year
};

// Ends the game in favour of `winner` (1 or 2): the winner window with both
// players' figures, both panels hidden.
void DeclareWinner(Game& game, int winner);

}  // namespace game
