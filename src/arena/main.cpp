// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// zarvokan-arena: plays matches between players that are programs.
//
//   zarvokan-arena [--games N] [--seed S] [--max-years Y] [--races all|R1,R2]
//                  [--one-attack] [--journal DIR] [OPTIONS] A B
//   zarvokan-arena --play KIND
//
// A and B: random, greedy, blitzer, seller, turtle, computer, computer:1..3,
// computer:previous or exec:COMMAND. One line per game, and last "A: W wins,
// D draws, L losses against B (N distinct games)"; the time taken and A's
// figures on standard error. --play speaks the protocol on standard input
// and output as the built-in player KIND does in the arena (a program for
// exec:).
#include <signal.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "arena/Arena.h"
#include "arena/Programs.h"
#include "arena/Tally.h"
#include "cli/CommandLine.h"
#include "model/RaceCatalog.h"

namespace {

namespace fs = std::filesystem;

const char* const kUsage =
    "usage: zarvokan-arena [--games N] [--seed S] [--max-years Y] [--races all|R1,R2]\n"
    "                      [--one-attack] [--journal DIR] [--turn-actions N]\n"
    "                      [--turn-seconds S] [--move-actions N] [--move-seconds S]\n"
    "                      [--timeout SECONDS] [--program-dir DIR] [--trace] A B\n"
    "       zarvokan-arena --play KIND\n"
    "A and B: random, greedy, blitzer, seller, turtle (the league, who use the rules'\n"
    "corners), computer (its strongest level), computer:1, computer:2, computer:3 (its\n"
    "levels: a beginner, an advanced player, a master), computer:previous (the computer\n"
    "as it played before, at its strongest level) or exec:COMMAND\n";

// The match cannot be played: why, and the status 2.
int cannot(const std::string& why) {
    std::cerr << "zarvokan-arena: " << why << "\n";
    return 2;
}

int usage(const std::string& why = {}) {
    if (!why.empty()) std::cerr << "zarvokan-arena: " << why << "\n";
    std::cerr << kUsage;
    return 2;
}

// A seed of each game, well spread from the match's seed.
std::uint64_t mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

std::vector<std::string> ordinaryRaces() {
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < 4; ++i)
        keys.push_back(game::RaceCatalog::entries()[i].key);
    return keys;
}

// The race key of a name as given (key or list name, any case).
std::optional<std::string> raceOf(std::string name) {
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const std::string& key : ordinaryRaces())
        if (key == name) return key;
    return std::nullopt;
}

// Plays one game of the built-in player KIND over the protocol.
int play(const std::string& kind) {
    std::unique_ptr<arena::Player> player;
    try {
        player = arena::makePlayer(kind, {});
    } catch (const std::invalid_argument& error) {
        return usage(error.what());
    }
    arena::ArenaLines lines;
    bool begun = false;
    for (std::string line; std::getline(std::cin, line);) {
        switch (lines.feed(line)) {
            case arena::ArenaLines::Event::More:
                break;
            case arena::ArenaLines::Event::Go:
                if (!begun) player->begin(lines.header());
                begun = true;
                std::cout << player->decide(lines.prompt()) << std::endl;
                break;
            case arena::ArenaLines::Event::Result:
                player->finish(lines.result());
                return 0;
            case arena::ArenaLines::Event::Error:
                std::cerr << "zarvokan-arena --play: " << lines.error() << "\n";
                return 2;
        }
    }
    return 0;
}

struct Options {
    int games = 100;
    std::uint64_t seed = 1;
    int maxYears = 100;
    bool oneAttack = false;
    std::optional<std::pair<std::string, std::string>> races;
    std::optional<fs::path> journal;
    arena::Budget budget = arena::kBudget;
    arena::PlayerOptions players;
    fs::path programDir;
    bool trace = false;
    std::string a, b;
};

// --races: all, or A's and B's race.
void raceOption(const std::string& option, const std::string& value, Options& o) {
    if (value == "all") return;
    const auto comma = value.find(',');
    const auto r1 = raceOf(value.substr(0, comma));
    const auto r2 = comma == std::string::npos ? std::nullopt : raceOf(value.substr(comma + 1));
    if (!r1 || !r2)
        throw cli::BadOption(option +
                             " takes all or two of animalite, alieni, spaceni, insecti, not \"" +
                             cli::escaped(value) + "\"");
    o.races = std::pair{*r1, *r2};
}

