// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The exit confirmation frmExit of the main menu: "Ano" ends the program at
// once, "Ne" goes back to the menu.
#pragma once

#include "app/AppForms.h"

namespace game {

class ExitConfirmation : public GameForm {
  public:
    explicit ExitConfirmation(Game& game);

    forms::Label& Label1;
    forms::Button& Command1;  // "Ano"
    forms::Button& Command2;  // "Ne"
};

}  // namespace game
