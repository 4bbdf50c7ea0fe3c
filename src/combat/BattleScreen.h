// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The battle screen (Form1), shared by both players. Each army stands as five
// stacks, one per unit type: Image1..Image5 for player 1, Image6..Image10 for
// player 2. A stack keeps its total strength as the decimal text of its tag
// and its unit count as the decimal text of its tooltip; a hidden stack is
// out of the battle. The side on turn drags one of its stacks onto an enemy
// stack, and the stronger stack survives with the difference.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/AppForms.h"
#include "combat/BattleLog.h"
#include "model/Numbers.h"
#include "model/RangeNotice.h"

namespace game {

// A player presses "Zaútočit": opens the battle with him on turn. False, with
// the message, when he has no army.
bool Attack(Game& game, int player);

class BattleScreen : public GameForm {
  public:
    explicit BattleScreen(Game& game);

    forms::Label& Label5;
    forms::Label& lblnatahu;
    forms::Label& lblP1;
    forms::Label& lblP2;
    forms::Label& Label1;
    forms::Label& lblVS;
    forms::Label& Label2;
    forms::Label& lblP;
    forms::Timer& Timer3;  // the one-shot setup, 1 ms after an attack
    forms::Timer& Timer1;  // the turn tick
    forms::Timer& Timer2;  // the end check
    // The battle told in words, a line per attack (BattleLog.h), under its
    // heading lblLog; no rule reads it. The last controls of the window.
    forms::ListBox& lstLog() const { return *log_; }

    // Stack `n` of 1..10.
    forms::Image& stack(int n) const { return *stacks_.at(static_cast<std::size_t>(n - 1)); }
    // The stack of a player's unit type.
    forms::Image& stack(int player, int slot) const { return stack((player - 1) * 5 + slot); }

    // The battle state.
    std::string PendingTurn;    // "p1", "p2" or empty
    std::string BonusMoveUsed;  // empty, or "1" once an Alieni type-5 stack attacked
    std::array<int16, 2> StartStrength{};

    static std::string strengthOf(const forms::Image& stack) { return stack.tag(); }
    static std::string countOf(const forms::Image& stack) { return stack.tooltip(); }

  private:
    friend bool Attack(Game& game, int player);
    void Form_Load() override;
    std::vector<std::vector<forms::Image*>> keyboardColumns() const override;
    void setUp();
    void Timer3_Timer();
    void Timer1_Timer();
    void Timer2_Timer();
    void hover(const forms::Image& stack);
    void dragDrop(forms::Image& target, forms::Control& source);
    void win(int winner);
    int sideOf(const forms::Control& control) const;  // 1, 2, or 0 for no stack
    int slotOf(const forms::Control& control) const;  // 1..5, or 0 for no stack
    bool sideAlive(int side) const;
    // The players' reading of the battle: the log, and what the battle cost.
    LoggedStack logged(const forms::Image& stack) const;
    void logAttack(const LoggedStack& attacker, const LoggedStack& defender, Fallen fallen,
                   const forms::Image& left, bool again);
    void summarise(int winner, const std::array<int, 2>& territoryChange);

    std::array<forms::Image*, 10> stacks_{};
    int attacker_ = 0;  // the player whose attack the battle is
    forms::ListBox* log_ = nullptr;
    std::array<double, 10> startCounts_{};  // each stack's count at the setup
    RangeNotice notice_;
};

// Writes the battle's surviving counts back and closes the battle screen.
void EndBattle(Game& game);

}  // namespace game
