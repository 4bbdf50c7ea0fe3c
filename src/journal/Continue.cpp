// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/Continue.h"

#include <iostream>
#include <limits>
#include <optional>
#include <stdexcept>

#include "app/Game.h"
#include "forms/Form.h"
#include "model/RaceCatalog.h"
#include "scenario/RecordingPlatform.h"

namespace script {

namespace {

// A stream that keeps nothing: a replay that only finds something out.
class Quiet : public std::ostream {
  public:
    // A null stream buffer puts the stream into badbit at once, so everything written to it is
    // dropped.
    Quiet() : std::ostream(nullptr) {}
};

}  // namespace

// Replays the journal's commands in order until one fails, on a run named after the file unless a
// name is given; the failures of that replay stay in failed_.
Continued::Continued(const JournalText& journal, const std::filesystem::path& file,
                     const RunOptions& options, Driver& driver, const std::string& name)
    : run_(std::make_unique<Playthrough>(name.empty() ? file.string() : name, options, driver,
                                         totals_)) {
    for (const Command& command : journal.commands)
        if (!run_->replay(command, file.string())) break;
    failed_ = totals_.failed;
    // The journal's own checks are not the run's to count.
    totals_.passed = 0;
}

Continued::~Continued() = default;

bool Continued::ended() const {
    // The game counts as ended only when the run has a platform and that platform reports that it
    // exited.
    return run_->platform() && run_->platform()->exited();
}

bool Continued::begun() const {
    const game::Game* game = run_->game();
    // The game counts as begun once a game exists and has a form named p1 or frmTut.
    return game && (game->existing("p1") || game->existing("frmTut"));
}

Replayed replayedQuietly(const JournalText& journal, const std::filesystem::path& file,
                         const RunOptions& options) {
    Quiet quiet;
    // A probe replay: output goes to Quiet, and the trace, machine, game hooks and invariant
    // checks are cleared, so finding out where the journal stands writes nothing and triggers no
    // callback.
    RunOptions replay = options;
    replay.out = &quiet;
    replay.trace = nullptr;
    replay.machine = nullptr;
    replay.onGame = nullptr;
    replay.onGameEnd = nullptr;
    replay.invariants = nullptr;
    Driver headless;
    Continued continued(journal, file, replay, headless);
    Replayed replayed;
    replayed.begun = continued.begun();
    replayed.ended = continued.ended();
    // Standing is read only from a game that begun() found, since standingOf reads its players and
    // panels.
    if (replayed.begun) replayed.standing = standingOf(continued.game());
    return replayed;
}

Standing standingOf(game::Game& game) {
    Standing standing;
    const forms::Form* tutorial = game.existing("frmTut");
    standing.tutorial = tutorial && tutorial->visible();
    for (int p = 1; p <= 2; ++p) {
        const auto at = static_cast<std::size_t>(p - 1);
        // During a visible tutorial, player 1's years are read from frmTut's lbllet and player 2's
        // from his own panel.
        const std::string panel = standing.tutorial && p == 1 ? "frmTut" : game::playerKey(p);
        standing.countries[at] = *game.player(p).field("CountryName");
        const game::RaceEntry* race = game::RaceCatalog::find(*game.player(p).field("Race"));
        standing.races[at] = race ? race->displayName : std::string();
        standing.years[at] = readProperty(game, panel, "lbllet", "text");
    }
    const bool first = readProperty(game, "p1", "", "visible") == "true";
    const bool second = readProperty(game, "p2", "", "visible") == "true";
    // Set only when exactly one of the two panels is visible; when both or neither are visible,
    // onTurn stays as Standing initializes it.
    if (first != second) standing.onTurn = first ? 1 : 2;
    return standing;
}

std::optional<std::string> makeRoom(JournalFolder& folder, const RunOptions& options,
                                    std::optional<bool> begun) {
    // A reason comes back only when a journal had to be kept and that failed; nothing back means
    // the current file may be written over.
    const auto read = folder.read();
    if (!read) return std::nullopt;
    const JournalText& journal = *read;
    if (refusal(journal)) return folder.putAside(journal, false).failure;
    // A journal cut before its first action is not kept and is written over.
    if (!journal.usable()) return std::nullopt;
    if (!begun && !journal.finished) {
        // Whether it holds a game: its replay says.
        try {
            begun = replayedQuietly(journal, folder.current(), options).begun;
        } catch (const std::exception&) {
            begun = true;  // kept, to be safe
        }
    }
    // A finished journal, or one whose replay reached a game, moves aside as the previous one; an
    // unfinished journal without a game is written over.
    if (journal.finished || *begun) return folder.keepAsPrevious();
    return std::nullopt;
}

JournalOptions continuing(const JournalText& journal, JournalOptions options) {
    // The keeper continues the same file after the journal's end and chain instead of starting a
    // new one.
    options.continued = JournalOptions::Continued{journal.end, journal.chain};
    return options;
}

std::optional<game::HistoryLines> historyOf(const std::filesystem::path& file,
                                            const RunOptions& options, std::string* why) {
    const forms::FileContents contents =
        forms::readWholeFile(file, std::numeric_limits<std::size_t>::max());
    const std::optional<std::string>& bytes = contents.bytes;
    if (!bytes) {
        *why = "cannot read " + file.string();
        return std::nullopt;
    }
    JournalText journal = readJournal(*bytes);
    if (journal.verdict == JournalText::Verdict::OtherVersion) {
        *why = *refusal(journal);
        return std::nullopt;
    }
    if (journal.verdict == JournalText::Verdict::Unreadable) {
        // No journal: a scenario file, as far as it is good.
        journal.commands.clear();
        CommandReader reader(*bytes);
        while (auto command = reader.next())
            journal.commands.push_back(std::move(*command));
        if (journal.commands.empty()) {
            *why = file.string() + ":" + std::to_string(reader.error() ? reader.error()->line : 0) +
                   ": " + (reader.error() ? reader.error()->message : "no game");
            return std::nullopt;
        }
    } else if (!journal.usable()) {
        *why = file.string() + " holds no game";
        return std::nullopt;
    }
    RunOptions replay = options;
    // Replayed with the caller's output but no machine, on a headless driver, because only the
    // game's player history is wanted.
    replay.machine = nullptr;
    Driver headless;
    Continued continued(journal, file, replay, headless);
    const game::Game* played = continued.run().game();
    if (!played) {
        *why = file.string() + " holds no game";
        return std::nullopt;
    }
    return played->history().players();
}

int playScript(const std::filesystem::path& file, const RunOptions& options, Driver& driver,
               JournalFolder* folder, bool resume, bool sync) {
    std::ostream& out = *options.out;
    std::optional<std::string> noJournal;
    // No folder counts as an empty reason: there is no journal, and nothing is printed.
    if (!folder) noJournal = "";
    if (folder) noJournal = folder->take();
    // Resuming needs a journal folder that could be taken; without one, the run stops with exit
    // code 2.
    if (noJournal && resume) {
        std::cerr << "zarvokan: " << *noJournal << "\n";
        return 2;
    }
    if (noJournal) {
        if (!noJournal->empty()) std::cerr << "zarvokan: bez záznamu hry: " << *noJournal << "\n";
        return runScenarioFiles({file}, options, driver);
    }
    RunTotals totals;
    const auto source = readScenario(file, options, totals);
    if (!source) return summarize(totals, out);

    // The journal names the script it is kept for, and where its run is.
    const std::string scriptLine = scriptFileLine(file, *source);
    Playthrough* running = nullptr;
    JournalOptions keeping;
    keeping.sync = sync;
    keeping.preamble = {scriptLine};
    // Dereferences running, so the keeper may ask for a place only while a run is going; running
    // is set right after each Playthrough is made and cleared right after its end().
    keeping.place = [&running] { return placeLine(running->place()); };

    std::optional<JournalText> journal;
    if (resume) {
        journal = folder->read();
        if (!journal) {
            std::cerr << "zarvokan: no game to continue in " << folder->folder().string() << "\n";
            return 2;
        }
        if (const auto why = refusal(*journal)) {
            const auto kept = folder->putAside(*journal, false);
            std::cerr << "zarvokan: " << *why << " "
                      << (kept.failure ? *kept.failure
                                       : "Záznam je uschován jako " + kept.file.string() + ".")
                      << "\n";
            return 2;
        }
        if (!journal->usable()) {
            journal.reset();  // cut before its first action: nothing to continue
        } else if (journal->script != scriptLine || !journal->place) {
            std::cerr << "zarvokan: the journal in " << folder->folder().string()
                      << " is not one of " << file.string() << "\n";
            return 2;
        } else if (journal->verdict == JournalText::Verdict::Damaged) {
            const auto kept = folder->putAside(*journal, true);
            if (kept.failure) std::cerr << "zarvokan: " << *kept.failure << "\n";
        }
    }

    bool failedJournal = false;
    try {
        if (journal) {
            JournalDriver keeper(driver, folder->current(), continuing(*journal, keeping));
            Continued continued(*journal, folder->current(), options, keeper, file.string());
            running = &continued.run();
            running->resume(*journal->place);
            continued.handOver();
            CommandReader script(*source);
            while (const auto command = script.next())
                if (command->line > journal->place->line && !running->step(*command)) break;
            running->end();
            running = nullptr;
            // The totals come from Continued, whose passed count leaves out the journal's own
            // checks.
            totals = continued.totals();
            failedJournal = keeper.failed();
        } else {
            // A journal that cannot be kept is not written over: the game
            // is then not written down.
            const auto why = makeRoom(*folder, options);
            if (why) std::cerr << "zarvokan: bez záznamu hry: " << *why << "\n";
            std::optional<JournalDriver> keeper;
            // Without room, no keeper exists and the game runs on the bare driver, so it is not
            // recorded.
            if (!why) keeper.emplace(driver, folder->current(), keeping);
            Playthrough play(file.string(), options, keeper ? *keeper : driver, totals);
            running = &play;
            CommandReader script(*source);
            while (const auto command = script.next())
                if (!play.step(*command)) break;
            play.end();
            running = nullptr;
            failedJournal = keeper && keeper->failed();
        }
    } catch (const std::exception& error) {
        out << file.string() << ":0: " << error.what() << "\n";
        totals.malformed = true;
    }
    if (failedJournal)
        std::cerr << "zarvokan: the journal " << folder->current().string()
                  << " could not be written whole\n";
    return summarize(totals, out);
}

}  // namespace script
