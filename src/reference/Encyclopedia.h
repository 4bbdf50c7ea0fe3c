// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The unit and building encyclopedias frmUnits and frmBuildings: race by
// race, what each unit or building is, with its strength or the land it
// takes and its price as the race catalog starts them. One class serves both
// windows; what differs is their book. They change nothing in the game.
#pragma once

#include <string>

#include "app/AppForms.h"

namespace game {

class Encyclopedia : public GameForm {
  public:
    enum class Of { Units, Buildings };
    Encyclopedia(Game& game, Of of);

    forms::ListBox& List1;  // the races
    forms::ListBox& List2;  // the units or buildings of one race
    forms::Label& lblPopis;
    forms::Label& Label2;  // "Vojenská síla:" or "Zabere území:"
    forms::Label& lblVS;
    forms::Label& Label3;  // "Cena:"
    forms::Label& lblc;
    forms::Button& Command1;  // "OK"
    forms::Shape& Shape1;

    // The race chosen in the window; empty until one is.
    const std::string& raceKey() const { return raceKey_; }

  private:
    void Form_Load() override;
    void List1_Click();
    void List2_Click();
    void fillEntries(int race);

    Of of_;
    std::string raceKey_;
};

}  // namespace game
