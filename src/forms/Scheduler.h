// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The clock every timer of the game runs on. Time is virtual, in milliseconds:
// tests and the scenario runner advance it explicitly, the Qt front end
// advances it to the elapsed wall time. The same code decides, in both, which
// timer fires when.
//
// Rules:
// - a timer of interval I enabled at time t fires at t+I, t+2I, ... while it
//   stays enabled; disabling stops it, enabling it again restarts the phase;
// - timers due at the same instant fire in the order they were created;
// - a timer never fires while its own handler is still running (a handler
//   waiting in a modal message box lets the other timers go on); ticks it
//   misses meanwhile are dropped, its phase is kept.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace forms {

class Timer;

class Scheduler {
  public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // The latest time the clock shows: a hundred years of game time (of
    // 365.25 days). No game comes near it; a clock that could go on for ever
    // would overflow, and timers could no longer be told apart in time.
    static constexpr std::int64_t kLatest = std::int64_t{36525} * 24 * 3600 * 1000;

    std::int64_t now() const { return now_; }

    // Whether the clock can move `ms` forward without passing kLatest.
    bool canAdvance(std::int64_t ms) const { return ms >= 0 && ms <= kLatest - now_; }

    // Moves the clock forward to `time`, firing every timer that falls due on
    // the way, in time order. May be called from inside a timer handler (a
    // modal box waiting); the clock never goes back. A time past kLatest is
    // refused with std::out_of_range, before any timer fires.
    void advanceTo(std::int64_t time);
    void advance(std::int64_t ms);

    // What the whole program is at an instant, as a text: equal texts mean
    // that whatever comes next comes the same (the timers aside, which the
    // clock adds itself).
    using StateOf = std::function<std::string()>;
    // Moves the clock to `time` with the same outcome as advanceTo, but
    // quickly where the program repeats itself: after two stretches in a
    // row of whole periods of the armed timers that leave `state` and every
    // timer's next firing (as seen from the clock) as they were, each
    // further such stretch would change nothing again, so the clock passes
    // over them at once. A wait of years at a menu or a blinking screen
    // takes an instant; one that never repeats takes as long as advanceTo,
    // and so does one while a timer's handler runs (a box it opened waits).
    void advanceRepeating(std::int64_t time, const StateOf& state);

    // The next instant a timer is due, if any timer is armed and not running.
    std::optional<std::int64_t> nextDue() const;

    // Called whenever a timer is armed or disarmed, so a real-time driver can
    // re-arm its own wake-up.
    void setOnChange(std::function<void()> hook) { onChange_ = std::move(hook); }

    // Stops all firing for good (the program has ended).
    void halt() { halted_ = true; }
    bool halted() const { return halted_; }

  private:
    friend class Timer;
    friend class Form;
    void attach(Timer& timer);
    void detach(Timer& timer);
    void changed();
    // Enters the timer's next firing in dues_.
    void update(const Timer& timer);
    // The timer to fire next, due at `limit` at the latest, if any.
    Timer* nextReady(std::int64_t limit) const;
    void fire(Timer& timer);
    // The least common multiple of the armed timers' intervals; nothing
    // when no timer is armed, it passes the clock's range or a timer's
    // handler runs.
    std::optional<std::int64_t> period() const;
    // Every timer as the clock would go on with it, from now.
    std::string timing() const;
    // Moves the clock `ms` on, a whole number of periods, without firing.
    void skip(std::int64_t ms);

    std::int64_t now_ = 0;
    std::uint64_t created_ = 0;
    bool halted_ = false;
    std::vector<Timer*> timers_;  // in the order they were created
    // Beside each timer, its next firing, kept in one small array so that
    // finding the next timer to fire is a quick walk: kNever while the
    // timer is disarmed or its handler runs.
    std::vector<std::int64_t> dues_;
    std::function<void()> onChange_;
};

}  // namespace forms
