// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the person at the screen is told of a turn the computer played
// against him. The computer's turn is played out of his sight (its windows
// are its own, as a person's are); what a person's turn would let his
// opponent know at the shared screen is kept here: its battles (who
// attacked, who won, what each side lost, the land that moved) and the
// messages it left him (an offer of peace, its answer, a message). At its
// hand-over one box tells it all, followed by the usual "Hraje hráč N".
#pragma once

#include <string>
#include <vector>

namespace game {

class TurnAccount {
  public:
    // The turn of the computer playing `player` (1 or 2) against a person,
    // whose country is `country`, begins.
    void begin(int player, const std::string& country);
    // Whether a computer's turn against a person is under way.
    bool open() const { return player_ != 0; }
    int player() const { return player_; }

    // A battle of the turn ended: the defender's country, and the battle's
    // summary as the message window gives it (who won, what it cost, the
    // land that moved).
    void battle(const std::string& defender, const std::string& summary);
    // A system message left for `player`, and a message sent to him: kept
    // when he is the person the computer plays against in its turn.
    void message(int player, const std::string& text);
    void letter(int player, const std::string& text);

    // The box of the hand-over: the account of the turn, then `handOver`.
    // The account is closed.
    std::string close(const std::string& handOver);

  private:
    int player_ = 0;
    std::string country_;
    std::vector<std::string> lines_;
};

}  // namespace game
