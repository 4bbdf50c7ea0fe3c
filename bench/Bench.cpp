// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// zarvokan-bench: what the game's work costs.
//
//   zarvokan-bench              the headless game: nanoseconds of every timer
//                               tick of every window, of the handlers of the
//                               start-game click, the attack click, a drop and
//                               a few more, and of an hour of game clock with
//                               every window open (median of several runs)
//   bench/instructions          the same run under callgrind: instructions
//   zarvokan-bench --windows    the app with every window open, offscreen
//                               unless QT_QPA_PLATFORM says otherwise: prints
//                               when its first window was painted, its
//                               peak memory (bench/memory compares both with
//                               an empty Qt app) and the memory it holds
//                               when every window is closed again
//   zarvokan-bench --idle SECONDS  idle in a battle on the real-time clock:
//                               its wake-ups, the distinct instants the
//                               game's timers were due at, and how often the
//                               clock started its Qt timer, per minute
//   zarvokan-bench --play FILE  a scenario file played through the real
//                               widgets, as a person feels it: each action's
//                               time from input to painted answer, its
//                               instructions under callgrind, the peak
//                               memory (Widgets.h)
//   zarvokan-bench --play FILE --trace OUT  the same, and what the screen
//                               showed before and after each action written
//                               to OUT for zarvokan-floor (Trace.h)
//
// The headless game is measured as the screen would use it: a stand-in for
// the front end decodes every picture an image control is given, at the
// size the views show it, as the binder does.
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FirstPaint.h"
#include "Frames.h"
#include "Widgets.h"
#include "app/Game.h"
#include "cli/CommandLine.h"
#include "forms/Form.h"
#include "forms/Scheduler.h"
#include "qt/Allocator.h"
#include "qt/Binder.h"
#include "qt/Look.h"
#include "qt/QtPlatform.h"
#include "qt/RealTimeClock.h"
#include "scenario/RecordingPlatform.h"

namespace {

// Image controls show their pictures at 32 × 32 pixels.
constexpr int kPictureSize = 32;
constexpr std::int64_t kHour = 3600 * 1000;

std::filesystem::path programDir() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : self.parent_path();
}

// What the binder does with a picture: decodes the image it shows.
void showPicture(const forms::PicturePtr& picture) {
    if (picture) (void)picture->fitting(kPictureSize, kPictureSize);
}

// From the menu, as a person does it: the new-game dialog filled in, "Začít
// hru" not yet pressed.
void fillNewGame(game::Game& game) {
    forms::Person& person = game.person();
    person.click(game.form("frmMain").control("Command1"));
    forms::Form& dialog = game.form("frmNewGame");
    person.type(dialog.textBox("txtName1"), "Čechy");
    person.type(dialog.textBox("txtName2"), "Morava");
    person.choose(dialog.listBox("List1"), 0);
    person.choose(dialog.listBox("List2"), 1);
}

class FrontStandIn : public forms::FormObserver {
  public:
    void controlChanged(forms::Control& control, forms::Prop prop) override {
        if (prop == forms::Prop::Picture && control.kind() == forms::Kind::Image)
            showPicture(static_cast<forms::Image&>(control).picture());
    }
    void formVisibilityChanged(forms::Form&) override {}
    void formRaised(forms::Form&) override {}
};

// One program run of the headless game.
struct World {
    World() : platform(clock, programDir(), "") {
        game.setOnFormCreated([this](forms::Form& form) { form.setObserver(&front); });
        game.start();
    }
    forms::Scheduler clock;
    script::RecordingPlatform platform;
    game::Game game{platform, clock};
    FrontStandIn front;

    forms::Control& control(const std::string& form, const std::string& name) {
        return game.form(form).control(name);
    }
    void click(const std::string& form, const std::string& name) {
        game.person().click(control(form, name));
    }

    // The new-game dialog filled in, "Začít hru" not yet pressed.
    void newGameDialog() {
        clock.advance(3000);
        fillNewGame(game);
    }
    void startGame() {
        newGameDialog();
        click("frmNewGame", "Command1");
        clock.advance(1000);
    }
    // Both players have ended a turn: player 1 may attack.
    void oneRound() {
        startGame();
        click("p1", "Command1");
        click("p2", "Command1");
        clock.advance(1000);
    }
    // A battle with player 1's stacks on turn.
    void battle() {
        oneRound();
        click("p1", "Command3");
        clock.advance(600);
    }
    // A battle on, and every other window of the game open too.
    void everyWindow() {
        battle();
        for (const std::string& name : game::Game::formNames())
            game.form(name).show();
        clock.advance(5000);
    }
};

