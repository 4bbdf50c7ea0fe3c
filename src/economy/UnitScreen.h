// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A player's unit purchase screen (p1Units, p2Units). Its labels hold the
// player's units for the rest of the game: names, strengths, counts and
// prices of the five types. Its refresh, every 500 ms, recomputes the totals
// the panel, the battle and the end of the game read.
#pragma once

#include <array>
#include <string>

#include "app/AppForms.h"
#include "model/Numbers.h"
#include "model/RangeNotice.h"

namespace game {

// A row of the unit screen: one type of the player's units.
struct UnitRow {
    forms::Image& icon;
    forms::Label& name;
    NumberLabel& strength;     // of one unit
    NumberLabel& owned;        // how many he has
    NumberLabel& price;        // of one unit
    forms::TextBox& quantity;  // how many to buy
    forms::Button& buy;
};

class UnitScreen : public GameForm {
  public:
    UnitScreen(Game& game, int player);
    int player() const { return player_; }

    // The row of unit type 1..5.
    const UnitRow& row(int slot) const { return rows_.at(static_cast<std::size_t>(slot - 1)); }

    forms::Label& Label3;
    forms::Label& Label1;
    forms::Label& Label2;
    forms::Label& Label10;
    forms::Label& Label4;
    NumberLabel& lblVS;
    forms::Label& Label5;
    NumberLabel& lblcj;
    forms::Label& Label6;
    NumberLabel& lblcp;
    forms::Label& Label8;
    NumberLabel& Label7;
    forms::Button& Command6;
    forms::Shape& Shape1;
    forms::Timer& Timer1;

  private:
    UnitRow addRow(int slot, int player);
    void buyUnits(int slot);
    void Timer1_Timer();

    int player_;
    std::array<UnitRow, 5> rows_;

    // What the last refresh read: strengths and counts of the five types, and
    // the unit total at its start (the housing check) and at its end (wages).
    std::array<int16, 5> strength_{};
    std::array<int16, 5> count_{};
    int16 totalAtStart_ = 0;
    int16 totalAtEnd_ = 0;
    RangeNotice notice_;
    // The names of the values the refresh computes, as its notices give them.
    std::array<std::string, 5> strengthName_, countName_;
    std::string totalStrengthName_, totalUnitsName_, wagesName_;
};

}  // namespace game