// The options; throws cli::BadOption for one it cannot take. Nothing, or
// why the match cannot be played as they say.
std::optional<std::string> parse(int argc, char** argv, Options& o) {
    std::vector<std::string> names;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--trace") {
            o.trace = true;
        } else if (arg == "--one-attack") {
            o.oneAttack = true;
        } else if (arg.rfind("--", 0) != 0) {
            names.push_back(arg);
        } else if (arg == "--games") {
            o.games = cli::whole<int>(arg, cli::valueOf(argc, argv, i));
        } else if (arg == "--seed") {
            o.seed = cli::seed(arg, cli::valueOf(argc, argv, i));
        } else if (arg == "--max-years") {
            o.maxYears = cli::whole<int>(arg, cli::valueOf(argc, argv, i));
        } else if (arg == "--turn-actions" || arg == "--move-actions") {
            (arg == "--turn-actions" ? o.budget.turnActions : o.budget.moveActions) =
                cli::whole<int>(arg, cli::valueOf(argc, argv, i), 1);
        } else if (arg == "--turn-seconds" || arg == "--move-seconds") {
            const double seconds = cli::number(arg, cli::valueOf(argc, argv, i), 0, 1e9);
            (arg == "--turn-seconds" ? o.budget.turnMs : o.budget.moveMs) =
                static_cast<std::int64_t>(std::llround(seconds * 1000));
        } else if (arg == "--timeout") {
            const double seconds = cli::number(arg, cli::valueOf(argc, argv, i), 0, 1e6);
            o.players.timeoutMs = static_cast<int>(std::lround(seconds * 1000));
        } else if (arg == "--races") {
            raceOption(arg, cli::valueOf(argc, argv, i), o);
        } else if (arg == "--journal") {
            o.journal = cli::valueOf(argc, argv, i);
        } else if (arg == "--program-dir") {
            o.programDir = cli::valueOf(argc, argv, i);
        } else {
            cli::unknown(arg);
        }
    }
    if (names.size() != 2) return std::string("two players are needed");
    o.a = names[0];
    o.b = names[1];
    return std::nullopt;
}

// The median and the largest of some times.
std::pair<float, float> medianAndMost(std::vector<float>& times) {
    auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
    std::nth_element(times.begin(), middle, times.end());
    return {*middle, *std::max_element(times.begin(), times.end())};
}

// A's share of wins in `games`, with its 95 % confidence interval.
std::string share(const arena::Record& games) {
    const auto [low, high] = arena::confidence(games.wins, games.games());
    std::ostringstream out;
    out << std::fixed << std::setprecision(1)
        << (games.games() ? 100.0 * games.wins / games.games() : 0) << " % (95 % confidence "
        << 100 * low << " to " << 100 * high << " %)";
    return out.str();
}

std::string counts(const arena::Record& games) {
    return std::to_string(games.wins) + " wins, " + std::to_string(games.draws) + " draws, " +
           std::to_string(games.losses) + " losses";
}

