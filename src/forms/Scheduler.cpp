// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Scheduler.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <string>

#include "forms/Control.h"

namespace forms {

namespace {

constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

}  // namespace

Scheduler::~Scheduler() {
    for (Timer* timer : timers_)
        timer->scheduler_ = nullptr;
}

void Scheduler::attach(Timer& timer) {
    if (timer.scheduler_) return;
    timer.scheduler_ = this;
    timer.order_ = created_++;
    timer.slot_ = timers_.size();
    timers_.push_back(&timer);
    dues_.push_back(kNever);
    timer.restart();
}

void Scheduler::detach(Timer& timer) {
    const std::size_t slot = timer.slot_;
    timers_.erase(timers_.begin() + static_cast<std::ptrdiff_t>(slot));
    dues_.erase(dues_.begin() + static_cast<std::ptrdiff_t>(slot));
    for (std::size_t i = slot; i < timers_.size(); ++i)
        timers_[i]->slot_ = i;
    timer.scheduler_ = nullptr;
}

void Scheduler::update(const Timer& timer) {
    dues_[timer.slot_] = timer.due_ >= 0 && !timer.running_ ? timer.due_ : kNever;
}

void Scheduler::changed() {
    if (onChange_) onChange_();
}

// The earliest firing; among equals the first in the array, which is the
// first created.
Timer* Scheduler::nextReady(std::int64_t limit) const {
    std::size_t best = 0;
    std::int64_t earliest = kNever;
    for (std::size_t i = 0; i < dues_.size(); ++i)
        if (dues_[i] < earliest) {
            earliest = dues_[i];
            best = i;
        }
    return earliest <= limit && earliest != kNever ? timers_[best] : nullptr;
}

std::optional<std::int64_t> Scheduler::nextDue() const {
    if (halted_) return std::nullopt;
    const auto earliest = std::min_element(dues_.begin(), dues_.end());
    if (earliest == dues_.end() || *earliest == kNever) return std::nullopt;
    return *earliest;
}

// Timers due at the same instant are found by one walk and fired in the order
// they were created. While they fire, none can become due at that instant (a
// timer armed now is due an interval later), so only those still due then
// fire: one a handler disabled, restarted or fired meanwhile (from a modal
// box's wait) is passed over.
void Scheduler::advance(std::int64_t ms) {
    if (!canAdvance(ms))
        throw std::out_of_range("the clock cannot move " + std::to_string(ms) +
                                " ms on: it holds a hundred years of game time");
    advanceTo(now_ + ms);
}

void Scheduler::advanceTo(std::int64_t time) {
    if (time > kLatest)
        throw std::out_of_range("the clock cannot pass a hundred years of game time");
    while (!halted_) {
        const Timer* first = nextReady(time);
        if (!first) break;
        const std::int64_t instant = first->due_;
        for (std::size_t i = first->slot_; i < dues_.size() && !halted_; ++i)
            if (dues_[i] == instant) fire(*timers_[i]);
    }
    now_ = std::max(now_, time);
}

// The stretches compared are 1, 2, 6, 12, 60, 420, ... periods, each the
// least common multiple of the whole numbers up to a bound one higher than
// the last: a program that returns to where it was every N periods is caught
// once the bound reaches N's largest prime factor, after a stretch as long
// as it was passed by; one that never repeats is compared a few dozen times
// in a hundred years. Two stretches in a row must leave it as it was: what a
// handler keeps beside the windows (a move handed over at the next tick)
// has settled by the second.
void Scheduler::advanceRepeating(std::int64_t time, const StateOf& state) {
    if (time > kLatest)
        throw std::out_of_range("the clock cannot pass a hundred years of game time");
    std::int64_t periods = 1;
    std::int64_t bound = 1;
    int same = 0;  // stretches in a row that left the program as it was
    while (!halted_ && now_ < time) {
        const std::optional<std::int64_t> each = period();
        if (!each || *each > (time - now_) / periods) break;
        const std::int64_t stretch = *each * periods;
        const std::string before = timing() + state();
        advanceTo(now_ + stretch);
        if (halted_) break;
        if (timing() + state() != before) {
            same = 0;
            periods = std::lcm(periods, ++bound);
        } else if (++same == 2) {
            skip((time - now_) / stretch * stretch);
        }
    }
    advanceTo(time);
}

std::optional<std::int64_t> Scheduler::period() const {
    std::optional<std::int64_t> each;
    for (const Timer* timer : timers_) {
        if (timer->running_) return std::nullopt;
        if (timer->due_ < 0) continue;
        each = std::lcm(each.value_or(1), std::int64_t{timer->interval_});
        if (*each > kLatest) return std::nullopt;
    }
    return each;
}

std::string Scheduler::timing() const {
    std::string text;
    for (const Timer* timer : timers_) {
        if (timer->due_ < 0)
            text += '-';
        else
            text += std::to_string(timer->due_ - now_);
        text += '/' + std::to_string(timer->interval_) + ' ';
    }
    return text;
}

void Scheduler::skip(std::int64_t ms) {
    now_ += ms;
    for (Timer* timer : timers_)
        if (timer->due_ >= 0) {
            timer->due_ += ms;
            update(*timer);
        }
    changed();
}

void Scheduler::fire(Timer& timer) {
    now_ = std::max(now_, timer.due_);
    const std::uint64_t phase = timer.phase_;
    const std::int64_t firedAt = timer.due_;
    timer.running_ = true;
    update(timer);
    timer.fire();
    timer.running_ = false;
    if (timer.phase_ == phase && timer.due_ >= 0) {
        // Same phase: the next tick, skipping those missed while the
        // handler was running.
        std::int64_t next = firedAt + timer.interval_;
        if (next <= now_) next += ((now_ - next) / timer.interval_ + 1) * timer.interval_;
        timer.due_ = next;
    }
    update(timer);
    changed();
}

}  // namespace forms
