// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The virtual clock and the timers of the forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/Form.h"
#include "forms/Scheduler.h"

namespace {

using forms::Scheduler;
using forms::Timer;

// A form with the timers a test asks for, each logging "name@time".
class TimerForm : public forms::Form {
  public:
    TimerForm(Scheduler& clock, std::vector<std::string>& log)
        : Form("test"), clock_(clock), log_(log) {}

    Timer& timer(const std::string& name, int interval, bool enabled) {
        Timer& t = addTimer(name, interval, enabled);
        t.onTimer = [this, &t] { log_.push_back(t.name() + "@" + std::to_string(clock_.now())); };
        return t;
    }

  private:
    Scheduler& clock_;
    std::vector<std::string>& log_;
};

struct SchedulerTest : ::testing::Test {
    Scheduler clock;
    std::vector<std::string> log;
    TimerForm form{clock, log};
    using Log = std::vector<std::string>;
};

TEST_F(SchedulerTest, TimersStartWhenTheFormExists) {
    form.timer("A", 500, true);
    clock.advance(700);  // the form does not exist yet: nothing runs
    form.load(clock);
    clock.advance(1000);
    EXPECT_EQ(log, (Log{"A@1200", "A@1700"}));
}

TEST_F(SchedulerTest, PhaseCountsFromEnablingAndRestartsOnReenabling) {
    Timer& a = form.timer("A", 1000, false);
    form.load(clock);
    clock.advance(300);
    a.enable();
    clock.advance(1500);  // 1300, then the next at 2300
    EXPECT_EQ(log, (Log{"A@1300"}));
    a.disable();
    clock.advance(100);
    a.enable();  // at 1900: a fresh phase
    a.enable();  // enabling an enabled timer changes nothing
    clock.advance(2000);
    EXPECT_EQ(log, (Log{"A@1300", "A@2900", "A@3900"}));
    a.setEnabled(false);
    clock.advance(5000);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(SchedulerTest, TimersDueTogetherFireInCreationOrder) {
    form.timer("B", 500, true);
    form.timer("A", 1000, true);
    form.timer("C", 250, true);
    form.load(clock);
    clock.advance(1000);
    EXPECT_EQ(log, (Log{"C@250", "B@500", "C@500", "C@750", "B@1000", "A@1000", "C@1000"}));
}

TEST_F(SchedulerTest, AHandlerWaitingInABoxLetsOtherTimersRunButNotItself) {
    Timer& waiting = form.timer("W", 1000, true);
    form.timer("T", 300, true);
    waiting.onTimer = [&] {
        log.push_back("W@" + std::to_string(clock.now()));
        // A modal box held open for 2.5 seconds of clock time.
        if (clock.now() == 1000) clock.advance(2500);
        log.push_back("W done@" + std::to_string(clock.now()));
    };
    form.load(clock);
    clock.advance(4100);
    EXPECT_EQ(log, (Log{"T@300", "T@600", "T@900", "W@1000", "T@1200", "T@1500", "T@1800", "T@2100",
                        "T@2400", "T@2700", "T@3000", "T@3300", "W done@3500", "T@3600", "T@3900",
                        "W@4000", "W done@4000"}));
}

// Restarted by its own handler while that waits in a box: the timer is due
// from the restart, and fires as soon as its handler has returned.
TEST_F(SchedulerTest, AHandlerRestartingItsOwnTimerWhileWaitingKeepsItGoing) {
    Timer& waiting = form.timer("W", 1000, true);
    form.timer("T", 700, true);
    waiting.onTimer = [&] {
        log.push_back("W@" + std::to_string(clock.now()));
        if (clock.now() != 1000) return;
        waiting.disable();
        waiting.enable();  // due at 2000, while its handler still waits
        clock.advance(2500);
        log.push_back("W done@" + std::to_string(clock.now()));
    };
    form.load(clock);
    clock.advance(4100);
    EXPECT_EQ(log, (Log{"T@700", "W@1000", "T@1400", "T@2100", "T@2800", "T@3500", "W done@3500",
                        "W@3500", "W@4000"}));
}

// Many timers armed, disarmed and restarted over and over from their own
// handlers: every firing comes at its time, in creation order, and the
// clock keeps no leftovers of the firings that were called off.
TEST_F(SchedulerTest, ManyRestartsKeepEveryTimerOnTime) {
    std::vector<Timer*> timers;
    for (int i = 0; i < 6; ++i)
        timers.push_back(
            &form.timer(std::string(1, static_cast<char>('A' + i)), 100 * (i + 1), true));
    int firings = 0;
    for (Timer* t : timers)
        t->onTimer = [&, t] {
            ++firings;
            // Every firing restarts the next timer, and disables and
            // re-enables itself: its phase starts again from now.
            Timer& next = *timers[(static_cast<std::size_t>(t->name()[0] - 'A') + 1) % 6];
            next.setInterval(next.interval() == 100 ? 150 : next.interval());
            t->disable();
            t->enable();
            log.push_back(t->name() + "@" + std::to_string(clock.now()));
        };
    form.load(clock);
    clock.advance(1000);
    EXPECT_EQ(log, (Log{"A@100", "A@200", "B@200", "A@300", "C@300", "A@400",  "B@400",
                        "D@400", "A@500", "E@500", "A@600", "B@600", "C@600",  "F@600",
                        "A@750", "B@800", "D@800", "A@900", "C@900", "B@1000", "E@1000"}));
    EXPECT_EQ(firings, static_cast<int>(log.size()));
    EXPECT_EQ(clock.nextDue(), 1050);
}

// Timers due at the same instant: what an earlier one's handler does to the
// later ones holds at once. A timer it disables does not fire, one it
// restarts fires an interval later, and one that fires while its handler
// waits in a box does not fire again after it.
TEST_F(SchedulerTest, AHandlerChangesTheTimersDueWithItAtOnce) {
    Timer& a = form.timer("A", 1000, true);
    Timer& b = form.timer("B", 1000, true);
    Timer& c = form.timer("C", 1000, true);
    form.timer("D", 1000, true);
    a.onTimer = [&] {
        log.push_back("A@" + std::to_string(clock.now()));
        if (clock.now() != 1000) return;
        b.disable();
        c.disable();
        c.enable();
        clock.advance(0);  // a box answered at once: D, due now, fires in it
        log.push_back("A done@" + std::to_string(clock.now()));
    };
    form.load(clock);
    clock.advance(2000);
    EXPECT_EQ(log, (Log{"A@1000", "D@1000", "A done@1000", "A@2000", "C@2000", "D@2000"}));
}

TEST_F(SchedulerTest, AHandlerMayDisableOrRestartTimers) {
    Timer& once = form.timer("once", 3000, true);
    Timer& other = form.timer("other", 1000, false);
    once.onTimer = [&] {
        log.push_back("once@" + std::to_string(clock.now()));
        once.disable();
        other.enable();
    };
    form.load(clock);
    EXPECT_EQ(clock.nextDue(), 3000);
    clock.advance(5000);
    EXPECT_EQ(log, (Log{"once@3000", "other@4000", "other@5000"}));
    EXPECT_EQ(clock.nextDue(), 6000);
    EXPECT_EQ(clock.now(), 5000);
}

TEST_F(SchedulerTest, ZeroIntervalNeverFiresAndAHaltedClockFiresNothing) {
    form.timer("zero", 0, true);
    form.timer("A", 100, true);
    form.load(clock);
    clock.advance(250);
    clock.halt();
    clock.advance(1000);
    EXPECT_EQ(log, (Log{"A@100", "A@200"}));
    EXPECT_FALSE(clock.nextDue().has_value());
}

// The clock holds a hundred years and no more: a move past its end, or
// backwards, is refused before any timer fires, however large, and never
// wraps around.
TEST_F(SchedulerTest, TheClockHoldsAHundredYears) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(Scheduler::kLatest, 3155760000000);
    EXPECT_THROW(clock.advance(-1), std::out_of_range);
    EXPECT_THROW(clock.advance(kMax), std::out_of_range);
    EXPECT_THROW(clock.advanceTo(Scheduler::kLatest + 1), std::out_of_range);
    EXPECT_EQ(clock.now(), 0);
    form.timer("A", 1000, true);
    form.load(clock);
    clock.advance(1500);
    EXPECT_EQ(log, Log{"A@1000"});
    EXPECT_TRUE(clock.canAdvance(Scheduler::kLatest - 1500));
    EXPECT_FALSE(clock.canAdvance(Scheduler::kLatest - 1499));
    EXPECT_FALSE(clock.canAdvance(kMax));
    EXPECT_THROW(clock.advance(kMax - 1000), std::out_of_range);
    EXPECT_EQ(clock.now(), 1500);
    EXPECT_EQ(log, Log{"A@1000"});
}

}  // namespace

