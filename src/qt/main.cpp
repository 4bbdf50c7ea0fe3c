// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// zarvokan: the game.
//
//   zarvokan [--record FILE] [--pace MS] [--watch] [--language LANG] [ARGUMENTS...]
//       plays; the game sees ARGUMENTS as its command line. --language LANG
//       (en, cs) is the language it speaks; without it, that of the locale
//       (English for an English one, Czech for Czech or a language the game
//       has no translation into), which is added to the game's command line
//       so that its journal continues it in the same language. Every game keeps
//       its journal in the player's data folder ($XDG_DATA_HOME/zarvokan),
//       and a game that did not end is offered to be continued at the next
//       start. --record writes the game as it is played into FILE, a
//       scenario file that zarvokan-script plays again (the computer
//       opponent's actions too). --pace: the computer opponent's actions in
//       view come MS milliseconds apart (300): its battle moves, and with
//       --watch its whole turn, whose windows the person then sees as it
//       plays them (otherwise its turn is as private as a person's).
//   zarvokan --continue [FILE] [--record FILE] [--pace MS] [--watch]
//       continues the unfinished game of the journal there without asking;
//       with FILE, the game of that journal (a game kept by name, in
//       saved/ of the data folder), which then goes on being written down
//       in the journal there, FILE itself left as it is.
//   zarvokan --script FILE [--continue] [--shots DIR] [--record FILE]
//       plays a scenario file through the real widgets, offscreen, on the
//       virtual clock, keeping its journal like a played game; --continue
//       first continues the game of the journal an interrupted run of FILE
//       left, and plays FILE on from where that run stopped. --record
//       records that game as a person's.
//   zarvokan --chart FILE PICTURE
//       draws the history of the game of a journal or a recording as a PNG.
#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/Game.h"
#include "cli/CommandLine.h"
#include "i18n/Language.h"
#include "journal/Continue.h"
#include "journal/Journal.h"
#include "qt/Allocator.h"
#include "qt/ComputerTurn.h"
#include "qt/HistoryChart.h"
#include "qt/Look.h"
#include "qt/Play.h"
#include "qt/QtPlatform.h"
#include "qt/ScriptDriver.h"
#include "scenario/Recorder.h"
#include "scenario/Scenario.h"

namespace {

constexpr const char* kUsage =
    "usage: zarvokan [--record FILE] [--pace MS] [--watch] [--language LANG] [ARGUMENTS...]\n"
    "       zarvokan --continue [FILE] [--record FILE] [--pace MS] [--watch]\n"
    "       zarvokan --script FILE [--continue] [--shots DIR] [--record FILE]\n"
    "       zarvokan --chart FILE PICTURE\n"
    "--language LANG: the game in LANG (en: English, cs: Czech); by default in the\n"
    "language of the locale when the game has a translation into it, else in Czech.\n";

struct Args {
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> shots;
    std::optional<std::filesystem::path> record;
    std::optional<std::filesystem::path> chart;
    std::optional<std::filesystem::path> picture;
    std::optional<std::filesystem::path> continueFile;  // --continue FILE
    bool resume = false;
    bool watch = false;
    int pace = front::ComputerTurn::kPace;
    // Everything after the program's name and its own options, as the person
    // typed it: taken before Qt removes the options it knows.
    std::string commandLine;
};

// Throws when the options given do not go together.
void checkTogether(const Args& args) {
    const auto refuse = [](const std::string& why) { throw cli::BadOption(why); };
    if (args.watch && args.script) refuse("--watch does not go with --script");
    if (args.continueFile && (args.script || args.chart))
        refuse("--continue FILE goes with neither --script nor --chart");
    if (args.chart) {
        if (!args.picture) refuse("--chart needs a picture after its file");
        if (args.script || args.shots || args.record || args.resume || args.watch)
            refuse("--chart goes with no other option");
        if (!args.commandLine.empty())
            refuse("--chart takes no more arguments, not " + cli::escaped(args.commandLine));
        return;
    }
    // A scenario, or a continued game, brings its own command line; pictures
    // come from scenarios.
    if ((args.script || args.resume) && !args.commandLine.empty())
        refuse(std::string(args.script ? "--script" : "--continue") +
               " takes no game arguments, not " + cli::escaped(args.commandLine));
    if (!args.script && !args.resume && args.shots)
        refuse("--shots goes only with --script or --continue");
}

// The program's own options come first, each with its value; the rest is
// the game's command line. Throws cli::BadOption for an option it cannot
// take.
Args parseArgs(int argc, char** argv) {
    Args args;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--pace") {
            args.pace = cli::whole<int>(option, cli::valueOf(argc, argv, i));
            continue;
        }
        bool* flag = option == "--watch"      ? &args.watch
                     : option == "--continue" ? &args.resume
                                              : nullptr;
        if (flag) {
            if (*flag) throw cli::BadOption(option + " is given twice");
            *flag = true;
            // --continue FILE: a value that is no option is the journal.
            if (flag == &args.resume && i + 1 < argc && argv[i + 1][0] != '-' &&
                argv[i + 1][0] != '\0')
                args.continueFile = argv[++i];
            continue;
        }
        std::optional<std::filesystem::path>* slot = option == "--script"   ? &args.script
                                                     : option == "--shots"  ? &args.shots
                                                     : option == "--record" ? &args.record
                                                     : option == "--chart"  ? &args.chart
                                                                            : nullptr;
        if (!slot) break;
        if (*slot) throw cli::BadOption(option + " is given twice");
        *slot = cli::valueOf(argc, argv, i);
        if (slot == &args.chart && i + 1 < argc) args.picture = argv[++i];
    }
    for (int first = i; i < argc; ++i) {
        if (i > first) args.commandLine += ' ';
        args.commandLine += argv[i];
    }
    return args;
}

