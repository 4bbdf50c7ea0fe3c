// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Continuing a game from its journal (Journal.h): the journal's lines are
// replayed on the virtual clock in a fresh run, headless, every box
// answered from the journal; then the game is handed over, to the players
// or to the rest of a script, and its journal is written on.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/History.h"
#include "journal/Journal.h"
#include "scenario/Recorder.h"
#include "scenario/Scenario.h"

namespace script {

// A game replayed from its journal, not yet handed over.
class Continued {
  public:
    // Replays the whole groups of `journal`, read from `file`, in a run of
    // its own named `name` (the journal's, unless a script goes on in it);
    // `options` as for any run: their `machine`, if any, takes the game when
    // it is handed over, and `driver` gets it then. The journal's checks
    // that fail are reported to `options.out`.
    Continued(const JournalText& journal, const std::filesystem::path& file,
              const RunOptions& options, Driver& driver, const std::string& name = {});
    ~Continued();
    Continued(const Continued&) = delete;
    Continued& operator=(const Continued&) = delete;

    Playthrough& run() { return *run_; }
    game::Game& game() { return *run_->game(); }
    RunTotals& totals() { return totals_; }

    // The replay ended the program: the game was finished.
    bool ended() const;
    // A game began in it: a player's panel, or the tutorial's, came up.
    bool begun() const;
    // The journal's checks (and the program's faults) that failed on the
    // way: a game that went otherwise than its journal says.
    int failed() const { return failed_; }

    // The game goes on: to the driver, and to the machine.
    void handOver() { run_->handOver(); }

  private:
    RunTotals totals_;
    std::unique_ptr<Playthrough> run_;
    int failed_ = 0;
};

// What the offer to continue a game names: who plays, in what year, whose
// turn it is.
struct Standing {
    bool tutorial = false;
    std::array<std::string, 2> countries;
    std::array<std::string, 2> races;  // as the race lists name them
    std::array<std::string, 2> years;
    int onTurn = 0;  // the player whose panel is up; 0 for none (or both)
};
Standing standingOf(game::Game& game);

// A journal's game replayed headless, quietly, only to find out what it is:
// whether it began and ended, and its standing at its end where it began.
// Throws where the replay cannot be made.
struct Replayed {
    bool begun = false;
    bool ended = false;
    Standing standing;
};
Replayed replayedQuietly(const JournalText& journal, const std::filesystem::path& file,
                         const RunOptions& options);

// Makes room for a new journal in `folder`: the current one is kept as the
// previous one when it holds a game that began, put aside when it cannot be
// read, and replaced otherwise. `begun` says whether its game began, where
// that is known; else it is found out by a replay. Why not, in Czech: the
// journal there is then not to be written over.
std::optional<std::string> makeRoom(JournalFolder& folder, const RunOptions& options,
                                    std::optional<bool> begun = std::nullopt);

// A journal's options for a continued game: written on after its last
// whole group.
JournalOptions continuing(const JournalText& journal, JournalOptions options = {});

// The history of the game of a journal, or of any scenario file (a
// recording), replayed headless to its last whole, good line. Nothing, and
// why, where there is none (no such file, no game in it, a journal of
// another version).
std::optional<game::HistoryLines> historyOf(const std::filesystem::path& file,
                                            const RunOptions& options, std::string* why);

// Plays a scenario file as `zarvokan --script FILE` does, keeping its game's
// journal in `folder` (none where it is nullptr) as a played game's is kept;
// with `resume`, first continues the game of the journal kept there by an
// interrupted run of the same file, and plays the file on from where that
// run stopped. Prints what zarvokan-script prints, and returns its status.
int playScript(const std::filesystem::path& file, const RunOptions& options, Driver& driver,
               JournalFolder* folder, bool resume, bool sync);

}  // namespace script
