// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/Play.h"

#include <QFileInfo>
#include <QTimer>
#include <iostream>
#include <stdexcept>

#include "app/Game.h"
#include "forms/Scheduler.h"
#include "journal/Journal.h"
#include "model/Numbers.h"
#include "qt/Binder.h"
#include "qt/ComputerTurn.h"
#include "qt/RealTimeClock.h"
#include "scenario/Recorder.h"

namespace front {

namespace {

std::string said(const QString& text) {
    return text.toStdString();
}

double yearOf(const std::string& text) {
    return game::parseNumber(text).value_or(0);
}

}  // namespace

std::string offerText(const script::Standing& standing, const QDateTime& lastPlayed,
                      const QDateTime& now, bool damaged) {
    std::string when;
    const QDate day = lastPlayed.date();
    if (day == now.date())
        when = "dnes";
    else if (day == now.date().addDays(-1))
        when = "včera";
    else
        when = said(QStringLiteral("%1. %2. %3").arg(day.day()).arg(day.month()).arg(day.year()));
    when += ", " + said(lastPlayed.time().toString(QStringLiteral("H:mm")));
    const std::string damage =
        damaged ? "Konec záznamu hry je poškozený, hra bude pokračovat od posledního "
                  "neporušeného místa.\n\n"
                : "";
    if (standing.tutorial)
        return "Rozehraný tutoriál nebyl dokončen (rok " + standing.years[0] +
               "),\nnaposledy hráno " + when + ".\n\n" + damage + "Chcete v něm pokračovat?";
    // The year of the player on turn, as his panel shows it.
    int whose = standing.onTurn;
    if (whose == 0) whose = yearOf(standing.years[1]) > yearOf(standing.years[0]) ? 2 : 1;
    return "Rozehraná hra nebyla dokončena:\n" + standing.countries[0] + " (" + standing.races[0] +
           ") proti " + standing.countries[1] + " (" + standing.races[1] + "), rok " +
           standing.years[static_cast<std::size_t>(whose - 1)] + ",\nnaposledy hráno " + when +
           ".\n\n" + damage + "Chcete v ní pokračovat?";
}

Play::Play(Options options) : options_(std::move(options)), platform_(options_.commandLine) {
    if (!options_.journals.empty())
        folder_ = std::make_unique<script::JournalFolder>(options_.journals);
    // A journal is replayed where nothing of it is kept: the general file it
    // carries goes into the replay's own folder.
    replay_.out = &std::cerr;
    replay_.machine = &platform_;
}

Play::~Play() = default;

game::Game& Play::game() {
    return continued_ ? continued_->game() : *fresh_;
}

bool Play::start() {
    if (folder_) {
        if (const auto why = folder_->take()) {
            if (options_.resume) {
                std::cerr << "zarvokan: " << *why << "\n";
                return false;
            }
            platform_.tell("Průběh této hry se nebude zapisovat: " + *why +
                               " Po pádu programu v ní nepůjde pokračovat.",
                           game::kAppTitle);
        } else {
            keeping_ = true;
        }
    }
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
    show(game(), continued ? readPlaces(placesFileOf(folder_->current())) : WindowPlaces());
    if (!continued) game().start();
    return true;
}

bool Play::continueJournal() {
    const auto read = folder_->read();
    auto nothing = [this](const char* why) {
        if (options_.resume)
            std::cerr << "zarvokan: " << why << " in " << folder_->folder().string() << "\n";
        return false;
    };
    if (!read) return nothing("no game to continue");
    const script::JournalText& journal = *read;
    if (const auto why = script::refusal(journal)) {
        const auto kept = folder_->putAside(journal, false);
        const std::string text =
            *why + " " +
            (kept.failure ? *kept.failure
                          : "Záznam je uschován jako " + kept.file.filename().string() + ".");
        if (options_.resume)
            std::cerr << "zarvokan: " << text << "\n";
        else
            platform_.tell(text, game::kAppTitle);
        return false;
    }
    if (!journal.usable()) return nothing("no game to continue");
    if (journal.finished) {
        begun_ = true;
        return nothing("the game is over, nothing to continue");
    }
    auto discard = [this] {
        continued_.reset();
        keeper_.reset();
    };
    try {
        script::JournalOptions keeping = journalOptions();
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
    if (!options_.resume) {
        const QDateTime lastPlayed =
            QFileInfo(QString::fromStdString(folder_->current().string())).lastModified();
        if (!platform_.ask(offerText(standing, lastPlayed, QDateTime::currentDateTime(), damaged),
                           game::kAppTitle, "Pokračovat", "Nová hra")) {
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
        continued_->handOver();
    } catch (const std::exception& error) {
        std::cerr << "zarvokan: " << error.what() << "\n";
        discard();
        return false;
    }
    if (continued_->failed() > 0)
        std::cerr << "zarvokan: the continued game went otherwise than its journal says ("
                  << continued_->failed() << " checks failed)\n";
    // The player on turn takes the screen before any window of his shows.
    if (standing.onTurn != 0 && !standing.tutorial)
        platform_.tell(standing.onTurn == 1 ? "Hraje hráč 1" : "Hraje hráč 2", game::kAppTitle);
    return true;
}

void Play::newGame() {
    // A journal that cannot be kept is not written over.
    const auto why = keeping_ ? script::makeRoom(*folder_, replay_, begun_) : std::nullopt;
    if (why)
        platform_.tell("Průběh této hry se nebude zapisovat: " + *why +
                           " Po pádu programu v ní nepůjde pokračovat.",
                       game::kAppTitle);
    scheduler_ = std::make_unique<forms::Scheduler>();
    fresh_ = std::make_unique<game::Game>(platform_, *scheduler_);
    if (!keeping_ || why) return;
    // The places of the old game's windows are not the new one's.
    std::error_code ignored;
    std::filesystem::remove(placesFileOf(folder_->current()), ignored);
    try {
        journal_ =
            std::make_unique<script::Recorder>(*fresh_, folder_->current(), journalOptions());
    } catch (const std::runtime_error& error) {
        platform_.tell("Průběh této hry se nebude zapisovat: záznam " +
                           folder_->current().string() +
                           " nelze vytvořit. Po pádu programu v ní nepůjde pokračovat.",
                       game::kAppTitle);
    }
}

script::JournalOptions Play::journalOptions() {
    script::JournalOptions options;
    options.sync = options_.sync;
    // The players are told, once the action at hand is done, that the rest
    // of the game is not written down.
    options.onFailure = [this](int code) {
        const std::string text = "Průběh hry se dál nezapisuje, záznam " +
                                 folder_->current().string() + " nelze zapsat, " +
                                 script::systemReason(code) +
                                 ". Po pádu programu půjde ve hře pokračovat jen do tohoto místa.";
        QTimer::singleShot(0, [this, text] { platform_.tell(text, game::kAppTitle); });
    };
    return options;
}

void Play::show(game::Game& game, WindowPlaces remembered) {
    binder_ = std::make_unique<Binder>(game, std::move(remembered));
    if (keeping_) binder_->arrangement().setOnMoved([this] { keepPlaces(); });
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
    if (keeping_ && binder_) keepPlaces();
    bool journalFailed = false;
    if (journal_) {
        journal_->finish();
        journalFailed = journal_->failed();
    }
    if (continued_) {
        continued_->run().end();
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
            return status ? status : 1;
        }
    }
    return status;
}

}  // namespace front
