// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/Journal.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <limits>
#include <system_error>

#include "forms/Files.h"
#include "i18n/Language.h"
#include "model/RaceCatalog.h"
#include "scenario/Checks.h"
#include "scenario/Words.h"

#ifndef ZARVOKAN_VERSION
#error "the build names the game's version"
#endif

namespace script {

namespace {

// The header is these three pieces around the version and the catalog checksum; journalHeader
// writes it and parseHeader reads it back.
constexpr std::string_view kHeaderStart = "# Zarvokan ";
constexpr std::string_view kHeaderMiddle = " journal, race catalog ";
constexpr std::string_view kHeaderEnd =
    ": a game as it was played, which zarvokan-script plays again";
// These prefixes mark a group's check line, a script place and the script file a journal was
// written for.
constexpr std::string_view kSum = "#sum ";
constexpr std::string_view kPlace = "#script ";
constexpr std::string_view kScriptFile = "#script-file ";
// How many names a journal put aside tries, one after another, before it
// gives up: a folder with that many of one second is not the player's.
constexpr int kAsideTries = 1000;

// Writes exactly eight lowercase hex digits, filled from the right four bits at a time: 0x1f gives
// "0000001f".
std::string hex8(std::uint32_t value) {
    static const char digits[] = "0123456789abcdef";
    std::string text(8, '0');
    for (int i = 7; i >= 0; --i, value >>= 4)
        text[static_cast<std::size_t>(i)] = digits[value & 0xF];
    return text;
}

// Accepts only what hex8 writes: eight characters, each a digit or a lowercase a to f, so
// "0000001F" is refused.
bool isHex8(std::string_view text) {
    if (text.size() != 8) return false;
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// Every value of the race catalog, each ended so that no two catalogs read
// alike: what the rules of a game rest on.
std::string catalogText() {
    std::string text;
    auto put = [&text](const auto& value) {
        // Integers are written in decimal; every other value is appended as text.
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, int>)
            text += std::to_string(value);
        else
            text += value;
        // A separator after every value and another after every race keep the values apart:
        // "ab","c" and "a","bc" give different texts, so their checksums differ.
        text += '\x1f';
    };
    for (const game::RaceEntry& race : game::RaceCatalog::entries()) {
        put(race.displayName);
        put(race.key);
        for (const game::UnitEntry& unit : race.units) {
            put(unit.name);
            put(unit.strength);
            put(unit.price);
            put(unit.icon);
        }
        for (const game::BuildingEntry& building : race.buildings) {
            put(building.name);
            put(building.description);
            put(building.descriptionPlayer2);
            put(building.price);
            put(building.territory);
        }
        const game::RaceParameters& p = race.parameters;
        // The parameters go in this fixed order, and changing it changes the checksum, so every
        // earlier journal would then read as another version's.
        for (const int value :
             {p.WagePerUnit, p.Territory, p.MinePrice, p.MineYield, p.Mines, p.Money,
              p.TerritoryPrice, p.HousingTotal, p.HousingPerBuilding, p.SpyCost})
            put(value);
        text += '\x1e';
    }
    return text;
}

std::optional<JournalVersion> parseHeader(std::string_view line) {
    // For "# Zarvokan X journal, race catalog 0123abcd: …" this gives version "X" and catalog
    // "0123abcd". It refuses an empty version, a version with a space, a catalog that is not eight
    // lowercase hex digits, and any character after the catalog other than a colon.
    if (line.substr(0, kHeaderStart.size()) != kHeaderStart) return std::nullopt;
    line.remove_prefix(kHeaderStart.size());
    const auto middle = line.find(kHeaderMiddle);
    if (middle == std::string_view::npos || middle == 0) return std::nullopt;
    JournalVersion version;
    version.version = std::string(line.substr(0, middle));
    if (version.version.find(' ') != std::string::npos) return std::nullopt;
    line.remove_prefix(middle + kHeaderMiddle.size());
    if (line.size() < 8 || !isHex8(line.substr(0, 8))) return std::nullopt;
    version.catalog = std::string(line.substr(0, 8));
    line.remove_prefix(8);
    // A header that ends right after the catalog is accepted as well.
    if (!line.empty() && line.front() != ':') return std::nullopt;
    return version;
}

// A date and time for a file name, as the machine's clock reads it now.
std::string stamp() {
    // This is local time to the second, written as year, month and day, a dash, then hours,
    // minutes and seconds, so names made from it sort by time. Two names made in the same second
    // need putAside's numbered tries.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

const JournalVersion& thisVersion() {
    // This is made once per run from the build's version and the checksum of the race catalog, so
    // a journal written under another catalog reads as another version even when the version text
    // is the same.
    static const JournalVersion version{ZARVOKAN_VERSION, hex8(crc32(catalogText()))};
    return version;
}

std::string journalHeader(const JournalVersion& version) {
    std::string line(kHeaderStart);
    line += version.version;
    line += kHeaderMiddle;
    line += version.catalog;
    line += kHeaderEnd;
    return line;
}

// This is a byte-at-a-time table CRC-32 whose table is built once. Passing an earlier result
// continues it: the complement on entry undoes the one on exit, so crc32(b, crc32(a)) equals the
// CRC of a followed by b.
std::uint32_t crc32(std::string_view bytes, std::uint32_t crc) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> made{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            made[n] = c;
        }
        return made;
    }();
    crc = ~crc;
    for (const char byte : bytes)
        crc = table[(crc ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

std::string checkLine(std::string_view previous, std::string_view group) {
    // Each check chains on the text of the previous check line, so a change to any earlier group
    // changes every later check line, and no group can be moved or dropped without the checks
    // showing it.
    return std::string(kSum) + hex8(crc32(group, crc32(previous)));
}

std::string placeLine(const ScriptPlace& place) {
    // The line reads "#script N dwell D checked C holds H… answers A…", with "-" for an empty
    // answer; parsePlace reads exactly this form back.
    std::string line(kPlace);
    line += std::to_string(place.line);
    line += " dwell " + std::to_string(place.dwell);
    line += " checked " + std::to_string(place.checkedBoxes);
    line += " holds";
    for (const std::int64_t hold : place.holds)
        line += " " + std::to_string(hold);
    line += " answers";
    for (const auto& answer : place.answers)
        line += " " + (answer ? quoteValue(*answer) : std::string("-"));
    return line;
}

std::optional<ScriptPlace> parsePlace(std::string_view line) {
    if (line.substr(0, kPlace.size()) != kPlace) return std::nullopt;
    // Numbers, "-", and quoted texts.
    const auto words = splitWords(line.substr(kPlace.size()), Spacing::Runs);
    // Seven words is the fewest a place can have: the number, dwell, its time, checked, its count,
    // holds and answers, with no holds and no answers.
    if (!words || words->size() < 7) return std::nullopt;
    const std::vector<std::string>& w = *words;
    ScriptPlace place;
    // Its times are checked as a scenario's dwell and hold lines are.
    const auto number = wholeNumber<int>(w[0], 0);
    const auto checked = wholeNumber<std::size_t>(w[4], 0);
    if (!number || w[1] != "dwell" || timeProblem("dwell", w[2]) || w[3] != "checked" || !checked ||
        w[5] != "holds")
        return std::nullopt;
    place.line = *number;
    // The dereference relies on timeProblem having accepted w[2] in the condition above; each hold
    // relies on the same check.
    place.dwell = *wholeNumber<std::int64_t>(w[2]);
    place.checkedBoxes = *checked;
    std::size_t i = 6;
    // The holds run up to the word "answers", and a line that never reaches it is refused.
    for (; i < w.size() && w[i] != "answers"; ++i) {
        if (timeProblem("hold", w[i])) return std::nullopt;
        place.holds.push_back(*wholeNumber<std::int64_t>(w[i]));
    }
    if (i == w.size()) return std::nullopt;
    for (++i; i < w.size(); ++i) {
        // A "-" is read back as an empty answer, just as placeLine writes one.
        if (w[i] == "-") {
            place.answers.emplace_back();
            continue;
        }
        auto answer = unquoteValue(w[i]);
        if (!answer) return std::nullopt;
        place.answers.push_back(std::move(answer));
    }
    return place;
}

std::string scriptFileLine(const std::filesystem::path& script, std::string_view text) {
    std::string name = script.filename().string();
    // Spaces and line breaks become underscores so that the name stays one word on one line; the
    // checksum of the script's text follows it.
    for (char& c : name)
        if (c == ' ' || c == '\n' || c == '\r') c = '_';
    return std::string(kScriptFile) + name + " " + hex8(crc32(text));
}

JournalText readJournal(std::string_view bytes) {
    JournalText journal;
    const std::size_t firstEnd = bytes.find('\n');
    const std::string_view first = bytes.substr(0, firstEnd);
    const auto version = parseHeader(first);
    // Worked cases: empty bytes and "# Zar" are both a prefix of the header, so they give Empty;
    // "# Zarvokan anything" with no newline also gives Empty; any other text is Unreadable at the
    // first line.
    if (firstEnd == std::string_view::npos) {
        // Cut in its first line: a journal's beginning, or no journal.
        const std::string header = journalHeader();
        const bool beginning = bytes.size() <= kHeaderStart.size()
                                   ? header.compare(0, bytes.size(), bytes) == 0
                                   : bytes.substr(0, kHeaderStart.size()) == kHeaderStart;
        journal.verdict =
            beginning ? JournalText::Verdict::Empty : JournalText::Verdict::Unreadable;
        journal.damagedLine = beginning ? 0 : 1;
        return journal;
    }
    if (!version) {
        journal.verdict = JournalText::Verdict::Unreadable;
        journal.damagedLine = 1;
        return journal;
    }
    journal.version = *version;
    // A journal of another version or catalog stops here; its commands are never read, and only
    // its version is kept, for the refusal.
    if (*version != thisVersion()) {
        journal.verdict = JournalText::Verdict::OtherVersion;
        return journal;
    }

    // The whole groups: each ends with its check line.
    struct Group {
        // end is the offset just after the group's check line, lastLine is the number of that
        // line, chain is its text, and place is the last script place seen up to it.
        std::size_t end;
        int lastLine;
        std::string chain;
        std::optional<ScriptPlace> place;
    };
    std::vector<Group> groups;
    std::string chain;
    std::optional<ScriptPlace> place;
    std::optional<std::string> script;
    bool placeBroken = false;
    bool broken = false;  // a group with its check line failed it
    std::size_t groupStart = 0;
    int line = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = bytes.find('\n', at);
        if (end == std::string_view::npos) break;  // a line cut short
        ++line;
        const std::string_view text = bytes.substr(at, end - at);
        at = end + 1;
        // A place stays in force across later groups until another place line replaces it. A place
        // line that fails to parse makes the next check line fail.
        if (text.substr(0, kPlace.size()) == kPlace) {
            place = parsePlace(text);
            placeBroken = !place;
        } else if (text.substr(0, kScriptFile.size()) == kScriptFile && groups.empty()) {
            script = std::string(text);
        }
        if (text.substr(0, kSum.size()) != kSum) continue;
        // A group covers the bytes from just after the previous check line to the start of this
        // one, so the header is inside the first group's checksum. end minus the length of this
        // line is where the check line starts.
        const std::string expected =
            checkLine(chain, bytes.substr(groupStart, end - text.size() - groupStart));
        // The first failing check ends the reading: any groups after it are dropped, even good
        // ones, and the journal counts as damaged.
        if (text != expected || placeBroken) {
            broken = true;
            break;
        }
        chain = expected;
        groups.push_back({at, line, chain, place});
        groupStart = at;
    }
    if (groups.empty()) {
        // Nothing whole: the journal of a game cut before its first action
        // was written, or one whose first group is damaged.
        journal.verdict = broken ? JournalText::Verdict::Unreadable : JournalText::Verdict::Empty;
        journal.damagedLine = broken ? 1 : 0;
        return journal;
    }

    // Every command of the whole groups must be good, as a scenario file's.
    const std::string_view whole = bytes.substr(0, groups.back().end);
    // Only the whole groups are given to the reader, so a tail that was cut short or failed its
    // check never reaches it.
    CommandReader reader(whole);
    std::vector<Command> commands;
    while (auto command = reader.next())
        commands.push_back(std::move(*command));
    if (const auto& error = reader.error()) {
        broken = true;
        // The groups before the one with the bad line.
        while (!groups.empty() && groups.back().lastLine >= error->line)
            groups.pop_back();
        if (groups.empty()) {
            journal.verdict = JournalText::Verdict::Unreadable;
            journal.damagedLine = error->line;
            return journal;
        }
    }
    const Group& last = groups.back();
    // Commands past the last kept check line belong to groups dropped because of a bad command, so
    // they are cut as well.
    while (!commands.empty() && commands.back().line > last.lastLine)
        commands.pop_back();
    journal.verdict = broken ? JournalText::Verdict::Damaged : JournalText::Verdict::Good;
    journal.damagedLine = broken ? last.lastLine + 1 : 0;
    journal.commands = std::move(commands);
    journal.end = last.end;
    journal.chain = last.chain;
    journal.place = last.place;
    journal.script = script;
    // The game counts as finished when any kept command expects the program to exit.
    for (const Command& c : journal.commands)
        if (c.verb == "expect-exit") journal.finished = true;
    return journal;
}

std::optional<std::string> refusal(const JournalText& journal) {
    // Only an unreadable journal or one of another version is refused; an empty, good or damaged
    // journal can be continued from its whole groups.
    switch (journal.verdict) {
        case JournalText::Verdict::Unreadable:
            // A system error from the read puts its code into the message; without one, the bytes
            // were read but the journal is damaged.
            if (journal.readError)
                return i18n::fill(i18n::translate("Journal",
                                                  "Záznam rozehrané hry nelze přečíst (chyba "
                                                  "systému č. %1), pokračovat v ní nelze."),
                                  {std::to_string(journal.readError)});
            return i18n::translate("Journal",
                                   "Záznam rozehrané hry je poškozený, pokračovat v ní nelze.");
        case JournalText::Verdict::OtherVersion: {
            const JournalVersion& ours = thisVersion();
            return i18n::fill(
                i18n::translate("Journal",
                                "Rozehranou hru zapsala jiná verze hry (%1, "
                                "katalog ras %2) než tato (%3, katalog ras %4), "
                                "pokračovat v ní nelze."),
                {journal.version.version, journal.version.catalog, ours.version, ours.catalog});
        }
        case JournalText::Verdict::Empty:
        case JournalText::Verdict::Good:
        case JournalText::Verdict::Damaged:
            break;
    }
    return std::nullopt;
}

JournalFolder::JournalFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

JournalFolder::~JournalFolder() {
    // Closing the descriptor releases the lock that take acquired.
    if (lock_ >= 0) ::close(lock_);
}

std::string systemReason(int code) {
    // Maps an errno value to a short reason used in the messages; any code not listed is shown by
    // its number.
    switch (code) {
        case EACCES:
        case EPERM:
            return i18n::translate("Journal", "chybí oprávnění");
        case EROFS:
            return i18n::translate("Journal", "disk je jen pro čtení");
        case ENOSPC:
        case EDQUOT:
            return i18n::translate("Journal", "na disku není dost místa");
        case ENOTDIR:
        case EEXIST:
            return i18n::translate("Journal", "na jejím místě je soubor");
        default:
            return i18n::fill(i18n::translate("Journal", "chyba systému č. %1"),
                              {std::to_string(code)});
    }
}

std::optional<JournalText> JournalFolder::read() const {
    // A link in the journal's place is no journal: the game neither reads
    // nor writes through it, and puts the link itself aside.
    struct stat link {};
    // lstat does not follow a link, so it sees the link itself. Giving ELOOP as the read error
    // makes refusal report it as a system error with that code.
    if (::lstat(current().c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        JournalText journal;
        journal.verdict = JournalText::Verdict::Unreadable;
        journal.readError = ELOOP;
        return journal;
    }
    // Whatever its length: a long game has a long journal.
    forms::FileContents contents =
        forms::readWholeFile(current(), std::numeric_limits<std::size_t>::max());
    if (contents.bytes) return readJournal(*contents.bytes);
    // When readWholeFile gives neither bytes nor an error, there is no journal text to return.
    if (!contents.error) return std::nullopt;
    JournalText journal;
    journal.verdict = JournalText::Verdict::Unreadable;
    journal.readError = contents.error->code;
    return journal;
}

std::optional<std::string> JournalFolder::take() {
    // Taking again while the lock is held succeeds without opening a second descriptor.
    if (lock_ >= 0) return std::nullopt;
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error)
        return i18n::fill(i18n::translate("Journal", "Složku %1 nelze vytvořit, %2."),
                          {folder_.string(), systemReason(error.value())});
    const std::filesystem::path file = folder_ / "journal.lock";
    // O_NOFOLLOW makes the open fail where a link sits at the lock file's place.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0)
        return i18n::fill(i18n::translate("Journal", "Do složky %1 nelze zapisovat, %2."),
                          {folder_.string(), systemReason(errno)});
    // The lock is non-blocking: a second running copy gets EWOULDBLOCK at once, instead of
    // waiting, and is given its own message.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int code = errno;
        ::close(fd);
        if (code == EWOULDBLOCK)
            return i18n::translate("Journal", "Průběh hry už zapisuje jiná spuštěná kopie hry.");
        return i18n::fill(i18n::translate("Journal", "Složku %1 nelze zamknout, %2."),
                          {folder_.string(), systemReason(code)});
    }
    // The descriptor stays open until the destructor closes it, and the lock lasts exactly as
    // long.
    lock_ = fd;
    return std::nullopt;
}

std::optional<std::string> JournalFolder::keepAsPrevious() {
    std::error_code error;
    if (!std::filesystem::exists(current(), error)) return std::nullopt;
    // On POSIX, rename replaces a previous journal that is already there.
    std::filesystem::rename(current(), previous(), error);
    if (error)
        return i18n::fill(i18n::translate("Journal", "Záznam předchozí hry nelze uschovat, %1."),
                          {systemReason(error.value())});
    return std::nullopt;
}

// Keeps at most kAsidePart characters and turns each one that is not a letter, digit, '.', '-' or
// '+' into '_'. It never starts with a dot: "a b/c" gives "a_b_c", ".x" gives "_.x", and an empty
// version gives "_".
std::string asidePart(std::string_view version) {
    std::string part;
    for (const char c : version.substr(0, kAsidePart)) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+';
        part += plain ? c : '_';
    }
    if (part.empty() || part.front() == '.') part.insert(part.begin(), '_');
    return part;
}

namespace {

// Puts `from` at `to` unless something is there already: no journal kept
// aside is ever replaced. A copy is made whole under a name of its own
// first, so that what shows under `to` is whole.
int placeAside(const std::filesystem::path& from, const std::filesystem::path& to, bool copy) {
    if (!copy) {
        // RENAME_NOREPLACE fails with EEXIST when to exists, and putAside takes that as the signal
        // to try the next name.
        if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
            return 0;
        // EINVAL or ENOSYS means the flag is not supported here; any other error is returned as it
        // is.
        if (errno != EINVAL && errno != ENOSYS) return errno;
        // A file system that cannot rename without replacing.
        std::error_code error;
        if (std::filesystem::symlink_status(to, error).type() !=
            std::filesystem::file_type::not_found)
            return EEXIST;
        std::filesystem::rename(from, to, error);
        return error.value();
    }
    // The copy goes to to.part first and is then hard-linked as to. Like the rename above, link
    // fails with EEXIST rather than replace a file, and the part file is removed either way.
    const std::filesystem::path part = to.string() + ".part";
    std::error_code error;
    std::filesystem::copy_file(from, part, std::filesystem::copy_options::overwrite_existing,
                               error);
    int code = error ? error.value() : 0;
    if (!code && ::link(part.c_str(), to.c_str()) != 0) code = errno;
    ::unlink(part.c_str());
    return code;
}

}  // namespace

JournalFolder::Kept JournalFolder::putAside(const JournalText& journal, bool copy) {
    // A journal of another version is named after that version and any other journal is named as
    // damaged, for example journal-damaged-<stamp>.scenario, then -2, -3 and so on.
    const std::string kind = journal.verdict == JournalText::Verdict::OtherVersion
                                 ? asidePart(journal.version.version)
                                 : std::string("damaged");
    const std::string base = "journal-" + kind + "-" + stamp();
    Kept kept;
    int code = 0;
    for (int n = 1; n <= kAsideTries; ++n) {
        kept.file = folder_ / (base + (n > 1 ? "-" + std::to_string(n) : "") + ".scenario");
        code = placeAside(current(), kept.file, copy);
        // Only a name that is already taken moves on to the next one; success or any other error
        // ends the tries. After kAsideTries taken names the code is still EEXIST, and that is
        // reported.
        if (code != EEXIST) break;
    }
    if (code)
        kept.failure =
            i18n::fill(i18n::translate("Journal", "Záznam %1 nelze uschovat jako %2, %3."),
                       {current().string(), kept.file.filename().string(), systemReason(code)});
    return kept;
}

}  // namespace script
