// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The scenario code's own: the run of one file, a command at a time, in a
// fresh game and a fresh program folder. Playthrough (Scenario.h) is its
// face to the rest of the program; the table of verbs (Verbs.h) names the
// member that carries out each verb's lines.
#pragma once

#include <cstddef>
#include <memory>
#include <ostream>
#include <string>

#include "forms/Scheduler.h"
#include "scenario/ProgramFolder.h"
#include "scenario/Scenario.h"

namespace script {

class ContinuedPlatform;

class FileRun {
  public:
    FileRun(std::string file, const RunOptions& options, Driver& driver, RunTotals& totals);
    ~FileRun();

    // The driver lets the game go.
    void end();
    // False when the run had to stop at a command it cannot carry out.
    bool run(CommandReader& commands);
    bool step(const Command& c);

    game::Game* game() const { return game_.get(); }
    RecordingPlatform* platform() const { return platform_.get(); }

    // As Playthrough's.
    bool replay(const Command& c, const std::string& source);
    void handOver();
    ScriptPlace place() const;
    void resume(const ScriptPlace& place);

    // What the lines of each verb do (the table of verbs names them).
    void start(const Command& c);
    void wait(const Command& c);
    void act(const Command& c);
    void key(const Command& c);
    void answer(const Command& c);
    void dwell(const Command& c);
    void hold(const Command& c);
    void shot(const Command& c);
    void file(const Command& c);
    void fill(const Command& c);
    void copy(const Command& c);
    void remove(const Command& c);
    void expect(const Command& c);
    void expectNear(const Command& c);
    void expectState(const Command& c);
    void expectBox(const Command& c);
    void expectBoxTitle(const Command& c);
    void expectNoBox(const Command& c);
    void expectBeeps(const Command& c);
    void expectLaunch(const Command& c);
    void expectExit(const Command& c);
    void expectFile(const Command& c);
    void expectNoFile(const Command& c);

  private:
    std::ostream& out() { return *options_.out; }
    void report(const std::string& message);
    // The file cannot go on: a line that breaks the format as the run meets it.
    void stop(const std::string& message);
    void expectation(bool held, const std::string& expected, const std::string& got);
    // A fault of the program (an error no handler caught that is no number
    // the rules met) never passes silently: each one fails the file.
    void countFaults();
    void failure(const std::string& message);
    forms::Control& control(const std::string& word);
    void settle() {
        if (attached_) driver_.settle();
    }
    // A line of the file has changed the program's folder.
    void ranOnFolder(const Command& c) {
        if (attached_ && game_) driver_.ran(c);
    }

    std::string file_;
    std::string source_;  // the file whose lines run: the file, or a journal replayed
    const RunOptions& options_;
    Driver& driver_;
    RunTotals& totals_;
    ProgramFolder folder_;
    int line_ = 0;
    bool stopped_ = false;
    bool replaying_ = false;
    bool attached_ = false;  // the driver has the game
    forms::Scheduler scheduler_;
    std::unique_ptr<RecordingPlatform> platform_;
    std::unique_ptr<ContinuedPlatform> continued_;
    std::unique_ptr<game::Game> game_;
    std::size_t checkedBoxes_ = 0;
    std::size_t countedFaults_ = 0;
};

}  // namespace script
