// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What bench/memory compares between the game and an empty Qt app: when the
// first window was painted (wall clock, so that a script can take it from
// the moment it started the program) and the peak memory of the process.
// The game also says what it holds once its windows are closed again.
#pragma once

#include <sys/resource.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <cstdio>
#include <ctime>

namespace bench {

class FirstPaint : public QObject {
  public:
    FirstPaint() { QCoreApplication::instance()->installEventFilter(this); }

    // Runs the event loop until a window has been painted (ten seconds at most).
    void wait() {
        QElapsedTimer guard;
        guard.start();
        while (at_ == 0 && guard.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    long long at() const { return at_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (at_ == 0 && event->type() == QEvent::Paint && watched->isWidgetType()) {
            timespec now{};
            clock_gettime(CLOCK_REALTIME, &now);
            at_ = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
        }
        return false;
    }

  private:
    long long at_ = 0;  // ns since the epoch; 0 until the first paint
};

// Runs the event loop for `ms` of wall time.
inline void settle(int ms) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The memory the process holds now (KiB).
inline long residentKib() {
    long kib = 0;
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::sscanf(line, "VmRSS: %ld", &kib) == 1) break;
        std::fclose(status);
    }
    return kib;
}

inline void report(const FirstPaint& firstPaint) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("first-paint-ns %lld\npeak-rss-kib %ld\n", firstPaint.at(), usage.ru_maxrss);
}

}  // namespace bench
