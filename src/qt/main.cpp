// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// zarvokan: the game.
//
//   zarvokan [--record FILE] [--pace MS] [ARGUMENTS...]
//       plays; the game sees ARGUMENTS as its command line. --record writes
//       the game as it is played into FILE, a scenario file that
//       zarvokan-script plays again (the computer opponent's actions too).
//       --pace: the computer opponent's actions come MS milliseconds apart
//       (300).
//   zarvokan --script FILE [--shots DIR] [--record FILE]
//       plays a scenario file through the real widgets, offscreen, on the
//       virtual clock; --record records that game as a person's.
#include <QApplication>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/Game.h"
#include "forms/Scheduler.h"
#include "qt/Allocator.h"
#include "qt/Binder.h"
#include "qt/ComputerTurn.h"
#include "qt/Look.h"
#include "qt/QtPlatform.h"
#include "qt/RealTimeClock.h"
#include "qt/ScriptDriver.h"
#include "script/Recorder.h"
#include "script/Scenario.h"

namespace {

constexpr const char* kUsage =
    "usage: zarvokan [--record FILE] [--pace MS] [ARGUMENTS...]\n"
    "       zarvokan --script FILE [--shots DIR] [--record FILE]\n";

struct Args {
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> shots;
    std::optional<std::filesystem::path> record;
    int pace = front::ComputerTurn::kPace;
    // Everything after the program's name and its own options, as the person
    // typed it: taken before Qt removes the options it knows.
    std::string commandLine;
};

// The program's own options come first, each with its value; the rest is
// the game's command line. Nothing when they do not fit together.
std::optional<Args> parseArgs(int argc, char** argv) {
    Args args;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--pace") {
            if (i + 1 >= argc) return std::nullopt;
            try {
                std::size_t used = 0;
                args.pace = std::stoi(argv[++i], &used);
                if (argv[i][used] != '\0' || args.pace < 0) return std::nullopt;
            } catch (const std::logic_error&) {
                return std::nullopt;
            }
            continue;
        }
        std::optional<std::filesystem::path>* slot = option == "--script"   ? &args.script
                                                     : option == "--shots"  ? &args.shots
                                                     : option == "--record" ? &args.record
                                                                            : nullptr;
        if (!slot) break;
        if (i + 1 >= argc || *slot) return std::nullopt;
        *slot = argv[++i];
    }
    for (int first = i; i < argc; ++i) {
        if (i > first) args.commandLine += ' ';
        args.commandLine += argv[i];
    }
    // A scenario brings its own command line; pictures come from scenarios.
    if (args.script ? !args.commandLine.empty() : args.shots.has_value()) return std::nullopt;
    return args;
}

int play(int argc, char** argv, const Args& args) {
    QApplication app(argc, argv);
    // The user's data folder, where an installed game keeps its generals, is
    // named after it.
    QCoreApplication::setApplicationName(QStringLiteral("zarvokan"));
    app.setQuitOnLastWindowClosed(false);
    front::installLook(app);
    forms::Scheduler scheduler;
    front::QtPlatform platform(args.commandLine);
    game::Game game(platform, scheduler);
    std::unique_ptr<script::Recorder> recorder;
    if (args.record) {
        try {
            recorder = std::make_unique<script::Recorder>(game, *args.record);
        } catch (const std::runtime_error& error) {
            std::cerr << "zarvokan: " << error.what() << "\n";
            return 2;
        }
    }
    front::Binder binder(game);
    front::RealTimeClock clock(scheduler);
    front::ComputerTurn computer(game, binder, clock, args.pace);
    game.start();
    const int status = app.exec();
    if (recorder) {
        recorder->finish();
        if (recorder->failed()) {
            std::cerr << "zarvokan: the recording " << args.record->string()
                      << " could not be written whole\n";
            return status ? status : 1;
        }
    }
    return status;
}

QtMessageHandler defaultHandler = nullptr;

// Offscreen there is no window manager, and the platform says so on every
// raise and mouse grab; the rest of Qt's messages go out as usual.
void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    if (defaultHandler) defaultHandler(type, context, message);
}

int runScript(int argc, char** argv, const Args& args) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    defaultHandler = qInstallMessageHandler(quietOffscreen);
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    front::installLook(app);
    script::RunOptions options;
    options.programDir = front::programFolder();
    options.out = &std::cout;
    front::ScriptDriver driver(args.shots);
    if (!args.record) return script::runScenarioFiles({*args.script}, options, driver);
    script::RecordingDriver recording(driver, *args.record);
    const int status = script::runScenarioFiles({*args.script}, options, recording);
    if (recording.failed()) {
        std::cerr << "zarvokan: the recording " << args.record->string()
                  << " could not be written whole\n";
        return status ? status : 1;
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    front::giveLargeBlocksBack();
    const auto args = parseArgs(argc, argv);
    if (!args) {
        std::cerr << kUsage;
        return 2;
    }
    return args->script ? runScript(argc, argv, *args) : play(argc, argv, *args);
}
