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
#include "i18n/Language.h"
#include "qt/Binder.h"
#include "qt/RealTimeClock.h"
#include "qt/TurnCover.h"

namespace front {

namespace {

// The actions of a private turn played in one pass of the event loop, which
// then paints and takes the person's input before the next pass.
constexpr int kActionsAtOnce = 8;

}  // namespace

ComputerTurn::ComputerTurn(game::Game& game, Binder& binder, RealTimeClock& clock, int pace,
                           bool watch, int glance)
    : game_(game),
      binder_(binder),
      clock_(clock),
      opponent_(game),
      pace_(std::max(0, pace)),
      watch_(watch),
      glance_(std::max(0, glance)),
      cover_(std::make_unique<TurnCover>()) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { step(); });
    game_.setOnComputerSeat([this] { wake(); });
    binder_.setOnVisibility([this](const forms::Form&) { updateCover(); });
    binder_.setVeil([this](const forms::Form& form) { return veiled(form); });
    game_.platform().addBoxWatcher(this);
    wake();
    qApp->installEventFilter(this);
}

ComputerTurn::~ComputerTurn() {
    qApp->removeEventFilter(this);
    game_.platform().removeBoxWatcher(this);
    binder_.setOnVisibility(nullptr);
    binder_.setVeil(nullptr);
    game_.setOnComputerSeat(nullptr);
}

int ComputerTurn::privateSeat() const {
    return watch_ ? 0 : game_.state().computerAgainstPerson();
}

bool ComputerTurn::covered() const {
    return cover_->shown();
}

bool ComputerTurn::veiled(const forms::Form& form) const {
    const int seat = privateSeat();
    return seat != 0 && game::Game::ownerOf(form.name()) == seat;
}

// A game with the computer begins, or goes on: the veil over its seat's
// windows, and the driver awake.
void ComputerTurn::wake() {
    binder_.veilChanged();
    updateCover();
    if (opponent_.playing() && !timer_.isActive()) timer_.start(pace_);
}

// In view, the next action is due `pace` after the last on the game's
// clock, or later when the computer waits for the game's timers. Once the
// computer plays no more, it sleeps.
void ComputerTurn::step() {
    updateCover();
    if (!opponent_.playing()) return;
    clock_.catchUp();
    const int hidden = privateSeat();
    if (hidden != 0 && opponent_.seat() == hidden && !game::battleOn(game_))
        return playOutOfSight();
    const std::int64_t now = game_.scheduler().now();
    if (now >= due_ && opponent_.onMove())
        due_ = now + std::max<std::int64_t>(pace_, opponent_.step().value_or(0));
    timer_.start(pace_);
}

// After a glance at the cover, the turn goes as fast as the computer
// thinks: what it waits for passes on the game's clock at once. A battle
// it starts, and a box, stop the run: they are the person's to see.
void ComputerTurn::playOutOfSight() {
    const int wait = glance_ - cover_->shownFor();
    if (wait > 0) {
        timer_.start(wait);
        return;
    }
    for (int i = 0; i < kActionsAtOnce && opponent_.onMove() && !game::battleOn(game_); ++i) {
        const std::optional<std::int64_t> pause = opponent_.step();
        if (pause && *pause > 0) clock_.skip(*pause);
    }
    due_ = game_.scheduler().now() + pace_;
    timer_.start(0);
}

// The cover stands from the moment the computer's panel shows, through its
// battles and the box of its hand-over, until the person's panel shows.
void ComputerTurn::updateCover() {
    const int panel = game::panelShown(game_);
    if (panel != 0) lastPanel_ = panel;
    const int seat = privateSeat();
    if (seat != 0 && lastPanel_ == seat && opponent_.playing() && boxes_ == 0) {
        const QWidget* near = nullptr;
        if (forms::Form* other = game_.existing(game::playerKey(3 - seat)))
            near = binder_.window(*other);
        cover_->show(i18n::fill(i18n::translate("ComputerTurn", "Hraje %1"),
                                {game_.player(seat).CountryName}),
                     near);
    } else {
        cover_->hide();
    }
}

void ComputerTurn::boxOpened(bool, const std::string&, const std::string&) {
    ++boxes_;
    cover_->hide();
}

void ComputerTurn::boxClosed(bool, const std::optional<std::string>&) {
    boxes_ = std::max(0, boxes_ - 1);
    updateCover();
}

bool ComputerTurn::computersWindow(const QWidget& widget) const {
    const int seat = opponent_.seat();
    if (seat == 0) return false;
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
