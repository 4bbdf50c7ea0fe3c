// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A player's building purchase screen (p1Budovy, p2Budovy). Buildings 1 to 3
// unlock unit types, building 4 espionage; each can be bought once. Building
// 5 adds housing and can be bought again and again. Its labels hold the
// player's buildings; the panel's tick writes its money label.
#pragma once

#include <array>

#include "app/AppForms.h"
#include "model/Numbers.h"

namespace game {

// A row of the building screen: one kind of the player's buildings.
struct BuildingRow {
    forms::Label& name;
    forms::Label& description;  // what it does
    forms::Label& owned;        // how many he has
    forms::Label& price;
    forms::Label& territory;  // the land it takes, in m²
    forms::Button& buy;
};

class BuildingScreen : public GameForm {
  public:
    BuildingScreen(Game& game, int player);
    int player() const { return player_; }

    // The row of building 1..5.
    const BuildingRow& row(int slot) const { return rows_.at(static_cast<std::size_t>(slot - 1)); }

    forms::Label& Label3;
    forms::Label& Label1;
    forms::Label& Label2;
    forms::Label& Label10;
    forms::Label& Label5;
    forms::Label& Label4;
    NumberLabel& lblPenez;
    forms::Button& Command4;  // the espionage building's button, read by the panel
    forms::Button& Command6;
    forms::Shape& Shape1;

  private:
    BuildingRow addRow(int slot, int player);
    void buyBuilding(int slot);

    int player_;
    std::array<BuildingRow, 5> rows_;
};

}  // namespace game
