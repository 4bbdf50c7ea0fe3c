// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Widgets.h"

#include <sys/resource.h>

#include <QApplication>
#include <QStyleHints>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>

#include "Frames.h"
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
class Measuring : public script::Driver {
  public:
    explicit Measuring(int quietMs) : frames_(quietMs) {}

    void attach(game::Game& game, script::RecordingPlatform& platform) override {
        inner_.attach(game, platform);
    }
    void act(forms::Person& person, const forms::Action& action) override {
        const std::string line = script::lineOf(action).value_or("an action");
        frames_.measure(line, [&] { inner_.act(person, action); });
        std::printf("frame-us %lld %s\n", frames_.frameUs(), line.c_str());
    }
    void settle() override { inner_.settle(); }
    void detach() override { inner_.detach(); }

  private:
    front::ScriptDriver inner_{std::nullopt};
    Frames frames_;
};

}  // namespace

int playThroughWidgets(int argc, char** argv, const std::filesystem::path& file) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    // A blinking text cursor paints on its own; no click is waiting for it.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    front::installLook(app);
    const bool offscreen = QGuiApplication::platformName() == QLatin1String("offscreen");
    Measuring driver(offscreen ? 0 : kWindowSystemQuietMs);
    script::RunOptions options;
    options.programDir = front::programFolder();
    std::ostringstream out;
    options.out = &out;
    const int status = script::runScenarioFiles({file}, options, driver);
    if (status != 0) std::fputs(out.str().c_str(), stderr);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak-rss-kib %ld\n", usage.ru_maxrss);
    return status;
}

}  // namespace bench