// ------------------------------------------------- waits that skip repeats --

// A little program of timers over two numbers, played twice: once tick by
// tick (advanceTo), once skipping what repeats (advanceRepeating).
struct MachineForm : forms::Form {
    MachineForm() : Form("machine") {}
    using Form::addTimer;
};

struct Machine {
    Scheduler clock;
    std::vector<std::string> log;
    MachineForm form;
    long long a = 0;
    long long b = 0;
    long long firings = 0;
    std::string state() const { return std::to_string(a) + "," + std::to_string(b); }
    // A timer of this machine running `step` at each firing.
    void add(const std::string& name, int interval, std::function<void(Machine&, Timer&)> step) {
        Timer& t = form.addTimer(name, interval, true);
        t.onTimer = [this, &t, step] {
            ++firings;
            log.push_back(t.name() + "@" + std::to_string(clock.now()));
            step(*this, t);
        };
    }
};

struct RepeatCase {
    const char* what;
    std::function<void(Machine&)> build;
    std::int64_t wait;
    // At most this many firings when repeats are skipped (0: no bound).
    long long fastFirings;
};

TEST(SchedulerRepeats, AWaitSkippingRepeatsEndsAsTheWholeWaitDoes) {
    const std::int64_t day = 24LL * 3600 * 1000;
    const RepeatCase cases[] = {
        {"a timer that changes nothing",
         [](Machine& m) { m.add("A", 1000, [](Machine&, Timer&) {}); }, 3 * day + 123, 10},
        {"a blink, one tick on, one off",
         [](Machine& m) { m.add("A", 1000, [](Machine& x, Timer&) { x.a = 1 - x.a; }); },
         3 * day + 1500, 10},
        {"a blink of three ticks beside a still timer",
         [](Machine& m) {
             m.add("A", 700, [](Machine& x, Timer&) { x.a = (x.a + 1) % 3; });
             m.add("B", 300, [](Machine& x, Timer&) { x.b = x.a; });
         },
         3 * day + 1999, 400},
        {"a count that settles after a while",
         [](Machine& m) {
             m.add("A", 300, [](Machine& x, Timer&) { x.a = std::min<long long>(x.a + 1, 5000); });
             m.add("B", 700, [](Machine& x, Timer&) { x.b = x.a % 7; });
         },
         3 * day + 7, 100000},
        {"a timer that stops itself, another that goes on",
         [](Machine& m) {
             m.add("A", 250, [](Machine& x, Timer& t) {
                 if (++x.a == 7) t.disable();
             });
             m.add("B", 400, [](Machine& x, Timer&) { x.b = (x.b + x.a) % 5; });
         },
         3 * day + 77, 200},
        {"a timer changing another's interval",
         [](Machine& m) {
             m.add("A", 1000, [](Machine& x, Timer&) {
                 Timer& other = x.form.timer("B");
                 other.setInterval(other.interval() == 300 ? 500 : 300);
             });
             m.add("B", 300, [](Machine& x, Timer&) { x.b = (x.b + 1) % 4; });
         },
         3 * day + 999, 1000},
        {"a count that never repeats",
         [](Machine& m) { m.add("A", 1000, [](Machine& x, Timer&) { ++x.a; }); }, 3 * day + 5, 0},
    };
    for (const RepeatCase& c : cases) {
        SCOPED_TRACE(c.what);
        Machine slow;
        Machine fast;
        for (Machine* m : {&slow, &fast}) {
            c.build(*m);
            m->form.load(m->clock);
            m->clock.advance(1234);  // from a phase of its own
        }
        slow.clock.advanceTo(slow.clock.now() + c.wait);
        fast.clock.advanceRepeating(fast.clock.now() + c.wait, [&] { return fast.state(); });
        EXPECT_EQ(fast.clock.now(), slow.clock.now());
        EXPECT_EQ(fast.state(), slow.state());
        if (c.fastFirings > 0) {
            EXPECT_LE(fast.firings, c.fastFirings);
        } else {
            EXPECT_EQ(fast.firings, slow.firings);
        }
        // Both go on alike: every timer at the same phase and interval.
        slow.log.clear();
        fast.log.clear();
        slow.clock.advance(5000);
        fast.clock.advance(5000);
        EXPECT_EQ(fast.log, slow.log);
        EXPECT_EQ(fast.state(), slow.state());
    }
}

