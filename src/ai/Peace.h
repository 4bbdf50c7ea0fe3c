// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's diplomacy: it reads its messages, answers an offer of
// peace by its price and by what it knows of both armies, and writes and
// sends its own offers.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "ai/Tuning.h"
#include "ai/Words.h"

namespace ai {

class Enemy;
class Purchases;
class Reading;
struct Country;
struct Windows;

class Diplomat {
  public:
    // `mostOffers`: the offers of peace it makes in a game, at most.
    Diplomat(const Windows& w, int mostOffers) : w_(w), mostOffers_(mostOffers) {}

    // A turn of its own begins.
    void newTurn();
    // "NOVÁ ZPRÁVA": the diplomacy window is opened and read, an offer of
    // peace in it answered by `accepts`, and the window closed; nothing
    // when there is nothing to read, or its own offer is being written.
    std::optional<Command> readMessages(const Reading& r, const std::function<bool()>& accepts);

    // A peace ends in this year, as its panel showed it last.
    void seePeace(const Country& c);
    double peaceUntil() const { return peaceUntil_; }
    // The enemy refused none of its offers yet.
    bool peaceWorks() const { return refused_ == 0; }

    // An offer can be written: none of its own waits, and not too many have
    // been made.
    bool canOffer(const Reading& r) const;
    // The turn offers peace for `turns` at `money` (negative: the enemy
    // pays, a tribute): it is written and sent before the turn ends.
    void decideToOffer(int turns = kPeaceTurns, int money = 0);
    bool offering() const { return offer_.has_value(); }
    // The next action of writing and sending the offer.
    Command offer(const Reading& r);

  private:
    const Windows& w_;
    int mostOffers_;
    int offers_ = 0;
    int refused_ = 0;                           // offers the enemy refused
    double peaceUntil_ = -1;                    // the year the last peace seen ends in
    bool messagesRead_ = false;                 // in this turn
    bool noted_ = false;                        // the refusal in the window is counted
    std::optional<std::pair<int, int>> offer_;  // turns, money
};

// Whether an offer of peace, the system's message `text`, is taken: it reads
// as whole numbers, ends, costs little, and (when it `weighs` the armies)
// the computer is not the stronger. `buy`: what its money could buy now.
bool acceptsPeace(const std::string& text, const Country& c, const Purchases& buy,
                  const Enemy& enemy, bool weighs);

}  // namespace ai
