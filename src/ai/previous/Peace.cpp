// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/previous/Peace.h"

#include <limits>

#include "ai/previous/Economy.h"
#include "ai/previous/Enemy.h"
#include "ai/previous/Reading.h"
#include "ai/previous/Tuning.h"
#include "app/Names.h"
#include "i18n/Language.h"
#include "model/Numbers.h"

namespace ai::previous {

namespace names = game::names;
namespace d = game::names::diplomacy;

// Clears the flags that hold for one turn and drops an offer not yet sent; the counts of refusals
// and of offers made carry over from turn to turn.
void Diplomat::newTurn() {
    messagesRead_ = false;
    noted_ = false;
    offer_.reset();
}

// Returns at most one command per call. While the diplomacy window is closed, it clicks the news
// button once a turn if it is shown. Once the window is open, a peace refusal is counted at most
// once a turn.
std::optional<Command> Diplomat::readMessages(const Reading& r,
                                              const std::function<bool()>& accepts) {
    if (!r.shown(w_.diplomacy)) {
        if (r.shown(w_.panel, names::panel::kNews) && !messagesRead_) {
            messagesRead_ = true;
            return click(w_.panel, names::panel::kNews);
        }
        return std::nullopt;
    }
    if (r.text(w_.diplomacy, d::kSystem) ==
            i18n::translate("Diplomacy", names::messages::kPeaceRefused) &&
        !noted_) {
        noted_ = true;
        ++refused_;
    }
    // `accepts` is only asked when an offer waits for an answer.
    if (r.shown(w_.diplomacy, d::kAccept))
        return click(w_.diplomacy, accepts() ? d::kAccept : d::kRefuse);
    if (offer_) return std::nullopt;  // the offer is written in it
    return click(w_.diplomacy, d::kOk);
}

void Diplomat::seePeace(const Country& c) {
    if (c.peace) peaceUntil_ = c.peaceUntil;
}

// Only the offers left under the game's limit count, and an open window must still take a number
// of turns.
bool Diplomat::canOffer(const Reading& r) const {
    if (offers_ >= mostOffers_) return false;
    return !r.shown(w_.diplomacy) || r.usable(w_.diplomacy, d::kTurns);
}

void Diplomat::decideToOffer() {
    offer_ = std::pair{kPeaceTurns, 0};
    ++offers_;
}

// Writes and sends the offer, then the window is closed with its messages.
Command Diplomat::offer(const Reading& r) {
    if (!r.shown(w_.diplomacy)) return click(w_.panel, names::panel::kDiplomacy);
    // Needs `offer_` set, as decideToOffer leaves it. Each call returns one step (open, type the
    // turns, type the price, send), and the caller calls again once the screen shows it.
    const auto [turns, money] = *offer_;
    if (!r.usable(w_.diplomacy, d::kTurns)) {
        // An offer of ours waits still: it stands.
        offer_.reset();
        return click(w_.diplomacy, d::kOk);
    }
    const std::string t = std::to_string(turns), m = std::to_string(money);
    if (r.text(w_.diplomacy, d::kTurns) != t) return type(w_.diplomacy, d::kTurns, t);
    if (r.text(w_.diplomacy, d::kPrice) != m) return type(w_.diplomacy, d::kPrice, m);
    offer_.reset();
    return click(w_.diplomacy, d::kOffer);
}

bool acceptsPeace(const std::string& text, const Country& c, const Purchases& buy,
                  const Enemy& enemy, bool weighs) {
    const auto terms = names::messages::readPeaceOffer(text);
    if (!terms) return false;
    const auto turns = game::tryInteger(std::string_view(terms->turns));
    const auto money = game::tryInteger(std::string_view(terms->money));
    if (!turns || !money) return false;
    // A peace of no turns never ends; a long one ends the game in a draw.
    if (*turns < 1 || *turns > kPeaceTurns * 2) return false;
    // For example, with 100 in money an offer that takes 60 is refused, since -60 is below -50;
    // the money after must also fit an int16 and outlast one turn's income.
    const double after = c.money + *money;
    if (after > std::numeric_limits<game::int16>::max() || after + c.income() < 0 ||
        *money < -c.money / 2)
        return false;
    if (!weighs) return true;
    // Not when its army could beat the enemy's now.
    if (c.attack && c.strength() + buy.strengthFor(buy.spendable()) > enemy.now()) return false;
    // Otherwise it takes a peace when its army is no stronger than the enemy's next one, or when
    // it is paid for it.
    return c.strength() <= enemy.next() || *money > 0;
}

}  // namespace ai::previous