// Nearly a hundred years of a blinking timer, at once; the clock's limit
// holds as ever.
TEST(SchedulerRepeats, NearlyAHundredYearsPassAtOnceUpToTheLimit) {
    Machine m;
    m.add("A", 1000, [](Machine& x, Timer&) { x.a = 1 - x.a; });
    m.form.load(m.clock);
    m.clock.advanceRepeating(Scheduler::kLatest - 500, [&] { return m.state(); });
    EXPECT_LT(m.firings, 10);
    EXPECT_EQ(m.a, (Scheduler::kLatest - 500) / 1000 % 2);
    EXPECT_EQ(m.clock.nextDue(), Scheduler::kLatest);
    EXPECT_THROW(m.clock.advanceRepeating(Scheduler::kLatest + 1, [&] { return m.state(); }),
                 std::out_of_range);
    m.clock.advanceRepeating(Scheduler::kLatest, [&] { return m.state(); });
    EXPECT_EQ(m.a, 1 - (Scheduler::kLatest - 500) / 1000 % 2);
}

// While a timer's handler waits in a box, a wait inside it runs tick by
// tick: the waiting handler's own next firing depends on what it does yet.
TEST(SchedulerRepeats, NothingIsSkippedWhileAHandlerWaits) {
    Machine m;
    m.add("B", 300, [](Machine& x, Timer&) { x.b = 1; });
    m.add("W", 1000, [](Machine& x, Timer& t) {
        if (x.a++ > 0) return;
        x.clock.advanceRepeating(x.clock.now() + 60000, [&x] { return x.state(); });
        t.disable();
        t.enable();
    });
    m.form.load(m.clock);
    m.clock.advance(1000);
    EXPECT_EQ(m.firings, 1 + 61000 / 300);
    EXPECT_EQ(m.clock.nextDue(), 61200);
}
