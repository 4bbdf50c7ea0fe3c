// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Scenario files: a person's actions on the game's windows, on the virtual
// clock, and the expectations on what the windows then show. The format is
// docs/scenarios.md; the runner keeps it exactly, and its table of verbs
// (Verbs.cpp) is the one place that knows each verb. The words, quoted
// texts and numbers of its lines are read as Words.h reads them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "forms/Control.h"
#include "forms/Person.h"
#include "forms/Platform.h"
#include "scenario/Words.h"

namespace game {
class Game;
}

namespace script {

class RecordingPlatform;
struct ScriptPlace;

struct Command {
    int line = 0;
    std::string verb;
    std::vector<std::string> words;    // the arguments before VALUE
    std::optional<std::string> value;  // the rest of the line, unquoted
};

// A scenario command of a verb, its words and its VALUE.
Command makeCommand(std::string verb, std::vector<std::string> words = {},
                    std::optional<std::string> value = std::nullopt);
// The command as a scenario line; its VALUE in quotes only where the plain
// rest of the line could not hold it.
std::string lineOf(const Command& command);

// A file that cannot be run: its line and what is wrong.
struct Malformed {
    int line = 0;
    std::string message;
};

struct ParsedScenario {
    std::vector<Command> commands;
    std::optional<Malformed> error;
};

class NameChecker;

// Reads the commands of a scenario one line at a time and checks each:
// its arguments, and every form, control, property and state field it
// names. Nothing of the file is kept but the command at hand, so a file of
// any length is read in little memory.
class CommandReader {
  public:
    // `source` must outlive the reader.
    explicit CommandReader(std::string_view source);
    ~CommandReader();
    CommandReader(const CommandReader&) = delete;
    CommandReader& operator=(const CommandReader&) = delete;

    // The next command; nothing at the end of the file, or at a malformed
    // line, which error() then names.
    std::optional<Command> next();
    const std::optional<Malformed>& error() const { return error_; }

  private:
    std::optional<Command> fail(std::string message);

