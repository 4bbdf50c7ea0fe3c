// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/KeptGames.h"

#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <limits>
#include <system_error>

#include "app/Game.h"
#include "forms/Files.h"
#include "i18n/Language.h"
#include "journal/Journal.h"
#include "model/Numbers.h"
#include "qt/QtPlatform.h"
#include "qt/WindowPlaces.h"

namespace front {

namespace fs = std::filesystem;

namespace {

// Kept games are told apart from other files in the saved folder by this ending alone; list skips
// anything else, and keptName strips it before decoding.
constexpr std::string_view kExtension = ".scenario";
// The bytes of a kept game's file name before its extension: with it, well
// below the 255 bytes every file system takes.
constexpr std::size_t kNameBytes = 200;

// A year that does not parse counts as 0, so yearOf still chooses a player when one year is
// unreadable.
double numberOf(const std::string& text) {
    return game::parseNumber(text).value_or(0);
}

// The name with no space before or after it.
std::string trimmed(const std::string& text) {
    // Only spaces and tabs are trimmed: "  Hra 1\t" becomes "Hra 1", and a name of blanks alone
    // becomes empty, which keep asks again for.
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The name offered when keeping; a tutorial is named by player 1's year alone, any other game by
// both countries and yearOf.
std::string defaultName(const script::Standing& standing) {
    if (standing.tutorial)
        return i18n::fill(i18n::translate("KeptGames", "Tutoriál, rok %1"), {standing.years[0]});
    return i18n::fill(i18n::translate("KeptGames", "%1 proti %2, rok %3"),
                      {standing.countries[0], standing.countries[1], yearOf(standing)});
}

}  // namespace

// Between turns (onTurn 0) the later year wins, e.g. years "12" and "13" give "13"; equal or
// unreadable years give player 1's. onTurn is taken as 0, 1 or 2.
std::string yearOf(const script::Standing& standing) {
    int whose = standing.onTurn;
    if (whose == 0) whose = numberOf(standing.years[1]) > numberOf(standing.years[0]) ? 2 : 1;
    return standing.years[static_cast<std::size_t>(whose - 1)];
}

// The same wording as the list's description of a game that opens, with each country's race in
// brackets.
std::string gameText(const script::Standing& standing) {
    return i18n::fill(i18n::translate("KeptGames", "%1 (%2) proti %3 (%4), rok %5"),
                      {standing.countries[0], standing.races[0], standing.countries[1],
                       standing.races[1], yearOf(standing)});
}

// Each byte is kept as it is or written as %XX, e.g. "a/b" becomes "a%2Fb.scenario" and ".x"
// becomes "%2Ex.scenario", so keptName turns the file name back into the typed name.
std::string keptFileName(std::string_view name) {
    std::string file;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        std::string part(1, name[i]);
        // A '.' is escaped only as the first byte, which is enough to keep the file from being
        // hidden; '%' is escaped so that a typed "%41" does not decode to "A".
        if (c < 0x20 || c == 0x7F || c == '/' || c == '%' || c == '\\' || (i == 0 && c == '.')) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            part = hex;
        }
        // Cut whole characters only: never within a %XX, nor within a
        // character of several bytes.
        const bool continuation = (c & 0xC0) == 0x80;
        // A whole part that would overflow stops the name there; an escaped %XX is one part of
        // three bytes, so it is never split.
        if (file.size() + part.size() > kNameBytes && !continuation) break;
        // Reaching here means a continuation byte of a multi-byte character would overflow, so the
        // bytes of that character already written are dropped too: its continuation bytes, then
        // its lead byte.
        if (file.size() + part.size() > kNameBytes) {
            while (!file.empty() && (static_cast<unsigned char>(file.back()) & 0xC0) == 0x80)
                file.pop_back();
            if (!file.empty()) file.pop_back();
            break;
        }
        file += part;
    }
    return file + std::string(kExtension);
}

std::string keptName(std::string_view fileName) {
    // Any %XX with two hex digits is decoded, and a '%' not followed by two more characters is
    // kept as it is.
    if (fileName.ends_with(kExtension)) fileName.remove_suffix(kExtension.size());
    std::string name;
    for (std::size_t i = 0; i < fileName.size(); ++i) {
        unsigned value = 0;
        if (fileName[i] == '%' && i + 2 < fileName.size() &&
            std::sscanf(std::string(fileName.substr(i + 1, 2)).c_str(), "%2X", &value) == 1) {
            name += static_cast<char>(value);
            i += 2;
        } else {
            name += fileName[i];
        }
    }
    return name;
}

