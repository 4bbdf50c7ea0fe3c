// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "script/Recorder.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "app/Game.h"
#include "forms/Form.h"
#include "generals/GeneralFile.h"
#include "model/Cp1250.h"
#include "script/Scenario.h"

namespace script {

using Act = forms::Action::Kind;
using forms::Kind;

namespace {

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
    : game_(game), out_(file, std::ios::binary | std::ios::trunc) {
    if (!out_) throw std::runtime_error("cannot write the recording " + file.string());
    written_ = game_.scheduler().now();
    write("# A game of Zarvokan as it was played, recorded by " + std::string(by) + ".");
    write("# zarvokan-script plays it again and checks that it ends the same.");
    const std::string commandLine = game_.platform().commandLine();
    write(commandLine.empty() ? "start" : "start " + quoteValue(commandLine));
    write(*generalFileLine());
    flush();
    game_.person().setObserver(this);
    game_.platform().setBoxWatcher(this);
}

Recorder::~Recorder() {
    if (game_.person().observer() == this) game_.person().setObserver(nullptr);
    game_.platform().setBoxWatcher(nullptr);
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
    out_ << line << '\n';
}

void Recorder::flush() {
    out_.flush();
    if (!out_) failed_ = true;
}

namespace {

// The general file as it is now.
struct GeneralFile {
    bool exists = false;
    bool readable = false;
    std::string text;  // decoded from Windows-1250
};

GeneralFile readGeneralFile(forms::Platform& platform) {
    const forms::FileContents contents = platform.readFile(game::GeneralFilePath(platform));
    GeneralFile file;
    file.exists = contents.bytes || contents.error;
    file.readable = contents.bytes.has_value();
    if (contents.bytes) file.text = game::fromCp1250(*contents.bytes);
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
    else
        line = std::string("file ") + kGeneralFile + " " + quoteValue(file.text);
    if (line == generalFile_) return std::nullopt;
    generalFile_ = line;
    return line;
}

std::vector<std::string> Recorder::shownWindows() const {
    std::vector<std::string> shown;
    for (const std::string& name : game::Game::formNames())
        if (const forms::Form* form = game_.existing(name); form && form->visible())
            shown.push_back(name);
    return shown;
}

void Recorder::acting(const forms::Action& action) {
    Frame frame;
    frame.ignored = ended();
    if (!frame.ignored) {
        if (!unseen_.empty()) beforeLast_ = expectations(unseen_);
        if (action.kind == Act::Quit) frame.shown = shownWindows();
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
    if (action.kind == Act::Quit)
        for (const std::string& name : shownWindows())
            if (std::find(frame.shown.begin(), frame.shown.end(), name) == frame.shown.end() &&
                std::find(unseen_.begin(), unseen_.end(), name) == unseen_.end())
                unseen_.push_back(name);
    std::erase_if(unseen_, [this](const std::string& name) {
        const forms::Form* form = game_.existing(name);
        return !form || !form->visible();
    });
    // A box it opened is something it did, even where no window changed.
    const bool opened = boxes_.size() != frame.boxes;
    std::vector<std::string> lines = linesOf(action, opened || changes() != frame.changes);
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
            if (!changedScreen) return {};
            return {"# in " + action.form->name() +
                    " the keys that quit or the close box asked whether to end the game;"
                    " no scenario line does this"};
    }
    return {};
}

void Recorder::writeUpTo(std::int64_t at, const std::vector<std::string>& lines) {
    for (const Box& box : boxes_)
        for (const std::string& line : box.before)
            write(line);
    if (at > written_) write("wait " + std::to_string(at - written_));
    for (const std::string& line : lines)
        write(line);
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
    if (!game_.ended()) {
        std::vector<std::string> files;
        if (auto line = generalFileLine()) files.push_back(*line);
        writeUpTo(game_.scheduler().now(), files);
    }
    finished_ = true;
    if (game_.ended() && !unseen_.empty()) {
        // Ended from a window no line opens: the replay goes on, showing
        // what the game showed before the last action.
        write("# The game was ended from " + unseen_.front() +
              ", which the keys that quit or a close box opened and no line opens;");
        write("# what the game showed before that:");
        for (const std::string& line : beforeLast_)
            write(line);
    } else {
        write("# What the game shows at the end of the recording");
        for (const std::string& line : expectations({}))
            write(line);
        if (game_.ended()) write("expect-exit");
    }
    flush();
}

std::vector<std::string> Recorder::expectations(const std::vector<std::string>& unseen) const {
    std::vector<std::string> lines;
    game::Game::Inspection inspection(game_);
    for (int player = 1; player <= 2; ++player)
        for (const std::string& field : game::PlayerState::fieldNames())
            lines.push_back("expect-state p" + std::to_string(player) + "." + field + " " +
                            quoteValue(*game_.player(player).field(field)));
    for (const std::string& name : game::Game::formNames()) {
        const bool hidden = std::find(unseen.begin(), unseen.end(), name) != unseen.end();
        const std::string shown = hidden ? "false" : readProperty(game_, name, "", "visible");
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
    else if (file.readable)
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
    recorder_ = std::make_unique<Recorder>(game, file_);
    failed_ = false;
}

void RecordingDriver::act(forms::Person& person, const forms::Action& action) {
    inner_.act(person, action);
}

void RecordingDriver::detach() {
    if (recorder_) {
        recorder_->finish();
        failed_ = failed_ || recorder_->failed();
        recorder_.reset();
    }
    inner_.detach();
}

}  // namespace script
