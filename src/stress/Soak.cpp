// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// zarvokan-soak: plays games of random actions, as a careless or hostile
// person would, and checks the game after every action.
//
//   zarvokan-soak [--program-dir DIR] [--seed N] [--events N] [--out FILE] [--keep DIR]
//
// --keep writes every game's scenario file into DIR, failing or not.
// Every game is a fresh program run in a process of its own. Its actions are
// chosen from what the game shows at that moment (clicks on what can be
// clicked, hostile texts in the boxes, list choices, drags, hovers, waits,
// answers to the boxes) and written down as scenario lines as they are made.
// After every action: no crash, no sanitizer report, no fault of the program,
// every 16-bit value shown in range, every picture from inside Pictures/.
// When a game fails, its lines are cut down to a few that still fail, and
// that scenario file is printed (and written to FILE): zarvokan-script
// replays the fault.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/Names.h"
#include "cli/CommandLine.h"
#include "forms/Form.h"
#include "model/Numbers.h"
#include "scenario/RecordingPlatform.h"
#include "scenario/Scenario.h"
#include "stress/Monkey.h"

namespace {

namespace fs = std::filesystem;
using forms::Control;
using forms::Kind;

// 16-bit values the panels show: a number there is a whole one in range.
namespace panel = game::names::panel;
const char* const kSixteenBitLabels[] = {panel::kMoney,   panel::kLand,        panel::kMines,
                                         panel::kHousing, panel::kFreeHousing, panel::kIncome};

// "FORM.CONTROL shows TEXT".
std::string shows(const std::string& form, const std::string& control, const std::string& text) {
    std::string said = form;
    said.append(".").append(control).append(" shows ").append(text);
    return said;
}

// What is checked after every action.
std::vector<std::string> checkState(game::Game& g) {
    std::vector<std::string> broken;
    for (const std::string& name : game::Game::formNames()) {
        forms::Form* form = g.existing(name);
        if (!form) continue;
        for (const Control* c : form->controls()) {
            if (c->kind() != Kind::Image) continue;
            const auto& picture = static_cast<const forms::Image*>(c)->picture();
            if (!picture) continue;
            const std::string& path = picture->path;
            const bool inside = path.rfind("Pictures/", 0) == 0 &&
                                path.find("..") == std::string::npos &&
                                path.find('\\') == std::string::npos;
            if (!inside) broken.push_back(shows(name, c->name(), path));
        }
        if (name == "p1" || name == "p2" || name == game::names::window::kTutorial)
            for (const char* label : kSixteenBitLabels) {
                const std::string& shown = form->control(label).text();
                const auto value = game::parseNumber(shown);
                if (!value) continue;
                const auto whole = game::tryInteger(*value);
                if (!whole || static_cast<double>(*whole) != *value)
                    broken.push_back(shows(name, label, shown));
            }
    }
    return broken;
}

// A run with the checks above after every command.
script::RunOptions soakOptions(const fs::path& programDir, std::ostream& out) {
    script::RunOptions options;
    options.programDir = programDir;
    options.out = &out;
    options.invariants = checkState;
    return options;
}

// What a person can reach in the windows of the game as they are now.
stress::Reach reachOf(game::Game& g) {
    stress::Reach reach;
    for (const std::string& name : game::Game::formNames()) {
        forms::Form* form = g.existing(name);
        if (!form) continue;
        for (Control* c : form->controls()) {
            if (c->kind() == Kind::Timer || c->kind() == Kind::Shape || c->kind() == Kind::Line)
                continue;
            const stress::Spot spot{form->name(), c->name()};
            reach.all.push_back(spot);
            if (c->kind() == Kind::Image && c->shown()) reach.images.push_back(spot);
            if (!c->usable()) continue;
            reach.clickable.push_back(spot);
            if (c->kind() == Kind::TextBox) reach.boxes.push_back(spot);
            if (c->kind() == Kind::ListBox) reach.lists.push_back(spot);
            if (c->draggable()) reach.draggable.push_back(spot);
        }
    }
    return reach;
}

// One game of `length` actions, written line by line to `out` before each is
// carried out. Returns 0 when every check held, 1 at the first that did not.
int playOneGame(std::uint64_t seed, int length, const fs::path& programDir, int out) {
    auto write = [out](const std::string& line) {
        const std::string text = line + "\n";
        for (std::size_t done = 0; done < text.size();) {
            const ssize_t n = ::write(out, text.data() + done, text.size() - done);
            if (n <= 0) return;
            done += static_cast<std::size_t>(n);
        }
    };
    std::ostringstream failures;
    const script::RunOptions options = soakOptions(programDir, failures);
    script::Driver headless;
    script::RunTotals totals;
    script::Playthrough play("soak", options, headless, totals);
    stress::Monkey monkey(seed);
    monkey.pressKeys(true);
    const script::Command start = monkey.pick(8) == 0
                                      ? script::makeCommand("start", {}, std::string("-zubri73"))
                                      : script::makeCommand("start");
    write(script::lineOf(start));
    play.step(start);
    for (int i = 0; i < length; ++i) {
        if (play.platform()->exited()) break;
        script::Command c = monkey.next(reachOf(*play.game()));
        c.line = i + 2;
        write(script::lineOf(c));
        play.step(c);
        if (totals.failed || totals.malformed) {
            std::cerr << failures.str();
            return 1;
        }
    }
    return 0;
}

// How a run of a scenario ended, in a process of its own.
enum class Outcome { Passed, Failed, Crashed, Malformed };

Outcome outcomeOf(int status) {
    if (WIFSIGNALED(status)) return Outcome::Crashed;
    if (!WIFEXITED(status)) return Outcome::Crashed;
    switch (WEXITSTATUS(status)) {
        case 0:
            return Outcome::Passed;
        case 1:
            return Outcome::Failed;
        case 2:
            return Outcome::Malformed;
        default:
            return Outcome::Crashed;
    }
}

// Plays a scenario text with the soak's checks, in a child process.
Outcome replay(const std::vector<std::string>& lines, const fs::path& programDir,
               const fs::path& work) {
    const fs::path file = work / "candidate.scenario";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        for (const std::string& line : lines)
            out << line << "\n";
    }
    std::cout.flush();
    const pid_t child = fork();
    if (child == 0) {
        alarm(120);
        std::ostringstream quiet;
        const script::RunOptions options = soakOptions(programDir, quiet);
        script::Driver headless;
        script::RunTotals totals;
        script::runScenarioFile(file, options, headless, totals);
        _exit(totals.malformed ? 2 : totals.failed ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return outcomeOf(status);
}

// The lines after the start cut down, as long as the scenario still fails the
// same way (delta debugging).
std::vector<std::string> minimise(std::vector<std::string> lines, Outcome failure,
                                  const fs::path& programDir, const fs::path& work) {
    const std::string start = lines.front();
    std::vector<std::string> events(lines.begin() + 1, lines.end());
    auto fails = [&](const std::vector<std::string>& candidate) {
        std::vector<std::string> whole{start};
        whole.insert(whole.end(), candidate.begin(), candidate.end());
        return replay(whole, programDir, work) == failure;
    };
    std::size_t parts = 2;
    while (events.size() >= 2) {
        const std::size_t chunk = (events.size() + parts - 1) / parts;
        bool cut = false;
        for (std::size_t from = 0; from < events.size() && !cut; from += chunk) {
            const auto a = events.begin() + static_cast<std::ptrdiff_t>(from);
            const auto b =
                events.begin() + static_cast<std::ptrdiff_t>(std::min(events.size(), from + chunk));
            std::vector<std::string> without(events.begin(), a);
            without.insert(without.end(), b, events.end());
            if (fails(without)) {
                events = std::move(without);
                parts = std::max<std::size_t>(parts - 1, 2);
                cut = true;
            }
        }
        if (cut) continue;
        if (parts >= events.size()) break;
        parts = std::min(events.size(), parts * 2);
    }
    std::vector<std::string> result{start};
    result.insert(result.end(), events.begin(), events.end());
    return result;
}

int usage() {
    std::cerr << "usage: zarvokan-soak [--program-dir DIR] [--seed N] [--events N] [--out FILE] "
                 "[--keep DIR]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::error_code error;
    const auto self = fs::read_symlink("/proc/self/exe", error);
    fs::path programDir = error ? fs::current_path() : self.parent_path();
    std::uint64_t seed = 1;
    long long events = 10000;
    std::optional<fs::path> outFile;
    std::optional<fs::path> keep;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            if (arg == "--program-dir")
                programDir = cli::valueOf(argc, argv, i);
            else if (arg == "--seed")
                seed = cli::seed(arg, cli::valueOf(argc, argv, i));
            else if (arg == "--events")
                events = cli::whole<long long>(arg, cli::valueOf(argc, argv, i));
            else if (arg == "--out")
                outFile = cli::valueOf(argc, argv, i);
            else if (arg == "--keep")
                keep = cli::valueOf(argc, argv, i);
            else if (arg.rfind("--", 0) == 0)
                cli::unknown(arg);
            else
                return usage();
        }
    } catch (const cli::BadOption& bad) {
        return cli::refuse("zarvokan-soak", bad);
    }
    std::string workName = (fs::temp_directory_path() / "zarvokan-soak-XXXXXX").string();
    if (!mkdtemp(workName.data())) {
        std::cerr << "zarvokan-soak: cannot make a working folder\n";
        return 2;
    }
    const fs::path work = workName;

