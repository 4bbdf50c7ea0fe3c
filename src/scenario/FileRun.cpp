// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenario/FileRun.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>

#include "app/Game.h"
#include "forms/Files.h"
#include "forms/Form.h"
#include "journal/ContinuedPlatform.h"
#include "journal/Journal.h"
#include "model/Cp1250.h"
#include "model/Numbers.h"
#include "scenario/Checks.h"
#include "scenario/Properties.h"
#include "scenario/RecordingPlatform.h"
#include "scenario/Snapshot.h"
#include "scenario/Verbs.h"
#include "scenario/Words.h"

namespace script {

using forms::Control;

namespace {

// rfind from position 0 tests for the prefix, so every verb beginning with "expect" counts.
bool isExpectation(const std::string& verb) {
    return verb.rfind("expect", 0) == 0;
}

// A file of the program folder, whatever its size; nothing when it is
// missing or no plain file (a pipe is never waited for).
std::optional<std::string> readFile(const std::filesystem::path& file) {
    // A limit of the largest size_t puts no cap on the size.
    return forms::readWholeFile(file, std::numeric_limits<std::size_t>::max()).bytes;
}

// The tolerance is relative to the larger magnitude. The equality test comes first so that equal
// infinities pass, since their difference is NaN. For example, 1000 and 1000.0000005 differ by
// 5e-7, which is within about 1e-6, so they are near. 0 and 1e-300 are not, because the bound is
// about 1e-309.
bool near(double a, double b) {
    if (a == b) return true;
    return std::abs(a - b) <= 1e-9 * std::max(std::abs(a), std::abs(b));
}

}  // namespace

FileRun::FileRun(std::string file, const RunOptions& options, Driver& driver, RunTotals& totals)
    : file_(std::move(file)),
      source_(file_),
      options_(options),
      driver_(driver),
      totals_(totals),
      folder_(options.programDir) {}

// The driver is detached here while game_ is still alive, since members are destroyed only after
// this body. onGameEnd is called only if a start line made a game.
FileRun::~FileRun() {
    end();
    if (game_ && options_.onGameEnd) options_.onGameEnd();
}

void FileRun::end() {
    if (!game_ || !attached_) return;
    attached_ = false;
    driver_.detach();
}

bool FileRun::run(CommandReader& commands) {
    // The loop stops at the first step that returns false, or when the reader has no more
    // commands.
    while (const auto command = commands.next())
        if (!step(*command)) return false;
    return true;
}

bool FileRun::replay(const Command& c, const std::string& source) {
    // While replaying, reports name the journal, step does not tell the driver, and act and key go
    // to the person directly. Both settings are restored afterwards.
    replaying_ = true;
    source_ = source;
    const bool done = step(c);
    replaying_ = false;
    source_ = file_;
    return done;
}

void FileRun::handOver() {
    // Does nothing before start or once attached, so calling it again is harmless.
    if (!game_ || attached_) return;
    attached_ = true;
    driver_.attach(*game_, *platform_);
    if (continued_) continued_->goLive();
    driver_.settle();
}

ScriptPlace FileRun::place() const {
    ScriptPlace place;
    place.line = line_;
    if (platform_) {
        place.dwell = platform_->dwell();
        // The queued dwell, holds and answers, with the count of boxes already checked, are what
        // resume needs to go on from this line.
        place.holds.assign(platform_->holds().begin(), platform_->holds().end());
        place.answers.assign(platform_->answers().begin(), platform_->answers().end());
    }
    place.checkedBoxes = checkedBoxes_;
    return place;
}

void FileRun::resume(const ScriptPlace& place) {
    if (!platform_) return;
    platform_->setQueued(place.dwell, {place.holds.begin(), place.holds.end()},
                         {place.answers.begin(), place.answers.end()});
    // The count is clamped to the boxes recorded, so expectBox and expectBoxTitle never index past
    // them.
    checkedBoxes_ = std::min(place.checkedBoxes, platform_->boxes().size());
}

void FileRun::report(const std::string& message) {
    out() << source_ << ":" << line_ << ": " << message << "\n";
}

void FileRun::stop(const std::string& message) {
    report(malformed(message));
    totals_.malformed = true;
    stopped_ = true;
}

void FileRun::expectation(bool held, const std::string& expected, const std::string& got) {
    if (held) {
        ++totals_.passed;
        return;
    }
    ++totals_.failed;
    report("expected " + expected + ", got " + got);
}

void FileRun::countFaults() {
    if (!platform_) return;
    const auto& faults = platform_->faults();
    // countedFaults_ carries over between steps, so each recorded fault fails the file exactly
    // once.
    for (; countedFaults_ < faults.size(); ++countedFaults_) {
        ++totals_.failed;
        report("program fault in " + faults[countedFaults_]);
    }
}

void FileRun::failure(const std::string& message) {
    ++totals_.failed;
    report(message);
}

Control& FileRun::control(const std::string& word) {
    const Target t = splitTarget(word);
    return game_->inspect(t.form)->control(t.control);
}

// ---------------------------------------------------------------- a step --

bool FileRun::step(const Command& c) {
    // Set first so that every report from this line names it.
    line_ = c.line;
    // Once the program has exited, only expectations may still run.
    if (!isExpectation(c.verb) && platform_ && platform_->exited()) {
        stop("the program has ended; " + c.verb + " is not possible after the end");
        return false;
    }
    // Everything a line does, however many actions of a person, is one step
    // of the driver's.
    const bool told = attached_ && !replaying_;
    if (told) driver_.carrying(c, false);
    (this->*verbNamed(c.verb)->run)(c);
    // The end of the step is told only if the driver still has the game.
    if (told && attached_) driver_.carrying(c, true);
    if (stopped_) return false;
    if (platform_ && platform_->clockPassed()) {
        stop("a box's hold or dwell took the clock past a hundred years of game time");
        return false;
    }
    // Faults and broken invariants fail the file but do not stop the run.
    countFaults();
    if (options_.invariants && game_)
        for (const std::string& broken : options_.invariants(*game_))
            failure(broken);
    return true;
}

void FileRun::start(const Command& c) {
    platform_ =
        std::make_unique<RecordingPlatform>(scheduler_, folder_.path(), c.value.value_or(""));
    platform_->setTrace(options_.trace);
    if (options_.machine)
        continued_ = std::make_unique<ContinuedPlatform>(*platform_, *options_.machine);
    // When a machine is given, the game talks to the continued platform, which wraps the recording
    // one.
    forms::Platform& platform =
        continued_ ? static_cast<forms::Platform&>(*continued_) : *platform_;
    game_ = std::make_unique<game::Game>(platform, scheduler_);
    if (options_.onGame) options_.onGame(*game_);
    // The driver is attached before game_->start(), so it sees the start itself. When replaying,
    // the caller hands over later.
    if (!replaying_) handOver();
    game_->start();
    settle();
}

void FileRun::wait(const Command& c) {
    const long long ms = *wholeNumber<long long>(*c.value);
    // A wait that the clock cannot hold stops the file before any time passes.
    if (!scheduler_.canAdvance(ms)) return stop(clockPassed(c.verb));
    // Years of waiting pass in a moment where the game only repeats itself.
    scheduler_.advanceRepeating(scheduler_.now() + ms,
                                [this] { return game_ ? snapshot(*game_, *platform_) : ""; });
    settle();
}

// A person's action, when it can happen; else --trace says why not.
void FileRun::act(const Command& c) {
    Control& first = control(c.words[0]);
    // Only a drag line names a second control, the place it is dragged to.
    Control* second = c.words.size() > 1 ? &control(c.words[1]) : nullptr;
    const forms::Action action = *personsAction(c, first, second);
    switch (forms::Person::refusal(action)) {
        case forms::Refusal::None:
            if (replaying_ || !attached_)
                game_->person().act(action);
            else
                driver_.act(game_->person(), action);
            break;
        case forms::Refusal::Hidden:
        case forms::Refusal::Disabled:
            platform_->note(c.verb + " " + c.words[0] +
                            " does nothing: " + (action.control->shown() ? "disabled" : "hidden"));
            break;
        case forms::Refusal::NoItem:
            platform_->note("select: " + action.control->name() + " has no item " + *c.value);
            break;
        case forms::Refusal::NoDrag:
            platform_->note("drag " + c.words[0] + " to " + c.words[1] + " does nothing");
            break;
    }
    settle();
}

// A key on a window that is shown; on a hidden one it does nothing.
void FileRun::key(const Command& c) {
    forms::Form& form = game_->form(c.words[0]);
    if (!form.visible()) {
        platform_->note("key " + c.words[0] + " " + *c.value + " does nothing: hidden");
        return;
    }
    const forms::Person::Key key = *keyNamed(*c.value);
    if (replaying_ || !attached_)
        game_->person().press(form, key);
    else
        driver_.key(game_->person(), form, key);
    settle();
}

void FileRun::answer(const Command& c) {
    // The value is queued as it stands, including when the line gave none.
    platform_->queueAnswer(c.value);
}

void FileRun::dwell(const Command& c) {
    platform_->setDwell(*wholeNumber<long long>(*c.value));
}

void FileRun::hold(const Command& c) {
    platform_->queueHold(*wholeNumber<long long>(*c.value));
}

void FileRun::shot(const Command& c) {
    // Pictures come only from the driver, so without one a shot line does nothing.
    if (attached_) driver_.shot(*c.value);
}

namespace {

// Opens a file of the program folder afresh, making its folders; a pipe
// there is replaced, not written into (and waited for).
std::ofstream replaced(const std::filesystem::path& file) {
    std::error_code error;
    // A failure here is not reported on its own; the ofstream below then fails to open, and the
    // caller sees that.
    std::filesystem::create_directories(file.parent_path(), error);
    // symlink_status looks at the link itself, not its target, so a link, pipe or other special
    // file is removed. A folder is kept, and opening it for writing then fails.
    const auto status = std::filesystem::symlink_status(file, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status) &&
        !std::filesystem::is_directory(status))
        std::filesystem::remove(file, error);
    return std::ofstream(file, std::ios::binary | std::ios::trunc);
}

}  // namespace

