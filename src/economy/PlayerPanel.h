// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A player's control panel (p1, p2): his country, money, land, mines,
// housing, income, year counter and peace, and the buttons to every other
// window of his. Its tick, once a second, whether shown or hidden, copies his
// values into the labels, unlocks the attack and espionage buttons, tests the
// defeat conditions and recomputes the income.
//
// The tutorial's panel is this panel for player 1 with a few differences
// (TutorialPanel): the rules of the tick, the buttons and the end of a turn
// are written here once, and the differences are the hooks below.
#pragma once

#include "app/AppForms.h"
#include "model/Numbers.h"
#include "model/RangeNotice.h"

namespace game {

// The turn of `player` begins: when the computer plays him against a
// person, its account is kept (app/TurnAccount.h).
void beginAccount(Game& game, int player);

class PlayerPanel : public GameForm {
  public:
    PlayerPanel(Game& game, int player);
    int player() const { return player_; }

    forms::Label& lblNazevZeme;
    forms::Label& Label1;
    NumberLabel& lblpenez;
    forms::Label& Label2;
    NumberLabel& lbluzemi;
    forms::Label& Label6;
    NumberLabel& lblDolu;
    forms::Label& Label4;
    NumberLabel& lblmist;
    forms::Label& Label9;
    NumberLabel& lblmistvolnych;
    forms::Label& Label7;
    NumberLabel& lblVynos;
    forms::Label& Label5;
    forms::Label& lbllet;
    forms::Label& Label10;
    forms::Label& lblMirDoKola;
    forms::Label& lblNew;
    forms::Label& Label8;  // "Ekonomika"
    forms::Button& Command2;
    forms::Button& Command4;
    forms::Button& Command5;
    forms::Button& Command6;
    forms::Label& Label3;  // "Bojové"
    forms::Button& Command3;
    forms::Button& Command10;
    forms::Label& Label11;  // "Politika"
    forms::Button& cmdspionaz;
    forms::Button& Command7;
    forms::Label& Label12;  // "Seznamy"
    forms::Button& Command8;
    forms::Button& Command9;
    forms::Button& Command11;
    forms::Button& Command12;
    forms::Button& Command1;  // "Nový tah"
    forms::Shape& Shape1;
    forms::Shape& Shape2;
    forms::Shape& Shape3;
    forms::Shape& Shape4;
    forms::Shape& Shape5;
    forms::Shape& Shape6;
    forms::Timer& Timer1;

    // A peace until the year `until` (a decimal text): the peace labels show
    // and the attack button is disabled.
    void beginPeace(const std::string& until);

  protected:
    // A panel of another name for the player (the tutorial's).
    PlayerPanel(Game& game, int player, std::string name);

    void Form_Load() override;
    // The close box asks whether to end the program.
    bool closeBoxQuits() const override { return true; }
    // What the title shows: the country's name.
    virtual std::string title() const;
    // The player has lost: the other player wins.
    virtual void lost();
    // After the income and the year of an end of turn: the other player
    // takes the screen.
    virtual void passTurn();
    // Whether the tick writes the money label of the building screen.
    virtual bool showsBuildingMoney() const { return true; }

  private:
    void Timer1_Timer();
    void Command1_Click();
    std::string whyNoAttack() const;
    // The player's own windows leave the screen with his turn and come back
    // with his next one, as he left them.
    void putAwayWindows();
    void bringBackWindows();

    int player_;
    // The unit total as read from the unit screen, once for the free housing
    // and once for the income.
    int16 housingUnits_ = 0;
    int16 incomeUnits_ = 0;
    RangeNotice notice_;
    // The names of the values the tick computes, as its notices give them.
    std::string freeHousingName_, incomeName_;
    std::vector<std::string> putAway_;  // his windows that were up when his turn ended
};

}  // namespace game