    std::string_view source_;
    std::size_t at_ = 0;
    int line_ = 0;
    bool started_ = false;
    bool ended_ = false;
    std::unique_ptr<NameChecker> names_;
    std::optional<Malformed> error_;
};

// Where the format of scenario files is described: the runner's messages
// about a malformed line point there.
inline constexpr const char* kScenarioGuide = "docs/scenarios.md";
// A message about a line that breaks the format, pointing to the guide.
std::string malformed(const std::string& message);

// The verbs of scenario lines, in the order of the guide.
std::vector<std::string> verbs();
// Whether the arena's players (its programs, the computer) may answer with
// a line of the verb: a person's actions, a box's answer and a wait.
bool playersMayUse(std::string_view verb);

// The person's action a line of click, type, select, drag or hover is, on
// the control it names (and, for a drag, the target); nothing for a line
// of another verb. The line has been checked.
std::optional<forms::Action> personsAction(const Command& command, forms::Control& control,
                                           forms::Control* target = nullptr);
// The scenario line of a click, typing, list choice, drag or pointer's
// move; nothing for other actions (a drag passing over, the keys that quit).
std::optional<std::string> lineOf(const forms::Action& action);

// What an expectation reads: PROPERTY of the window FORM, or of its control
// CONTROL (empty for the window itself), as text. Reads the window as it
// stands, bringing none into existence.
std::string readProperty(game::Game& game, const std::string& form, const std::string& control,
                         const std::string& property);

// Parses and checks a whole scenario.
ParsedScenario parseScenario(std::string_view source);

// How a person's actions reach the game. Headless, they go straight to the
// game's person; the app's script mode sends real input events to real
// widgets, which pass them on to it. The runner has already asked the person
// whether the action can happen.
class Driver {
  public:
    virtual ~Driver() = default;
    // A fresh game has been made, before it starts; or a game continued
    // from its journal has been replayed and is handed over.
    virtual void attach(game::Game&, RecordingPlatform&) {}
    // A click, typing, a list choice, a drag or a pointer's move.
    virtual void act(forms::Person& person, const forms::Action& action) { person.act(action); }
    // A key pressed on a window.
    virtual void key(forms::Person& person, forms::Form& form, forms::Person::Key key) {
        person.press(form, key);
    }
    // Every visible window saved as a picture named after `name`.
    virtual void shot(const std::string&) {}
    // The clock has moved or an action has been handled.
    virtual void settle() {}
    // A line of the file has changed the program's folder (file, copy,
    // remove).
    virtual void ran(const Command&) {}
    // A line of the file is being carried out (`done` false), or has been:
    // everything it does, however many actions of a person, is one step.
    virtual void carrying(const Command&, bool /*done*/) {}
    // The game of the current file is about to be destroyed.
    virtual void detach() {}
};

struct RunOptions {
    std::filesystem::path programDir;
    std::ostream* trace = nullptr;  // --trace
    std::ostream* out = nullptr;    // failures and the summary
    // Checked after every command: each text returned is a failure of the
    // file (the soak player's checks of the game's state).
    std::function<std::vector<std::string>(game::Game&)> invariants;
    // The game, as soon as the start command has made it, before it starts.
    std::function<void(game::Game&)> onGame;
    // The game is about to be destroyed: what onGame tied to it lets it go.
    std::function<void()> onGameEnd;
    // The machine a continued game is handed over to (the app continuing a
    // journal): the replay's platform stands in for it until then
    // (ContinuedPlatform). Without it, the game's platform is the run's.
    forms::Platform* machine = nullptr;
};

struct RunTotals {
    int passed = 0;
    int failed = 0;
    bool malformed = false;
};

// One scenario being played, a command at a time, in a fresh game and a fresh
// program folder (the soak player makes its commands as it goes).
class Playthrough {
  public:
    Playthrough(std::string file, const RunOptions& options, Driver& driver, RunTotals& totals);
    ~Playthrough();
    Playthrough(const Playthrough&) = delete;
    Playthrough& operator=(const Playthrough&) = delete;

    // Carries out a checked command; false when it cannot be (the program
    // has ended and the command is no expectation).
    bool step(const Command& command);
    // The game and its platform, once the start command has run.
    game::Game* game() const;
    RecordingPlatform* platform() const;

    // Continuing a game from its journal (Journal.h). The journal's commands
    // are replayed as `step` carries them out, but headless whatever the
    // driver: no window shown, each action straight to the game's person,
    // each box answered from the journal. Failures are the journal's, named
    // `source` (its file).
    bool replay(const Command& command, const std::string& source);
    // The replayed game goes to the driver (and to the machine); the file's
    // own commands follow.
    void handOver();
    // Where the run is in its file, with what it has queued for the boxes,
    // and back: a continued run takes up the place of the one its journal
    // was kept by.
    ScriptPlace place() const;
    void resume(const ScriptPlace& place);
    // The run is over: the driver lets the game go (a recording or a
    // journal is finished). The game itself lives on with the run.
    void end();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// A scenario file's text, checked whole; nothing where it cannot be read or
// is malformed, which is then said on `options.out` and marks the totals.
std::optional<std::string> readScenario(const std::filesystem::path& file,
                                        const RunOptions& options, RunTotals& totals);

// Prints the summary line of the totals, "N passed, M failed"; the exit
// status: 0, 1, or 2 for a file that could not be run.
int summarize(const RunTotals& totals, std::ostream& out);

// Runs one scenario file in a fresh game and adds to the totals.
void runScenarioFile(const std::filesystem::path& file, const RunOptions& options, Driver& driver,
                     RunTotals& totals);

// Runs files the way zarvokan-script does: prints the failures and the
// summary line and returns the exit status (0, 1 or 2).
int runScenarioFiles(const std::vector<std::filesystem::path>& files, const RunOptions& options,
                     Driver& driver);

}  // namespace script