void FileRun::file(const Command& c) {
    const std::string& path = c.words[0];
    std::ofstream out = replaced(folder_ / path);
    out << *game::toCp1250(*c.value);
    // Closed before the test so that a failed flush shows in the stream's state.
    out.close();
    if (!out) failure("cannot write the file " + excerpt(path));
    ranOnFolder(c);
}

// Zero bytes that take no room on the disk: a stand-in for a file too
// large for the game.
void FileRun::fill(const Command& c) {
    const std::string& path = c.words[0];
    std::ofstream out = replaced(folder_ / path);
    out.close();
    std::error_code error;
    // The size is set only if the empty file could be made.
    if (out)
        std::filesystem::resize_file(folder_ / path, *wholeNumber<std::uintmax_t>(*c.value), error);
    if (!out || error) failure("cannot write the file " + excerpt(path));
    ranOnFolder(c);
}

void FileRun::copy(const Command& c) {
    const std::string& from = c.words[0];
    const std::string& to = c.words[1];
    std::error_code error;
    // A missing source or a folder fails without copying, and the folder is not reported as
    // changed.
    if (!std::filesystem::is_regular_file(folder_ / from, error))
        return failure("cannot copy " + excerpt(from) + ": there is no such file");
    std::filesystem::create_directories((folder_ / to).parent_path(), error);
    std::filesystem::copy_file(folder_ / from, folder_ / to,
                               std::filesystem::copy_options::overwrite_existing, error);
    if (error)
        failure("cannot copy " + excerpt(from) + " to " + excerpt(to) + ": " + error.message());
    ranOnFolder(c);
}

