// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A program run of the game for the players. Its game keeps a journal in
// the player's data folder (journal/Journal.h); when the program starts and
// the journal there holds a game that began and did not end by the winner
// window's OK, the players are asked whether to continue it. Continued, the
// game is replayed headless from its journal, and a box names the player on
// turn before any window of his shows; the game then goes on in real time
// from where its replay ended, and its journal grows. Where its windows
// stand is kept beside the journal (WindowPlaces.h) each time they stop
// moving: a continued game's windows open where they stood. Otherwise, or when the
// players decline, a new game starts, as the game always has, and the old
// journal is kept as the previous one.
#pragma once

#include <QDateTime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "journal/Continue.h"
#include "qt/ComputerTurn.h"
#include "qt/KeptGames.h"
#include "qt/QtPlatform.h"
#include "qt/WindowPlaces.h"

namespace forms {
class Scheduler;
}

namespace script {
class JournalFolder;
class Recorder;
}  // namespace script

namespace front {

class Binder;
class RealTimeClock;

class Play {
  public:
    struct Options {
        std::string commandLine;  // the game's own, for a new game
        // The folder of the journals; none kept where it is empty.
        std::filesystem::path journals;
        // --continue: the unfinished game is continued without asking; the
        // start fails where there is none.
        bool resume = false;
        // --continue FILE: the game of a kept journal, continued as the
        // journal is; the journal of this run starts as its copy.
        std::optional<std::filesystem::path> continueFile;
        std::optional<std::filesystem::path> record;  // --record
        bool sync = true;                             // JournalOptions::sync
        int pace = ComputerTurn::kPace;               // ms between the computer opponent's actions
        bool watch = false;  // --watch: the computer's windows shown as it plays, its turn paced
    };

    explicit Play(Options options);
    ~Play();
    Play(const Play&) = delete;
    Play& operator=(const Play&) = delete;

    // Brings the game onto the screen: continued, or new. False, with the
    // reason on the standard error, where it cannot start (--continue with
    // no game to continue, a recording that cannot be made).
    bool start();
    // The program has ended: the journal and the recording are finished.
    // The exit status, from the event loop's.
    int finish(int status);

    game::Game& game();
    QtPlatform& platform() { return platform_; }
    // The games kept by name; nothing where no journals are kept.
    KeptGames* keptGames() { return kept_.get(); }
    // The kept game the players chose to open: the program ends, and is
    // started again to continue it (`zarvokan --continue FILE`).
    const std::optional<std::filesystem::path>& reopen() const { return reopen_; }

    // The main menu's "Uložit hru…" and "Otevřít hru…".
    void keepGame();
    void openKeptGame();

  private:
    // The journal's game, replayed; nothing when there is none to continue
    // (and then why not, for the players, where they should know).
    bool continueJournal();
    void newGame();
    // --continue FILE: FILE becomes the journal to continue, the one there
    // kept as the previous one. False, with why on the standard error.
    bool adopt(const std::filesystem::path& file);
    void notKept(const std::string& why);
    void show(game::Game& game, WindowPlaces remembered);
    // Where the windows stand, kept beside the journal.
    void keepPlaces();
    void forgetPlaces();
    script::JournalOptions journalOptions();

    Options options_;
    QtPlatform platform_;
    std::unique_ptr<script::JournalFolder> folder_;
    bool keeping_ = false;       // the journal folder is this run's
    std::optional<bool> begun_;  // whether the journal there holds a game, once known
    // A continued game: replayed in a run of its own, its journal written
    // on by the keeper.
    script::RunOptions replay_;
    script::Driver headless_;
    std::unique_ptr<script::JournalDriver> keeper_;
    std::unique_ptr<script::Continued> continued_;
    // A new game.
    std::unique_ptr<forms::Scheduler> scheduler_;
    std::unique_ptr<game::Game> fresh_;
    std::unique_ptr<script::Recorder> journal_;

    std::unique_ptr<script::Recorder> recorder_;
    std::unique_ptr<Binder> binder_;
    std::unique_ptr<RealTimeClock> clock_;
    std::unique_ptr<ComputerTurn> computer_;

    // Why the game is not written down, where it is not.
    std::optional<std::string> notKept_;
    std::unique_ptr<PlatformDialogs> dialogs_;
    std::unique_ptr<KeptGames> kept_;
    std::optional<std::filesystem::path> reopen_;
};

// Why `file` cannot be continued by `zarvokan --continue FILE`, in a line
// for the standard error; nothing where it can be. Its game is replayed as
// `replay` says, to see that it began and did not end.
std::optional<std::string> refusedKept(const std::filesystem::path& file,
                                       const script::RunOptions& replay);

// The offer to continue a game, as its box says it: `standing` of the game,
// `lastPlayed` when its journal was last written, seen `now`.
std::string offerText(const script::Standing& standing, const QDateTime& lastPlayed,
                      const QDateTime& now, bool damaged);

}  // namespace front