// A measurement: `prepare` brings a fresh run of the game to the state it
// needs (not measured) and gives back what is measured.
using Act = std::function<void()>;
struct Measurement {
    std::string name;
    std::function<Act(World&)> prepare;
    bool warmUp = true;  // once before, so that one-time costs stay out
};

Act clickOf(World& w, const std::string& form, const std::string& name) {
    forms::Control& c = w.control(form, name);
    return [&w, &c] { w.game.person().click(c); };
}

std::vector<Measurement> measurements() {
    std::vector<Measurement> all;
    // Every timer of every window, as it ticks with every window open.
    World probe;
    probe.everyWindow();
    for (const std::string& name : game::Game::formNames()) {
        for (forms::Control* control : probe.game.form(name).controls()) {
            if (control->kind() != forms::Kind::Timer || !control->enabled()) continue;
            const std::string timer = control->name();
            all.push_back({"tick " + name + "." + timer, [name, timer](World& w) -> Act {
                               w.everyWindow();
                               forms::Timer& t = w.game.form(name).timer(timer);
                               return [&t] { t.fire(); };
                           }});
        }
    }
    all.push_back({"click frmMain.Command1 (New Game)", [](World& w) {
                       w.clock.advance(3000);
                       return clickOf(w, "frmMain", "Command1");
                   }});
    all.push_back({"click frmNewGame.Command1 (Začít hru)", [](World& w) {
                       w.newGameDialog();
                       return clickOf(w, "frmNewGame", "Command1");
                   }});
    all.push_back({"click p1Units.Command1 (Koupit)", [](World& w) {
                       w.startGame();
                       w.click("p1", "Command2");
                       return clickOf(w, "p1Units", "Command1");
                   }});
    all.push_back({"click p1.Command1 (Nový tah)", [](World& w) {
                       w.startGame();
                       return clickOf(w, "p1", "Command1");
                   }});
    all.push_back({"click p1.Command3 (Zaútočit, first showing of the battle)", [](World& w) {
                       w.oneRound();
                       return clickOf(w, "p1", "Command3");
                   }});
    all.push_back({"drop Form1.Image1 on Form1.Image6", [](World& w) -> Act {
                       w.battle();
                       forms::Form& battle = w.game.form("Form1");
                       forms::Image& source = battle.image("Image1");
                       forms::Image& target = battle.image("Image6");
                       return [&w, &source, &target] { w.game.person().drag(source, target); };
                   }});
    all.push_back({"hour of game clock, every window open",
                   [](World& w) -> Act {
                       w.everyWindow();
                       return [&w] { w.clock.advance(kHour); };
                   },
                   false});
    return all;
}

// How many timer firings an hour holds with every window open.
long long firingsPerHour() {
    World w;
    w.everyWindow();
    long long firings = 0;
    for (const std::string& name : game::Game::formNames())
        for (forms::Control* control : w.game.form(name).controls())
            if (control->kind() == forms::Kind::Timer && control->enabled())
                firings += kHour / static_cast<forms::Timer*>(control)->interval();
    return firings;
}

bool underCallgrind() {
#if ZARVOKAN_CALLGRIND
    return RUNNING_ON_VALGRIND != 0;
#else
    return false;
#endif
}

// Under callgrind: one dump per measurement, named after it; bench/instructions
// reads them.
int countInstructions() {
#if ZARVOKAN_CALLGRIND
    for (const Measurement& m : measurements()) {
        if (m.warmUp) {
            World w;
            m.prepare(w)();
        }
        World w;
        const Act act = m.prepare(w);
        bench::startCounting();
        act();
        CALLGRIND_DUMP_STATS_AT(m.name.c_str());
    }
    std::printf("firings per hour: %lld\n", firingsPerHour());
#endif
    return 0;
}

int measureTime(int runs) {
    using Clock = std::chrono::steady_clock;
    std::printf("%12s  %s\n", "ns (median)", "what");
    for (const Measurement& m : measurements()) {
        const int n = m.warmUp ? runs : std::max(1, runs / 10);
        std::vector<long long> ns;
        for (int i = 0; i < n; ++i) {
            World w;
            const Act act = m.prepare(w);
            const auto start = Clock::now();
            act();
            ns.push_back(
                std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count());
        }
        std::sort(ns.begin(), ns.end());
        std::printf("%12lld  %s\n", ns[ns.size() / 2], m.name.c_str());
    }
    std::printf("firings per hour: %lld\n", firingsPerHour());
    return 0;
}