void FileRun::remove(const Command& c) {
    std::error_code error;
    // remove_all removes folders with their contents, and a path that is not there is no error.
    std::filesystem::remove_all(folder_ / c.words[0], error);
    if (error) failure("cannot remove " + excerpt(c.words[0]) + ": " + error.message());
    ranOnFolder(c);
}

void FileRun::expect(const Command& c) {
    const Target t = splitTarget(c.words[0]);
    const std::string got = readProperty(*game_, t.form, t.control, c.words[1]);
    expectation(got == *c.value, quoteValue(*c.value), quoteValue(got));
}

void FileRun::expectNear(const Command& c) {
    const Target t = splitTarget(c.words[0]);
    const std::string got = readProperty(*game_, t.form, t.control, c.words[1]);
    // A property that does not read as a number fails. The expected value is dereferenced
    // directly, with no test for a number here.
    const auto number = game::parseNumber(got);
    expectation(number && near(*number, *game::parseNumber(*c.value)), *c.value + " (within 1e-9)",
                quoteValue(got));
}

void FileRun::expectState(const Command& c) {
    game::Game::Inspection inspection(*game_);
    const auto dot = c.words[0].find('.');
    // The word is p1.FIELD or p2.FIELD, so its second character gives player 1 or 2, and the field
    // name follows the dot.
    const int player = c.words[0][1] - '0';
    const std::string got = *game_->player(player).field(c.words[0].substr(dot + 1));
    expectation(got == *c.value, quoteValue(*c.value), quoteValue(got));
}

