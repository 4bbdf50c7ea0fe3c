// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/NewGame.h"

#include "app/Game.h"
#include "model/Modul1.h"
#include "model/RaceCatalog.h"

namespace game {

using forms::Button;
using forms::CheckBox;
using forms::Label;
using forms::ListBox;
using forms::TextBox;

// Each reference member is bound to the control that add creates. The constructor then wires the
// click handlers and makes Command1 the default button.
NewGameForm::NewGameForm(Game& game)
    : GameForm(game, "frmNewGame"),
      Label1(add<Label>("Label1", "Jméno země hráče1:")),
      txtName1(add<TextBox>("txtName1")),
      Label2(add<Label>("Label2", "Jméno země hráče2:")),
      txtName2(add<TextBox>("txtName2")),
      Label3(add<Label>("Label3", "Rasa hráče1:")),
      List1(add<ListBox>("List1")),
      Label4(add<Label>("Label4", "Rasa hráče2:")),
      List2(add<ListBox>("List2")),
      Command1(add<Button>("Command1", "Začít hru")),
      chkComputer(add<CheckBox>("chkComputer", "Za hráče 2 hraje počítač")) {
    setCaption("Nová hra");
    chkComputer.onClick = [this] { chkComputer_Click(); };
    // A click passes the list's selected position to chooseRace for that player. The position is a
    // catalog position, because Form_Load adds the names in catalog order.
    List1.onClick = [this] { chooseRace(List1, 1); };
    List2.onClick = [this] { chooseRace(List2, 2); };
    Command1.onClick = [this] { Command1_Click(); };
    setDefaultButton(Command1);
}

// The four ordinary races, and the hidden one when the program was started
// with nothing but the switch on its command line.
void NewGameForm::Form_Load() {
    // The first kOrdinary catalog entries are put into both lists. The entry at position kOrdinary
    // follows only when the command line equals kExtraSwitch exactly.
    const auto& races = RaceCatalog::entries();
    constexpr std::size_t ordinary = RaceCatalog::kOrdinary;
    for (ListBox* list : {&List1, &List2})
        for (std::size_t i = 0; i < ordinary; ++i)
            list->addItem(races[i].displayName);
    if (game().platform().commandLine() == kExtraSwitch) {
        List1.addItem(races[ordinary].displayName);
        List2.addItem(races[ordinary].displayName);
    }
}

// A negative selection means nothing is selected and leaves the race unchanged. A position outside
// the catalog makes keyAt give an empty key, which Command1_Click then reports as no race chosen.
void NewGameForm::chooseRace(ListBox& list, int player) {
    if (list.selected() < 0) return;
    game().player(player).Race = RaceCatalog::keyAt(list.selected());
}

// Player 2 is the computer: its country gets a name if it has none yet.
void NewGameForm::chkComputer_Click() {
    // A name is filled in only when the box is checked and the name is empty. Unchecking the box
    // leaves the name as it is.
    if (chkComputer.checked() && txtName2.text().empty()) txtName2.setText(kComputerCountry);
}

// "Začít hru": the first missing entry is named and nothing else happens.
void NewGameForm::Command1_Click() {
    if (txtName1.text().empty()) return ShowMsg(game(), "Nevyplnil jste text 1. země");
    if (txtName2.text().empty()) return ShowMsg(game(), "Nevyplnil jste jméno 2. země");
    if (game().player(1).Race.empty()) return ShowMsg(game(), "Není vybrána rasa");
    if (game().player(2).Race.empty()) return ShowMsg(game(), "Není vybrána rasa");
    // The country names are stored only once every check has passed, so a rejected click changes
    // nothing. ComputerSeat becomes 2 when the box is checked and 0 otherwise. The game is set up
    // before the dialog hides.
    game().player(1).CountryName = txtName1.text();
    game().player(2).CountryName = txtName2.text();
    game().state().ComputerSeat = chkComputer.checked() ? 2 : 0;
    SetupNewGame(game());
    hide();
}

// The figure labels start with placeholder texts; DeclareWinner fills them in.
WinnerForm::WinnerForm(Game& game)
    : GameForm(game, "frmWiner"),
      lblWinner(add<Label>("lblWinner", "?")),
      lblP1(add<Label>("lblP1", "Hráč 1")),
      lblP2(add<Label>("lblP2", "Hráč 2")),
      Label4(add<Label>("Label4", "Penez:")),
      lblPenez1(add<Label>("lblPenez1", "0")),
      lblPenez2(add<Label>("lblPenez2", "0")),
      Label7(add<Label>("Label7", "Uzemi:")),
      lblUzemi1(add<Label>("lblUzemi1", "0")),
      lblUzemi2(add<Label>("lblUzemi2", "0")),
      Label10(add<Label>("Label10", "Vojenska síla:")),
      lblVS1(add<Label>("lblVS1", "0")),
      lblVS2(add<Label>("lblVS2", "0")),
      Label13(add<Label>("Label13", "Výnos:")),
      lblVynos1(add<Label>("lblVynos1", "0")),
      lblVynos2(add<Label>("lblVynos2", "0")),
      Label16(add<Label>("Label16", "Dolů:")),
      lblDolu1(add<Label>("lblDolu1", "0")),
      lblDolu2(add<Label>("lblDolu2", "0")),
      Command1(add<Button>("Command1", "OK")),
      cmdPrubeh(add<Button>("cmdPrubeh", "Průběh hry")) {
    setCaption("Konec hry");
    // Both handlers capture the game by reference, so the game must outlive this form. OK exits
    // the game, and "Průběh hry" asks the platform to show the history.
    Command1.onClick = [&game] { game.exit(); };
    cmdPrubeh.onClick = [&game] { game.platform().showHistory(); };
    setDefaultButton(Command1);
}

}  // namespace game
