// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/GameState.h"

#include <functional>
#include <map>

#include "app/Game.h"
#include "economy/BuildingScreen.h"
#include "economy/PlayerPanel.h"
#include "economy/UnitScreen.h"
#include "intel/Diplomacy.h"

namespace game {

// None of these four keeps a reference. Each call asks game_ again for the window belonging to
// this player's number, so player 1 and player 2 reach different windows.
PlayerPanel& PlayerState::panel() const {
    return game_->window<PlayerPanel>(player_);
}
DiplomacyWindow& PlayerState::diplomacy() const {
    return game_->window<DiplomacyWindow>(player_);
}
UnitScreen& PlayerState::units() const {
    return game_->window<UnitScreen>(player_);
}
BuildingScreen& PlayerState::buildings() const {
    return game_->window<BuildingScreen>(player_);
}

// The label text is returned just as the panel shows it, without being parsed into a number.
std::string PlayerState::YearsElapsed() const {
    return panel().lbllet.text();
}
std::string PlayerState::PeaceUntil() const {
    return panel().lblMirDoKola.text();
}
bool PlayerState::AtPeace() const {
    return panel().lblMirDoKola.visible();
}
bool PlayerState::AttackEnabled() const {
    return panel().Command3.enabled();
}
bool PlayerState::SpyEnabled() const {
    return panel().cmdspionaz.enabled();
}
bool PlayerState::NewMessage() const {
    return panel().lblNew.visible();
}
void PlayerState::setNewMessage(bool on) {
    panel().lblNew.setVisible(on);
}

std::string PlayerState::SystemMessage() const {
    return diplomacy().lblSYS.text();
}
// What is left for the person while the computer plays its turn against him
// goes into the account of its turn.
void PlayerState::setSystemMessage(std::string text) {
    // The account has to get the text before it is moved into the label; in the other order it
    // would receive a moved-from string.
    game_->account().message(player_, text);
    diplomacy().lblSYS.setText(std::move(text));
}
std::string PlayerState::IncomingMessage() const {
    return diplomacy().lblZPR.text();
}
void PlayerState::setIncomingMessage(std::string text) {
    // The same order as above: the account gets the letter first, and only then is the text moved
    // into lblZPR.
    game_->account().letter(player_, text);
    diplomacy().lblZPR.setText(std::move(text));
}

// The slot goes straight to row() here. Only the named lookup through slotField limits it to each
// field's count of slots.
std::string PlayerState::UnitName(int slot) const {
    return units().row(slot).name.text();
}
std::string PlayerState::UnitStrength(int slot) const {
    return units().row(slot).strength.text();
}
std::string PlayerState::UnitPrice(int slot) const {
    return units().row(slot).price.text();
}
std::string PlayerState::UnitsOwned(int slot) const {
    return units().row(slot).owned.text();
}
void PlayerState::setUnitsOwned(int slot, std::string count) {
    units().row(slot).owned.setText(std::move(count));
}
forms::PicturePtr PlayerState::UnitIcon(int slot) const {
    return units().row(slot).icon.picture();
}
bool PlayerState::UnitBuyEnabled(int slot) const {
    return units().row(slot).buy.enabled();
}
std::string PlayerState::TotalStrength() const {
    return units().lblVS.text();
}

std::string PlayerState::BuildingName(int slot) const {
    return buildings().row(slot).name.text();
}
std::string PlayerState::BuildingDescription(int slot) const {
    return buildings().row(slot).description.text();
}
std::string PlayerState::BuildingPrice(int slot) const {
    return buildings().row(slot).price.text();
}
std::string PlayerState::BuildingTerritory(int slot) const {
    return buildings().row(slot).territory.text();
}
std::string PlayerState::BuildingsOwned(int slot) const {
    return buildings().row(slot).owned.text();
}
bool PlayerState::BuildingBuyEnabled(int slot) const {
    return buildings().row(slot).buy.enabled();
}

namespace {

using Reader = std::function<std::string(const PlayerState&)>;
using SlotReader = std::function<std::string(const PlayerState&, int)>;

// Gives the flag text that the names in field() use.
std::string flag(bool on) {
    return on ? "true" : "false";
}

const std::map<std::string, Reader, std::less<>>& plainFields() {
    // std::less<> lets find() and count() take a string_view without building a std::string. The
    // map is built on the first call and shared after that.
    static const std::map<std::string, Reader, std::less<>> fields = {
        {"CountryName", [](const PlayerState& s) { return s.CountryName; }},
        {"Race", [](const PlayerState& s) { return s.Race; }},
        {"Money", [](const PlayerState& s) { return text(s.Money); }},
        {"MonthlyIncome", [](const PlayerState& s) { return text(s.MonthlyIncome); }},
        {"Territory", [](const PlayerState& s) { return text(s.Territory); }},
        {"Mines", [](const PlayerState& s) { return text(s.Mines); }},
        {"MinePrice", [](const PlayerState& s) { return text(s.MinePrice); }},
        {"MineYield", [](const PlayerState& s) { return text(s.MineYield); }},
        {"WagePerUnit", [](const PlayerState& s) { return text(s.WagePerUnit); }},
        {"TerritoryPrice", [](const PlayerState& s) { return text(s.TerritoryPrice); }},
        {"HousingTotal", [](const PlayerState& s) { return text(s.HousingTotal); }},
        {"HousingPerBuilding", [](const PlayerState& s) { return text(s.HousingPerBuilding); }},
        {"SpyCost", [](const PlayerState& s) { return text(s.SpyCost); }},
        {"GeneralPoints", [](const PlayerState& s) { return text(s.GeneralPoints); }},
        {"YearsElapsed", [](const PlayerState& s) { return s.YearsElapsed(); }},
        {"PeaceUntil", [](const PlayerState& s) { return s.PeaceUntil(); }},
        {"AtPeace", [](const PlayerState& s) { return flag(s.AtPeace()); }},
        {"AttackEnabled", [](const PlayerState& s) { return flag(s.AttackEnabled()); }},
        {"SpyEnabled", [](const PlayerState& s) { return flag(s.SpyEnabled()); }},
        {"SystemMessage", [](const PlayerState& s) { return s.SystemMessage(); }},
        {"NewMessage", [](const PlayerState& s) { return flag(s.NewMessage()); }},
    };
    return fields;
}

// Describes one family of numbered fields, such as UnitName1..UnitName5: a single reader for the
// family, plus the highest slot it has.
struct SlotField {
    SlotReader read;
    int slots;  // fields exist for slots 1..slots
};

const std::map<std::string, SlotField, std::less<>>& slotFields() {
    // Every family has five slots except BuildingBuyEnabled, which has four.
    static const std::map<std::string, SlotField, std::less<>> fields = {
        {"UnitName", {[](const PlayerState& s, int n) { return s.UnitName(n); }, 5}},
        {"UnitStrength", {[](const PlayerState& s, int n) { return s.UnitStrength(n); }, 5}},
        {"UnitPrice", {[](const PlayerState& s, int n) { return s.UnitPrice(n); }, 5}},
        {"UnitsOwned", {[](const PlayerState& s, int n) { return s.UnitsOwned(n); }, 5}},
        {"UnitBuyEnabled",
         {[](const PlayerState& s, int n) { return flag(s.UnitBuyEnabled(n)); }, 5}},
        {"BuildingName", {[](const PlayerState& s, int n) { return s.BuildingName(n); }, 5}},
        {"BuildingDescription",
         {[](const PlayerState& s, int n) { return s.BuildingDescription(n); }, 5}},
        {"BuildingPrice", {[](const PlayerState& s, int n) { return s.BuildingPrice(n); }, 5}},
        {"BuildingTerritory",
         {[](const PlayerState& s, int n) { return s.BuildingTerritory(n); }, 5}},
        {"BuildingsOwned", {[](const PlayerState& s, int n) { return s.BuildingsOwned(n); }, 5}},
        {"BuildingBuyEnabled",
         {[](const PlayerState& s, int n) { return flag(s.BuildingBuyEnabled(n)); }, 4}},
    };
    return fields;
}

// Splits "UnitsOwned3" into the reader and slot 3.
const SlotField* slotField(std::string_view name, int& slot) {
    // A name needs at least one character before its final digit, so "5" on its own is no field.
    if (name.size() < 2) return nullptr;
    const char digit = name.back();
    if (digit < '1' || digit > '5') return nullptr;
    // The family is looked up under the name without its last digit. For example, "UnitsOwned3"
    // looks up "UnitsOwned" and gives slot 3.
    auto it = slotFields().find(name.substr(0, name.size() - 1));
    if (it == slotFields().end()) return nullptr;
    // `slot` is set before the range check, so a rejected name can still change it; callers read
    // it only when the result is not null. For example, "BuildingBuyEnabled5" finds its family but
    // fails here because 5 > 4.
    slot = digit - '0';
    if (slot > it->second.slots) return nullptr;
    return &it->second;
}

}  // namespace

bool PlayerState::isField(std::string_view name) {
    int slot = 0;
    // A name is a field if it is a plain field or if it parses as a slotted one. The slot found is
    // thrown away.
    return plainFields().count(name) || slotField(name, slot);
}

std::optional<std::string> PlayerState::field(std::string_view name) const {
    // Plain names are tried first; a name that is neither plain nor slotted gives nothing.
    if (auto it = plainFields().find(name); it != plainFields().end()) return it->second(*this);
    int slot = 0;
    if (const SlotField* f = slotField(name, slot)) return f->read(*this, slot);
    return std::nullopt;
}

const std::vector<std::string>& PlayerState::fieldNames() {
    // Built once. The plain names come first, then each family with its slots 1..slots in turn.
    // Both groups are in the map's key order, which is alphabetical. That makes 21 plain names,
    // plus 10 families of five, plus BuildingBuyEnabled1..4, for 75 names in all.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto& [name, read] : plainFields())
            all.push_back(name);
        for (const auto& [name, field] : slotFields())
            for (int slot = 1; slot <= field.slots; ++slot)
                all.push_back(name + std::to_string(slot));
        return all;
    }();
    return names;
}

PlayerState* GameState::byKey(std::string_view key) {
    // Only the exact, lower-case keys match; "P1" or "p3" gives nullptr.
    if (key == "p1") return &players[0];
    if (key == "p2") return &players[1];
    return nullptr;
}

}  // namespace game
