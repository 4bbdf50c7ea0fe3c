// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "intel/Diplomacy.h"

#include "app/Game.h"
#include "app/Messages.h"
#include "app/Names.h"
#include "economy/PlayerPanel.h"
#include "i18n/Language.h"
#include "model/Numbers.h"

namespace game {

using forms::Button;
using forms::Label;
using forms::TextBox;

DiplomacyWindow::DiplomacyWindow(Game& game, int player)
    : GameForm(game, playerForm(player, names::window::kDiplomacy)),
      Label1(add<Label>("Label1", i18n::translate("Diplomacy", "Poslat zprávu nepříteli:"))),
      txtZPR(add<TextBox>("txtZPR")),
      Command1(add<Button>("Command1", i18n::translate("Diplomacy", "ODESLAT"))),
      Label2(add<Label>("Label2", i18n::translate("Diplomacy", "Nabídnout mír na "))),
      txtKola(add<TextBox>(names::diplomacy::kTurns)),
      Label3(add<Label>("Label3", i18n::translate("Diplomacy", "kol za"))),
      txtPenez(add<TextBox>(names::diplomacy::kPrice)),
      Label4(add<Label>("Label4", i18n::translate("Diplomacy", "peněz"))),
      Command2(add<Button>(names::diplomacy::kOffer, i18n::translate("Diplomacy", "ODESLAT"))),
      Label5(add<Label>("Label5", i18n::translate("Diplomacy", "Došlá zpráva:"))),
      lblZPR(add<Label>("lblZPR", " ")),
      Label6(add<Label>("Label6", i18n::translate("Diplomacy", "Systémové zprávy:"))),
      lblSYS(add<Label>(names::diplomacy::kSystem, " ")),
      cmdSouhl(add<Button>(names::diplomacy::kAccept, i18n::translate("Diplomacy", "Souhlasím"))),
      cmdNesouhl(
          add<Button>(names::diplomacy::kRefuse, i18n::translate("Diplomacy", "Nesouhlasím"))),
      Command4(add<Button>("Command4", i18n::translate("Diplomacy", "Zrušit nabídku míru"))),
      Command3(add<Button>(names::diplomacy::kOk, i18n::translate("Diplomacy", "OK"))),
      player_(player) {
    setCaption(
        i18n::fill(i18n::translate("Diplomacy", "Diplomacie (hráč %1)"), {std::to_string(player)}));
    cmdSouhl.hide();
    cmdNesouhl.hide();
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    cmdSouhl.onClick = [this] { cmdSouhl_Click(); };
    cmdNesouhl.onClick = [this] { cmdNesouhl_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    // Return in a line sends it; elsewhere, and Escape, "OK".
    txtZPR.submits = &Command1;
    txtKola.submits = &Command2;
    txtPenez.submits = &Command2;
    setDefaultButton(Command3);
    setCancelControl(Command3);
}

DiplomacyWindow& DiplomacyWindow::enemy() const {
    return game().window<DiplomacyWindow>(3 - player_);
}

void DiplomacyWindow::lockOffer(bool locked) {
    txtKola.setEnabled(!locked);
    txtPenez.setEnabled(!locked);
}

void DiplomacyWindow::showAnswers(bool shown) {
    cmdSouhl.setVisible(shown);
    cmdNesouhl.setVisible(shown);
}

// "ODESLAT" of the message line: an empty message is not sent.
void DiplomacyWindow::Command1_Click() {
    if (txtZPR.text().empty()) return;
    PlayerState& other = game().player(3 - player_);
    other.setIncomingMessage(txtZPR.text());
    game().player(player_).setSystemMessage(i18n::translate("Diplomacy", "Zpráva odeslána"));
    other.setNewMessage(true);
}

// "ODESLAT" of the offer line: the offer is sent as typed; only its
// acceptance judges it.
void DiplomacyWindow::Command2_Click() {
    PlayerState& other = game().player(3 - player_);
    lockOffer(true);
    other.setSystemMessage(names::messages::peaceOffer(txtKola.text(), txtPenez.text()));
    game().player(player_).setSystemMessage(
        i18n::translate("Diplomacy", names::messages::kPeaceOffered));
    other.setNewMessage(true);
    enemy().showAnswers(true);
}

// "Souhlasím": the enemy's offer, read from his locked boxes now. The peace
// lasts until the year counter of each player reaches the turns offered plus
// this player's years; the money goes from the offerer to this player.
void DiplomacyWindow::cmdSouhl_Click() {
    Game& g = game();
    DiplomacyWindow& offererWindow = enemy();
    PlayerState& acceptor = g.player(player_);
    PlayerState& offerer = g.player(3 - player_);

    const auto years = tryInteger(acceptor.YearsElapsed());
    const auto rounds = tryInteger(offererWindow.txtKola.text());
    const auto money = tryInteger(offererWindow.txtPenez.text());
    if (!years || !rounds || !money) return nonsense(offererWindow);
    const auto until = tryFit16(static_cast<long long>(*rounds) + *years);
    const auto offererMoney = tryFit16(static_cast<long long>(offerer.Money) - *money);
    const auto acceptorMoney = tryFit16(static_cast<long long>(acceptor.Money) + *money);
    if (!until || !offererMoney || !acceptorMoney) return nonsense(offererWindow);

    offerer.Money = *offererMoney;
    acceptor.Money = *acceptorMoney;
    for (PlayerState* p : {&offerer, &acceptor})
        g.window<PlayerPanel>(p->player()).beginPeace(text(*until));
    offerer.setNewMessage(true);
    offerer.setSystemMessage(i18n::translate("Diplomacy", names::messages::kPeaceAccepted));
    showAnswers(false);
    offererWindow.lockOffer(false);
}

// An offer that does not read as whole numbers within 16 bits, or whose
// peace or money would not fit: refused, and nothing of money or peace
// changes.
void DiplomacyWindow::nonsense(DiplomacyWindow& offererWindow) {
    MsgBox(game(),
           i18n::translate("Diplomacy", "Tuto nabídku nemůžete přijmout - je nesmyslná!!!"));
    offererWindow.lockOffer(false);
    showAnswers(false);
    lockOffer(false);
    PlayerState& offerer = game().player(offererWindow.player());
    offerer.setNewMessage(true);
    offerer.setSystemMessage(i18n::translate("Diplomacy", "NEPOSÍLEJTE NESMYSLNÉ HLÁŠKY!!!"));
}

void DiplomacyWindow::cmdNesouhl_Click() {
    PlayerState& offerer = game().player(3 - player_);
    enemy().lockOffer(false);
    offerer.setSystemMessage(i18n::translate("Diplomacy", names::messages::kPeaceRefused));
    showAnswers(false);
    lockOffer(false);
    offerer.setNewMessage(true);
}

// "Zrušit nabídku míru" takes back a pending offer; a peace already accepted
// stays. Both players are told, whether an offer was pending or not.
void DiplomacyWindow::Command4_Click() {
    enemy().showAnswers(false);
    lockOffer(false);
    PostSystemMessage(game(), i18n::translate("Diplomacy", "Nabídka míru byla zrušena!"), "p1");
    PostSystemMessage(game(), i18n::translate("Diplomacy", "Nabídka míru byla zrušena!"), "p2");
}

// "OK": everything read is cleared away and the flag goes down.
void DiplomacyWindow::Command3_Click() {
    PlayerState& me = game().player(player_);
    me.setIncomingMessage("");
    txtZPR.setText("");
    me.setSystemMessage("");
    hide();
    me.setNewMessage(false);
}

}  // namespace game