// The app's platform, but message boxes answer at once: the windows mode
// must not stop in one.
class Unattended : public front::QtPlatform {
  public:
    using QtPlatform::QtPlatform;

  protected:
    void showMessageBox(const std::string&, const std::string&) override {}
    std::optional<std::string> showInputBox(const std::string&, const std::string&,
                                            const std::string&) override {
        return std::nullopt;
    }
};

// Offscreen unless QT_QPA_PLATFORM says otherwise.
struct PlatformChosen {
    PlatformChosen() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    }
};

// The app as main() makes it, on the real-time clock; its game not started.
struct RealApp {
    RealApp(int& argc, char** argv) : app(argc, argv) {
        app.setQuitOnLastWindowClosed(false);
        front::installLook(app);
    }
    PlatformChosen platformChosen;
    QApplication app;
    forms::Scheduler scheduler;
    Unattended platform{""};
    game::Game game{platform, scheduler};
    front::Binder binder{game};
    front::RealTimeClock clock{scheduler};
};

// The app, a game started and every window shown.
int everyWindowApp(int argc, char** argv) {
    RealApp real(argc, argv);
    bench::FirstPaint firstPaint;
    forms::Scheduler& scheduler = real.scheduler;
    game::Game& game = real.game;
    game.start();
    firstPaint.wait();

    scheduler.advanceTo(scheduler.now() + 3000);
    fillNewGame(game);
    game.person().click(game.form("frmNewGame").control("Command1"));
    for (const std::string& name : game::Game::formNames())
        game.form(name).show();
    bench::settle(500);
    bench::report(firstPaint);

    for (const std::string& name : game::Game::formNames())
        game.form(name).hide();
    bench::settle(500);
    std::printf("closed-rss-kib %ld\n", bench::residentKib());
    return 0;
}

// Idle in a battle for `seconds` of wall time, on the real-time clock: how
// often the program woke for the game's timers, how many distinct instants
// they were due at, and how often the clock started its Qt timer.
int idleInBattle(int argc, char** argv, int seconds) {
    RealApp real(argc, argv);
    forms::Scheduler& scheduler = real.scheduler;
    game::Game& game = real.game;
    const front::RealTimeClock& clock = real.clock;
    game.start();
    bench::settle(3100);
    fillNewGame(game);
    forms::Person& person = game.person();
    person.click(game.form("frmNewGame").control("Command1"));
    person.click(game.form("p1").control("Command1"));
    person.click(game.form("p2").control("Command1"));
    bench::settle(1100);
    person.click(game.form("p1").control("Command3"));
    bench::settle(700);

    const long wakeUps = clock.wakeUps();
    const long rearms = clock.rearms();
    std::set<std::int64_t> instants;
    QElapsedTimer wall;
    wall.start();
    while (wall.elapsed() < seconds * 1000LL) {
        if (const auto due = scheduler.nextDue()) instants.insert(*due);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }
    const double perMinute = 60000.0 / static_cast<double>(wall.elapsed());
    std::printf("idle in a battle, per minute: %.0f wake-ups for %.0f due instants, %.0f re-arms\n",
                static_cast<double>(clock.wakeUps() - wakeUps) * perMinute,
                static_cast<double>(instants.size()) * perMinute,
                static_cast<double>(clock.rearms() - rearms) * perMinute);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // As the game's own main() does.
    front::giveLargeBlocksBack();
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--windows") return everyWindowApp(argc, argv);
    if (mode == "--play" && argc == 3) return bench::playThroughWidgets(argc, argv, argv[2]);
    if (mode == "--play" && argc == 5 && std::string(argv[3]) == "--trace")
        return bench::playThroughWidgets(argc, argv, argv[2], std::filesystem::path(argv[4]));
    try {
        if (mode == "--idle" && argc == 3)
            return idleInBattle(argc, argv, cli::whole<int>(mode, argv[2], 1, 86400));
        if (!mode.empty() && mode != "--windows" && mode != "--play" && mode != "--idle")
            cli::unknown(mode);
    } catch (const cli::BadOption& bad) {
        return cli::refuse("zarvokan-bench", bad);
    }
    if (!mode.empty()) {
        std::fprintf(stderr,
                     "usage: zarvokan-bench [--windows | --play FILE [--trace OUT] | --idle "
                     "SECONDS]\n");
        return 2;
    }
    return underCallgrind() ? countInstructions() : measureTime(21);
}
