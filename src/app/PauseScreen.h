// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pause screen frmBack: a black screen over the game with the game's
// logo and a blinking green "Pauza". The main menu's check box "Pauza" shows
// and hides it; a click on the logo brings the menu back in front of it.
// Pausing stops nothing: every timer of the game goes on behind the screen.
#pragma once

#include "app/AppForms.h"

namespace game {

class PauseScreen : public GameForm {
  public:
    explicit PauseScreen(Game& game);

    forms::Image& Image1;  // the game's logo
    forms::Label& lblP;    // "Pauza"
    forms::Timer& Timer1;  // the blink; its tag holds the phase, "0" or "1"

  private:
    void Timer1_Timer();
    void Image1_Click();
};

}  // namespace game
