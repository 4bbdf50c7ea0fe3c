// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/RealTimeClock.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QScopedValueRollback>
#include <QThread>
#include <algorithm>

namespace front {

bool isPersonsInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
            return true;
        default:
            return false;
    }
}

RealTimeClock::RealTimeClock(forms::Scheduler& scheduler, Elapsed elapsed)
    : scheduler_(scheduler), elapsed_(std::move(elapsed)) {
    started_.start();
    // A game continued from its journal goes on from the time its replay
    // reached.
    if (!elapsed_)
        elapsed_ = [this, from = scheduler_.now()] {
            return from + static_cast<std::int64_t>(started_.elapsed());
        };
    wakeUp_.setSingleShot(true);
    wakeUp_.setTimerType(Qt::PreciseTimer);
    connect(&wakeUp_, &QTimer::timeout, this, [this] { tick(); });
    scheduler_.setOnChange([this] { arm(); });
    // Every event of the application passes here before it is delivered.
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
    // A handler of a firing that waits in an event loop of its own (a modal
    // box) leaves the game's clock to it: before that loop first waits, the
    // clock's timer is armed again.
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (tickLevel_ >= 0 && !armedFor_ && !inTick()) arm();
        });
    arm();
}

RealTimeClock::~RealTimeClock() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
    scheduler_.setOnChange(nullptr);
}

void RealTimeClock::catchUp() {
    advanceTo(wallTime());
}

void RealTimeClock::skip(std::int64_t ms) {
    catchUp();
    const std::int64_t target = scheduler_.now() + std::max<std::int64_t>(0, ms);
    advanceTo(target);
    // The wall time runs on from there.
    skipped_ += std::max<std::int64_t>(0, target - wallTime());
    arm();
}

// A hundred years on, the game's clock stops where it can go no further.
void RealTimeClock::advanceTo(std::int64_t time) {
    time = std::min(time, forms::Scheduler::kLatest);
    scheduler_.advanceTo(std::max(scheduler_.now(), time));
}

bool RealTimeClock::eventFilter(QObject*, QEvent* event) {
    if (isPersonsInput(event->type())) catchUp();
    return false;
}

bool RealTimeClock::inTick() const {
    return tickLevel_ >= 0 && QThread::currentThread()->loopLevel() == tickLevel_;
}

// The timer woke for an instant: the game's clock reaches it (should the
// wall clock read a little short of it) or the wall time beyond. The timers
// that fire re-arm nothing meanwhile; the next instant is armed once, after.
void RealTimeClock::tick() {
    ++wakeUps_;
    const std::int64_t instant = armedFor_.value_or(0);
    armedFor_.reset();
    {
        const QScopedValueRollback<int> firing(tickLevel_, QThread::currentThread()->loopLevel());
        advanceTo(std::max(instant, wallTime()));
    }
    arm();
}

// Arms the timer for the next instant a game timer is due, unless it is
// armed for that instant already.
void RealTimeClock::arm() {
    if (inTick()) return;
    const auto due = scheduler_.nextDue();
    if (!due) {
        if (armedFor_) wakeUp_.stop();
        armedFor_.reset();
        return;
    }
    if (armedFor_ == due) return;
    // A Qt timer waits a day at most; the clock wakes then and arms anew.
    constexpr std::int64_t kLongestWait = std::int64_t{24} * 3600 * 1000;
    const std::int64_t now = wallTime();
    armedFor_ = std::min(*due, now + kLongestWait);
    ++rearms_;
    wakeUp_.start(static_cast<int>(std::max<std::int64_t>(0, *armedFor_ - now)));
}

}  // namespace front
