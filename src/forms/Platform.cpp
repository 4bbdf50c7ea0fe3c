// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Platform.h"

#include <algorithm>
#include <system_error>

namespace forms {

namespace {

// Tells the watchers that a box opened, and that it closed however the box
// ends (a box that fails is closed too). Those who watch when it opens are
// told when it closes.
class WatchedBox {
  public:
    // The watchers are a copy taken when the box opens, so those told of the opening are the ones
    // told of the closing, even if watchers are added or removed while it waits.
    WatchedBox(std::vector<BoxWatcher*> watchers, bool input, const std::string& text,
               const std::string& title)
        : watchers_(std::move(watchers)), input_(input) {
        for (BoxWatcher* watcher : watchers_)
            watcher->boxOpened(input_, text, title);
    }
    // Runs also when the box ends by an exception; `answer` then holds whatever was set before.
    ~WatchedBox() {
        for (BoxWatcher* watcher : watchers_)
            watcher->boxClosed(input_, answer);
    }
    WatchedBox(const WatchedBox&) = delete;
    WatchedBox& operator=(const WatchedBox&) = delete;

    std::optional<std::string> answer;

  private:
    std::vector<BoxWatcher*> watchers_;
    bool input_;
};

// Counts a box as open while it waits.
class OpenBox {
  public:
    explicit OpenBox(int& open) : open_(open) { ++open_; }
    ~OpenBox() { --open_; }
    OpenBox(const OpenBox&) = delete;
    OpenBox& operator=(const OpenBox&) = delete;

  private:
    int& open_;
};

}  // namespace

// Null and an already-added watcher are ignored, so each watcher is told of a box once.
void Platform::addBoxWatcher(BoxWatcher* watcher) {
    if (watcher &&
        std::find(boxWatchers_.begin(), boxWatchers_.end(), watcher) == boxWatchers_.end())
        boxWatchers_.push_back(watcher);
}

void Platform::removeBoxWatcher(BoxWatcher* watcher) {
    // Removing a watcher that was never added changes nothing.
    std::erase(boxWatchers_, watcher);
}

void Platform::messageBox(const std::string& text, const std::string& title) {
    openMessageBox(text, title, boxStandIn_);
}

void Platform::announce(const std::string& text, const std::string& title) {
    openMessageBox(text, title, nullptr);
}

void Platform::openMessageBox(const std::string& text, const std::string& title,
                              BoxStandIn* standIn) {
    // Declared before `open`, so it is destroyed after it: the open count has already dropped when
    // watchers hear the box closed.
    WatchedBox box(boxWatchers_, false, text, title);
    const OpenBox open(boxesOpen_);
    std::optional<std::string> none;
    if (standIn && standIn->answer(false, text, title, none)) return;
    showMessageBox(text, title);
}

std::string Platform::inputBox(const std::string& prompt, const std::string& title,
                               const std::string& defaultText) {
    // Cancel and an empty typed text both give "".
    return inputBoxAnswer(prompt, title, defaultText).value_or("");
}

std::optional<std::string> Platform::inputBoxAnswer(const std::string& prompt,
                                                    const std::string& title,
                                                    const std::string& defaultText) {
    WatchedBox box(boxWatchers_, true, prompt, title);
    const OpenBox open(boxesOpen_);
    if (!boxStandIn_ || !boxStandIn_->answer(true, prompt, title, box.answer))
        box.answer = showInputBox(prompt, title, defaultText);
    return box.answer;
}

bool Platform::canLaunch(const std::string& program, const std::string&) const {
    std::error_code error;
    // The error_code form gives false for a path that cannot be checked, instead of throwing.
    return std::filesystem::is_regular_file(program, error);
}

std::optional<std::filesystem::path> Platform::standIn(const std::filesystem::path& file) const {
    if (!dataElsewhere() || file.parent_path() != dataDir()) return std::nullopt;
    return programDir() / "Data" / file.filename();
}

FileContents Platform::readFile(const std::filesystem::path& file) {
    FileContents contents = readWholeFile(file);
    const auto shipped = standIn(file);
    // The shipped file is tried only when the user's read gave neither bytes nor an error; an
    // error on the user's own file is returned as it is.
    if (contents.bytes || contents.error || !shipped) return contents;
    contents = readWholeFile(*shipped);
    if (contents.error) contents.error->place = *shipped;
    return contents;
}

std::optional<FileError> Platform::changeFile(const std::filesystem::path& file,
                                              const FileChange& change) {
    const auto shipped = standIn(file);
    std::error_code error;
    // symlink_status counts a link as present even if its target is not, so the user's entry is
    // then changed directly.
    if (!shipped || std::filesystem::exists(std::filesystem::symlink_status(file, error)))
        return forms::changeFile(file, change);
    // The first change of the user's own file starts from the program's.
    FileContents start = readWholeFile(*shipped);
    if (start.error) {
        start.error->place = *shipped;
        return start.error;
    }
    return forms::changeFile(file, [&](const std::optional<std::string>& old) {
        // If the file appeared before the change ran, its own bytes are used, not the shipped ones
        // read earlier.
        return change(old ? old : start.bytes);
    });
}

FileStamp Platform::fileStamp(const std::filesystem::path& file) const {
    const FileStamp stamp = stampOf(file);
    const auto shipped = standIn(file);
    // Picks the same file readFile would read, so a stamp compared later matches what was read.
    return stamp.exists || !shipped ? stamp : stampOf(*shipped);
}

}  // namespace forms
