// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The new-game dialog, in which both players name their countries and choose
// their races, and the setting up of the game it starts.
#pragma once

#include <array>

#include "app/AppForms.h"
#include "forms/Picture.h"
#include "i18n/Language.h"

namespace game {

struct RaceEntry;

class NewGameForm : public GameForm {
  public:
    explicit NewGameForm(Game& game);

    forms::Label& Label1;
    forms::TextBox& txtName1;
    forms::Label& Label2;
    forms::TextBox& txtName2;
    forms::Label& Label3;
    forms::ListBox& List1;
    forms::Label& Label4;
    forms::ListBox& List2;
    forms::Button& Command1;
    forms::CheckBox& chkComputer;  // player 2 is the computer
    // Beyond the game's own choices: the computer for player 1 too, how it
    // plays, and the first year's rule.
    forms::CheckBox& chkComputer1;
    forms::Label& lblLevel;
    forms::ListBox& lstLevel;
    forms::CheckBox& chkOneAttack;

    // The levels of the computer, in the list's order; the second is chosen
    // at first.
    static constexpr const char* kLevels[] = {QT_TRANSLATE_NOOP("NewGame", "Začátečník"),
                                              QT_TRANSLATE_NOOP("NewGame", "Pokročilý"),
                                              QT_TRANSLATE_NOOP("NewGame", "Mistr")};

    // The country the computer plays when the box is checked with no name
    // written.
    static constexpr const char* kComputerCountry = QT_TRANSLATE_NOOP("NewGame", "Počítač");

    // The command-line switch that offers the hidden race.
    static constexpr const char* kExtraSwitch = "-zubri73";

  private:
    void Form_Load() override;
    void chooseRace(forms::ListBox& list, int player);
    void Command1_Click();
    void chkComputer_Click(forms::CheckBox& box, forms::TextBox& name);
};

// Shows player 1's panel, then applies each player's race to his record and
// his unit and building screens.
void SetupNewGame(Game& game);

// A race ready to be applied: its entry of the catalog and its unit pictures,
// read beforehand, so that applying it has nothing left that could fail.
struct PreparedRace {
    const RaceEntry* race = nullptr;
    std::array<forms::PicturePtr, 5> icons;  // nullptr where a file is missing or unreadable
};
PreparedRace PrepareRace(Game& game, const RaceEntry& race);

// A race's unit pictures, units, buildings and parameters, in this order,
// into a player's unit and building screens and his record. Nothing else of
// the player changes (not even his race).
void ApplyRace(Game& game, int player, const PreparedRace& race);

}  // namespace game
