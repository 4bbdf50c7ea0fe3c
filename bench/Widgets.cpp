// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Widgets.h"

#include <sys/resource.h>

#include <QApplication>
#include <QStyleHints>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "Frames.h"
#include "GameTrace.h"
#include "qt/Look.h"
#include "qt/QtPlatform.h"
#include "qt/ScriptDriver.h"
#include "scenario/Scenario.h"

namespace bench {

namespace {

// How long a window system may take to answer a click with a paint: a new
// window is mapped, placed by the window manager and then exposed.
constexpr int kWindowSystemQuietMs = 100;

// The app's script mode, every action of the person measured.
// With a trace, the screen before and after each action is written down
// too, outside what is measured.
class Measuring : public script::Driver {
  public:
    Measuring(int quietMs, GameTrace* trace) : frames_(quietMs), trace_(trace) {
        if (trace_) inner_.setOnDragOver([this] { trace_->over(); });
    }

    void attach(game::Game& game, script::RecordingPlatform& platform) override {
        inner_.attach(game, platform);
        if (trace_) trace_->attach(&game);
    }
    void act(forms::Person& person, const forms::Action& action) override {
        const std::string line = script::lineOf(action).value_or("an action");
        if (trace_) {
            frames_.settle();
            trace_->before(line, action);
        }
        frames_.measure(line, [&] { inner_.act(person, action); });
        if (trace_) trace_->answered();
        std::printf("frame-us %lld %s\n", frames_.frameUs(), line.c_str());
    }
    void settle() override { inner_.settle(); }
    void detach() override {
        if (trace_) trace_->attach(nullptr);
        inner_.detach();
    }

  private:
    front::ScriptDriver inner_{std::nullopt};
    Frames frames_;
    GameTrace* trace_;
};

}  // namespace

int playThroughWidgets(int argc, char** argv, const std::filesystem::path& file,
                       const std::optional<std::filesystem::path>& traceFile) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    // A blinking text cursor paints on its own; no click is waiting for it.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    front::installLook(app);
    const bool offscreen = QGuiApplication::platformName() == QLatin1String("offscreen");
    std::ofstream traceOut;
    std::unique_ptr<GameTrace> trace;
    if (traceFile) {
        traceOut.open(*traceFile);
        if (!traceOut) {
            std::fprintf(stderr, "zarvokan-bench: cannot write %s\n", traceFile->c_str());
            return 2;
        }
        trace = std::make_unique<GameTrace>(traceOut);
    }
    Measuring driver(offscreen ? 0 : kWindowSystemQuietMs, trace.get());
    script::RunOptions options;
    options.programDir = front::programFolder();
    std::ostringstream out;
    options.out = &out;
    const int status = script::runScenarioFiles({file}, options, driver);
    if (status != 0) std::fputs(out.str().c_str(), stderr);
    trace.reset();
    if (traceOut.is_open() && !traceOut) {
        std::fprintf(stderr, "zarvokan-bench: cannot write %s\n", traceFile->c_str());
        return 2;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak-rss-kib %ld\n", usage.ru_maxrss);
    return status;
}

}  // namespace bench
