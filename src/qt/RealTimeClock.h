// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the game's clock on wall time: one single-shot Qt timer is kept armed
// for the next instant a game timer is due, and moves the clock to the time
// elapsed since the start when it fires. It keeps going in the event loop of
// a modal box a handler waits in.
//
// Before any input of a person reaches the game, the clock is brought to the
// wall time too: a timer a click starts is then due its interval after the
// click, not after the last tick.
#pragma once

#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

#include "forms/Scheduler.h"

namespace front {

// The events by which a person acts on the game: the mouse, the keys, touch,
// a tablet.
bool isPersonsInput(QEvent::Type type);

class RealTimeClock : public QObject {
  public:
    // Milliseconds of wall time since a fixed start; the default counts from
    // the clock's construction, at the game's time then (a game continued
    // from its journal goes on from where its replay ended).
    using Elapsed = std::function<std::int64_t()>;

    explicit RealTimeClock(forms::Scheduler& scheduler, Elapsed elapsed = {});
    ~RealTimeClock() override;
    RealTimeClock(const RealTimeClock&) = delete;
    RealTimeClock& operator=(const RealTimeClock&) = delete;

    // Moves the game's clock to the wall time, firing what falls due.
    void catchUp();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void tick();
    void arm();

    forms::Scheduler& scheduler_;
    QElapsedTimer started_;
    Elapsed elapsed_;
    QTimer wakeUp_;
};

}  // namespace front
