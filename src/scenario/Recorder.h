// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Records a game as it is played, as a scenario file that plays it again:
// `zarvokan-script FILE` on the file reaches the same state.
//
// The file starts with the start line (the game's command line) and the
// general file as it was at the start. Then every action of the people
// at the screen follows as its scenario line, with a `wait` line before it
// for the clock time since the line before. Each box the game opened has a
// `hold` line with the time it stayed open, before the line that opens it,
// an input box also an `answer` line with what was typed, and a message box
// `expect-box` lines after it. Pointer moves and drags passing over an
// image are kept only where they changed what a window shows. Each action
// is written, and the file flushed, once it is done, so a game that breaks
// off leaves a file good up to its last action. Should the general file
// change otherwise than by the game (another copy of it saving a general),
// its new text is written before the next action; the file is read again
// only when its stamp (forms/Files.h) says it changed. At the end come the last
// stretch of time and expectations: every field of both players' state,
// which windows are shown, and what the shown windows' controls show.
//
// What no scenario line can do (the keys that quit, a close box that asks
// to end the game) is written as a comment; a replay goes on without it, so
// the window it opened stays hidden there. A game ended from that window
// ends its file with what the game showed just before, as the replay sees it.
// A person may act while a box waits (on the message window); such an
// action is written after the box's line, as near as the lines allow.
//
// The same recorder keeps the journal of every game (Journal.h): its lines
// then come in checked groups, each on the disk before the game goes on,
// and a game ended in the exit confirmation is written as if its "Ne" had
// been pressed, so that it can be continued.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/Person.h"
#include "forms/Platform.h"
#include "scenario/Scenario.h"

namespace game {
class Game;
}

namespace script {

// What makes a recording the journal of a game.
struct JournalOptions {
    // Each group of lines is on the disk, not only handed to the system,
    // before the game goes on: a power cut loses no more than a crash.
    bool sync = true;
    // Lines written once, after the first line (the script a journal is
    // kept for).
    std::vector<std::string> preamble;
    // A line ending each group before its check (where a script's run is).
    std::function<std::string()> place;
    // Told once, with the system's error, when the journal cannot be written
    // on (a full disk): nothing more is written, and what is there is good.
    std::function<void(int)> onFailure;
    // A journal continued: good up to its byte `end`, where the check line
    // `chain` ends its last group. It is cut there and written on.
    struct Continued {
        std::size_t end = 0;
        std::string chain;
    };
    std::optional<Continued> continued;
};

class Recorder : public forms::PersonObserver, public forms::BoxWatcher {
  public:
    // Records `game`, which has not started yet, into `file` (replaced);
    // `by` names the program that records it, in the file's first line.
    // Throws std::runtime_error when the file cannot be made.
    Recorder(game::Game& game, const std::filesystem::path& file,
             std::string_view by = "zarvokan --record");
    // Keeps the journal of `game` in `file`: a new one, replacing the file,
    // for a game that has not started yet, or the journal of the game as
    // its replay has left it, continued.
    Recorder(game::Game& game, const std::filesystem::path& file, JournalOptions journal);
    ~Recorder() override;
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // The end of the recording: the time since the last action and the
    // expectations. Once; nothing is recorded afterwards.
    void finish();
    // A line could not be written (a full disk, say); nothing more is.
    bool failed() const { return failed_; }

    // A line of the scenario being played that changed the program's folder
    // (file, copy, remove): written as it came, at its time.
    void ran(const std::string& line);
    // While `on`, what is written waits, and goes out as one group when it
    // is off again: the actions of one line of a scenario being played
    // (typing letter by letter, a drag) are one step of a journal.
    void batch(bool on);

    void acting(const forms::Action& action) override;
    void acted(const forms::Action& action) override;
    void boxOpened(bool input, const std::string& text, const std::string& title) override;
    void boxClosed(bool input, const std::optional<std::string>& answer) override;

