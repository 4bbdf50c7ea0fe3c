// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the game's clock on wall time: one single-shot Qt timer is kept armed
// for the next instant a game timer is due, and moves the clock to the time
// elapsed since the start when it fires. The Qt timer is started anew only
// when that instant changes, not on every firing of a game timer, and wakes
// the program once per instant. It keeps going in the event loop of a modal
// box a handler waits in.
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
#include <optional>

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
    // Moves the game's clock `ms` beyond the wall time at once, firing what
    // falls due, and runs on from there: what the computer waits for while
    // it plays its turn out of the person's sight takes no wall time.
    void skip(std::int64_t ms);

    // How often the clock woke for a due instant, and how often it started
    // its Qt timer (the bench and the tests count them).
    long wakeUps() const { return wakeUps_; }
    long rearms() const { return rearms_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void tick();
    void arm();
    void advanceTo(std::int64_t time);
    // The wall time, with what was skipped.
    std::int64_t wallTime() const { return elapsed_() + skipped_; }
    bool inTick() const;

    forms::Scheduler& scheduler_;
    QElapsedTimer started_;
    Elapsed elapsed_;
    QTimer wakeUp_;
    std::int64_t skipped_ = 0;  // game clock run ahead of the wall time
    // The instant the Qt timer is armed for, while it is.
    std::optional<std::int64_t> armedFor_;
    // While the timer's firing moves the game's clock: the level of the event
    // loop it fired in, else -1. Arming waits for the end of the firing,
    // unless a handler waits in an event loop of its own meanwhile.
    int tickLevel_ = -1;
    long wakeUps_ = 0;
    long rearms_ = 0;
};

}  // namespace front