void FileRun::expectBox(const Command& c) {
    const auto& boxes = platform_->boxes();
    // Boxes are checked in the order they appeared. Each expect box uses the next unchecked one
    // and moves past it even when the text differs.
    if (checkedBoxes_ >= boxes.size())
        return expectation(false, "message box " + quoteValue(*c.value), "no message box");
    const std::string& got = boxes[checkedBoxes_++].text;
    expectation(got == *c.value, "message box " + quoteValue(*c.value), quoteValue(got));
}

void FileRun::expectBoxTitle(const Command& c) {
    if (checkedBoxes_ == 0)
        return expectation(false, "box title " + quoteValue(*c.value), "no box checked yet");
    // The title is that of the box the last expect box line checked.
    const std::string& got = platform_->boxes()[checkedBoxes_ - 1].title;
    expectation(got == *c.value, "box title " + quoteValue(*c.value), quoteValue(got));
}

void FileRun::expectNoBox(const Command&) {
    const auto& boxes = platform_->boxes();
    // Passes when every recorded box has been checked; otherwise it names the first unchecked box.
    expectation(
        checkedBoxes_ >= boxes.size(), "no unchecked message box",
        checkedBoxes_ < boxes.size() ? "message box " + quoteValue(boxes[checkedBoxes_].text) : "");
}

void FileRun::expectBeeps(const Command& c) {
    const std::string got = std::to_string(platform_->beeps());
    expectation(got == *c.value, *c.value + " beeps", got);
}

void FileRun::expectLaunch(const Command& c) {
    const auto& launch = platform_->lastLaunch();
    expectation(launch && *launch == *c.value, "program start " + quoteValue(*c.value),
                launch ? quoteValue(*launch) : "no program start");
}

void FileRun::expectExit(const Command&) {
    expectation(platform_->exited(), "the program to have ended", "it still runs");
}

void FileRun::expectFile(const Command& c) {
    const auto bytes = readFile(folder_ / c.words[0]);
    // The file's bytes are read as Windows-1250 before comparing; a missing file fails.
    const std::string got = bytes ? game::fromCp1250(*bytes) : std::string();
    expectation(bytes && got == *c.value,
                "the file " + c.words[0] + " to read " + quoteValue(*c.value),
                bytes ? quoteValue(got) : "no such file");
}

void FileRun::expectNoFile(const Command& c) {
    std::error_code error;
    // exists returns false when it meets an error, so a path that cannot be examined counts as
    // absent.
    const bool there = std::filesystem::exists(folder_ / c.words[0], error);
    expectation(!there, "no file " + c.words[0], "the file is there");
}

}  // namespace script
