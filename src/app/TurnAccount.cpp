// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/TurnAccount.h"

namespace game {

void TurnAccount::begin(int player, const std::string& country) {
    player_ = player;
    country_ = country;
    lines_.clear();
}

void TurnAccount::battle(const std::string& defender, const std::string& summary) {
    if (!open()) return;
    lines_.push_back("– zaútočil na " + defender + ". " + summary);
}

void TurnAccount::message(int player, const std::string& text) {
    if (!open() || player == player_ || text.empty()) return;
    lines_.push_back("– zpráva: " + text);
}

void TurnAccount::letter(int player, const std::string& text) {
    if (!open() || player == player_ || text.empty()) return;
    lines_.push_back("– poslal zprávu: " + text);
}

std::string TurnAccount::close(const std::string& handOver) {
    std::string text = "Hráč " + std::to_string(player_) + " (" + country_ + ") odehrál svůj tah";
    if (lines_.empty()) {
        text += ": neútočil a neposlal žádnou zprávu.";
    } else {
        text += ":";
        for (const std::string& line : lines_)
            text += "\n" + line;
    }
    player_ = 0;
    lines_.clear();
    return text + "\n\n" + handOver;
}

}  // namespace game
