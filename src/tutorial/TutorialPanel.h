// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The tutorial (frmTut): player 1's panel rehearsed alone with the Animalite
// race. Every button works on player 1's real screens and fields; a few of
// them add a hint, a turn stays on this panel, and losing only warns.
#pragma once

#include "economy/PlayerPanel.h"

namespace game {

class TutorialPanel : public PlayerPanel {
  public:
    explicit TutorialPanel(Game& game);

    forms::Label& Label13;  // "Zde klikněte pro vstup do menu", pointing at the title
    forms::Line& Line1;
    forms::Line& Line2;
    forms::Line& Line3;
    forms::Button& Command13;  // "Ukončit Tutorial"
    forms::Shape& Shape7;

  private:
    void Form_Load() override;
    std::string title() const override;
    void lost() override;
    void passTurn() override;
    bool showsBuildingMoney() const override { return false; }
    void Command13_Click();
};

}  // namespace game