// A's figures, on standard error: his share of wins over the distinct
// games, and his games from each seat.
void figures(const Options& o, const arena::Tally& tally) {
    const arena::Record& all = tally.games();
    std::cerr << o.a << " won, of the " << tally.distinct().games() << " distinct games, "
              << share(tally.distinct()) << "; of all " << all.games() << ", " << std::fixed
              << std::setprecision(1) << (all.games() ? 100.0 * all.wins / all.games() : 0)
              << " %\n";
    for (int seat = 1; seat <= 2; ++seat)
        std::cerr << o.a << " from seat " << seat << ": " << counts(tally.games(seat))
                  << "; of the " << tally.distinct(seat).games() << " distinct games "
                  << counts(tally.distinct(seat)) << ", " << share(tally.distinct(seat)) << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    // A player program that goes away must not take the arena with it.
    signal(SIGPIPE, SIG_IGN);
    if (argc == 3 && std::string(argv[1]) == "--play") return play(argv[2]);

    Options o;
    std::error_code error;
    const auto self = fs::read_symlink("/proc/self/exe", error);
    o.programDir = error ? fs::current_path() : self.parent_path();
    try {
        if (const auto why = parse(argc, argv, o)) return usage(*why);
    } catch (const cli::BadOption& bad) {
        return cli::refuse("zarvokan-arena", bad);
    }
    // Both players are made once before the match, so that a wrong name is
    // said at once.
    try {
        arena::makePlayer(o.a, o.players);
        arena::makePlayer(o.b, o.players);
    } catch (const std::invalid_argument& why) {
        return usage(why.what());
    }
    if (o.journal) {
        fs::create_directories(*o.journal, error);
        if (error) return cannot("cannot make the folder " + o.journal->string());
    }
    // From here on Ctrl+C and SIGTERM end the players' programs, and the
    // match stops after the game they interrupt, which does not count.
    arena::watchPrograms();
    std::string work = (fs::temp_directory_path() / "zarvokan-arena-XXXXXX").string();
    if (!mkdtemp(work.data())) return cannot("cannot make a working folder");

    const std::vector<std::string> races = ordinaryRaces();
    // What the players wrote reaches the terminal escaped.
    cli::EscapedStream trace(std::cerr);
    forms::PictureFiles pictures;
    arena::Tally tally;
    std::array<arena::Thinking, 2> thinking;
    const auto started = std::chrono::steady_clock::now();
    const std::clock_t processorStart = std::clock();
    for (int n = 1; n <= o.games && !arena::interruption(); ++n) {
        arena::GameSetup setup;
        setup.number = n;
        setup.seed = mix(o.seed + static_cast<std::uint64_t>(n));
        setup.seatOfA = n % 2 == 1 ? 1 : 2;
        // Each race pair is played from both seats, the pairs in turn.
        const std::size_t pair = static_cast<std::size_t>((n - 1) / 2) % 16;
        setup.raceA = o.races ? o.races->first : races[pair / 4];
        setup.raceB = o.races ? o.races->second : races[pair % 4];
        setup.maxYears = o.maxYears;
        setup.oneAttack = o.oneAttack;
        setup.budget = o.budget;
        setup.programDir = o.programDir;
        setup.dataDir = fs::path(work) / "Data";
        if (o.journal) {
            std::ostringstream name;
            name << "game-" << std::setw(4) << std::setfill('0') << n << ".scenario";
            setup.journal = *o.journal / name.str();
        }
        if (o.trace) setup.trace = &trace;
        const auto a = arena::makePlayer(o.a, o.players);
        const auto b = arena::makePlayer(o.b, o.players);
        arena::GameOutcome g;
        try {
            g = arena::playGame(setup, *a, *b, pictures);
        } catch (const std::runtime_error& failure) {
            fs::remove_all(work, error);
            return cannot(failure.what());
        }
        if (arena::interruption()) break;
        tally.add(setup.seatOfA, g.winner, g.fingerprint);
        for (std::size_t p = 0; p < 2; ++p)
            thinking[p].add(g.thinking[p]);
        const int seatOfB = 3 - setup.seatOfA;
        std::cout << "game " << n << ": A seat " << setup.seatOfA << " " << setup.raceA
                  << ", B seat " << seatOfB << " " << setup.raceB << ": "
                  << (g.winner == 1   ? "A wins"
                      : g.winner == 2 ? "B wins"
                                      : "draw")
                  << ", " << g.years << " years, actions A " << g.actions[0] << " (" << g.refused[0]
                  << " refused, " << g.idle[0] << " idle) B " << g.actions[1] << " ("
                  << g.refused[1] << " refused, " << g.idle[1] << " idle): " << g.reason << "\n";
    }
    if (const int caught = arena::interruption()) {
        arena::endStrays();
        fs::remove_all(work, error);
        return 128 + caught;
    }
    fs::remove_all(work, error);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const double processor = static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC;
    std::cerr << std::fixed << std::setprecision(1) << o.games << " games in " << seconds << " s, "
              << (seconds > 0 ? o.games / seconds : 0) << " games per second (" << processor
              << " s of processor time, " << (processor > 0 ? o.games / processor : 0)
              << " games per processor second), " << tally.distinct().games()
              << " of them distinct\n";
    figures(o, tally);
    for (std::size_t p = 0; p < 2; ++p) {
        if (thinking[p].wall.empty()) continue;
        const auto [cpu, mostCpu] = medianAndMost(thinking[p].processor);
        const auto [wall, mostWall] = medianAndMost(thinking[p].wall);
        std::cerr << (p == 0 ? "A " : "B ") << (p == 0 ? o.a : o.b) << ": "
                  << thinking[p].wall.size() << " answers, each " << cpu
                  << " µs (median) and at most " << mostCpu << " µs of processor time, " << wall
                  << " µs and at most " << mostWall << " µs on the wall clock\n";
    }
    std::cout << o.a << ": " << counts(tally.games()) << " against " << o.b << " ("
              << tally.distinct().games() << " distinct games)" << std::endl;
    return 0;
}
