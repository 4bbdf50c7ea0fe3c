// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "economy/CheatMenu.h"

#include "app/Game.h"
#include "app/Messages.h"
#include "app/Names.h"
#include "economy/PlayerPanel.h"
#include "i18n/Language.h"

namespace game {

using forms::Button;
using forms::Label;
using forms::Shape;

namespace {

// Sent to the opponent after each cheat that succeeds; it is marked for translation here and
// translated where it is posted.
constexpr const char* kCheated = QT_TRANSLATE_NOOP("CheatMenu", "Váš protihráč použil cheaty!!!");

// The input box of the access word: no prompt, the game's title, empty.
bool askForWord(Game& game) {
    // True only when the typed text equals names::kCheatWord exactly; any other answer gives
    // false.
    return game.platform().inputBox("", kAppTitle, "") == names::kCheatWord;
}

}  // namespace

void CheatPrompt(Game& game) {
    // window<CheatMenu>() takes no player, so both panels reach the same window.
    if (askForWord(game)) game.window<CheatMenu>().show();
}

CheatMenu::CheatMenu(Game& game)
    : GameForm(game, names::window::kCheatMenu),
      Label1(add<Label>("Label1", i18n::translate("CheatMenu", "Ve prospěch hráče 1:"))),
      Command1(add<Button>("Command1", i18n::translate("CheatMenu", "Peníze + 10 000"))),
      Command2(add<Button>("Command2", i18n::translate("CheatMenu", "Uzemí + 500"))),
      Command3(add<Button>("Command3", i18n::translate("CheatMenu", "Ubytovací místa + 100"))),
      Command4(add<Button>("Command4", i18n::translate("CheatMenu", "Umožnit špionáž"))),
      Label2(add<Label>("Label2", i18n::translate("CheatMenu", "Ve prospěch hráče 2:"))),
      Command5(add<Button>("Command5", i18n::translate("CheatMenu", "Peníze + 10 000"))),
      Command6(add<Button>("Command6", i18n::translate("CheatMenu", "Uzemí + 500"))),
      Command7(add<Button>("Command7", i18n::translate("CheatMenu", "Ubytovací místa + 100"))),
      Command8(add<Button>("Command8", i18n::translate("CheatMenu", "Umožnit špionáž"))),
      Command9(add<Button>("Command9", i18n::translate("CheatMenu", "OK"))),
      Shape1(add<Shape>("Shape1")),
      Shape2(add<Shape>("Shape2")),
      Shape3(add<Shape>("Shape3")) {
    setCaption(i18n::translate("CheatMenu", "Cheaty"));
    // Groups one player's four buttons so that a single loop wires both columns with the same
    // handlers.
    struct Column {
        int player;
        Button& money;
        Button& land;
        Button& housing;
        Button& spying;
    };
    for (const Column& c : {Column{1, Command1, Command2, Command3, Command4},
                            Column{2, Command5, Command6, Command7, Command8}}) {
        // The player number is copied into each lambda by value, since the handlers run long after
        // the loop has ended.
        const int p = c.player;
        c.money.onClick = [this, p] {
            addTo(p, &PlayerState::Money, 10000, 50,
                  QT_TRANSLATE_NOOP(
                      "CheatMenu",
                      "Bylo použito příliš mnoho cheatů pro peníze, vracím peníze na 50"));
        };
        c.land.onClick = [this, p] {
            addTo(p, &PlayerState::Territory, 500, 500,
                  QT_TRANSLATE_NOOP(
                      "CheatMenu",
                      "Bylo použito příliš mnoho cheatů pro území, vracím území na 500"));
        };
        c.housing.onClick = [this, p] {
            addTo(p, &PlayerState::HousingTotal, 100, 10,
                  QT_TRANSLATE_NOOP(
                      "CheatMenu",
                      "Bylo použito příliš mnoho cheatů pro ubytovací místa, vracím místa  na 10"));
        };
        // c lives in the loop's initializer list and dies with it, so the handler captures the
        // Button member itself, which lasts as long as the window.
        Button& spying = c.spying;
        c.spying.onClick = [this, p, &spying] { allowSpying(p, spying); };
    }
    Command9.onClick = [this] { hide(); };
    setDefaultButton(Command9);
    setCancelControl(Command9);
    // A click on either column heading is the hidden way to the wipe, which asks for the access
    // word again.
    Label1.onClick = [this] { wipe(); };
    Label2.onClick = [this] { wipe(); };
}

// The window comes into existence once a program run, and warns once.
void CheatMenu::Form_Load() {
    MsgBox(game(), i18n::translate("CheatMenu",
                                   "Použití cheatů není morální vůči spoluhráči,a navíc může "
                                   "poškodit vaši pozici a může způsobit kolaps hry."));
}

void CheatMenu::addTo(int player, int16 PlayerState::*field, int amount, int16 reset,
                      const char* tooMuch) {
    PlayerState& p = game().player(player);
    // The sum is worked out in long long so the addition cannot overflow; tryFit16 gives nothing
    // outside -32768..32767, so Money at 25000 plus 10000 gives 35000 and is refused.
    if (const auto sum = tryFit16(static_cast<long long>(p.*field) + amount)) {
        p.*field = *sum;
        // 3 - player is the opponent: a cheat for player 1 is posted to player 2, and one for
        // player 2 to player 1.
        PostSystemMessage(game(), i18n::translate("CheatMenu", kCheated), playerKey(3 - player));
        return;
    }
    // On this path nothing is posted to the opponent; the field is reset after the box, so a
    // refused money cheat leaves Money at 50.
    MsgBox(game(), i18n::translate("CheatMenu", tooMuch));
    p.*field = reset;
}

// Once a program run per player: the button stays disabled afterwards.
void CheatMenu::allowSpying(int player, Button& button) {
    // Enables the espionage button on that player's own panel, then disables this cheat button,
    // which nothing here enables again.
    game().window<PlayerPanel>(player).cmdspionaz.enable();
    button.disable();
    PostSystemMessage(game(), i18n::translate("CheatMenu", kCheated), playerKey(3 - player));
}

// Every system message of both players goes, and both flags with them.
void CheatMenu::wipe() {
    if (!askForWord(game())) return;
    for (int p = 1; p <= 2; ++p) {
        // Both players are cleared in one pass, the panel's lblNew and the stored message
        // together.
        game().window<PlayerPanel>(p).lblNew.hide();
        game().player(p).setSystemMessage("");
    }
}

}  // namespace game
