// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/ComputerTurn.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>

#include "app/Game.h"
#include "app/Names.h"
#include "app/PlayerView.h"
#include "app/Referee.h"
#include "qt/Binder.h"
#include "qt/RealTimeClock.h"

namespace front {

ComputerTurn::ComputerTurn(game::Game& game, Binder& binder, RealTimeClock& clock, int pace)
    : game_(game), binder_(binder), clock_(clock), opponent_(game), pace_(std::max(0, pace)) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { step(); });
    game_.setOnComputerSeat([this] { wake(); });
    wake();
    qApp->installEventFilter(this);
}

ComputerTurn::~ComputerTurn() {
    qApp->removeEventFilter(this);
    game_.setOnComputerSeat(nullptr);
}

void ComputerTurn::wake() {
    if (opponent_.playing() && !timer_.isActive()) timer_.start(pace_);
}

// The next action is due `pace` after the last on the game's clock, or
// later when the computer waits for the game's timers. Once the computer
// plays no more, it sleeps.
void ComputerTurn::step() {
    if (!opponent_.playing()) return;
    clock_.catchUp();
    const std::int64_t now = game_.scheduler().now();
    if (now >= due_ && opponent_.onMove())
        due_ = now + std::max<std::int64_t>(pace_, opponent_.step().value_or(0));
    timer_.start(pace_);
}

bool ComputerTurn::computersWindow(const QWidget& widget) const {
    const int seat = opponent_.seat();
    if (seat == 0 || game::whoActs(game_).seat != seat) return false;
    const QWidget* window = widget.window();
    for (const std::string& name : game::Game::formNames()) {
        // The person may always answer whether to end the game.
        if (!game::seesWindow(seat, name) || name == game::names::window::kExit) continue;
        const forms::Form* form = game_.existing(name);
        if (form && binder_.window(*form) == window) return true;
    }
    return false;
}

bool ComputerTurn::eventFilter(QObject* watched, QEvent* event) {
    if (!isPersonsInput(event->type()) || !watched->isWidgetType()) return false;
    return computersWindow(*static_cast<QWidget*>(watched));
}

}  // namespace front
