// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "intel/Espionage.h"

#include "app/Game.h"
#include "app/Messages.h"
#include "app/Names.h"
#include "i18n/Language.h"
#include "model/Numbers.h"

namespace game {

using forms::Button;
using forms::Label;

void Spy(Game& game, int player) {
    PlayerState& me = game.player(player);
    // Worked out in double, so the subtraction cannot overflow before tryInteger judges it; when
    // tryInteger gives nothing, no money is taken and the window stays as it was.
    const auto money = tryInteger(static_cast<double>(me.Money) - me.SpyCost);
    if (!money)
        return ShowMsg(game, i18n::translate("Espionage",
                                             "Špionáž nelze zaplatit: peníze by "
                                             "klesly pod -32768. Nic nebylo "
                                             "zaplaceno."));
    me.Money = *money;
    // Showing does not refresh the window: its fields change only on Timer1's ticks.
    game.window<EspionageWindow>(player).show();
}

EspionageWindow::EspionageWindow(Game& game, int player)
    : GameForm(game, playerForm(player, names::window::kEspionage)),
      Label1(add<Label>("Label1", i18n::translate("Espionage", "Nepřátelská Vojenská Síla:"))),
      lblVS(add<Label>(names::espionage::kStrength, "?")),
      Label2(add<Label>("Label2", i18n::translate("Espionage", "Nepřátelské území:"))),
      lblU(add<NumberLabel>(names::espionage::kLand, "?")),
      Label3(add<Label>("Label3", i18n::translate("Espionage", "Peníze nepřátel:"))),
      lblP(add<NumberLabel>(names::espionage::kMoney, "?")),
      Label4(add<Label>("Label4", i18n::translate("Espionage", "Jméno nepřítele:"))),
      lblName(add<Label>("lblName", "?")),
      Label5(add<Label>("Label5", i18n::translate("Espionage", "Rasa nepřítele:"))),
      lblRACE(add<Label>("lblRACE", "?")),
      Command1(add<Button>("Command1", i18n::translate("Espionage", "OK"))),
      Timer1(addTimer("Timer1", 1000, true)),
      player_(player) {
    // Filled after it is translated, so a translation may move the number; for player 2 the game's
    // own language gives "Špionáž (hráč 2)".
    setCaption(
        i18n::fill(i18n::translate("Espionage", "Špionáž (hráč %1)"), {std::to_string(player)}));
    // OK only hides the window: the window and its timer live on and keep refreshing.
    Command1.onClick = [this] { hide(); };
    setDefaultButton(Command1);
    setCancelControl(Command1);
    Timer1.onTimer = [this] { Timer1_Timer(); };
}

// The enemy as he stands: his strength as his unit screen last showed it, the
// race as its key.
void EspionageWindow::Timer1_Timer() {
    // 3 - player_ turns player 1 into 2 and player 2 into 1.
    const PlayerState& enemy = game().player(3 - player_);
    lblVS.setText(enemy.TotalStrength());
    // Territory and money go through showNumber into the NumberLabels, while strength, name and
    // race are set as plain text.
    showNumber(lblU, enemy.Territory);
    showNumber(lblP, enemy.Money);
    lblName.setText(enemy.CountryName);
    lblRACE.setText(enemy.Race);
}

}  // namespace game
