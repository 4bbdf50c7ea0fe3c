// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The journal of a game: every game is written down while it is played, by
// the recorder of `zarvokan --record` (Recorder.h), so that it can be
// continued after a crash, a power cut or a closed window, to its last
// action.
//
// A journal is a scenario file that zarvokan-script plays, with three kinds
// of comment lines of its own:
// - its first line names the game's version and a digest of the race
//   catalog: "# Zarvokan 1.0 journal, race catalog 1a2b3c4d ...". A journal
//   of another version is not continued.
// - its lines come in groups, one for each action of the players (with the
//   waits, boxes and general file that go with it); each group is on the
//   disk before the game goes on, and ends with "#sum XXXXXXXX", the CRC-32
//   of its lines chained to the check of the group before. A group cut by
//   a crash, or with any byte changed, fails its check: the journal is good
//   up to the group before.
// - kept by `zarvokan --script FILE`, each group also says where in FILE
//   the run was, and what FILE had queued: "#script LINE ..." (ScriptPlace).
//
// A game ended with "Ano" in the exit confirmation is written as if "Ne"
// had been pressed there: continued, it goes on. A game is finished when
// its journal ends the program: the winner window's OK.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scenario/Scenario.h"

namespace script {

// The game's version and a digest of its rules' data, as a journal's first
// line names them.
struct JournalVersion {
    std::string version;  // "1.0"
    std::string catalog;  // the race catalog's digest, 8 hex digits
    bool operator==(const JournalVersion&) const = default;
};

// This game's.
const JournalVersion& thisVersion();

// The first line of a journal of `version`.
std::string journalHeader(const JournalVersion& version = thisVersion());

// CRC-32 (as zlib computes it) of `bytes`, continuing from `crc`.
std::uint32_t crc32(std::string_view bytes, std::uint32_t crc = 0);

// The line that ends a group of lines, "#sum XXXXXXXX": the check of the
// group's bytes (its lines with their line ends) after the check line of the
// group before, empty for the first.
std::string checkLine(std::string_view previous, std::string_view group);

// Where a run of a script file was when a group of its journal was written:
// its last line carried out, and the boxes' times and answers it had queued
// and not yet used; how many of the message boxes it had checked.
struct ScriptPlace {
    int line = 0;
    std::int64_t dwell = 0;
    std::vector<std::int64_t> holds;
    std::vector<std::optional<std::string>> answers;  // nothing: a cancelled box
    std::size_t checkedBoxes = 0;
    bool operator==(const ScriptPlace&) const = default;
};

// "#script LINE dwell D checked K holds H... answers A..." (each answer
// quoted, "-" for a cancelled one), and back.
std::string placeLine(const ScriptPlace& place);
std::optional<ScriptPlace> parsePlace(std::string_view line);

// A journal as read back, without playing it.
struct JournalText {
    enum class Verdict {
        Empty,         // no whole group: a journal cut before the game's first action
        Good,          // whole groups, perhaps followed by a group cut short
        Damaged,       // whole groups up to a damaged one, after which more follows
        Unreadable,    // not a journal: its first line is no journal's
        OtherVersion,  // a journal of another version of the game
    };
    Verdict verdict = Verdict::Empty;
    JournalVersion version;             // as its first line says
    std::vector<Command> commands;      // of the whole groups, in order
    std::size_t end = 0;                // the bytes of the whole groups
    std::string chain;                  // the check line of the last whole group
    int damagedLine = 0;                // the first line that is not good, if any
    bool finished = false;              // the whole groups end the game
    std::optional<ScriptPlace> place;   // where a script's run was at the end of them
    std::optional<std::string> script;  // its "#script-file" line: the script it is kept for
    int readError = 0;                  // Unreadable: the system's error reading the file
    // Whether it can be continued at all.
    bool usable() const { return verdict == Verdict::Good || verdict == Verdict::Damaged; }
};

// Reads a journal: never fails, whatever the bytes.
JournalText readJournal(std::string_view bytes);

// The line naming the script a journal is kept for, "#script-file NAME
// DIGEST": a journal continues only the script it was kept for.
std::string scriptFileLine(const std::filesystem::path& script, std::string_view text);

// What the system's error `code` (errno) means for the players' files, in
// the language spoken ("na disku není dost místa", "the disk is full").
std::string systemReason(int code);

// Why a journal cannot be continued, for the players; nothing when it can.
std::optional<std::string> refusal(const JournalText& journal);

// A version's text as part of a file name: at most kAsidePart characters,
// each a letter, a digit, '.', '-' or '+' ('_' for any other, '/' too), and
// never "", "." or "..".
inline constexpr std::size_t kAsidePart = 40;
std::string asidePart(std::string_view version);

// The journals of the player's data folder: the journal of the game being
// played or last played, and the one before it.
class JournalFolder {
  public:
    explicit JournalFolder(std::filesystem::path folder);
    ~JournalFolder();
    JournalFolder(const JournalFolder&) = delete;
    JournalFolder& operator=(const JournalFolder&) = delete;

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path current() const { return folder_ / "journal.scenario"; }
    std::filesystem::path previous() const { return folder_ / "journal-previous.scenario"; }

    // The current journal as read back; nothing where there is none. One
    // that cannot be read at all is Unreadable.
    std::optional<JournalText> read() const;

    // Takes the folder for this program run, making it if need be; only one
    // copy of the game keeps a journal there at a time. Why not, when it
    // cannot (another copy holds it, the folder cannot be made), in Czech.
    std::optional<std::string> take();

    // The current journal becomes the previous one, which it replaces.
    // Why not, when it cannot, in Czech.
    std::optional<std::string> keepAsPrevious();
    // A journal that cannot be continued, or a copy of one that is good only
    // in part, kept aside under a name of its own (journal-damaged-DATE.scenario,
    // journal-1.0-DATE.scenario for another version); the name given, or
    // why it could not be kept, in Czech.
    struct Kept {
        std::filesystem::path file;
        std::optional<std::string> failure;
    };
    Kept putAside(const JournalText& journal, bool copy);

  private:
    std::filesystem::path folder_;
    int lock_ = -1;
};

}  // namespace script
