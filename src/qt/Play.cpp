// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/Play.h"

#include <QFileInfo>
#include <QTimer>
#include <iostream>
#include <limits>
#include <stdexcept>

#include "app/AppForms.h"
#include "app/Game.h"
#include "forms/Files.h"
#include "forms/Scheduler.h"
#include "i18n/Language.h"
#include "journal/Journal.h"
#include "qt/Binder.h"
#include "qt/ComputerTurn.h"
#include "qt/RealTimeClock.h"
#include "scenario/Recorder.h"

namespace front {

// Starts a game and keeps its journal: a game left unfinished in the journal folder is offered to
// the player with the text offerText makes from its standing and time last played, and is replayed
// and handed over to go on; otherwise a new game is made, recorded into the folder where it can be
// taken. Whether a continued or a new game is in play, game() picks it, and show() builds its
// windows, clock and computer player around it. Kept games are saved and opened through the
// platform's commands, and finish() closes the journal and recording and reports any that could
// not be written whole.
std::string offerText(const script::Standing& standing, const QDateTime& lastPlayed,
                      const QDateTime& now, bool damaged) {
    std::string when;
    const QDate day = lastPlayed.date();
    if (day == now.date())
        when = i18n::translate("Play", "dnes");
    else if (day == now.date().addDays(-1))
        when = i18n::translate("Play", "včera");
    else
        when = i18n::dayText(day);
    when += ", " + i18n::timeText(lastPlayed.time());
    const std::string damage =
        damaged ? i18n::translate("Play",
                                  "Konec záznamu hry je poškozený, hra bude pokračovat "
                                  "od posledního neporušeného místa.") +
                      "\n\n"
                : "";
    if (standing.tutorial)
        return i18n::fill(
                   i18n::translate(
                       "Play", "Rozehraný tutoriál nebyl dokončen (rok %1),\nnaposledy hráno %2."),
                   {standing.years[0], when}) +
               "\n\n" + damage + i18n::translate("Play", "Chcete v něm pokračovat?");
    return i18n::fill(
               i18n::translate("Play", "Rozehraná hra nebyla dokončena:\n%1,\nnaposledy hráno %2."),
               {gameText(standing), when}) +
           "\n\n" + damage + i18n::translate("Play", "Chcete v ní pokračovat?");
}

Play::Play(Options options) : options_(std::move(options)), platform_(options_.commandLine) {
    if (!options_.journals.empty())
        folder_ = std::make_unique<script::JournalFolder>(options_.journals);
    // A journal is replayed where nothing of it is kept: the general file it
    // carries goes into the replay's own folder.
    replay_.out = &std::cerr;
    replay_.machine = &platform_;
    // Without a journal folder there are no dialogs and no kept games, so keepGame and
    // openKeptGame return at once.
    if (!folder_) return;
    dialogs_ = std::make_unique<PlatformDialogs>(platform_);
    script::RunOptions reading = replay_;
    reading.programDir = platform_.programDir();
    kept_ = std::make_unique<KeptGames>(options_.journals, *dialogs_, reading);
    // The platform's commands to keep a game and to open a kept one call back into this Play.
    platform_.setKeptGames([this] { keepGame(); }, [this] { openKeptGame(); });
}

Play::~Play() = default;

// Precondition: start has made either a continued or a fresh game; the continued one wins where
// both could be.
game::Game& Play::game() {
    return continued_ ? continued_->game() : *fresh_;
}

bool Play::start() {
    if (options_.continueFile)
        if (const auto why = refusedKept(*options_.continueFile, replay_)) {
            std::cerr << "zarvokan: " << *why << "\n";
            return false;
        }
    if (folder_) {
        // take() returns a reason where the folder cannot be taken; when resuming that ends the
        // run, otherwise the game goes on unrecorded after the player is told.
        if (const auto why = folder_->take()) {
            if (options_.resume) {
                std::cerr << "zarvokan: " << *why << "\n";
                return false;
            }
            notKept(*why);
        } else {
            keeping_ = true;
        }
    }
    // The adopted file is written into the current journal before continueJournal reads it, so it
    // is that game which is continued.
    if (keeping_ && options_.continueFile && !adopt(*options_.continueFile)) return false;
    const bool continued = keeping_ && continueJournal();
    if (!continued) {
        if (options_.resume) {
            if (!keeping_) std::cerr << "zarvokan: no journal is kept, nothing to continue\n";
            return false;
        }
        newGame();
    }
    // A continued game is recorded from where it goes on.
    if (options_.record) {
        try {
            recorder_ = std::make_unique<script::Recorder>(game(), *options_.record);
        } catch (const std::runtime_error& error) {
            std::cerr << "zarvokan: " << error.what() << "\n";
            return false;
        }
    }
    // continued implies keeping_, which implies folder_, so folder_ is never null here.
    show(game(), continued ? readPlaces(placesFileOf(folder_->current())) : WindowPlaces());
    // Only a new game is started; a continued one is already under way after its handover.
    if (!continued) game().start();
    return true;
}

bool Play::continueJournal() {
    const auto read = folder_->read();
    // Reasons are printed only when resuming; in an interactive run a false return quietly leads
    // to a new game.
    auto nothing = [this](const char* why) {
        if (options_.resume)
            std::cerr << "zarvokan: " << why << " in " << folder_->folder().string() << "\n";
        return false;
    };
    if (!read) return nothing("no game to continue");
    const script::JournalText& journal = *read;
    if (const auto why = script::refusal(journal)) {
        // A journal the game refuses is put aside, and the message names the file it was kept as
        // or why that failed.
        const auto kept = folder_->putAside(journal, false);
        const std::string text =
            *why + " " +
            (kept.failure ? *kept.failure
                          : i18n::fill(i18n::translate("Play", "Záznam je uschován jako %1."),
                                       {kept.file.filename().string()}));
        if (options_.resume)
            std::cerr << "zarvokan: " << text << "\n";
        else
            platform_.tell(text, game::kAppTitle);
        return false;
    }
    if (!journal.usable()) return nothing("no game to continue");
    if (journal.finished) {
        // begun_ goes to makeRoom in newGame, so a finished game counts as one that began.
        begun_ = true;
        return nothing("the game is over, nothing to continue");
    }
    auto discard = [this] {
        // continued_ goes before keeper_ because it was built holding a reference to *keeper_.
        continued_.reset();
        keeper_.reset();
    };
    try {
        script::JournalOptions keeping = journalOptions();
        // keeper_ is made first since continued_ writes on through it.
        keeper_ = std::make_unique<script::JournalDriver>(headless_, folder_->current(),
                                                          script::continuing(journal, keeping));
        continued_ =
            std::make_unique<script::Continued>(journal, folder_->current(), replay_, *keeper_);
    } catch (const std::exception& error) {
        std::cerr << "zarvokan: " << error.what() << "\n";
        discard();
        return false;
    }
    // A game that ended, or never began, is not offered.
    begun_ = continued_->ended() || continued_->begun();
    if (continued_->ended() || !continued_->begun()) {
        discard();
        return nothing("no unfinished game");
    }
    const script::Standing standing = script::standingOf(continued_->game());
    const bool damaged = journal.verdict == script::JournalText::Verdict::Damaged;
    // When resuming the player is not asked; the game goes straight on.
    if (!options_.resume) {
        const QDateTime lastPlayed =
            QFileInfo(QString::fromStdString(folder_->current().string())).lastModified();
        if (!platform_.ask(offerText(standing, lastPlayed, QDateTime::currentDateTime(), damaged),
                           game::kAppTitle, i18n::translate("Play", "Pokračovat"),
                           i18n::translate("Play", "Nová hra"))) {
            // Declining discards the replay and returns false, so start makes a new game.
            discard();
            return false;
        }
    }
    // What the journal holds whole is continued; the journal, damaged after
    // it, is kept as it was.
    if (damaged)
        if (const auto kept = folder_->putAside(journal, true); kept.failure)
            std::cerr << "zarvokan: " << *kept.failure << "\n";
    try {
        // handOver can still throw, after the player has chosen to continue; that too falls back
        // to a new game.
        continued_->handOver();
    } catch (const std::exception& error) {
        std::cerr << "zarvokan: " << error.what() << "\n";
        discard();
        return false;
    }
    // Failed checks are only reported; the game still continues.
    if (continued_->failed() > 0)
        std::cerr << "zarvokan: the continued game went otherwise than its journal says ("
                  << continued_->failed() << " checks failed)\n";
    // The player on turn takes the screen before any window of his shows.
    if (standing.onTurn != 0 && !standing.tutorial)
        platform_.tell(
            i18n::fill(i18n::translate("Play", "Hraje hráč %1"), {std::to_string(standing.onTurn)}),
            game::kAppTitle);
    return true;
}

void Play::newGame() {
    // A journal that cannot be kept is not written over.
    const auto why = keeping_ ? script::makeRoom(*folder_, replay_, begun_) : std::nullopt;
    if (why) notKept(*why);
    scheduler_ = std::make_unique<forms::Scheduler>();
    fresh_ = std::make_unique<game::Game>(platform_, *scheduler_);
    if (!keeping_ || why) return;
    // Window places of the previous game are removed before the new journal starts.
    forgetPlaces();
    try {
        journal_ =
            std::make_unique<script::Recorder>(*fresh_, folder_->current(), journalOptions());
    } catch (const std::runtime_error& error) {
        // A failed recorder leaves journal_ null, which keepGame later reports as a journal that
        // cannot be written.
        notKept(i18n::fill(i18n::translate("Play", "záznam %1 nelze vytvořit."),
                           {folder_->current().string()}));
    }
}

void Play::notKept(const std::string& why) {
    // The reason is kept so keepGame and openKeptGame can give it later.
    notKept_ = why;
    platform_.tell(
        i18n::fill(i18n::translate("Play",
                                   "Průběh této hry se nebude zapisovat: %1 Po pádu programu v ní "
                                   "nepůjde pokračovat."),
                   {why}),
        game::kAppTitle);
}

// Runs the same checks as continueJournal, but on any file and by a quiet replay, without the
// folder or the player; returns a message for stderr, or nothing where the file can be continued.
std::optional<std::string> refusedKept(const std::filesystem::path& file,
                                       const script::RunOptions& replay) {
    const forms::FileContents contents =
        forms::readWholeFile(file, std::numeric_limits<std::size_t>::max());
    if (!contents.bytes)
        return "cannot read " + file.string() +
               (contents.error ? ": " + script::systemReason(contents.error->code) : "");
    const script::JournalText journal = script::readJournal(*contents.bytes);
    if (const auto why = script::refusal(journal)) return file.string() + ": " + *why;
    if (!journal.usable()) return file.string() + " holds no game to continue";
    if (journal.finished) return file.string() + ": the game is over, nothing to continue";
    // Whether a game began in it, and did not end, only its replay says.
    try {
        const script::Replayed replayed = script::replayedQuietly(journal, file, replay);
        if (!replayed.begun || replayed.ended)
            return file.string() + " holds no unfinished game to continue";
    } catch (const std::exception& error) {
        return file.string() + ": " + error.what();
    }
    return std::nullopt;
}

bool Play::adopt(const std::filesystem::path& file) {
    // Read first: FILE may be the journal that makes room.
    const forms::FileContents contents =
        forms::readWholeFile(file, std::numeric_limits<std::size_t>::max());
    if (!contents.bytes) {
        std::cerr << "zarvokan: cannot read " << file.string() << "\n";
        return false;
    }
    // makeRoom gets no begun flag here, so its default applies.
    if (const auto why = script::makeRoom(*folder_, replay_)) {
        std::cerr << "zarvokan: " << *why << "\n";
        return false;
    }
    // The old contents of the current journal are ignored; it is replaced by the file's bytes.
    const auto failure = forms::changeFile(
        folder_->current(), [&](const std::optional<std::string>&) { return *contents.bytes; });
    if (failure) {
        std::cerr << "zarvokan: cannot write " << folder_->current().string() << ": "
                  << script::systemReason(failure->code) << "\n";
        return false;
    }
    // Its windows stand where they stood when it was kept.
    forgetPlaces();
    copyPlaces(placesFileOf(file), placesFileOf(folder_->current()));
    return true;
}

// The places of the old game's windows are not the next one's.
void Play::forgetPlaces() {
    std::error_code ignored;
    std::filesystem::remove(placesFileOf(folder_->current()), ignored);
}

// The reason a game cannot be kept whole is, in order: notKept_, a journal that failed to write,
// then no journal at all; kept_->keep receives it either way.
void Play::keepGame() {
    if (!kept_) return;
    std::optional<std::string> why = notKept_;
    const bool failed = (journal_ && journal_->failed()) || (keeper_ && keeper_->failed());
    if (!why && failed)
        why = i18n::fill(i18n::translate("Play", "Záznam %1 nelze zapsat."),
                         {folder_->current().string()});
    if (!why && !journal_ && !keeper_) why = i18n::translate("Play", "Záznam této hry se nevede.");
    // The windows' places go with the kept game, as they go with the journal.
    if (!why && binder_) keepPlaces();
    // Places are copied only when keep returns the file it made.
    if (const auto file = kept_->keep(folder_->current(), why, script::standingOf(game())))
        copyPlaces(placesFileOf(folder_->current()), placesFileOf(*file));
}

void Play::openKeptGame() {
    if (!kept_) return;
    // A kept game is continued in the journal of the data folder: not while
    // another copy of the game holds it.
    if (!keeping_) {
        platform_.tell(i18n::fill(i18n::translate("Play", "Uloženou hru nelze otevřít: %1"),
                                  {notKept_.value_or("")}),
                       game::kAppTitle);
        return;
    }
    // Whether a game is in progress goes to open, and a chosen file is kept in reopen_ while the
    // program is asked to exit.
    const bool inProgress = game().window<game::MainMenuForm>().resumes();
    if (const auto file = kept_->open(inProgress)) {
        reopen_ = file;
        platform_.exitProgram();
    }
}

script::JournalOptions Play::journalOptions() {
    script::JournalOptions options;
    options.sync = options_.sync;
    // The players are told, once the action at hand is done, that the rest
    // of the game is not written down.
    options.onFailure = [this](int code) {
        const std::string text = i18n::fill(
            i18n::translate("Play",
                            "Průběh hry se dál nezapisuje, záznam %1 nelze zapsat, %2. Po pádu "
                            "programu půjde ve hře pokračovat jen do tohoto místa."),
            {folder_->current().string(), script::systemReason(code)});
        // text is copied into the timer's lambda, because the callback's locals are gone by the
        // time the event loop runs it.
        QTimer::singleShot(0, [this, text] { platform_.tell(text, game::kAppTitle); });
    };
    return options;
}

void Play::show(game::Game& game, WindowPlaces remembered) {
    binder_ = std::make_unique<Binder>(game, std::move(remembered));
    // Places are written on each move only while the folder is kept.
    if (keeping_) binder_->arrangement().setOnMoved([this] { keepPlaces(); });
    binder_->buildAheadWhenQuiet();
    // The clock runs the game's scheduler; the computer player needs both the binder and the
    // clock, so it comes last.
    clock_ = std::make_unique<RealTimeClock>(game.scheduler());
    computer_ =
        std::make_unique<ComputerTurn>(game, *binder_, *clock_, options_.pace, options_.watch);
}

// A window's place is nothing the game needs: where it cannot be kept, the
// windows of a continued game open where the game puts them.
void Play::keepPlaces() {
    if (!writePlaces(placesFileOf(folder_->current()), binder_->arrangement().places()))
        std::cerr << "zarvokan: where the windows stand cannot be kept beside the journal\n";
}

int Play::finish(int status) {
    // Window places are written before the journal closes, so they stand beside the finished
    // journal.
    if (keeping_ && binder_) keepPlaces();
    bool journalFailed = false;
    if (journal_) {
        journal_->finish();
        journalFailed = journal_->failed();
    }
    if (continued_) {
        continued_->run().end();
        // keeper_ exists whenever continued_ does, since both are made and discarded together.
        journalFailed = keeper_->failed();
    }
    if (journalFailed)
        std::cerr << "zarvokan: the journal " << folder_->current().string()
                  << " could not be written whole\n";
    if (recorder_) {
        recorder_->finish();
        if (recorder_->failed()) {
            std::cerr << "zarvokan: the recording " << options_.record->string()
                      << " could not be written whole\n";
            // A recording that failed turns a zero status into 1; a nonzero status is kept as it
            // is.
            return status ? status : 1;
        }
    }
    return status;
}

}  // namespace front
