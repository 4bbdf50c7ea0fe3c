// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/History.h"

#include "app/Game.h"
#include "app/Names.h"
#include "forms/Control.h"
#include "forms/Form.h"
#include "model/Numbers.h"

namespace game {

History::History(game::Game& game) : game_(game) {
    game_.person().addObserver(this);
}

History::~History() {
    game_.person().removeObserver(this);
}

int History::panelPlayer(const std::string& form) {
    if (!game::Game::isPanel(form)) return 0;
    return game::Game::ownerOf(form);
}

std::string History::label(const std::string& form, const std::string& control) const {
    const forms::Form* window = game_.existing(form);
    if (!window) return "0";
    const forms::Control* c = window->find(control);
    return c ? c->text() : "0";
}

History::Point History::shown(const std::string& panel, int player) const {
    Point point;
    point.year = game::parseNumber(label(panel, names::panel::kYears)).value_or(0);
    point.money = label(panel, names::panel::kMoney);
    point.territory = label(panel, names::panel::kLand);
    point.strength =
        label(game::playerForm(player, names::window::kUnits), names::units::kStrength);
    return point;
}

// The end of a turn: "Nový tah" of a panel, clicked or pressed by Return.
void History::acting(const forms::Action& action) {
    if (action.kind != forms::Action::Kind::Click) return;
    const std::string& form = action.control->form().name();
    const int player = panelPlayer(form);
    if (player == 0 || action.control->name() != names::panel::kNewTurn) return;
    ending_.push_back({action.control, shown(form, player)});
}

// The turn is over when the year has moved on; a turn that could not end
// (the money would overflow) leaves no point.
void History::acted(const forms::Action& action) {
    if (ending_.empty() || ending_.back().button != action.control) return;
    const Ending ending = ending_.back();
    ending_.pop_back();
    const std::string& form = action.control->form().name();
    const int player = panelPlayer(form);
    if (game::parseNumber(label(form, names::panel::kYears)).value_or(0) == ending.point.year)
        return;
    points_[static_cast<std::size_t>(player - 1)].push_back(ending.point);
}

std::array<History::Player, 2> History::players() const {
    std::array<Player, 2> players;
    const forms::Form* winner = game_.existing(names::window::kWinner);
    const bool won = winner && winner->visible();
    for (int p = 1; p <= 2; ++p) {
        Player& player = players[static_cast<std::size_t>(p - 1)];
        // His panel: the tutorial's for player 1 where only it is there.
        std::string panel = game::playerKey(p);
        if (!game_.existing(panel) && p == 1 && game_.existing(names::window::kTutorial))
            panel = names::window::kTutorial;
        if (!game_.existing(panel)) continue;
        player.points = points_[static_cast<std::size_t>(p - 1)];
        Point now = shown(panel, p);
        if (won) {
            const std::string n = std::to_string(p);
            now.money = label(names::window::kWinner, "lblPenez" + n);
            now.territory = label(names::window::kWinner, "lblUzemi" + n);
            now.strength = label(names::window::kWinner, "lblVS" + n);
            player.country = label(names::window::kWinner, "lblP" + n);
        } else {
            player.country = label(panel, names::panel::kCountry);
        }
        // The year still running ends with what the game shows now.
        if (!player.points.empty() && player.points.back().year == now.year)
            player.points.back() = now;
        else
            player.points.push_back(now);
    }
    return players;
}

}  // namespace game
