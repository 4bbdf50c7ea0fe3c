// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A player's unit upgrade screen (p1Special, p2Special): doubles the
// strength of one unit type, once per type, for four times its price.
// Upgrading type 1 also doubles the wage of every unit.
#pragma once

#include <array>

#include "app/AppForms.h"
#include "model/Numbers.h"

namespace game {

// A row of the upgrade screen: the upgrade of one unit type and its price.
struct UpgradeRow {
    forms::Button& upgrade;
    NumberLabel& price;
};

class UpgradeScreen : public GameForm {
  public:
    UpgradeScreen(Game& game, int player);

    forms::Frame& Frame1;
    forms::Label& Label1;
    forms::Button& Command1;  // "OK"
    forms::Timer& Timer1;

    // The row of unit type 1..5.
    const UpgradeRow& row(int slot) const { return rows_.at(static_cast<std::size_t>(slot - 1)); }

  private:
    UpgradeRow addRow(int slot);
    void Form_Load() override;
    void Timer1_Timer();
    void upgradeUnit(int slot);

    int player_;
    std::array<UpgradeRow, 5> rows_;
};

}  // namespace game
