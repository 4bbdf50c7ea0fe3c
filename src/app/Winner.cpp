// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Winner.h"

#include "app/Game.h"
#include "app/Names.h"
#include "economy/PlayerPanel.h"
#include "economy/UnitScreen.h"
#include "i18n/Language.h"

namespace game {

using forms::Button;
using forms::Label;

// Builds the winner window and the history window it opens, and fills the winner window when a
// player wins. `DeclareWinner` copies both players' money, territory and income from their states,
// and military strength and mines from the labels of their unit screens and panels. `HistoryForm`
// shows the game's history when opened and then polls it every second with a timer, redrawing only
// when the lines changed. OK on the winner window ends the program, and OK on the history window
// stops the timer and hides the window.
WinnerForm::WinnerForm(Game& game)
    : GameForm(game, names::window::kWinner),
      lblWinner(add<Label>(names::winner::kTitle, "?")),
      lblP1(add<Label>("lblP1", i18n::translate("Winner", "Hráč 1"))),
      lblP2(add<Label>("lblP2", i18n::translate("Winner", "Hráč 2"))),
      Label4(add<Label>("Label4", i18n::translate("Winner", "Penez:"))),
      lblPenez1(add<Label>("lblPenez1", "0")),
      lblPenez2(add<Label>("lblPenez2", "0")),
      Label7(add<Label>("Label7", i18n::translate("Winner", "Uzemi:"))),
      lblUzemi1(add<Label>("lblUzemi1", "0")),
      lblUzemi2(add<Label>("lblUzemi2", "0")),
      Label10(add<Label>("Label10", i18n::translate("Winner", "Vojenska síla:"))),
      lblVS1(add<Label>("lblVS1", "0")),
      lblVS2(add<Label>("lblVS2", "0")),
      Label13(add<Label>("Label13", i18n::translate("Winner", "Výnos:"))),
      lblVynos1(add<Label>("lblVynos1", "0")),
      lblVynos2(add<Label>("lblVynos2", "0")),
      Label16(add<Label>("Label16", i18n::translate("Winner", "Dolů:"))),
      lblDolu1(add<Label>("lblDolu1", "0")),
      lblDolu2(add<Label>("lblDolu2", "0")),
      Command1(add<Button>("Command1", i18n::translate("Winner", "OK"))),
      cmdPrubeh(add<Button>("cmdPrubeh", i18n::translate("Winner", "Průběh hry"))) {
    setCaption(i18n::translate("Winner", "Konec hry"));
    // OK, and Escape or the close box through the cancel control, ends the whole program, not just
    // this window.
    Command1.onClick = [&game] { game.exit(); };
    cmdPrubeh.onClick = [&game] { game.window<HistoryForm>().open(); };
    // Return opens the history: a Return meant for the box before the
    // window came up cannot end the program. Escape, and the close box, end
    // it as OK does.
    setDefaultButton(cmdPrubeh);
    setCancelControl(Command1);
}

HistoryForm::HistoryForm(Game& game)
    : GameForm(game, "frmPrubeh"),
      Command1(add<Button>("Command1", i18n::translate("History", "OK"))),
      Timer1(addTimer("Timer1", 1000, false)) {
    setCaption(i18n::translate("History", "Průběh hry"));
    Command1.onClick = [this] { Command1_Click(); };
    Timer1.onTimer = [this] { follow(); };
    setDefaultButton(Command1);
    setCancelControl(Command1);
}

void HistoryForm::open() {
    // Taking the lines before `show` means the first drawing already has the current history; the
    // timer only keeps it current afterwards.
    follow();
    show();
    Timer1.enable();
}

void HistoryForm::Command1_Click() {
    // Stopping the timer first means a closed window no longer polls the history or redraws.
    Timer1.disable();
    hide();
}

void HistoryForm::follow() {
    HistoryLines now = game().history().players();
    // Comparing the whole lines skips the redraw on the ticks where the history did not change.
    if (now == lines_) return;
    lines_ = std::move(now);
    redraw();
}

void DeclareWinner(Game& game, int winner) {
    // Visible, it is not brought to the front again: the history window it
    // opened stays in front of it while the beaten player's ticks go on
    // declaring the winner.
    WinnerForm& w = game.window<WinnerForm>();
    if (!w.visible()) w.show();
    game.window<PlayerPanel>(1).hide();
    game.window<PlayerPanel>(2).hide();
    // The figures are read again on each call, so a repeated declaration shows the latest values.
    const PlayerState& p1 = game.player(1);
    const PlayerState& p2 = game.player(2);
    w.lblWinner.setText(i18n::fill(i18n::translate("Winner", "%1 je vítězná země!!!"),
                                   {game.player(winner).CountryName}));
    w.lblP1.setText(p1.CountryName);
    w.lblP2.setText(p2.CountryName);
    w.lblPenez1.setText(text(p1.Money));
    w.lblPenez2.setText(text(p2.Money));
    w.lblUzemi1.setText(text(p1.Territory));
    w.lblUzemi2.setText(text(p2.Territory));
    // Military strength and mines come from what those windows' labels show, so they match what
    // the players last saw there.
    w.lblVS1.setText(game.window<UnitScreen>(1).lblVS.text());
    w.lblVS2.setText(game.window<UnitScreen>(2).lblVS.text());
    w.lblVynos1.setText(text(p1.MonthlyIncome));
    w.lblVynos2.setText(text(p2.MonthlyIncome));
    w.lblDolu1.setText(game.window<PlayerPanel>(1).lblDolu.text());
    w.lblDolu2.setText(game.window<PlayerPanel>(2).lblDolu.text());
}

}  // namespace game