  private:
    // The lines of one box: those the replay needs before the box opens
    // (its answer, its hold) and those that check it afterwards.
    struct Box {
        std::vector<std::string> before;
        std::vector<std::string> after;
    };
    // An action under way.
    struct Frame {
        std::int64_t start = 0;
        std::uint64_t changes = 0;
        std::size_t boxes = 0;           // boxes_ before it
        bool deferred = false;           // it came while a box waited
        bool ignored = false;            // after the end, or the work of a key line
        bool key = false;                // a key of the mark, or done by one
        std::vector<std::string> files;  // the general file as it came to be meanwhile
    };
    // An action done while a box waited, with the boxes it opened: written
    // once the box is done.
    struct Late {
        std::vector<Box> boxes;
        std::vector<std::string> lines;
        std::int64_t duration = 0;
    };

    std::vector<std::string> linesOf(const forms::Action& action, bool changedScreen) const;
    std::uint64_t changes() const;
    bool ended() const;
    // The line that makes the general file in a replay what it is now;
    // nothing while it is as the lines so far leave it.
    std::optional<std::string> generalFileLine();
    // Writes the boxes so far, the wait up to `at`, `lines`, and the
    // actions that came while a box waited.
    void writeUpTo(std::int64_t at, const std::vector<std::string>& lines);
    void writeLate(const Late& late);
    // Letters typed one by one into a control within one step.
    bool typesOn(std::int64_t at, const std::vector<std::string>& lines) const;
    void noteTyping(std::size_t start, const std::vector<std::string>& lines);
    // The lines that check the game as it is now.
    std::vector<std::string> expectations() const;
    void write(const std::string& line);
    // Writes the lines since the last flush as one group.
    void flush();
    void watch();

    game::Game& game_;
    int fd_ = -1;
    std::string pending_;  // lines not written yet
    std::optional<JournalOptions> journal_;
    std::string chain_;  // the check line of the journal's last group
    bool failed_ = false;
    bool finished_ = false;
    bool endedInExit_ = false;  // a journal's game ended by "Ano" in the exit confirmation
    bool batching_ = false;
    std::optional<std::string> generalFile_;  // its line, as the lines so far leave it
    forms::FileStamp generalStamp_;           // the general file's when it was read last
    std::int64_t written_ = 0;                // the clock time the lines so far reach
    std::vector<Frame> frames_;
    std::vector<Box> boxes_;  // not written yet, in the order they opened
    struct Open {
        std::size_t box;
        std::int64_t since;
    };
    std::vector<Open> open_;  // the boxes waiting, innermost last
    std::vector<Late> late_;
    // The type line that ends the lines not written yet: where it starts in
    // pending_, the length of its "type FORM.CONTROL " and where it ends.
    struct Typed {
        std::size_t start;
        std::size_t prefix;
        std::size_t end;
    };
    std::optional<Typed> typed_;
};

// Plays scenario files through another driver and records each file's game
// into `file`, as the people's actions at the screen would be recorded.
class RecordingDriver : public Driver {
  public:
    RecordingDriver(Driver& inner, std::filesystem::path file);
    ~RecordingDriver() override;

    void attach(game::Game& game, RecordingPlatform& platform) override;
    void act(forms::Person& person, const forms::Action& action) override;
    void key(forms::Person& person, forms::Form& form, forms::Person::Key key) override {
        inner_.key(person, form, key);
    }
    void shot(const std::string& name) override { inner_.shot(name); }
    void settle() override { inner_.settle(); }
    void ran(const Command& command) override;
    void carrying(const Command& command, bool done) override;
    void detach() override;

    // A recording could not be made or written whole.
    bool failed() const { return failed_; }

  protected:
    // The recorder of a game.
    virtual std::unique_ptr<Recorder> record(game::Game& game);
    const std::filesystem::path& file() const { return file_; }

  private:
    Driver& inner_;
    std::filesystem::path file_;
    std::unique_ptr<Recorder> recorder_;
    bool failed_ = false;
};

// Plays scenario files through another driver and keeps each file's game
// in the journal `file`.
class JournalDriver : public RecordingDriver {
  public:
    JournalDriver(Driver& inner, std::filesystem::path file, JournalOptions options);

  protected:
    std::unique_ptr<Recorder> record(game::Game& game) override;

  private:
    JournalOptions options_;
};

}  // namespace script
