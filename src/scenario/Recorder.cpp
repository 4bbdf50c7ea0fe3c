// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenario/Recorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "app/Game.h"
#include "forms/Form.h"
#include "generals/GeneralFile.h"
#include "journal/Journal.h"
#include "model/Cp1250.h"
#include "scenario/Scenario.h"
#include "scenario/Words.h"

namespace script {

using Act = forms::Action::Kind;
using Key = forms::Person::Key;
using forms::Kind;

namespace {

// The line of a key pressed on a window.
std::string keyLine(const forms::Form& form, Key key) {
    return "key " + form.name() + " " + std::string(keyName(key));
}

// Puts what the folder lists on the disk (a file made in it).
void syncFolder(const std::filesystem::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The general file as a scenario line names it: a replay keeps it in the
// Data folder of its program folder.
constexpr const char* kGeneralFile = "Data/data.ini";

std::string targetOf(const forms::Control& control) {
    return control.form().name() + "." + control.name();
}

// The properties the end of a recording checks on a control of a shown
// window: what a person sees of it.
std::vector<const char*> shownProperties(Kind kind) {
    switch (kind) {
        case Kind::Label:
        case Kind::Frame:
            return {"visible", "text"};
        case Kind::Button:
        case Kind::TextBox:
            return {"visible", "enabled", "text"};
        case Kind::CheckBox:
            return {"visible", "enabled", "text", "checked"};
        case Kind::ListBox:
            return {"visible", "enabled", "items", "selected"};
        case Kind::Image:
            return {"visible", "picture", "draggable", "tooltip"};
        case Kind::Shape:
        case Kind::Line:
            return {"visible"};
        case Kind::Timer:
            return {};
    }
    return {};
}

// An expectation: "expect TARGET PROPERTY VALUE".
std::string expectation(const std::string& target, const char* property, const std::string& value) {
    std::string line = "expect ";
    line += target;
    line += ' ';
    line += property;
    line += ' ';
    line += value;
    return line;
}

}  // namespace

Recorder::Recorder(game::Game& game, const std::filesystem::path& file, std::string_view by)
    : game_(game), fd_(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)) {
    if (fd_ < 0) throw std::runtime_error("cannot write the recording " + file.string());
    written_ = game_.scheduler().now();
    write("# A game of Zarvokan as it was played, recorded by " + std::string(by) + ".");
    write("# zarvokan-script plays it again and checks that it ends the same.");
    const std::string commandLine = game_.platform().commandLine();
    write(commandLine.empty() ? "start" : "start " + quoteValue(commandLine));
    write(*generalFileLine());
    flush();
    watch();
}

Recorder::Recorder(game::Game& game, const std::filesystem::path& file, JournalOptions journal)
    : game_(game), journal_(std::move(journal)) {
    written_ = game_.scheduler().now();
    if (const auto& continued = journal_->continued) {
        // Written on after its last whole group; whatever follows it (a
        // group cut short) goes.
        // Never through a link put in its place meanwhile.
        fd_ = ::open(file.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd_ < 0 || ::ftruncate(fd_, static_cast<off_t>(continued->end)) != 0 ||
            ::lseek(fd_, 0, SEEK_END) < 0) {
            if (fd_ >= 0) ::close(fd_);
            throw std::runtime_error("cannot write the journal " + file.string());
        }
        chain_ = continued->chain;
        // The general file as the journal's lines have left it.
        generalFileLine();
    } else {
        fd_ = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd_ < 0) throw std::runtime_error("cannot write the journal " + file.string());
        write(journalHeader());
        for (const std::string& line : journal_->preamble)
            write(line);
        const std::string commandLine = game_.platform().commandLine();
        write(commandLine.empty() ? "start" : "start " + quoteValue(commandLine));
        write(*generalFileLine());
        flush();
        // The new file's name, too, is on the disk.
        if (journal_->sync) syncFolder(file.parent_path());
    }
    watch();
}

void Recorder::watch() {
    game_.person().addObserver(this);
    game_.platform().addBoxWatcher(this);
}

Recorder::~Recorder() {
    game_.person().removeObserver(this);
    game_.platform().removeBoxWatcher(this);
    if (fd_ >= 0) ::close(fd_);
}

bool Recorder::ended() const {
    return finished_ || game_.ended();
}

// What every window shows, as one count that grows with each change.
std::uint64_t Recorder::changes() const {
    std::uint64_t sum = 0;
    for (const std::string& name : game::Game::formNames())
        if (const forms::Form* form = game_.existing(name)) sum += form->changes();
    return sum;
}

void Recorder::write(const std::string& line) {
    pending_ += line;
    pending_ += '\n';
}

