// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a person feels of a click: the time from the input that ends it (the
// button's release, a key) to the end of the last paint it causes, and the
// instructions of the whole click under callgrind. The game's bench and the
// empty app measure their clicks with the same watch, so that the two
// figures compare.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <string>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define ZARVOKAN_CALLGRIND 1
#else
#define ZARVOKAN_CALLGRIND 0
#endif

namespace bench {

// Under callgrind, the count of what follows starts from nothing. Zeroing
// forgets only the calling thread's count, while a dump adds up every
// thread's: the work Qt did meanwhile in its own threads (the splash's
// picture scaled in its thread pool at the start) would land in the next
// click. A dump without a name takes it away first; bench/instructions skips
// such dumps.
inline void startCounting() {
#if ZARVOKAN_CALLGRIND
    CALLGRIND_DUMP_STATS_AT("");
    CALLGRIND_ZERO_STATS;
#endif
}

// A person's click on `widget`, as the window system reports it: the pointer
// moves there, presses and releases. The empty app's clicks (it links none of
// the game; the game's bench and the floor click with front::Hands).
inline void click(QWidget& widget) {
    QWindow* window = widget.window()->windowHandle();
    const QPointF at = widget.mapTo(widget.window(), widget.rect().center());
    const QPointF global = window->mapToGlobal(at);
    auto send = [&](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, at, at, global, button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &event);
        QCoreApplication::processEvents();
    };
    send(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
}

class Frames : public QObject {
  public:
    // `quietMs`: how long no event must come before the answer counts as
    // painted whole. Offscreen, Qt answers itself and nothing comes late
    // (0); a window system maps a new window and asks for its paint on its
    // own time.
    explicit Frames(int quietMs) : quietMs_(quietMs) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    // Runs the event loop until every posted event is delivered, every paint
    // done and, for `quietMs`, nothing more has come.
    void settle() {
        QElapsedTimer quiet;
        quiet.start();
        for (;;) {
            events_ = 0;
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (painted_) {
                painted_ = false;
                paintedAt_ = clock_.nsecsElapsed();
            }
            if (events_ > 0) {
                quiet.restart();
                continue;
            }
            if (quiet.elapsed() >= quietMs_) return;
            QThread::usleep(100);
        }
    }

    // A click measured: what happened before it settled first; `act` does
    // the input; the time from its last input event to its last paint is
    // kept, and under callgrind its instructions go to a dump named `name`.
    template <class Act>
    void measure(const std::string& name, Act act) {
        settle();
        inputAt_ = -1;
        paintedAt_ = -1;
        startCounting();
        act();
        settle();
#if ZARVOKAN_CALLGRIND
        CALLGRIND_DUMP_STATS_AT(name.c_str());
#else
        (void)name;
#endif
    }

    // Microseconds from the last input of the click measured to the end of
    // its last paint; -1 when it painted nothing.
    long long frameUs() const {
        if (inputAt_ < 0 || paintedAt_ < inputAt_) return -1;
        return (paintedAt_ - inputAt_) / 1000;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        ++events_;
        switch (event->type()) {
            case QEvent::MouseButtonRelease:
            case QEvent::KeyPress:
                inputAt_ = clock_.nsecsElapsed();
                break;
            case QEvent::Paint:
                if (watched->isWidgetType()) painted_ = true;
                break;
            case QEvent::ToolTip:
                // A tooltip waits for the pointer to rest; a click has no rest.
                return true;
            default:
                break;
        }
        return false;
    }

  private:
    const int quietMs_;
    QElapsedTimer clock_ = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    int events_ = 0;
    bool painted_ = false;
    long long inputAt_ = -1;    // ns on clock_
    long long paintedAt_ = -1;  // ns on clock_: the end of the pass that painted
};

}  // namespace bench