KeptGames::KeptGames(fs::path folder, Dialogs& dialogs, script::RunOptions replay)
    : folder_(std::move(folder)), dialogs_(dialogs), replay_(std::move(replay)) {}

// Refuses early when the game is not journaled, then asks a name until a non-blank one is typed or
// the player cancels; an existing file needs a confirmation before the journal's bytes are copied
// over it.
std::optional<fs::path> KeptGames::keep(const fs::path& journal,
                                        const std::optional<std::string>& whyNot,
                                        const script::Standing& standing) {
    if (whyNot) {
        dialogs_.tell(i18n::fill(
            i18n::translate("KeptGames", "Hru nelze uložit, její průběh se nezapisuje: %1"),
            {*whyNot}));
        return std::nullopt;
    }
    std::string name;
    // An empty or blank name only tells the player why and asks again with the same suggestion;
    // cancelling returns nothing.
    for (std::string suggested = defaultName(standing);;) {
        const auto typed = dialogs_.askName(suggested);
        if (!typed) return std::nullopt;
        name = trimmed(*typed);
        if (!name.empty()) break;
        dialogs_.tell(i18n::translate("KeptGames", "Zadejte jméno, pod kterým se hra uloží."));
    }
    const fs::path file = savedFolder() / keptFileName(name);
    std::error_code error;
    // symlink_status does not follow a link, so a link or any other entry already under that name
    // also asks before being replaced.
    if (fs::symlink_status(file, error).type() != fs::file_type::not_found &&
        !dialogs_.confirm(
            i18n::fill(i18n::translate("KeptGames", "Hra „%1“ už je uložena. Přepsat?"),
                       {keptName(file.filename().string())}),
            i18n::translate("KeptGames", "Přepsat"), i18n::translate("KeptGames", "Zrušit")))
        return std::nullopt;
    const forms::FileContents contents =
        forms::readWholeFile(journal, std::numeric_limits<std::size_t>::max());
    std::optional<forms::FileError> failure;
    if (!contents.bytes) {
        failure = contents.error;
    } else {
        // Written beside and renamed into place: never a half file.
        failure = forms::changeFile(
            file, [&](const std::optional<std::string>&) { return *contents.bytes; });
    }
    if (failure) {
        dialogs_.tell(i18n::fill(i18n::translate("KeptGames", "Hru nelze uložit do %1: %2."),
                                 {file.string(), script::systemReason(failure->code)}));
        return std::nullopt;
    }
    return file;
}

// Returns a text on every path, which list relies on when it dereferences it; `opens` becomes true
// only once a replay shows a game begun and not ended.
std::optional<std::string> KeptGames::describe(const fs::path& file, bool& opens) const {
    opens = false;
    const forms::FileContents contents =
        forms::readWholeFile(file, std::numeric_limits<std::size_t>::max());
    if (!contents.bytes) return i18n::translate("KeptGames", "nelze přečíst");
    const script::JournalText journal = script::readJournal(*contents.bytes);
    // The journal's own refusal comes first, before the checks for no game or a finished one, so
    // its reason is the one shown.
    if (const auto why = script::refusal(journal)) return *why;
    if (!journal.usable()) return i18n::translate("KeptGames", "neobsahuje hru");
    if (journal.finished) return i18n::translate("KeptGames", "hra je dohraná");
    // Each listed game is replayed quietly, just to read its standing; any exception from the
    // replay shows up as a text, never leaving list.
    try {
        const script::Replayed replayed = script::replayedQuietly(journal, file, replay_);
        if (!replayed.begun || replayed.ended)
            return i18n::translate("KeptGames", "neobsahuje rozehranou hru");
        opens = true;
        if (replayed.standing.tutorial)
            return i18n::fill(i18n::translate("KeptGames", "Tutoriál, rok %1"),
                              {replayed.standing.years[0]});
        return gameText(replayed.standing);
    } catch (const std::exception&) {
        return i18n::translate("KeptGames", "nelze přehrát");
    }
}

std::vector<KeptGame> KeptGames::list() const {
    std::vector<KeptGame> games;
    std::error_code error;
    // With the error_code overload, a missing saved folder gives an empty loop instead of an
    // exception, and open then says no game is kept.
    for (const fs::directory_entry& entry : fs::directory_iterator(savedFolder(), error)) {
        const std::string fileName = entry.path().filename().string();
        // Links, other kinds of entries, hidden files and files without the extension are left
        // out, the same files keep will not name.
        if (!entry.is_regular_file(error) || entry.is_symlink(error) ||
            !fileName.ends_with(kExtension) || fileName.starts_with("."))
            continue;
        KeptGame game;
        game.file = entry.path();
        game.name = keptName(fileName);
        game.about = *describe(entry.path(), game.opens);
        game.saved = QFileInfo(QString::fromStdString(entry.path().string())).lastModified();
        games.push_back(std::move(game));
    }
    // Sorted by the file's last change, so a game kept again moves to the top.
    std::sort(games.begin(), games.end(),
              [](const KeptGame& a, const KeptGame& b) { return a.saved > b.saved; });
    return games;
}

