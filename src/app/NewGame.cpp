// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/NewGame.h"

#include "app/Game.h"
#include "app/Messages.h"
#include "app/Names.h"
#include "economy/BuildingScreen.h"
#include "economy/PlayerPanel.h"
#include "economy/UnitScreen.h"
#include "i18n/Language.h"
#include "model/RaceCatalog.h"

namespace game {

using forms::Button;
using forms::CheckBox;
using forms::Label;
using forms::ListBox;
using forms::TextBox;

// Each control is added under the name that the programs playing the game look it up by
// (names::newGame) where such a constant exists, and the member is bound to the control that add
// returns.
NewGameForm::NewGameForm(Game& game)
    : GameForm(game, names::window::kNewGame),
      Label1(add<Label>("Label1", i18n::translate("NewGame", "Jméno země hráče1:"))),
      txtName1(add<TextBox>(names::newGame::kCountry1)),
      Label2(add<Label>("Label2", i18n::translate("NewGame", "Jméno země hráče2:"))),
      txtName2(add<TextBox>(names::newGame::kCountry2)),
      Label3(add<Label>("Label3", i18n::translate("NewGame", "Rasa hráče1:"))),
      List1(add<ListBox>(names::newGame::kRace1)),
      Label4(add<Label>("Label4", i18n::translate("NewGame", "Rasa hráče2:"))),
      List2(add<ListBox>(names::newGame::kRace2)),
      Command1(add<Button>(names::newGame::kStart, i18n::translate("NewGame", "Začít hru"))),
      chkComputer(add<CheckBox>(names::newGame::kComputer2,
                                i18n::translate("NewGame", "Za hráče 2 hraje počítač"))),
      chkComputer1(add<CheckBox>(names::newGame::kComputer1,
                                 i18n::translate("NewGame", "Za hráče 1 hraje počítač"))),
      lblLevel(add<Label>("lblLevel", i18n::translate("NewGame", "Úroveň počítače:"))),
      lstLevel(add<ListBox>(names::newGame::kLevel)),
      chkOneAttack(
          add<CheckBox>(names::newGame::kOneAttack,
                        i18n::translate("NewGame", "Jeden útok za kolo i v prvním roce"))) {
    setCaption(i18n::translate("NewGame", "Nová hra"));
    // Both computer boxes share one handler, each paired with the name box of the player it stands
    // for: chkComputer is player 2 and fills txtName2, while chkComputer1 is player 1 and fills
    // txtName1.
    chkComputer.onClick = [this] { chkComputer_Click(chkComputer, txtName2); };
    chkComputer1.onClick = [this] { chkComputer_Click(chkComputer1, txtName1); };
    // A click in a race list writes the race key straight into the player's record, so Race is
    // already set by the time "Začít hru" checks it.
    List1.onClick = [this] { chooseRace(List1, 1); };
    List2.onClick = [this] { chooseRace(List2, 2); };
    Command1.onClick = [this] { Command1_Click(); };
    setDefaultButton(Command1);
}

// The four ordinary races, and the hidden one when the program was started
// with nothing but the switch on its command line.
void NewGameForm::Form_Load() {
    // The lists show the catalog's first kOrdinary entries in catalog order, so a list index is
    // the catalog index that keyAt reads back. The hidden race is the entry right after them, at
    // index kOrdinary.
    const auto& races = RaceCatalog::entries();
    constexpr std::size_t ordinary = RaceCatalog::kOrdinary;
    for (ListBox* list : {&List1, &List2})
        for (std::size_t i = 0; i < ordinary; ++i)
            list->addItem(races[i].displayName);
    // The hidden race is offered only when the rest of the command line, as splitCommandLine
    // leaves it, equals the switch exactly. Any other argument beside it leaves the race out of
    // both lists.
    if (i18n::splitCommandLine(game().platform().commandLine()).rest == kExtraSwitch) {
        List1.addItem(races[ordinary].displayName);
        List2.addItem(races[ordinary].displayName);
    }
    for (const char* level : kLevels)
        lstLevel.addItem(i18n::translate("NewGame", level));
    // Index 1 is the second level, which Command1_Click stores as ComputerLevel 2.
    lstLevel.setSelected(1);
}

void NewGameForm::chooseRace(ListBox& list, int player) {
    // A click that leaves nothing selected (index -1) keeps whatever race the player already had.
    if (list.selected() < 0) return;
    game().player(player).Race = RaceCatalog::keyAt(list.selected());
}

// A player is the computer: his country gets a name if it has none yet.
void NewGameForm::chkComputer_Click(forms::CheckBox& box, forms::TextBox& name) {
    // A name already written is kept. Unchecking the box leaves a filled-in name as it is.
    if (box.checked() && name.text().empty())
        name.setText(i18n::translate("NewGame", kComputerCountry));
}

// "Začít hru": the first missing entry is named and nothing else happens.
void NewGameForm::Command1_Click() {
    // The checks run in order: country 1, country 2, race 1, race 2. The first that fails shows
    // its message and returns before anything of the game changes. Both race checks show the same
    // text.
    if (txtName1.text().empty())
        return ShowMsg(game(), i18n::translate("NewGame", "Nevyplnil jste text 1. země"));
    if (txtName2.text().empty())
        return ShowMsg(game(), i18n::translate("NewGame", "Nevyplnil jste jméno 2. země"));
    if (game().player(1).Race.empty())
        return ShowMsg(game(), i18n::translate("NewGame", "Není vybrána rasa"));
    if (game().player(2).Race.empty())
        return ShowMsg(game(), i18n::translate("NewGame", "Není vybrána rasa"));
    game().player(1).CountryName = txtName1.text();
    game().player(2).CountryName = txtName2.text();
    // List index 0..2 becomes level 1..3; for example, "Mistr" at index 2 gives 3. With nothing
    // selected the level is 2, the same as the list's initial selection.
    game().state().ComputerLevel = lstLevel.selected() < 0 ? 2 : lstLevel.selected() + 1;
    game().state().OneAttack = chkOneAttack.checked();
    // Player 1's box comes first, player 2's second.
    game().setComputerSeats(chkComputer1.checked(), chkComputer.checked());
    // Names, level and seats are stored before SetupNewGame applies the races. Player 1's account
    // then begins, and the dialog hides last.
    SetupNewGame(game());
    beginAccount(game(), 1);
    hide();
}

// The pictures are read here, apart from ApplyRace, so that a failing read happens before any
// window or record changes. Slot s's picture goes into icons[s - 1].
PreparedRace PrepareRace(Game& game, const RaceEntry& race) {
    PreparedRace prepared;
    prepared.race = &race;
    for (int slot = 1; slot <= 5; ++slot)
        prepared.icons[static_cast<std::size_t>(slot - 1)] =
            game.platform().loadPicture(race.unit(slot).icon);
    return prepared;
}

void ApplyRace(Game& game, int p, const PreparedRace& prepared) {
    const RaceEntry& race = *prepared.race;
    PlayerState& player = game.player(p);
    UnitScreen& units = game.window<UnitScreen>(p);
    BuildingScreen& buildings = game.window<BuildingScreen>(p);
    for (int slot = 1; slot <= 5; ++slot)
        units.row(slot).icon.setPicture(prepared.icons[static_cast<std::size_t>(slot - 1)]);
    for (int slot = 1; slot <= 5; ++slot) {
        const UnitRow& row = units.row(slot);
        row.name.setText(i18n::translate("Races", race.unit(slot).name.c_str()));
        row.strength.setText(text(race.unit(slot).strength));
        row.price.setText(text(race.unit(slot).price));
    }
    for (int slot = 1; slot <= 5; ++slot) {
        const BuildingRow& row = buildings.row(slot);
        row.name.setText(i18n::translate("Races", race.building(slot).name.c_str()));
        // The description is fetched with the player number as well as the slot, so the same
        // race's row may read differently for player 1 and player 2.
        row.description.setText(
            i18n::translate("Races", race.buildingDescription(slot, p).c_str()));
        row.price.setText(text(race.building(slot).price));
        row.territory.setText(text(race.building(slot).territory));
    }
    const RaceParameters& r = race.parameters;
    // Each numeric parameter goes through fit16 on its way into the record.
    player.WagePerUnit = fit16(r.WagePerUnit);
    player.Territory = fit16(r.Territory);
    player.MinePrice = fit16(r.MinePrice);
    player.MineYield = fit16(r.MineYield);
    player.Mines = fit16(r.Mines);
    player.Money = fit16(r.Money);
    player.TerritoryPrice = fit16(r.TerritoryPrice);
    player.HousingTotal = fit16(r.HousingTotal);
    player.HousingPerBuilding = fit16(r.HousingPerBuilding);
    // SpyCost is the one parameter stored without fit16.
    player.SpyCost = r.SpyCost;
}

// What can fail (reading the unit pictures) is done before anything changes,
// so a game either starts whole or, should that fail, not at all.
void SetupNewGame(Game& game) {
    // A player whose Race the catalog does not find keeps race == nullptr in his slot. He is then
    // skipped by ApplyRace, and his screens and record stay as they were.
    std::array<PreparedRace, 2> races;
    for (int p = 1; p <= 2; ++p)
        if (const RaceEntry* race = RaceCatalog::find(game.player(p).Race))
            races[static_cast<std::size_t>(p - 1)] = PrepareRace(game, *race);
    // Player 1's panel and the hint come after every picture has been read and before any race is
    // applied.
    game.window<PlayerPanel>(1).show();
    ShowMsg(game, i18n::translate("NewGame", "Ve hře menu zobrazíte kliknutím na název země"));
    for (int p = 1; p <= 2; ++p)
        if (races[static_cast<std::size_t>(p - 1)].race)
            ApplyRace(game, p, races[static_cast<std::size_t>(p - 1)]);
}

}  // namespace game
