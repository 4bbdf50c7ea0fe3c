// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// zarvokan-crashtest: kills the game at random moments and continues it.
//
//   zarvokan-crashtest [--kills N] [--random-games N] [--seed N] [--keep DIR] SCENARIO...
//
// Every SCENARIO, and N random games of the soak player (zarvokan-soak), is
// played through the real widgets by `zarvokan --script`, offscreen, once
// uninterrupted. Then, kill after kill, a game is started again and killed
// (SIGKILL) at a random moment of its play (of its time, or of its
// journal's groups), continued from its journal by
// `zarvokan --script FILE --continue`, and what the continued game shows at
// its end (every field of both players, every control of every window that
// is up, the general file: the last lines of a recording) is compared with
// what the uninterrupted game showed; the continued game's journal must
// replay whole with zarvokan-script. A game that ends the program is
// played without its last action (the one that ends it): a game left in
// the exit confirmation is continued as after "Ne", not as it ended.
//
// Prints every kill that differs, and at the end "K kills, I identical".
// --keep DIR keeps the journal of every kill that differs there, and the
// game that was played.
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cli/CommandLine.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// A program run of its own: its output into `log`, the player's data
// folder `home`, offscreen.
class Child {
  public:
    Child(const std::vector<std::string>& command, const fs::path& home, const fs::path& log) {
        std::cout.flush();
        pid_ = fork();
        if (pid_ != 0) return;
        setenv("XDG_DATA_HOME", home.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        if (!freopen(log.c_str(), "w", stdout) || !freopen(log.c_str(), "a", stderr)) _exit(127);
        std::vector<char*> argv;
        argv.reserve(command.size() + 1);
        for (const std::string& word : command)
            argv.push_back(const_cast<char*>(word.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }

    // The exit status once it has ended, else nothing.
    std::optional<int> ended() {
        if (status_) return status_;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) != pid_) return std::nullopt;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return status_;
    }
    int wait() {
        while (!ended())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return *status_;
    }
    void kill() {
        if (!ended()) ::kill(pid_, SIGKILL);
        wait();
    }

  private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// The whole groups of a journal: its check lines.
std::size_t groupsOf(const std::string& journal) {
    std::size_t groups = 0;
    for (std::size_t at = journal.find("\n#sum "); at != std::string::npos;
         at = journal.find("\n#sum ", at + 1))
        ++groups;
    return groups;
}

// What a recording says the game showed at its end.
std::string endOf(const std::string& recording) {
    const std::size_t at = recording.find("\n# What the game shows");
    const std::size_t before = recording.find("\n# The game was ended from");
    const std::size_t from = std::min(at, before);
    return from == std::string::npos ? std::string() : recording.substr(from);
}

struct Game {
    Game(fs::path f, bool r) : file(std::move(f)), random(r) {}
    fs::path file;
    bool random = false;
    int status = 0;             // of the uninterrupted run
    std::string end;            // what it showed at its end
    double kept = 0, done = 0;  // seconds until its journal was there, until it ended
    std::size_t groups = 0;     // in its whole journal
    int kills = 0, identical = 0, ended = 0;
};

class CrashTest {
  public:
    CrashTest(fs::path work, fs::path bin, std::optional<fs::path> keep)
        : work_(std::move(work)), bin_(std::move(bin)), keep_(std::move(keep)) {}

    // The uninterrupted run; false for a game that cannot be used (one that
    // does not pass, or ends the program and cannot go without that).
    bool reference(Game& game) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            const fs::path home = fresh("reference");
            const auto started = Clock::now();
            Child run({zarvokan(), "--script", game.file.string(), "--record",
                       (work_ / "reference.rec").string()},
                      home, work_ / "reference.log");
            std::optional<double> kept;
            while (!run.ended()) {
                if (!kept && fs::exists(journalIn(home))) kept = seconds(started);
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            game.status = *run.ended();
            game.done = seconds(started);
            game.kept = kept.value_or(0);
            game.end = endOf(readText(work_ / "reference.rec"));
            game.groups = groupsOf(readText(journalIn(home)));
            const bool endsTheProgram = game.end.find("\nexpect-exit") != std::string::npos;
            if (game.status != 0 || game.end.empty()) {
                std::cout << game.file.string() << ": the uninterrupted game did not pass ("
                          << game.status << "), left out\n"
                          << readText(work_ / "reference.log");
                return false;
            }
            if (!endsTheProgram) return true;
            if (!game.random || attempt > 0) {
                std::cout << game.file.string() << ": ends the program, left out\n";
                return false;
            }
            // Without its last action.
            std::string text = readText(game.file);
            text.erase(text.rfind('\n', text.size() - 2) + 1);
            writeText(game.file, text);
        }
        return false;
    }

    // One kill at a random moment of the game, and its continuation.
    // Nothing when the game ended before the kill came.
    std::optional<bool> kill(Game& game, std::mt19937_64& random) {
        const fs::path home = fresh("killed");
        const auto started = Clock::now();
        Child run({zarvokan(), "--script", game.file.string()}, home, work_ / "killed.log");
        // Half the kills come at a moment of the time the game takes, from
        // when its journal is there to when it would end; the other half
        // as soon as its journal holds a number of its groups.
        while (!fs::exists(journalIn(home)) && !run.ended())
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        if (random() % 2 == 0) {
            const double span = std::max(0.0, game.done - game.kept);
            const double after = std::uniform_real_distribution<double>(0, span)(random);
            const auto at = Clock::now() + std::chrono::duration<double>(after);
            while (Clock::now() < at && !run.ended())
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        } else {
            // Its last group is the end of the run.
            const std::size_t groups = std::uniform_int_distribution<std::size_t>(
                1, std::max<std::size_t>(game.groups, 2) - 1)(random);
            std::error_code error;
            std::uintmax_t seen = 0;
            while (!run.ended()) {
                const std::uintmax_t size = fs::file_size(journalIn(home), error);
                if (size != seen && groupsOf(readText(journalIn(home))) >= groups) break;
                seen = size;
                std::this_thread::sleep_for(std::chrono::microseconds(50));
            }
        }
        if (run.ended()) {
            ++game.ended;
            return std::nullopt;
        }
        run.kill();
        const double when = seconds(started);
        const std::string killed = readText(journalIn(home));
        reached.push_back(game.groups ? static_cast<double>(groupsOf(killed)) /
                                            static_cast<double>(game.groups)
                                      : 0);

        Child continued({zarvokan(), "--script", game.file.string(), "--continue", "--record",
                         (work_ / "continued.rec").string()},
                        home, work_ / "continued.log");
        const int status = continued.wait();
        const std::string end = endOf(readText(work_ / "continued.rec"));
        std::string why;
        if (status != game.status)
            why = "the continued run ended with " + std::to_string(status) + ":\n" +
                  readText(work_ / "continued.log");
        else if (end != game.end)
            why = "the continued game ended otherwise:\n" + difference(game.end, end);
        else if (const int replayed = replay(journalIn(home)); replayed != 0)
            why = "its journal does not replay (" + std::to_string(replayed) + "):\n" +
                  readText(work_ / "replay.log");
        ++game.kills;
        if (why.empty()) {
            ++game.identical;
            return true;
        }
        std::cout << game.file.string() << ": killed after " << when << " s (" << killed.size()
                  << " bytes of journal): " << why << "\n";
        if (keep_) {
            // The game played is kept beside its journal: the random games
            // are all game-1 of folders of their own.
            fs::create_directories(*keep_);
            const std::string played =
                game.file.parent_path().filename().string() + "-" + game.file.stem().string();
            writeText(*keep_ / (played + "-" + std::to_string(game.kills) + ".scenario"), killed);
            std::error_code ignored;
            fs::copy_file(game.file, *keep_ / (played + ".scenario"),
                          fs::copy_options::skip_existing, ignored);
        }
        return false;
    }

    // How much of its journal each killed game had written.
    std::vector<double> reached;

  private:
    std::string zarvokan() const { return (bin_ / "zarvokan").string(); }

    static fs::path journalIn(const fs::path& home) {
        return home / "zarvokan" / "journal.scenario";
    }

    static double seconds(Clock::time_point since) {
        return std::chrono::duration<double>(Clock::now() - since).count();
    }

    fs::path fresh(const std::string& name) const {
        fs::path home = work_ / name;
        std::error_code error;
        fs::remove_all(home, error);
        fs::create_directories(home);
        return home;
    }

    int replay(const fs::path& journal) {
        Child run({(bin_ / "zarvokan-script").string(), journal.string()}, work_,
                  work_ / "replay.log");
        return run.wait();
    }

    // The first lines in which two ends differ.
    static std::string difference(const std::string& expected, const std::string& got) {
        std::istringstream a(expected), b(got);
        std::string left, right, out;
        int shown = 0;
        while (shown < 6) {
            const bool moreLeft = static_cast<bool>(std::getline(a, left));
            const bool moreRight = static_cast<bool>(std::getline(b, right));
            if (!moreLeft && !moreRight) break;
            if (left == right) continue;
            out.append("  expected: ").append(left).append("\n  got:      ").append(right);
            out += '\n';
            ++shown;
        }
        return out;
    }

    fs::path work_;
    fs::path bin_;
    std::optional<fs::path> keep_;
};

int usage() {
    std::cerr << "usage: zarvokan-crashtest [--kills N] [--random-games N] [--seed N] "
                 "[--keep DIR] SCENARIO...\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int kills = 200;
    int randomGames = 0;
    std::uint64_t seed = 1;
    std::optional<fs::path> keep;
    std::vector<Game> games;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            if (arg == "--kills")
                kills = cli::whole<int>(arg, cli::valueOf(argc, argv, i));
            else if (arg == "--random-games")
                randomGames = cli::whole<int>(arg, cli::valueOf(argc, argv, i));
            else if (arg == "--seed")
                seed = cli::seed(arg, cli::valueOf(argc, argv, i));
            else if (arg == "--keep")
                keep = cli::valueOf(argc, argv, i);
            else if (arg.rfind("--", 0) == 0)
                cli::unknown(arg);
            else
                games.emplace_back(arg, false);
        }
    } catch (const cli::BadOption& bad) {
        return cli::refuse("zarvokan-crashtest", bad);
    }
    if (games.empty() && randomGames == 0) return usage();
    std::error_code error;
    const fs::path bin = fs::read_symlink("/proc/self/exe", error).parent_path();
    std::string name = (fs::temp_directory_path() / "zarvokan-crashtest-XXXXXX").string();
    if (!mkdtemp(name.data())) {
        std::cerr << "zarvokan-crashtest: cannot make a working folder\n";
        return 2;
    }
    const fs::path work = name;

    // The random games: each the soak player's game of its own seed.
    std::mt19937_64 random(seed);
    for (int g = 0; g < randomGames; ++g) {
        const std::uint64_t gameSeed = random();
        const fs::path kept = work / ("random-" + std::to_string(g));
        const int length = 60 + static_cast<int>(gameSeed % 140);
        Child soak({(bin / "zarvokan-soak").string(), "--seed", std::to_string(gameSeed),
                    "--events", std::to_string(length), "--keep", kept.string()},
                   work, work / "soak.log");
        if (soak.wait() != 0) {
            std::cout << "zarvokan-crashtest: the soak player's game " << gameSeed << " failed:\n"
                      << readText(work / "soak.log");
            return 1;
        }
        games.emplace_back(kept / "game-1.scenario", true);
    }

    CrashTest test(work, bin, keep);
    std::vector<Game*> usable;
    for (Game& game : games)
        if (test.reference(game)) usable.push_back(&game);
    if (usable.empty()) {
        std::cerr << "zarvokan-crashtest: no game to kill\n";
        fs::remove_all(work, error);
        return 2;
    }
    int done = 0, identical = 0, missed = 0;
    while (done < kills) {
        Game& game = *usable[random() % usable.size()];
        const auto result = test.kill(game, random);
        if (!result) {
            // Ended before the kill: another moment.
            if (++missed > 10 * kills) break;
            continue;
        }
        ++done;
        if (*result) ++identical;
    }
    int scripted = 0;
    for (const Game* game : usable)
        if (!game->random) ++scripted;
    std::sort(test.reached.begin(), test.reached.end());
    if (!test.reached.empty()) {
        auto percent = [&](double at) {
            const auto i =
                static_cast<std::size_t>(at * static_cast<double>(test.reached.size() - 1));
            return std::to_string(static_cast<int>(test.reached[i] * 100)) + "%";
        };
        std::cout << "zarvokan-crashtest: killed with " << percent(0) << ", " << percent(0.5)
                  << " and " << percent(1)
                  << " of the groups of the whole journal written (least, median, most)\n";
    }
    std::cout << "zarvokan-crashtest: " << done << " kills, " << identical << " identical ("
              << scripted << " scripted and " << usable.size() - static_cast<std::size_t>(scripted)
              << " random games; " << missed << " games ended before their kill, seed " << seed
              << ")\n";
    fs::remove_all(work, error);
    return done == kills && identical == done ? 0 : 1;
}
