// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the computer reads: the controls of its player's view, and its own
// country as its windows show it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "app/PlayerView.h"

namespace game {
struct RaceEntry;
}

namespace ai {

// What a control of the view says.
class Reading {
  public:
    explicit Reading(const game::PlayerView& view) : view_(view) {}

    bool shown(const std::string& form) const { return view_.window(form) != nullptr; }
    const game::ControlView* find(const std::string& form, const std::string& control) const {
        return view_.find(form, control);
    }
    bool shown(const std::string& form, const std::string& control) const {
        return find(form, control) != nullptr;
    }
    bool usable(const std::string& form, const std::string& control) const;
    std::string text(const std::string& form, const std::string& control) const;
    std::optional<double> number(const std::string& form, const std::string& control) const;
    double number(const std::string& form, const std::string& control, double otherwise) const {
        return number(form, control).value_or(otherwise);
    }

  private:
    const game::PlayerView& view_;
};

// The names of its player's windows.
struct Windows {
    explicit Windows(int player);
    int seat;  // its player
    std::string panel, units, buildings, mines, upgrades, spy, territory, diplomacy, general;
};

// What one unit type gives: strength for money, strength for wage.
struct UnitType {
    double strength = 0;  // of one unit
    double count = 0;
    double price = 0;
    bool open = false;  // its "Koupit" is enabled
};

struct Building {
    double price = 0;
    double land = 0;
    double owned = 0;
    bool buyable = false;  // its "Koupit" is enabled
};

// Its own country as its windows show it.
struct Country {
    double money = 0;
    double land = 0;
    double mines = 0;
    double housing = 0;
    double years = 0;
    bool peace = false;
    double peaceUntil = 0;
    bool attack = false;  // "Zaútočit" enabled
    bool spy = false;     // "Špionáž" enabled
    bool news = false;    // "NOVÁ ZPRÁVA"
    std::array<UnitType, 5> units{};
    std::array<Building, 5> buildings{};
    double minePrice = 0;
    double wage = 5;
    double yield = 0;

    UnitType& unit(int slot) { return units[static_cast<std::size_t>(slot - 1)]; }
    const UnitType& unit(int slot) const { return units[static_cast<std::size_t>(slot - 1)]; }
    Building& building(int slot) { return buildings[static_cast<std::size_t>(slot - 1)]; }
    const Building& building(int slot) const {
        return buildings[static_cast<std::size_t>(slot - 1)];
    }

    // The units as the unit screen counts them: each type's count rounded.
    double unitCount() const;
    // Those of the types whose count has the sign of `sign` (1 or -1).
    double countOf(int sign) const;
    double strength() const;
    double income() const;
    // The land the next mine takes.
    double mineLand() const;
};

// What it knows of its own army beyond what its windows show now.
struct OwnArmy {
    std::array<double, 5> perUnit{};  // each type's strength as last read
    std::array<bool, 5> upgraded{};   // each type's upgrade bought, or seen bought
    // The unit screen's count of units, which its housing check reads as
    // its refresh before the last wrote it: what the label shows, and what
    // it showed before, for half a second after it changed.
    double counted = 0;
    double countedBefore = 0;
    std::int64_t countChanged = -1000000;
    std::int64_t now = 0;  // the clock when it last looked
    void seeCount(const Reading& r, const Windows& w, std::int64_t clock);
    // The count the housing check may read now.
    double housingCount() const;
};

// Its country from its windows; what they do not show yet, from its race.
Country readCountry(const Reading& r, const Windows& w, const game::RaceEntry& me,
                    const OwnArmy& own);

}  // namespace ai
