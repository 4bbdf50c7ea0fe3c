// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "economy/LandScreens.h"

#include <cmath>

#include "app/Game.h"
#include "app/Messages.h"
#include "app/Names.h"
#include "i18n/Language.h"
#include "rules/Rules.h"

namespace game {

using forms::Button;
using forms::Label;
using forms::TextBox;

MineScreen::MineScreen(Game& game, int player)
    : GameForm(game, playerForm(player, names::window::kMines)),
      Label1(add<Label>("Label1", i18n::translate("MineScreen", "Mate dolu:"))),
      Label2(add<NumberLabel>("Label2", "0")),
      Label4(add<Label>("Label4", i18n::translate("MineScreen", "Nový důl stojí:"))),
      lblBudeStat(add<NumberLabel>(names::mines::kPrice, "0")),
      Label6(add<Label>("Label6", i18n::translate("MineScreen", "Nový důl zabere:"))),
      lblZaberePudy(add<NumberLabel>(names::mines::kLand, "0")),
      Label3(add<Label>("Label3", i18n::translate("MineScreen", "m"))),
      Command1(add<Button>(names::mines::kBuy, i18n::translate("MineScreen", "Koupit 1 důl"))),
      Command2(add<Button>("Command2", i18n::translate("MineScreen", "Zrušit"))),
      Timer1(addTimer("Timer1", 500, true)),
      player_(player) {
    // Timer1 refreshes the screen every 500 ms; Command1 then acts on what that refresh last left
    // in mineLand_ and lblBudeStat.
    setCaption(i18n::fill(i18n::translate("MineScreen", "Nákup dolů (hráč %1)"),
                          {std::to_string(player)}));
    // Built once here with the player number filled in, and handed to the notice on each tick.
    mineLandName_ = i18n::fill(i18n::translate("MineScreen", "Nový důl zabere (hráč %1)"),
                               {std::to_string(player)});
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { hide(); };
    setDefaultButton(Command1);
    setCancelControl(Command2);
    Timer1.onTimer = [this] { Timer1_Timer(); };
}

void MineScreen::Timer1_Timer() {
    Game& g = game();
    // The next mine's land is worked out from the mines-owned label, Label2, and fitted to 16 bits
    // inside notice_.run, which is given mineLandName_ as its name.
    notice_.run(g, mineLandName_,
                [&] { showNumber(lblZaberePudy, fit16(rules::mineLand(integer(Label2)))); });
    // mineLand_ changes only when the label reads back as a number; otherwise the value of the
    // previous refresh stays.
    if (auto land = tryInteger(lblZaberePudy)) mineLand_ = *land;
    // The price is not computed here but copied from the player's MinePrice on each tick.
    showNumber(lblBudeStat, g.player(player_).MinePrice);
}

// "Koupit 1 důl": a mine that would leave less than 100 m² is refused, one
// that leaves exactly 100 is allowed.
void MineScreen::Command1_Click() {
    Game& g = game();
    PlayerState& me = g.player(player_);
    int16 price = 0;
    try {
        // The price is read back from its label, so a purchase pays what the last refresh showed.
        price = integer(lblBudeStat.text());
    } catch (const NumberError&) {
        return ShowMsg(g, i18n::translate("MineScreen", "Chyba"));
    }
    if (price > me.Money) return ShowMsg(g, i18n::translate("MineScreen", "Nemáte dost peněz"));
    // Land is judged with mineLand_ from the last refresh, not recomputed from the current mine
    // count.
    if (rules::leavesTooLittleLand(me.Territory, mineLand_))
        return ShowMsg(g, i18n::translate("MineScreen", "Po koupi tohoto dolu byste prohrál!!!"));
    // All three results are worked out in long long and must fit 16 bits before any is stored:
    // Money 100 and price 30 give 70, Mines 2 gives 3.
    const auto money = tryFit16(static_cast<long long>(me.Money) - price);
    const auto mines = tryFit16(static_cast<long long>(me.Mines) + 1);
    const auto territory = tryFit16(static_cast<long long>(me.Territory) - mineLand_);
    if (!money || !mines || !territory)
        return ShowMsg(
            g,
            i18n::translate("MineScreen",
                            "Tento důl nelze koupit: hodnota by přesáhla rozsah -32768 až 32767."));
    me.Money = *money;
    me.Mines = *mines;
    me.Territory = *territory;
}

TerritoryScreen::TerritoryScreen(Game& game, int player)
    : GameForm(game, playerForm(player, names::window::kLand)),
      Label1(add<Label>("Label1", i18n::translate("TerritoryScreen", "Mate uzemi:"))),
      Label2(add<NumberLabel>("Label2", "0")),
      Label6(add<Label>("Label6", i18n::translate("TerritoryScreen", "Kolik m2 uzemi koupite::"))),
      Text1(add<TextBox>(names::land::kAmount, "1")),
      Label4(add<Label>("Label4", i18n::translate("TerritoryScreen", "Bude to stat:"))),
      lblBudeStat(add<NumberLabel>("lblBudeStat", "0")),
      Command1(add<Button>(names::land::kBuy, i18n::translate("TerritoryScreen", "Koupit půdu"))),
      Command2(add<Button>("Command2", i18n::translate("TerritoryScreen", "Zrušit"))),
      Timer1(addTimer("Timer1", 500, true)),
      player_(player) {
    setCaption(i18n::fill(i18n::translate("TerritoryScreen", "Nákup území (hráč %1)"),
                          {std::to_string(player)}));
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { hide(); };
    setDefaultButton(Command1);
    setCancelControl(Command2);
    Timer1.onTimer = [this] { Timer1_Timer(); };
}

// The price of the typed amount. An amount that is empty or not a number
// turns into "0"; the amount is taken before its price is worked out, so a
// purchase right after a bad amount is refused as "Neplatná hodnota".
void TerritoryScreen::Timer1_Timer() {
    PlayerState& me = game().player(player_);
    // An emptied box is refilled with "0" before it is read, so a cleared field counts as zero
    // metres.
    if (Text1.text().empty()) Text1.setText("0");
    showNumber(Label2, me.Territory);
    amount_ = Text1.text();
    const auto metres = parseNumber(Text1.text());
    // The price is metres times the player's TerritoryPrice, unrounded: 25 m² at 2 gives 50, and
    // -10 m² gives -20.
    const double price = metres ? *metres * me.TerritoryPrice : 0;
    // On an unreadable amount or an infinite price the box is reset to "0", and price_ keeps its
    // previous value.
    if (!metres || !std::isfinite(price)) {
        Text1.setText("0");
        return;
    }
    price_ = price;
    showNumber(lblBudeStat, price_);
}

// "Koupit půdu" with the amount and price of the last refresh; a negative
// amount sells land. Money and land are rounded to whole numbers, a half to
// the even one; nothing changes unless both fit.
void TerritoryScreen::Command1_Click() {
    Game& g = game();
    PlayerState& me = g.player(player_);
    // Money is compared with the unrounded price, so a price of 10.4 against Money 10 is refused.
    if (price_ > me.Money)
        return ShowMsg(g, i18n::translate("TerritoryScreen", "Nemáte dost peněz"));
    const auto metres = parseNumber(amount_);
    // Both results are rounded by tryInteger and must fit; selling 10 m² at a price of 2 gives
    // price_ -20, so money rises by 20 and land drops by 10.
    const auto money = tryInteger(me.Money - price_);
    const auto territory = metres ? tryInteger(me.Territory + *metres) : std::nullopt;
    if (!money || !territory)
        return ShowMsg(g, i18n::translate("TerritoryScreen", "Neplatná hodnota"));
    // Stored only after both results fit, so a refusal leaves the player's state untouched.
    me.Money = *money;
    me.Territory = *territory;
}

}  // namespace game