// The program starts again to continue the kept game `file`, with the
// options of this run that go with it. Returns only where it cannot.
int restart(const Args& args, const std::filesystem::path& file) {
    std::vector<std::string> words = {"zarvokan", "--continue", file.string()};
    if (args.pace != front::ComputerTurn::kPace)
        words.insert(words.end(), {"--pace", std::to_string(args.pace)});
    if (args.watch) words.push_back("--watch");
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    ::execv("/proc/self/exe", argv.data());
    std::cerr << "zarvokan: cannot start again to open " << file.string() << ": "
              << std::strerror(errno) << "\n";
    return 1;
}

// The language of the person's locale that the game speaks: the first of
// the locale's languages that is Czech or has a translation; Czech when none
// has (a C or POSIX locale has no language).
std::string localeLanguage(const std::filesystem::path& programDir) {
    for (const QString& name : QLocale::system().uiLanguages()) {
        const QLocale locale(name);
        if (locale.language() == QLocale::C) continue;
        std::string code = QLocale::languageToCode(locale.language()).toStdString();
        std::error_code error;
        if (code == i18n::kOwn ||
            std::filesystem::is_regular_file(i18n::translationFile(code, programDir), error))
            return code;
    }
    return std::string(i18n::kOwn);
}

// The game's command line for a new game: the one given, which names its
// language or takes the locale's, written into it unless it is Czech.
std::string withLanguage(const std::string& given, const std::filesystem::path& programDir) {
    if (!i18n::splitCommandLine(given).language.empty()) return given;
    const std::string chosen = localeLanguage(programDir);
    if (chosen == i18n::kOwn) return given;
    return given.empty() ? "--language " + chosen : given + " --language " + chosen;
}

int play(int argc, char** argv, const Args& args, std::optional<std::filesystem::path>& reopen) {
    QApplication app(argc, argv);
    // The user's data folder, where an installed game keeps its generals, is
    // named after it.
    QCoreApplication::setApplicationName(QStringLiteral("zarvokan"));
    app.setQuitOnLastWindowClosed(false);
    front::Play::Options options;
    options.commandLine = withLanguage(args.commandLine, front::programFolder());
    // What comes before the game (the offer to continue one) speaks its language.
    i18n::use(i18n::splitCommandLine(options.commandLine).language, front::programFolder());
    front::installLook(app);
    options.journals = front::userFolder();
    options.resume = args.resume;
    options.continueFile = args.continueFile;
    options.record = args.record;
    options.pace = args.pace;
    options.watch = args.watch;
    front::Play play(std::move(options));
    if (!play.start()) return 2;
    const int status = play.finish(app.exec());
    reopen = play.reopen();
    return status;
}

QtMessageHandler defaultHandler = nullptr;

// Offscreen there is no window manager, and the platform says so on every
// raise and mouse grab; the rest of Qt's messages go out as usual.
void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    if (defaultHandler) defaultHandler(type, context, message);
}

void offscreen() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    defaultHandler = qInstallMessageHandler(quietOffscreen);
}

int runScript(int argc, char** argv, const Args& args) {
    offscreen();
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    front::installLook(app);
    script::RunOptions options;
    options.programDir = front::programFolder();
    options.out = &std::cout;
    front::ScriptDriver driver(args.shots);
    std::optional<script::RecordingDriver> recording;
    if (args.record) recording.emplace(driver, *args.record);
    script::Driver& played = recording ? static_cast<script::Driver&>(*recording) : driver;
    script::JournalFolder journals(front::userFolder());
    const int status = script::playScript(*args.script, options, played, &journals, args.resume,
                                          /*sync=*/false);
    if (recording && recording->failed()) {
        std::cerr << "zarvokan: the recording " << args.record->string()
                  << " could not be written whole\n";
        return status ? status : 1;
    }
    return status;
}

int drawChart(int argc, char** argv, const Args& args) {
    offscreen();
    QApplication app(argc, argv);
    front::installLook(app);
    script::RunOptions options;
    options.programDir = front::programFolder();
    options.out = &std::cerr;
    std::string why;
    const auto players = script::historyOf(*args.chart, options, &why);
    if (!players) {
        std::cerr << "zarvokan: " << why << "\n";
        return 2;
    }
    if (!front::historyImage(*players).save(QString::fromStdString(args.picture->string()),
                                            "PNG")) {
        std::cerr << "zarvokan: cannot write " << args.picture->string() << "\n";
        return 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    front::giveLargeBlocksBack();
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::cout << kUsage;
        return 0;
    }
    std::optional<Args> args;
    try {
        args = parseArgs(argc, argv);
    } catch (const cli::BadOption& bad) {
        return cli::refuse("zarvokan", bad);
    }
    try {
        checkTogether(*args);
    } catch (const cli::BadOption& bad) {
        cli::refuse("zarvokan", bad);
        std::cerr << kUsage;
        return 2;
    }
    if (args->chart) return drawChart(argc, argv, *args);
    if (args->script) return runScript(argc, argv, *args);
    // A kept game chosen in the menu is opened once this run, its journal
    // finished and its lock let go, has ended.
    std::optional<std::filesystem::path> reopen;
    const int status = play(argc, argv, *args, reopen);
    return reopen ? restart(*args, *reopen) : status;
}
