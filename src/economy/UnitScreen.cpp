// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "economy/UnitScreen.h"

#include "app/Game.h"
#include "app/Messages.h"
#include "app/Names.h"
#include "economy/BuildingScreen.h"
#include "i18n/Language.h"
#include "rules/Rules.h"

namespace game {

using forms::Button;
using forms::Image;
using forms::Label;
using forms::TextBox;

namespace {

// Placeholders until a race fills the rows; player 2's screen had others.
const char* const kStrength1[] = {"10", "20", "30", "40", "50"};
const char* const kStrength2[] = {"30", "10", "20", "45", "11"};
const char* const kPrice2[] = {"10", "20", "30", "40", "50"};

}  // namespace

UnitScreen::UnitScreen(Game& game, int player)
    : GameForm(game, playerForm(player, names::window::kUnits)),
      Label3(add<Label>("Label3", i18n::translate("UnitScreen", "Název jednotky:"))),
      Label1(add<Label>("Label1", i18n::translate("UnitScreen", "Bojová síla jenotky:"))),
      Label2(add<Label>("Label2", i18n::translate("UnitScreen", "Počet vlastněných jednotek:"))),
      Label10(add<Label>("Label10", i18n::translate("UnitScreen", "Cena za kus:"))),
      Label4(add<Label>("Label4", i18n::translate("UnitScreen", "Celková bojová síla:"))),
      lblVS(add<NumberLabel>(names::units::kStrength, "0")),
      Label5(add<Label>("Label5", i18n::translate("UnitScreen", "Celkem jednotek:"))),
      lblcj(add<NumberLabel>(names::units::kCount, "0")),
      Label6(add<Label>("Label6", i18n::translate("UnitScreen", "Celkový plat jednotkám:"))),
      lblcp(add<NumberLabel>(names::units::kWages, "0")),
      Label8(add<Label>("Label8", i18n::translate("UnitScreen", "Peněz:"))),
      Label7(add<NumberLabel>("Label7", "?")),
      Command6(add<Button>("Command6", i18n::translate("UnitScreen", "OK"))),
      Shape1(add<forms::Shape>("Shape1")),
      Timer1(addTimer("Timer1", 500, true)),
      player_(player),
      rows_{addRow(1, player), addRow(2, player), addRow(3, player), addRow(4, player),
            addRow(5, player)} {
    setCaption(i18n::fill(i18n::translate("UnitScreen", "Nákup jednotek (hráč %1)"),
                          {std::to_string(player)}));
    for (int slot = 1; slot <= 5; ++slot) {
        const UnitRow& r = row(slot);
        if (slot > 1) r.buy.disable();
        r.buy.onClick = [this, slot] { buyUnits(slot); };
        r.quantity.submits = &r.buy;  // Return in the quantity buys the row
        r.buy.whyDisabled = [&game, player, slot] {
            return i18n::fill(i18n::translate("UnitScreen", "Tuto jednotku umožní budova „%1“."),
                              {game.player(player).BuildingName(rules::unlockingBuilding(slot))});
        };
    }
    Command6.onClick = [this] { hide(); };
    setDefaultButton(Command6);
    setCancelControl(Command6);
    Timer1.onTimer = [this] { Timer1_Timer(); };

    const std::string who = std::to_string(player);
    for (std::size_t i = 0; i < 5; ++i) {
        const std::string type = std::to_string(i + 1);
        strengthName_[i] = i18n::fill(
            i18n::translate("UnitScreen", "Bojová síla jednotky %1 hráče %2"), {type, who});
        countName_[i] =
            i18n::fill(i18n::translate("UnitScreen", "Počet jednotek %1 hráče %2"), {type, who});
    }
    totalStrengthName_ = names::messages::armyStrength(player);
    totalUnitsName_ = i18n::fill(i18n::translate("UnitScreen", "Celkem jednotek hráče %1"), {who});
    wagesName_ =
        i18n::fill(i18n::translate("UnitScreen", "Celkový plat jednotkám hráče %1"), {who});
}

// The controls of unit type `slot`, under the game's names.
UnitRow UnitScreen::addRow(int slot, int player) {
    const auto i = static_cast<std::size_t>(slot - 1);
    const std::string n = std::to_string(slot);
    return {
        add<Image>("pct" + n),
        add<Label>("nt" + n, i18n::fill(i18n::translate("UnitScreen", "TYP%1:"), {n})),
        add<NumberLabel>(names::units::strength(slot), player == 1 ? kStrength1[i] : kStrength2[i]),
        add<NumberLabel>(names::units::owned(slot), slot == 1 ? "1" : "0"),
        add<NumberLabel>(names::units::price(slot), player == 1 ? "0" : kPrice2[i]),
        add<TextBox>(names::units::quantity(slot), "1"),
        add<Button>(names::units::buy(slot), i18n::translate("UnitScreen", "Koupit")),
    };
}

// "Koupit" of a row: the typed quantity, whole or not, positive or not, at
// the row's price. The housing check asks for one free place, judged on the
// unit total from before the last refresh. A purchase is all or nothing: any
// value that does not convert or fit leaves everything as it was.
void UnitScreen::buyUnits(int slot) {
    Game& g = game();
    PlayerState& me = g.player(player_);
    int16 count = 0, cost = 0, newMoney = 0;
    try {
        const UnitRow& r = row(slot);
        count = integer(r.owned.text());
        const std::string quantity = r.quantity.text();
        cost = integer(number(quantity) * number(r.price.text()));
        if (cost > me.Money)
            return ShowMsg(g, i18n::translate("UnitScreen", "Na to nemáte dost peněz"));
        if (totalAtStart_ + 1 > me.HousingTotal)
            return ShowMsg(g, i18n::translate("UnitScreen", "Nemáte dost volných míst"));
        count = integer(count + number(quantity));
        newMoney = sub16(me.Money, cost);
    } catch (const NumberError&) {
        return ShowMsg(g, i18n::translate("UnitScreen", "Chyba"));
    }
    row(slot).owned.setText(text(count));
    me.Money = newMoney;
}

// The totals. The strength total multiplies by the counts the previous
// refresh read, so it follows a change of the counts one refresh late.
void UnitScreen::Timer1_Timer() {
    Game& g = game();
    PlayerState& me = g.player(player_);

    // lblcj holds only what this refresh wrote; should it ever not read, the
    // last good total stays.
    if (auto total = tryInteger(lblcj)) totalAtStart_ = *total;
    showNumber(Label7, me.Money);
    for (std::size_t i = 0; i < 5; ++i)
        notice_.run(g, strengthName_[i], [&] { strength_[i] = integer(rows_[i].strength); });
    notice_.run(g, totalStrengthName_, [&] {
        int16 total = 0;
        for (std::size_t j = 0; j < 5; ++j)
            total = add16(total, mul16(strength_[j], count_[j]));
        showNumber(lblVS, total);
    });
    for (std::size_t i = 0; i < 5; ++i)
        notice_.run(g, countName_[i], [&] { count_[i] = integer(rows_[i].owned); });
    notice_.run(g, totalUnitsName_, [&] {
        int16 total = 0;
        for (int16 n : count_)
            total = add16(total, n);
        showNumber(lblcj, total);
    });
    if (auto total = tryInteger(lblcj)) totalAtEnd_ = *total;
    notice_.run(g, wagesName_, [&] { showNumber(lblcp, mul16(me.WagePerUnit, totalAtEnd_)); });
}

}  // namespace game
