// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The race encyclopedia frmRasy: the four playable races described, with the
// wage, starting land, mine price and mine yield the race catalog gives them.
// It changes nothing in the game.
#pragma once

#include "app/AppForms.h"

namespace game {

class RaceEncyclopedia : public GameForm {
  public:
    explicit RaceEncyclopedia(Game& game);

    forms::ListBox& List1;
    forms::Label& lblPopis;
    forms::Label& Label2;  // "Plat lidem:"
    forms::Label& lblPlat;
    forms::Label& Label3;  // "Počáteční území:"
    forms::Label& lblPU;
    forms::Label& Label6;  // "Cena za důl:"
    forms::Label& lblCD;
    forms::Label& Label5;  // "Výnos z dolu:"
    forms::Label& lblVD;
    forms::Button& Command1;  // "OK"
    forms::Shape& Shape1;

  private:
    void Form_Load() override;
    void List1_Click();
};

}  // namespace game
