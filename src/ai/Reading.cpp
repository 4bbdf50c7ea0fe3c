// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/Reading.h"

#include <algorithm>
#include <cmath>

#include "app/Game.h"
#include "app/Names.h"
#include "model/Numbers.h"
#include "model/RaceCatalog.h"
#include "rules/Rules.h"

namespace ai {

namespace names = game::names;

// A control that is missing counts as not usable.
bool Reading::usable(const std::string& form, const std::string& control) const {
    const game::ControlView* c = find(form, control);
    return c && c->enabled;
}

std::string Reading::text(const std::string& form, const std::string& control) const {
    const game::ControlView* c = find(form, control);
    return c ? c->text : std::string();
}

// Nothing when the control is missing, or when game::parseNumber reads no number in its text.
std::optional<double> Reading::number(const std::string& form, const std::string& control) const {
    const game::ControlView* c = find(form, control);
    return c ? game::parseNumber(c->text) : std::nullopt;
}

// Every name is built from `player`, so each seat reads its own windows only.
Windows::Windows(int player)
    : seat(player),
      panel(game::playerKey(player)),
      units(game::playerForm(player, names::window::kUnits)),
      buildings(game::playerForm(player, names::window::kBuildings)),
      mines(game::playerForm(player, names::window::kMines)),
      upgrades(game::playerForm(player, names::window::kUpgrades)),
      spy(game::playerForm(player, names::window::kEspionage)),
      territory(game::playerForm(player, names::window::kLand)),
      diplomacy(game::playerForm(player, names::window::kDiplomacy)),
      general(game::playerForm(player, names::window::kGeneral)) {}

// Each stack is rounded to the nearest whole count, and negative stacks lower the sum.
double Country::unitCount() const {
    double n = 0;
    for (const UnitType& u : units)
        n += std::nearbyint(u.count);
    return n;
}

// The clock is kept on every call. Only a new shown count moves the old one into countedBefore and
// stamps the time; a missing number leaves both as they were.
void OwnArmy::seeCount(const Reading& r, const Windows& w, std::int64_t clock) {
    now = clock;
    const auto shown = r.number(w.units, names::units::kCount);
    if (!shown || *shown == counted) return;
    countedBefore = counted;
    counted = *shown;
    countChanged = clock;
}

// 600 ms is more than one refresh. If the count falls from 40 to 30 at clock 1000, this gives 40
// at 1400 and 30 at 1600.
double OwnArmy::housingCount() const {
    // The screen refreshes every 500 ms.
    return now - countChanged < 600 ? std::max(counted, countedBefore) : counted;
}

// With sign 1 it sums positive stacks, and with -1 negative ones (a negative sum). For counts 3,
// -2 and 0.4, sign 1 gives 3 and sign -1 gives -2; 0.4 rounds to 0 and counts for neither.
double Country::countOf(int sign) const {
    double n = 0;
    for (const UnitType& u : units)
        if (std::nearbyint(u.count) * sign > 0) n += std::nearbyint(u.count);
    return n;
}

double Country::strength() const {
    double s = 0;
    // Counts are not rounded here, unlike in unitCount, and negative stacks lower the strength.
    for (const UnitType& u : units)
        s += u.strength * u.count;
    return s;
}

double Country::income() const {
    return rules::income(mines, yield, unitCount(), wage);
}

double Country::mineLand() const {
    // The mine count is truncated to a whole number before rules::mineLand.
    return static_cast<double>(rules::mineLand(static_cast<long long>(mines)));
}

namespace {

void readPanel(const Reading& r, const std::string& panel, Country& c) {
    namespace p = names::panel;
    // Each number is 0 when its control is missing or unreadable.
    c.money = r.number(panel, p::kMoney, 0);
    c.land = r.number(panel, p::kLand, 0);
    c.mines = r.number(panel, p::kMines, 0);
    c.housing = r.number(panel, p::kHousing, 0);
    c.years = r.number(panel, p::kYears, 0);
    // Peace is known by the control being shown; its year is read separately.
    c.peace = r.shown(panel, p::kPeaceUntil);
    c.peaceUntil = r.number(panel, p::kPeaceUntil, 0);
    c.attack = r.usable(panel, p::kAttack);
    c.spy = r.usable(panel, p::kEspionage);
    c.news = r.shown(panel, p::kNews);
}

}  // namespace

Country readCountry(const Reading& r, const Windows& w, const game::RaceEntry& me,
                    const OwnArmy& own) {
    Country c;
    readPanel(r, w.panel, c);
    for (int slot = 1; slot <= 5; ++slot) {
        UnitType& u = c.unit(slot);
        // Every field falls back to the race's catalog value, so a closed window gives the race's
        // base figures; counts and owned buildings fall back to 0.
        u.strength = r.number(w.units, names::units::strength(slot), me.unit(slot).strength);
        u.count = r.number(w.units, names::units::owned(slot), 0);
        u.price = r.number(w.units, names::units::price(slot), me.unit(slot).price);
        u.open = r.usable(w.units, names::units::buy(slot));
        Building& b = c.building(slot);
        b.price = r.number(w.buildings, names::buildings::price(slot), me.building(slot).price);
        b.land = r.number(w.buildings, names::buildings::land(slot), me.building(slot).territory);
        b.owned = r.number(w.buildings, names::buildings::owned(slot), 0);
        b.buyable = r.usable(w.buildings, names::buildings::buy(slot));
    }
    c.minePrice = r.number(w.mines, names::mines::kPrice, me.parameters.MinePrice);
    // The wage per unit is doubled while own.upgraded[0] is set.
    c.wage = me.parameters.WagePerUnit * (own.upgraded[0] ? 2 : 1);
    c.yield = me.parameters.MineYield;
    return c;
}

}  // namespace ai