namespace {

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

// A group of lines goes out in one piece. Once a write has failed nothing
// more is written: what follows a gap would not play.
void Recorder::flush() {
    if (batching_) return;
    typed_.reset();
    if (pending_.empty() || failed_) {
        pending_.clear();
        return;
    }
    if (journal_) {
        if (journal_->place) write(journal_->place());
        const std::string check = checkLine(chain_, pending_);
        write(check);
        chain_ = check;
    }
    if (!writeAll(fd_, pending_) || (journal_ && journal_->sync && ::fdatasync(fd_) != 0)) {
        failed_ = true;
        if (journal_ && journal_->onFailure) journal_->onFailure(errno);
    }
    pending_.clear();
}

namespace {

// The general file as it is now.
struct GeneralFile {
    bool exists = false;
    bool readable = false;
    // Larger than the game reads (kMaxGeneralFile): only its size counts.
    std::optional<std::uintmax_t> tooLarge;
    std::string text;  // decoded from Windows-1250
};

// The winner window's OK: the one action that ends a game as won.
bool endsTheGame(const forms::Action& action) {
    return action.kind == Act::Click && action.control->form().name() == "frmWiner";
}

// A file the game refuses as too large is not read, nor kept in the
// recording: a replay needs only a file as large.
GeneralFile readGeneralFile(forms::Platform& platform) {
    const std::filesystem::path path = game::GeneralFilePath(platform);
    GeneralFile file;
    if (const forms::FileStamp stamp = platform.fileStamp(path);
        stamp.regular && stamp.size > game::kMaxGeneralFile) {
        file.exists = file.readable = true;
        file.tooLarge = stamp.size;
        return file;
    }
    const forms::FileContents contents = platform.readFile(path);
    file.exists = contents.bytes || contents.error;
    file.readable = contents.bytes.has_value();
    if (contents.bytes && contents.bytes->size() > game::kMaxGeneralFile)
        file.tooLarge = contents.bytes->size();
    else if (contents.bytes)
        file.text = game::fromCp1250(*contents.bytes);
    return file;
}

}  // namespace

std::optional<std::string> Recorder::generalFileLine() {
    // Read only when it changed since it was read last: a large file is not
    // read at every click. Stamped before it is read, a change meanwhile is
    // read at the next look.
    const forms::FileStamp stamp =
        game_.platform().fileStamp(game::GeneralFilePath(game_.platform()));
    if (generalFile_ && stamp == generalStamp_) return std::nullopt;
    generalStamp_ = stamp;
    const GeneralFile file = readGeneralFile(game_.platform());
    std::string line;
    if (!file.exists)
        line = std::string("remove ") + kGeneralFile;
    else if (!file.readable)
        line = std::string("# the general file ") + kGeneralFile + " could not be read";
    else if (file.tooLarge)
        line = std::string("fill ") + kGeneralFile + " " + std::to_string(*file.tooLarge);
    else
        line = std::string("file ") + kGeneralFile + " " + quoteValue(file.text);
    if (line == generalFile_) return std::nullopt;
    generalFile_ = line;
    return line;
}

void Recorder::acting(const forms::Action& action) {
    Frame frame;
    // What a key of the mark does (a hover, a drag) is its line's to do.
    const bool inKey = !frames_.empty() && frames_.back().key && open_.empty() &&
                       boxes_.size() == frames_.back().boxes;
    frame.key = action.kind == Act::Key || inKey;
    frame.ignored = ended() || inKey;
    if (!frame.ignored) {
        frame.start = game_.scheduler().now();
        frame.changes = changes();
        frame.boxes = boxes_.size();
        frame.deferred = !open_.empty();
        // What the action finds of the general file. (A pointer's move
        // never looks at it.)
        const bool moves = action.kind == Act::Hover || action.kind == Act::DragOver;
        if (!frame.deferred && !moves)
            if (auto line = generalFileLine()) frame.files.push_back(*line);
    }
    frames_.push_back(frame);
}

void Recorder::acted(const forms::Action& action) {
    if (frames_.empty()) return;
    const Frame frame = frames_.back();
    frames_.pop_back();
    if (frame.ignored || finished_) return;
    // A box it opened is something it did, even where no window changed.
    const bool opened = boxes_.size() != frame.boxes;
    std::vector<std::string> lines = linesOf(action, opened || changes() != frame.changes);
    if (journal_ && game_.ended() && !endsTheGame(action)) {
        // "Ano" in the exit confirmation: a journal keeps the game to be
        // continued, as if "Ne" had been pressed. (Where the keys that quit
        // opened the confirmation, a replay does not show it, and "Ne" does
        // nothing there.)
        endedInExit_ = true;
        lines = {
            "# \"Ano\" in the exit confirmation ended the game here; continued, it goes on "
            "as after \"Ne\"",
            "click frmExit.Command2"};
    }
    if (frame.deferred) {
        Late late;
        late.boxes.assign(boxes_.begin() + static_cast<std::ptrdiff_t>(frame.boxes), boxes_.end());
        boxes_.resize(frame.boxes);
        late.lines = lines;
        late.lines.insert(late.lines.begin(),
                          "# while a box waited, at " + std::to_string(frame.start) + " ms:");
        late.duration = game_.scheduler().now() - frame.start;
        late_.push_back(std::move(late));
        return;
    }
    if (lines.empty() && frame.files.empty()) return;
    lines.insert(lines.begin(), frame.files.begin(), frame.files.end());
    writeUpTo(frame.start, lines);
    // What the action made of the general file, the replay makes too.
    generalFileLine();
}

void Recorder::ran(const std::string& line) {
    if (ended() || !open_.empty() || !frames_.empty()) return;
    writeUpTo(game_.scheduler().now(), {line});
    // What the line made of the general file, the replay's line makes too.
    generalFileLine();
}

void Recorder::batch(bool on) {
    batching_ = on;
    if (!on) flush();
}

// The scenario lines of an action: nothing for a move that changed nothing
// on the screen, a comment for what no line can do.
std::vector<std::string> Recorder::linesOf(const forms::Action& action, bool changedScreen) const {
    switch (action.kind) {
        case Act::Click:
        case Act::Type:
        case Act::Choose:
        case Act::Drag:
            return {*lineOf(action)};
        case Act::Hover:
            if (!changedScreen) return {};
            return {*lineOf(action)};
        case Act::DragOver:
            // No line drags without a drop: the pointer's move over the image
            // stands for it, as the game's images answer both alike.
            if (!changedScreen) return {};
            if (!action.target->usable())
                return {"# a drag passed over " + targetOf(*action.target) +
                        ", which no pointer's move can reach"};
            return {"hover " + targetOf(*action.target)};
        case Act::Quit:
            // The keys that quit, or a close box that quits, asked whether
            // to end the game.
            if (!changedScreen) return {};
            return {keyLine(*action.form, Key::Quit)};
        case Act::Help:
            // Nothing of the game changes, but the guide came up.
            return {keyLine(*action.form, Key::Help)};
        case Act::Key:
            // The mark's own keys: a replay brings the mark back with them.
            return {keyLine(*action.form, Key(action.index))};
        case Act::Focus:
            return {keyLine(*action.form, action.index > 0 ? Key::Tab : Key::Backtab)};
    }
    return {};
}

// Whether `lines` type on the control the last line of the group being made
// typed on, at the same instant, with nothing between: the typing of one
// line of a scenario letter by letter. Its last text is all a replay needs,
// so it replaces the one before: the group grows with the text, not with
// its square.
bool Recorder::typesOn(std::int64_t at, const std::vector<std::string>& lines) const {
    if (!batching_ || !typed_ || typed_->end != pending_.size() || at > written_ ||
        !boxes_.empty() || !late_.empty() || lines.size() != 1)
        return false;
    const std::string& line = lines.front();
    return line.size() > typed_->prefix &&
           line.compare(0, typed_->prefix, pending_, typed_->start, typed_->prefix) == 0;
}

void Recorder::noteTyping(std::size_t start, const std::vector<std::string>& lines) {
    typed_.reset();
    if (lines.size() != 1 || lines.front().rfind("type ", 0) != 0) return;
    // "type FORM.CONTROL ": what the next letter's line begins with too.
    const std::size_t space = lines.front().find(' ', 5);
    if (space == std::string::npos) return;
    typed_ = Typed{start, space + 1, pending_.size()};
}

void Recorder::writeUpTo(std::int64_t at, const std::vector<std::string>& lines) {
    if (typesOn(at, lines)) {
        pending_.resize(typed_->start);
        write(lines.front());
        typed_->end = pending_.size();
        written_ = std::max(written_, game_.scheduler().now());
        return;
    }
    for (const Box& box : boxes_)
        for (const std::string& line : box.before)
            write(line);
    if (at > written_) write("wait " + std::to_string(at - written_));
    const std::size_t start = pending_.size();
    for (const std::string& line : lines)
        write(line);
    noteTyping(start, lines);
    for (const Box& box : boxes_)
        for (const std::string& line : box.after)
            write(line);
    boxes_.clear();
    written_ = std::max(written_, game_.scheduler().now());
    for (const Late& late : late_)
        writeLate(late);
    late_.clear();
    flush();
}

void Recorder::writeLate(const Late& late) {
    for (const Box& box : late.boxes)
        for (const std::string& line : box.before)
            write(line);
    for (const std::string& line : late.lines)
        write(line);
    for (const Box& box : late.boxes)
        for (const std::string& line : box.after)
            write(line);
    // Played after the box, the action's own boxes take their time again.
    written_ += late.duration;
}

void Recorder::boxOpened(bool input, const std::string& text, const std::string& title) {
    if (ended()) return;
    Box box;
    if (!input) {
        box.after.push_back("expect-box " + quoteValue(text));
        box.after.push_back("expect-box-title " + quoteValue(title));
    }
    boxes_.push_back(std::move(box));
    open_.push_back({boxes_.size() - 1, game_.scheduler().now()});
}

void Recorder::boxClosed(bool input, const std::optional<std::string>& answer) {
    if (open_.empty()) return;
    const Open open = open_.back();
    open_.pop_back();
    if (finished_) return;
    Box& box = boxes_[open.box];
    if (input) box.before.push_back(answer ? "answer " + quoteValue(*answer) : "answer");
    box.before.push_back("hold " + std::to_string(game_.scheduler().now() - open.since));
    // A box the clock's timers opened, with actions done while it waited:
    // they follow it now.
    if (open_.empty() && frames_.empty() && !late_.empty() && !game_.ended())
        writeUpTo(game_.scheduler().now(), {});
}

void Recorder::finish() {
    if (finished_) return;
    batching_ = false;
    if (endedInExit_) {
        // Its journal goes on as after "Ne": nothing is as the game ended.
        flush();
        finished_ = true;
        return;
    }
    if (!game_.ended()) {
        std::vector<std::string> files;
        if (auto line = generalFileLine()) files.push_back(*line);
        writeUpTo(game_.scheduler().now(), files);
    }
    finished_ = true;
    write("# What the game shows at the end of the recording");
    for (const std::string& line : expectations())
        write(line);
    if (game_.ended()) write("expect-exit");
    flush();
}

std::vector<std::string> Recorder::expectations() const {
    std::vector<std::string> lines;
    game::Game::Inspection inspection(game_);
    for (int player = 1; player <= 2; ++player)
        for (const std::string& field : game::PlayerState::fieldNames())
            lines.push_back("expect-state p" + std::to_string(player) + "." + field + " " +
                            quoteValue(*game_.player(player).field(field)));
    for (const std::string& name : game::Game::formNames()) {
        const std::string shown = readProperty(game_, name, "", "visible");
        lines.push_back(expectation(name, "visible", shown));
        if (shown != "true") continue;
        lines.push_back(
            expectation(name, "text", quoteValue(readProperty(game_, name, "", "text"))));
        for (const forms::Control* control : game_.inspect(name)->controls())
            for (const char* property : shownProperties(control->kind()))
                lines.push_back(
                    expectation(targetOf(*control), property,
                                quoteValue(readProperty(game_, name, control->name(), property))));
    }
    // The generals the game saved meanwhile.
    const GeneralFile file = readGeneralFile(game_.platform());
    if (!file.exists)
        lines.push_back(std::string("expect-no-file ") + kGeneralFile);
    else if (file.readable && !file.tooLarge)
        lines.push_back(std::string("expect-file ") + kGeneralFile + " " + quoteValue(file.text));
    lines.push_back("expect-no-box");
    return lines;
}

RecordingDriver::RecordingDriver(Driver& inner, std::filesystem::path file)
    : inner_(inner), file_(std::move(file)) {}

RecordingDriver::~RecordingDriver() = default;

void RecordingDriver::attach(game::Game& game, RecordingPlatform& platform) {
    inner_.attach(game, platform);
    failed_ = true;
    recorder_ = record(game);
    failed_ = false;
}

std::unique_ptr<Recorder> RecordingDriver::record(game::Game& game) {
    return std::make_unique<Recorder>(game, file_);
}

void RecordingDriver::act(forms::Person& person, const forms::Action& action) {
    inner_.act(person, action);
}

void RecordingDriver::ran(const Command& command) {
    inner_.ran(command);
    if (recorder_) recorder_->ran(lineOf(command));
}

void RecordingDriver::carrying(const Command& command, bool done) {
    inner_.carrying(command, done);
    if (recorder_) recorder_->batch(!done);
}

void RecordingDriver::detach() {
    if (recorder_) {
        recorder_->finish();
        failed_ = failed_ || recorder_->failed();
        recorder_.reset();
    }
    inner_.detach();
}

JournalDriver::JournalDriver(Driver& inner, std::filesystem::path file, JournalOptions options)
    : RecordingDriver(inner, std::move(file)), options_(std::move(options)) {}

std::unique_ptr<Recorder> JournalDriver::record(game::Game& game) {
    return std::make_unique<Recorder>(game, file(), options_);
}

}  // namespace script