    std::mt19937_64 games(seed);
    long long played = 0;
    int game = 0;
    while (played < events) {
        const std::uint64_t gameSeed = games();
        const int length = static_cast<int>(
            std::min<long long>(events - played, 200 + static_cast<long long>(gameSeed % 2800)));
        int pipe[2];
        if (::pipe(pipe) != 0) return 2;
        std::cout.flush();
        const pid_t child = fork();
        if (child == 0) {
            close(pipe[0]);
            alarm(600);
            _exit(playOneGame(gameSeed, length, programDir, pipe[1]));
        }
        close(pipe[1]);
        std::string text;
        char buffer[65536];
        for (ssize_t n; (n = read(pipe[0], buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<std::size_t>(n));
        close(pipe[0]);
        int status = 0;
        waitpid(child, &status, 0);
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        played += static_cast<long long>(lines.size()) - 1;
        ++game;
        if (keep) {
            fs::create_directories(*keep, error);
            std::ofstream(*keep / ("game-" + std::to_string(game) + ".scenario"), std::ios::binary)
                << text;
        }
        const Outcome outcome = outcomeOf(status);
        if (outcome == Outcome::Passed) continue;

        std::cout << "zarvokan-soak: game " << game << " (seed " << seed << ") "
                  << (outcome == Outcome::Crashed ? "crashed" : "failed a check") << " after "
                  << lines.size() - 1 << " actions; cutting it down...\n";
        const std::vector<std::string> smallest = minimise(lines, outcome, programDir, work);
        std::ostringstream scenario;
        scenario << "# Found by zarvokan-soak --seed " << seed << " (game " << game << ")\n";
        for (const std::string& line : smallest)
            scenario << line << "\n";
        std::cout << scenario.str();
        if (outFile) std::ofstream(*outFile, std::ios::binary) << scenario.str();
        fs::remove_all(work, error);
        return 1;
    }
    fs::remove_all(work, error);
    std::cout << "zarvokan-soak: " << played << " actions in " << game
              << " games, every check held (seed " << seed << ")\n";
    return 0;
}
