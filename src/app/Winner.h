// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The winner window that ends the game, the end of the game, and the
// history of the game that the winner window shows.
#pragma once

#include "app/AppForms.h"
#include "app/History.h"

namespace game {

class WinnerForm : public GameForm {
  public:
    explicit WinnerForm(Game& game);

    forms::Label& lblWinner;
    forms::Label& lblP1;
    forms::Label& lblP2;
    forms::Label& Label4;
    forms::Label& lblPenez1;
    forms::Label& lblPenez2;
    forms::Label& Label7;
    forms::Label& lblUzemi1;
    forms::Label& lblUzemi2;
    forms::Label& Label10;
    forms::Label& lblVS1;
    forms::Label& lblVS2;
    forms::Label& Label13;
    forms::Label& lblVynos1;
    forms::Label& lblVynos2;
    forms::Label& Label16;
    forms::Label& lblDolu1;
    forms::Label& lblDolu2;
    forms::Button& Command1;
    forms::Button& cmdPrubeh;  // "Průběh hry": the game's history, year by year
};

// "Průběh hry": the history of the game that has ended, both players'
// money, territory and military strength year by year, which the screen
// draws as a chart of lines(); an OK under it closes it, as Return and
// Escape do.
class HistoryForm : public GameForm {
  public:
    explicit HistoryForm(Game& game);

    forms::Button& Command1;  // "OK"
    // Every second while it is up the chart follows the game: the winner
    // window's table, its last points, is written anew while the beaten
    // player's windows still run.
    forms::Timer& Timer1;

    // Comes up with the game's history as it stands.
    void open();
    // What the chart shows: each player's country and points, as the game's
    // history stood when the window came up or last followed it; empty
    // before it first came up.
    const HistoryLines& lines() const { return lines_; }

  private:
    void Command1_Click();
    // The lines as the history stands now; the screen draws them anew when
    // they changed.
    void follow();

    HistoryLines lines_;
};

// Ends the game in favour of `winner` (1 or 2): the winner window with both
// players' figures, both panels hidden.
void DeclareWinner(Game& game, int winner);

}  // namespace game