std::optional<fs::path> KeptGames::open(bool inProgress) {
    for (;;) {
        // The list is read anew on every pass, so a removed game disappears and a refused one
        // stays.
        const std::vector<KeptGame> games = list();
        if (games.empty()) {
            dialogs_.tell(i18n::translate("KeptGames", "Žádná hra není uložena."));
            return std::nullopt;
        }
        const Dialogs::Choice choice = dialogs_.choose(games);
        // An index outside the list is treated as a cancel.
        if (choice.action == Dialogs::Choice::Action::Cancel || choice.index >= games.size())
            return std::nullopt;
        const KeptGame& game = games[choice.index];
        if (choice.action == Dialogs::Choice::Action::Remove) {
            if (dialogs_.confirm(
                    i18n::fill(i18n::translate("KeptGames", "Smazat uloženou hru „%1“?"),
                               {game.name}),
                    i18n::translate("KeptGames", "Smazat"),
                    i18n::translate("KeptGames", "Zrušit"))) {
                std::error_code error;
                // The window places file of the game goes with it; whether it existed is not
                // checked.
                fs::remove(placesFileOf(game.file), error);
                // fs::remove returns false with no error when the file is already gone, which is
                // not reported.
                if (!fs::remove(game.file, error) && error)
                    dialogs_.tell(
                        i18n::fill(i18n::translate("KeptGames", "Hru „%1“ nelze smazat: %2."),
                                   {game.name, script::systemReason(error.value())}));
            }
            continue;
        }
        if (!game.opens) {
            dialogs_.tell(i18n::fill(i18n::translate("KeptGames", "Hru „%1“ nelze otevřít: %2."),
                                     {game.name, game.about}));
            continue;
        }
        // Leaving a game in progress needs its own confirmation; declining ends the whole choice
        // instead of returning to the list.
        if (inProgress &&
            !dialogs_.confirm(
                i18n::fill(
                    i18n::translate("KeptGames",
                                    "Rozehraná hra skončí; neuložená zůstane jen jako předchozí "
                                    "záznam (journal-previous.scenario). Otevřít hru „%1“?"),
                    {game.name}),
                i18n::translate("KeptGames", "Otevřít"), i18n::translate("KeptGames", "Zrušit")))
            return std::nullopt;
        return game.file;
    }
}

std::optional<std::string> PlatformDialogs::askName(const std::string& suggested) {
    return platform_.askText(i18n::translate("KeptGames", "Jméno uložené hry:"),
                             i18n::translate("KeptGames", "Uložit hru"), suggested);
}

bool PlatformDialogs::confirm(const std::string& text, const std::string& yes,
                              const std::string& no) {
    return platform_.ask(text, game::kAppTitle, yes, no);
}

void PlatformDialogs::tell(const std::string& text) {
    platform_.tell(text, game::kAppTitle);
}

KeptGames::Dialogs::Choice PlatformDialogs::choose(const std::vector<KeptGame>& games) {
    std::vector<std::string> items;
    items.reserve(games.size());
    for (const KeptGame& game : games)
        items.push_back(game.name + "\n    " +
                        i18n::fill(i18n::translate("KeptGames", "%1, uloženo %2"),
                                   {game.about, i18n::dayText(game.saved.date()) + " " +
                                                    i18n::timeText(game.saved.time())}));
    // Each entry is two lines, the typed name and below it the description with the time of
    // saving.
    const auto picked = platform_.pick(
        i18n::translate("KeptGames", "Otevřít hru"), items,
        {i18n::translate("KeptGames", "Otevřít"), i18n::translate("KeptGames", "Smazat"),
         i18n::translate("KeptGames", "Zrušit")});
    Choice choice;
    // Nothing picked leaves the default choice, Cancel with index 0.
    if (!picked) return choice;
    // Button 0 is Open; every other button picked is taken as Remove.
    choice.action = picked->button == 0 ? Choice::Action::Open : Choice::Action::Remove;
    choice.index = picked->item;
    return choice;
}

}  // namespace front
