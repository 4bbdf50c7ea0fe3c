// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The history of a game as its players saw it: each player's money,
// territory and military strength, year by year. A point is taken whenever
// a player ends his turn (his panel's "Nový tah"), of what his panel and his
// unit window show at that moment, for the year his panel shows; the last
// point of each player is what the game shows now: the winner window's
// table once there is a winner, else his panel. Every game keeps one from
// its start (Game::history); it only watches the person at the screen and
// reads the windows, so a game played and its journal replayed have the
// same history. The window "Průběh hry" (Winner.h) shows it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "forms/Person.h"

namespace game {
class Game;
}

namespace game {

class History : public forms::PersonObserver {
  public:
    struct Point {
        double year = 0;
        // As the windows show them.
        std::string money;
        std::string territory;
        std::string strength;
        bool operator==(const Point&) const = default;
    };
    struct Player {
        std::string country;  // as his panel's title shows it
        std::vector<Point> points;
        bool operator==(const Player&) const = default;
    };

    // Watches `game`'s person from now on: from the game's making, before
    // its start or the replay of its journal.
    explicit History(game::Game& game);
    ~History() override;
    History(const History&) = delete;
    History& operator=(const History&) = delete;

    // Both players' histories as they stand now; empty before a game began.
    std::array<Player, 2> players() const;

    void acting(const forms::Action& action) override;
    void acted(const forms::Action& action) override;

  private:
    // The player whose panel `form` is, 0 for any other window.
    static int panelPlayer(const std::string& form);
    // What a panel and its player's unit window show.
    Point shown(const std::string& panel, int player) const;
    std::string label(const std::string& form, const std::string& control) const;

    game::Game& game_;
    std::array<std::vector<Point>, 2> points_;
    // A turn being ended: what was shown as it began.
    struct Ending {
        const forms::Control* button;
        Point point;
    };
    std::vector<Ending> ending_;
};

// Both players' histories, player 1's first.
using HistoryLines = std::array<History::Player, 2>;

}  // namespace game
