// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "economy/UpgradeScreen.h"

#include "app/Game.h"
#include "app/Messages.h"
#include "app/Names.h"
#include "economy/UnitScreen.h"
#include "i18n/Language.h"
#include "rules/Rules.h"

namespace game {

using forms::Button;
using forms::Label;

// The rows are built in the initializer list after Frame1, which is declared before rows_, so
// Frame1 already exists when addRow puts each row's controls in it.
UpgradeScreen::UpgradeScreen(Game& game, int player)
    : GameForm(game, playerForm(player, names::window::kUpgrades)),
      Frame1(add<forms::Frame>("Frame1", i18n::translate("UpgradeScreen", "Vylepšit        "))),
      Label1(add<Label>("Label1", i18n::translate("UpgradeScreen", "Cena:"))),
      Command1(add<Button>("Command1", i18n::translate("UpgradeScreen", "OK"))),
      Timer1(addTimer("Timer1", 500, true)),
      player_(player),
      rows_{addRow(1), addRow(2), addRow(3), addRow(4), addRow(5)} {
    setCaption(i18n::fill(i18n::translate("UpgradeScreen", "Křížení jednotek (hráč %1)"),
                          {std::to_string(player)}));
    for (int slot = 1; slot <= 5; ++slot) {
        const UpgradeRow& r = row(slot);
        r.upgrade.onClick = [this, slot] { upgradeUnit(slot); };
        // The only place an upgrade button is disabled is after a successful upgrade in
        // upgradeUnit, so a disabled button's reason is always that the type is already upgraded.
        r.upgrade.whyDisabled = [] {
            return i18n::translate("UpgradeScreen", "Tato jednotka už je vylepšená.");
        };
    }
    Command1.onClick = [this] { hide(); };
    setDefaultButton(Command1);
    setCancelControl(Command1);
    Timer1.onTimer = [this] { Timer1_Timer(); };
}

// The controls of unit type `slot`, under the game's names, in the frame.
UpgradeRow UpgradeScreen::addRow(int slot) {
    // The captions are marked for translation here and translated when each row is built. Slot
    // 1..5 picks index 0..4. Form_Load replaces them with the unit names.
    static const char* const kPlaceholders[] = {
        QT_TRANSLATE_NOOP("UpgradeScreen", "Krak-Scorpiona"),
        QT_TRANSLATE_NOOP("UpgradeScreen", "Supa"), QT_TRANSLATE_NOOP("UpgradeScreen", "Lišku"),
        QT_TRANSLATE_NOOP("UpgradeScreen", "Pumu"), QT_TRANSLATE_NOOP("UpgradeScreen", "Medvěda")};
    Button& upgrade = add<Button>(names::upgrades::buy(slot),
                                  i18n::translate("UpgradeScreen", kPlaceholders[slot - 1]));
    NumberLabel& price = add<NumberLabel>(names::upgrades::price(slot), "0");
    // Inside the frame, the row's controls are shown only while Frame1 is also visible.
    upgrade.setContainer(&Frame1);
    price.setContainer(&Frame1);
    return {upgrade, price};
}

// The captions are the unit names as they stand when the screen first comes
// into existence.
void UpgradeScreen::Form_Load() {
    // The captions are read once, when the screen loads. A later change of a unit name on the unit
    // screen does not reach them.
    UnitScreen& units = game().window<UnitScreen>(player_);
    for (int slot = 1; slot <= 5; ++slot)
        row(slot).upgrade.setText(units.row(slot).name.text());
}

// Every 500 ms the price column follows the unit screen's prices through rules::upgradePrice. A
// unit price that does not parse leaves the previous shown upgrade price in place.
void UpgradeScreen::Timer1_Timer() {
    UnitScreen& units = game().window<UnitScreen>(player_);
    for (int slot = 1; slot <= 5; ++slot)
        if (auto price = parseNumber(units.row(slot).price))
            showNumber(row(slot).price, rules::upgradePrice(*price));
}

// Doubles the type's strength on the unit screen for the price shown here.
// Nothing changes unless the new money, strength and wage all fit.
void UpgradeScreen::upgradeUnit(int slot) {
    Game& g = game();
    PlayerState& me = g.player(player_);
    UnitScreen& units = g.window<UnitScreen>(player_);
    const UpgradeRow& r = row(slot);
    const auto price = parseNumber(r.price.text());
    const auto strength = parseNumber(units.row(slot).strength.text());
    if (!price || !strength) return ShowMsg(g, i18n::translate("UpgradeScreen", "Chyba"));
    if (*price > me.Money) return ShowMsg(g, i18n::translate("UpgradeScreen", "Nemáte dost peněz"));
    const auto money = tryInteger(me.Money - *price);
    // The doubling is done in long long, so 2 × wage cannot overflow before tryFit16 tests whether
    // the result fits. Types that the rules exempt keep the current wage.
    const auto wage =
        rules::upgradeDoublesWage(slot) ? tryFit16(2LL * me.WagePerUnit) : me.WagePerUnit;
    const auto doubled = tryInteger(rules::kUpgradeStrengthFactor * *strength);
    // All three results are tested before anything is written, so a refused upgrade leaves the
    // money, the strength and the wage unchanged.
    if (!money || !wage || !doubled)
        return ShowMsg(g, i18n::translate("UpgradeScreen",
                                          "Toto křížení nelze provést: hodnota "
                                          "by přesáhla rozsah -32768 až 32767."));
    me.Money = *money;
    // The new strength goes into the unit screen's label. That screen's refresh reads it into its
    // totals on its next tick.
    units.row(slot).strength.setText(text(rules::kUpgradeStrengthFactor * *strength));
    // Disabling the button is what limits each type to one upgrade.
    r.upgrade.disable();
    me.WagePerUnit = *wage;
}

}  // namespace game
