// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A player's diplomacy window (p1Diplomacie, p2Diplomacie): a message to the
// enemy, peace offered for a number of turns and an amount of money, the
// enemy's offer accepted or refused, the own offer withdrawn, and the two
// lines that hold what arrived: the enemy's last message (lblZPR) and the
// player's last system message (lblSYS).
//
// An offer is never copied: while it is pending the offerer's two boxes are
// locked, and the acceptor reads them at the moment he accepts.
#pragma once

#include "app/AppForms.h"

namespace game {

class DiplomacyWindow : public GameForm {
  public:
    DiplomacyWindow(Game& game, int player);
    int player() const { return player_; }

    forms::Label& Label1;
    forms::TextBox& txtZPR;  // the outgoing message
    forms::Button& Command1;
    forms::Label& Label2;
    forms::TextBox& txtKola;  // turns of peace offered
    forms::Label& Label3;
    forms::TextBox& txtPenez;  // money asked for it
    forms::Label& Label4;
    forms::Button& Command2;
    forms::Label& Label5;
    forms::Label& lblZPR;  // IncomingMessage
    forms::Label& Label6;
    forms::Label& lblSYS;  // SystemMessage
    forms::Button& cmdSouhl;
    forms::Button& cmdNesouhl;
    forms::Button& Command4;
    forms::Button& Command3;  // "OK"

    // The own offer pending (boxes locked) or not.
    void lockOffer(bool locked);
    // The enemy's offer waiting for an answer here (accept and refuse shown).
    void showAnswers(bool shown);

  private:
    void Command1_Click();
    void Command2_Click();
    void cmdSouhl_Click();
    void cmdNesouhl_Click();
    void Command4_Click();
    void Command3_Click();
    void nonsense(DiplomacyWindow& offerer);

    DiplomacyWindow& enemy() const;

    int player_;
};

}  // namespace game
