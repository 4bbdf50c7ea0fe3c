// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/TurnAccount.h"

#include "i18n/Language.h"

namespace game {

// Builds the text of the box that ends a computer's turn against a person. `begin` opens the
// account for one player and empties it, `battle`, `message` and `letter` add lines only while it
// is open, and `close` turns the lines into one text, closes the account and appends the hand-over
// text. `message` and `letter` drop empty texts and texts for the computer's own seat.
void TurnAccount::begin(int player, const std::string& country) {
    player_ = player;
    country_ = country;
    lines_.clear();
}

void TurnAccount::battle(const std::string& defender, const std::string& summary) {
    if (!open()) return;
    lines_.push_back(
        i18n::fill(i18n::translate("TurnAccount", "– zaútočil na %1. %2"), {defender, summary}));
}

void TurnAccount::message(int player, const std::string& text) {
    // Kept only for the other seat, the person, since `player` is whom the message is for.
    if (!open() || player == player_ || text.empty()) return;
    lines_.push_back(i18n::fill(i18n::translate("TurnAccount", "– zpráva: %1"), {text}));
}

void TurnAccount::letter(int player, const std::string& text) {
    if (!open() || player == player_ || text.empty()) return;
    lines_.push_back(i18n::fill(i18n::translate("TurnAccount", "– poslal zprávu: %1"), {text}));
}

std::string TurnAccount::close(const std::string& handOver) {
    const std::string who = std::to_string(player_);
    std::string text;
    // With no lines the whole account is one sentence; with one battle it is a heading and one
    // line under it.
    if (lines_.empty()) {
        text = i18n::fill(
            i18n::translate("TurnAccount",
                            "Hráč %1 (%2) odehrál svůj tah: neútočil a neposlal žádnou zprávu."),
            {who, country_});
    } else {
        text = i18n::fill(i18n::translate("TurnAccount", "Hráč %1 (%2) odehrál svůj tah:"),
                          {who, country_});
        for (const std::string& line : lines_)
            text += "\n" + line;
    }
    // Zeroing `player_` closes the account: later records are dropped until the next `begin`.
    player_ = 0;
    lines_.clear();
    return text + "\n\n" + handOver;
}

}  // namespace game
