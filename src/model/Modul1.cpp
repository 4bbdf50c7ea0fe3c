// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/Modul1.h"

#include "app/AppForms.h"
#include "app/Game.h"
#include "combat/BattleScreen.h"
#include "economy/BuildingScreen.h"
#include "economy/PlayerPanel.h"
#include "economy/UnitScreen.h"
#include "model/NewGame.h"
#include "model/RaceCatalog.h"

namespace game {

// Beeps, then shows the message window before writing into it and again once it is made visible,
// and finally raises it above all windows by its form name. The detail label is cleared here, so
// ShowMsgDetail has to be called after ShowMsg, never before it.
void ShowMsg(Game& game, std::string_view text) {
    game.platform().beep();
    MessageForm& window = game.window<MessageForm>();
    window.show();
    window.lblText.setText(std::string(text));
    window.lblDetail.setText("");
    window.setVisible(true);
    window.show();
    MakeTopmost(game, window.name());
}

// Writes only the detail label of the message window; it neither shows nor raises the window, so
// it relies on a ShowMsg just before it.
void ShowMsgDetail(Game& game, std::string_view detail) {
    game.window<MessageForm>().lblDetail.setText(std::string(detail));
}

// The one-argument form only supplies kAppTitle as the title and hands over to the two-argument
// form.
void MsgBox(Game& game, std::string_view text) {
    MsgBox(game, text, kAppTitle);
}

void MsgBox(Game& game, std::string_view text, std::string_view title) {
    game.platform().messageBox(std::string(text), std::string(title));
}

// existing() gives a null pointer when no form of that name exists; the call then does nothing
// rather than failing.
void MakeTopmost(Game& game, std::string_view formName) {
    if (forms::Form* form = game.existing(formName)) game.platform().makeTopmost(*form);
}

// byKey gives null for a key it does not know, and the function then returns with no player
// changed. The text is stored before the new-message flag is raised.
void PostSystemMessage(Game& game, std::string_view text, std::string_view playerKey) {
    PlayerState* player = game.state().byKey(playerKey);
    if (!player) return;
    player->setSystemMessage(std::string(text));
    player->setNewMessage(true);
}

// Reads all five unit pictures of the race, slot 1 into icons[0] through slot 5 into icons[4]. The
// race pointer refers into the catalog that RaceCatalog::entries keeps for the whole run, so it
// stays valid after this returns.
PreparedRace PrepareRace(Game& game, const RaceEntry& race) {
    PreparedRace prepared;
    prepared.race = &race;
    for (int slot = 1; slot <= 5; ++slot)
        prepared.icons[static_cast<std::size_t>(slot - 1)] =
            game.platform().loadPicture(race.unit(slot).icon);
    return prepared;
}

// The player number p selects the player's record and that player's own unit and building screens.
// The pictures go in first, then the unit rows, then the building rows, then the record.
void ApplyRace(Game& game, int p, const PreparedRace& prepared) {
    const RaceEntry& race = *prepared.race;
    PlayerState& player = game.player(p);
    UnitScreen& units = game.window<UnitScreen>(p);
    BuildingScreen& buildings = game.window<BuildingScreen>(p);
    for (int slot = 1; slot <= 5; ++slot)
        units.row(slot).icon.setPicture(prepared.icons[static_cast<std::size_t>(slot - 1)]);
    for (int slot = 1; slot <= 5; ++slot) {
        const UnitRow& row = units.row(slot);
        row.name.setText(race.unit(slot).name);
        row.strength.setText(text(race.unit(slot).strength));
        row.price.setText(text(race.unit(slot).price));
    }
    for (int slot = 1; slot <= 5; ++slot) {
        const BuildingRow& row = buildings.row(slot);
        row.name.setText(race.building(slot).name);
        // The description is asked for with the player number as well as the slot, not read
        // straight from the building entry.
        row.description.setText(race.buildingDescription(slot, p));
        row.price.setText(text(race.building(slot).price));
        row.territory.setText(text(race.building(slot).territory));
    }
    const RaceParameters& r = race.parameters;
    // Each parameter passes through fit16, which throws NumberError (Overflow) outside
    // -32768..32767; the catalog's values, at most 1000, fit. SpyCost is copied without that
    // check.
    player.WagePerUnit = fit16(r.WagePerUnit);
    player.Territory = fit16(r.Territory);
    player.MinePrice = fit16(r.MinePrice);
    player.MineYield = fit16(r.MineYield);
    player.Mines = fit16(r.Mines);
    player.Money = fit16(r.Money);
    player.TerritoryPrice = fit16(r.TerritoryPrice);
    player.HousingTotal = fit16(r.HousingTotal);
    player.HousingPerBuilding = fit16(r.HousingPerBuilding);
    player.SpyCost = r.SpyCost;
}

// What can fail (reading the unit pictures) is done before anything changes,
// so a game either starts whole or, should that fail, not at all.
void SetupNewGame(Game& game) {
    // A default PreparedRace has a null race pointer, so a player whose race key is not in the
    // catalog keeps null here and is skipped when races are applied.
    std::array<PreparedRace, 2> races;
    for (int p = 1; p <= 2; ++p)
        if (const RaceEntry* race = RaceCatalog::find(game.player(p).Race))
            races[static_cast<std::size_t>(p - 1)] = PrepareRace(game, *race);
    // Player 1's panel is shown first, and only then the hint message, which ShowMsg raises above
    // every window.
    game.window<PlayerPanel>(1).show();
    ShowMsg(game, "Ve hře menu zobrazíte kliknutím na název země");
    for (int p = 1; p <= 2; ++p)
        if (races[static_cast<std::size_t>(p - 1)].race)
            ApplyRace(game, p, races[static_cast<std::size_t>(p - 1)]);
}

// winner indexes game.player, so it has to be 1 or 2. Money, territory and income come from the
// player records, but military strength and mines are copied from the texts of the unit screens
// and player panels.
void DeclareWinner(Game& game, int winner) {
    WinnerForm& w = game.window<WinnerForm>();
    w.show();
    game.window<PlayerPanel>(1).hide();
    game.window<PlayerPanel>(2).hide();
    const PlayerState& p1 = game.player(1);
    const PlayerState& p2 = game.player(2);
    w.lblWinner.setText(game.player(winner).CountryName + " je vítězná země!!!");
    w.lblP1.setText(p1.CountryName);
    w.lblP2.setText(p2.CountryName);
    w.lblPenez1.setText(text(p1.Money));
    w.lblPenez2.setText(text(p2.Money));
    w.lblUzemi1.setText(text(p1.Territory));
    w.lblUzemi2.setText(text(p2.Territory));
    w.lblVS1.setText(game.window<UnitScreen>(1).lblVS.text());
    w.lblVS2.setText(game.window<UnitScreen>(2).lblVS.text());
    w.lblVynos1.setText(text(p1.MonthlyIncome));
    w.lblVynos2.setText(text(p2.MonthlyIncome));
    w.lblDolu1.setText(game.window<PlayerPanel>(1).lblDolu.text());
    w.lblDolu2.setText(game.window<PlayerPanel>(2).lblDolu.text());
}

// For both players and all five slots, the count left in each battle stack is written back as the
// units owned. Only after that are both timers disabled and the screen hidden, so no timer keeps
// firing for a hidden battle.
void EndBattle(Game& game) {
    BattleScreen& battle = game.window<BattleScreen>();
    for (int p = 1; p <= 2; ++p)
        for (int slot = 1; slot <= 5; ++slot)
            game.player(p).setUnitsOwned(slot, BattleScreen::countOf(battle.stack(p, slot)));
    battle.Timer1.disable();
    battle.Timer2.disable();
    battle.hide();
}

}  // namespace game
