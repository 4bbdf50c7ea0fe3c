// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's timers on wall time, also while a handler waits in the event
// loop of a modal box.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <set>
#include <string>
#include <vector>

#include "forms/Form.h"
#include "forms/Scheduler.h"
#include "qt/RealTimeClock.h"

namespace {

// Spins an event loop for `ms` of wall time, as a modal box does while it waits.
void waitInNestedLoop(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

class Clocked : public forms::Form {
  public:
    Clocked()
        : forms::Form("clocked"),
          waiter(addTimer("waiter", 10, true)),
          ticker(addTimer("ticker", 20, true)) {}
    forms::Timer& waiter;
    forms::Timer& ticker;
};

TEST(RealTimeClock, TimersKeepFiringWhileAHandlerWaitsInANestedLoop) {
    const struct {
        const char* what;
        bool fromTimer;  // the wait starts in a timer's handler, else in a click's
    } cases[] = {{"a timer handler waits", true}, {"a click handler waits", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forms::Scheduler scheduler;
        Clocked form;
        int ticks = 0, ticksWhileWaiting = -1;
        bool waiting = false;
        auto waitAndCount = [&] {
            waiting = true;
            const int before = ticks;
            waitInNestedLoop(300);
            ticksWhileWaiting = ticks - before;
            waiting = false;
        };
        form.ticker.onTimer = [&] { ++ticks; };
        // Waits once, and arms or disarms nothing that would wake the clock.
        form.waiter.onTimer = [&, waited = false]() mutable {
            if (waited || !c.fromTimer) return;
            waited = true;
            waitAndCount();
        };
        front::RealTimeClock clock(scheduler);
        form.load(scheduler);
        if (!c.fromTimer) waitAndCount();
        QElapsedTimer guard;
        guard.start();
        while (ticksWhileWaiting < 0 && guard.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        EXPECT_FALSE(waiting);
        // 300 ms of waiting hold fifteen ticks of 20 ms; a loaded machine may drop some.
        EXPECT_GE(ticksWhileWaiting, 5);
        EXPECT_GE(scheduler.now(), 300);
    }
}

// Idle, the clock wakes once for each instant a timer is due, and starts its
// Qt timer anew only for a new instant: not for each timer that fires, nor
// for each timer that is armed again.
TEST(RealTimeClock, WakesOncePerDueInstantAndRearmsOnlyForANewOne) {
    class Idle : public forms::Form {
      public:
        Idle()
            : forms::Form("idle"),
              fast(addTimer("fast", 10, true)),
              slow(addTimer("slow", 15, true)),
              same(addTimer("same", 30, true)) {}
        forms::Timer& fast;
        forms::Timer& slow;
        forms::Timer& same;  // due with both others every 30 ms
    };
    forms::Scheduler scheduler;
    Idle form;
    std::set<std::int64_t> instants;
    for (forms::Timer* timer : {&form.fast, &form.slow, &form.same})
        timer->onTimer = [&] { instants.insert(scheduler.now()); };
    front::RealTimeClock clock(scheduler);
    form.load(scheduler);
    QElapsedTimer wall;
    wall.start();
    while (wall.elapsed() < 400)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // 400 ms hold 53 instants; a loaded machine may wake late for some.
    EXPECT_GE(instants.size(), 10u);
    EXPECT_LE(clock.wakeUps(), static_cast<long>(instants.size()));
    // The first arming, then one per instant.
    EXPECT_LE(clock.rearms(), static_cast<long>(instants.size()) + 2);
}

// A person's click starts a timer: its first tick comes its interval after
// the click, however long before the click the clock last moved.
TEST(RealTimeClock, ATimerAClickStartsFirstFiresItsIntervalAfterTheClick) {
    class Game : public forms::Form {
      public:
        Game()
            : forms::Form("game"),
              ticker(addTimer("ticker", 1000, true)),
              started(addTimer("started", 500, false)) {}
        forms::Timer& ticker;
        forms::Timer& started;
    };
    forms::Scheduler scheduler;
    Game form;
    std::vector<std::string> log;
    form.ticker.onTimer = [&] { log.push_back("ticker@" + std::to_string(scheduler.now())); };
    form.started.onTimer = [&] { log.push_back("started@" + std::to_string(scheduler.now())); };
    std::int64_t wall = 0;  // the fake wall time, in ms
    front::RealTimeClock clock(scheduler, [&] { return wall; });
    form.load(scheduler);

    QPushButton button(QStringLiteral("Start"));
    QObject::connect(&button, &QPushButton::clicked, [&] {
        log.push_back("click@" + std::to_string(scheduler.now()));
        form.started.enable();
    });
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));

    wall = 1000;
    clock.catchUp();  // the wake-up of the ticker
    wall = 1700;      // the person clicks 700 ms after it, between two ticks
    QTest::mouseClick(&button, Qt::LeftButton);
    scheduler.advanceTo(2500);
    EXPECT_EQ(log, (std::vector<std::string>{"ticker@1000", "click@1700", "ticker@2000",
                                             "started@2200"}));
}

}  // namespace
