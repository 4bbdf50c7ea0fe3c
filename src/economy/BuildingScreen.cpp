// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "economy/BuildingScreen.h"

#include "app/Game.h"
#include "app/Messages.h"
#include "app/Names.h"
#include "economy/UnitScreen.h"
#include "i18n/Language.h"
#include "rules/Rules.h"

namespace game {

using forms::Button;
using forms::Label;

namespace {

// The refusal when a purchase would take a value out of 16 bits.
const char* const kTooMuch = QT_TRANSLATE_NOOP(
    "BuildingScreen", "Tuto budovu nelze koupit: hodnota by přesáhla rozsah -32768 až 32767.");

}  // namespace

BuildingScreen::BuildingScreen(Game& game, int player)
    : GameForm(game, playerForm(player, names::window::kBuildings)),
      Label3(add<Label>("Label3", i18n::translate("BuildingScreen", "Název budovy:"))),
      Label1(add<Label>("Label1", i18n::translate("BuildingScreen", "Co dělá:"))),
      Label2(add<Label>("Label2", i18n::translate("BuildingScreen", "Počet vlastněných budov:"))),
      Label10(add<Label>("Label10", i18n::translate("BuildingScreen", "Cena za budovu:"))),
      Label5(add<Label>("Label5", i18n::translate("BuildingScreen", "Zabere území"))),
      Label4(add<Label>("Label4", i18n::translate("BuildingScreen", "Peněz:"))),
      lblPenez(add<NumberLabel>("lblPenez", "10")),
      Command4(add<Button>(names::buildings::buy(4), i18n::translate("BuildingScreen", "Koupit"))),
      Command6(add<Button>("Command6", i18n::translate("BuildingScreen", "OK"))),
      Shape1(add<forms::Shape>("Shape1")),
      player_(player),
      rows_{addRow(1, player), addRow(2, player), addRow(3, player), addRow(4, player),
            addRow(5, player)} {
    setCaption(i18n::fill(i18n::translate("BuildingScreen", "Nákup budov (hráč %1)"),
                          {std::to_string(player)}));
    for (int slot = 1; slot <= 5; ++slot) {
        const BuildingRow& r = row(slot);
        r.buy.onClick = [this, slot] { buyBuilding(slot); };
        // The reason offered when a buy button is disabled; on this screen only a purchase of a
        // building other than the housing one disables its button.
        r.buy.whyDisabled = [] {
            return i18n::translate("BuildingScreen", "Tuto budovu už máte.");
        };
    }
    Command6.onClick = [this] { hide(); };
    setDefaultButton(Command6);
    setCancelControl(Command6);
}

// The controls of building `slot`, under the game's names. Building 4's
// button is Command4, made with the screen.
BuildingRow BuildingScreen::addRow(int slot, int player) {
    static const char* const kNames[] = {QT_TRANSLATE_NOOP("BuildingScreen", "Umožní 2"),
                                         QT_TRANSLATE_NOOP("BuildingScreen", "Umožní 3/4"),
                                         QT_TRANSLATE_NOOP("BuildingScreen", "Umožní 5"),
                                         QT_TRANSLATE_NOOP("BuildingScreen", "Umožní špionáž"),
                                         QT_TRANSLATE_NOOP("BuildingScreen", "Přidá ubyt místa")};
    static const char* const kTens[] = {"10", "20", "30", "40", "40"};
    // slot must be 1..5, since it indexes both fixed tables: slot 3 reads kNames[2] and kTens[2],
    // which is "30".
    const auto i = static_cast<std::size_t>(slot - 1);
    const std::string n = std::to_string(slot);
    // Members are bound in declaration order, and Command4 comes before rows_, so the button
    // reused here for building 4 already exists when the rows are built.
    return {
        add<Label>("nt" + n, i18n::translate("BuildingScreen", kNames[i])),
        add<Label>("cd" + n, kTens[i]),
        add<Label>(names::buildings::owned(slot), "0"),
        add<Label>(names::buildings::price(slot), player == 1 ? n : n + "0"),
        add<Label>(names::buildings::land(slot), kTens[i]),
        slot == 4
            ? Command4
            : add<Button>(names::buildings::buy(slot), i18n::translate("BuildingScreen", "Koupit")),
    };
}

// One building of a row. Money and land are judged on the fields as they are
// now; a building may leave exactly 100 m². Nothing changes unless every
// value of the purchase fits.
void BuildingScreen::buyBuilding(int slot) {
    Game& g = game();
    PlayerState& me = g.player(player_);
    const BuildingRow& r = row(slot);
    // Every new value is worked out into these locals first; the player's state is touched only
    // after all of them are known to fit.
    int16 price = 0, land = 0, money = 0, territory = 0, housing = me.HousingTotal;
    std::string owned;
    try {
        // Price and land are read from the row's labels, so a label that integer() rejects ends
        // the purchase with the plain error box.
        price = integer(r.price.text());
        land = integer(r.territory.text());
    } catch (const NumberError&) {
        return ShowMsg(g, i18n::translate("BuildingScreen", "Chyba"));
    }
    // Money is checked before land, so a player short of both is told only about the money.
    if (price > me.Money) return ShowMsg(g, i18n::translate("BuildingScreen", "Nemáte dost peněz"));
    if (rules::leavesTooLittleLand(me.Territory, land))
        return ShowMsg(g,
                       i18n::translate("BuildingScreen", "Po koupi této budovy byste prohrál!!!"));
    try {
        // The owned count comes from its label rather than from the player state, and is written
        // back as text one higher.
        owned = text(number(r.owned.text()) + 1);
        money = sub16(me.Money, price);
        territory = sub16(me.Territory, land);
        // Only the housing building raises HousingTotal, by the player's HousingPerBuilding; a
        // failure of any step in this block lands in the catch below.
        if (slot == rules::kHousingBuilding)
            housing = add16(me.HousingTotal, me.HousingPerBuilding);
    } catch (const NumberError&) {
        return ShowMsg(g, i18n::translate("BuildingScreen", kTooMuch));
    }

    r.owned.setText(owned);
    me.Money = money;
    me.Territory = territory;
    // The housing building returns here before its button is disabled, so it stays enabled and can
    // be bought again.
    if (slot == rules::kHousingBuilding) {
        me.HousingTotal = housing;
        return;
    }
    // Buildings that unlock unit types enable the matching buy buttons on this player's unit
    // screen; rules::unlockedUnits decides which.
    for (const int unit : rules::unlockedUnits(slot))
        g.window<UnitScreen>(player_).row(unit).buy.enable();
    // Disabled last, after every value is committed, so each of these buildings can be bought only
    // once.
    r.buy.disable();
}

}  // namespace game
