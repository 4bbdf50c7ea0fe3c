// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/RealTimeClock.h"

#include <QCoreApplication>
#include <QEvent>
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
    arm();
}

RealTimeClock::~RealTimeClock() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
    scheduler_.setOnChange(nullptr);
}

void RealTimeClock::catchUp() {
    // A hundred years on, the game's clock stops where it can go no further.
    const std::int64_t time = std::min(elapsed_(), forms::Scheduler::kLatest);
    scheduler_.advanceTo(std::max<std::int64_t>(scheduler_.now(), time));
}

bool RealTimeClock::eventFilter(QObject*, QEvent* event) {
    if (isPersonsInput(event->type())) catchUp();
    return false;
}

void RealTimeClock::tick() {
    // Should a handler wait in a modal box, the box's event loop comes back
    // here at once and the other timers go on from there.
    wakeUp_.start(0);
    catchUp();
    arm();
}

void RealTimeClock::arm() {
    const auto due = scheduler_.nextDue();
    if (!due) {
        wakeUp_.stop();
        return;
    }
    const auto wait = std::max<std::int64_t>(0, *due - elapsed_());
    wakeUp_.start(static_cast<int>(std::min<std::int64_t>(wait, std::int64_t{24} * 3600 * 1000)));
}

}  // namespace front
