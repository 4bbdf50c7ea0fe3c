// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Platform.h"

namespace forms {

namespace {

// Tells the watcher, if any, that a box opened, and that it closed however
// the box ends (a box that fails is closed too).
class WatchedBox {
  public:
    WatchedBox(BoxWatcher* watcher, bool input, const std::string& text, const std::string& title)
        : watcher_(watcher), input_(input) {
        if (watcher_) watcher_->boxOpened(input_, text, title);
    }
    ~WatchedBox() {
        if (watcher_) watcher_->boxClosed(input_, answer);
    }
    WatchedBox(const WatchedBox&) = delete;
    WatchedBox& operator=(const WatchedBox&) = delete;

    std::optional<std::string> answer;

  private:
    BoxWatcher* watcher_;
    bool input_;
};

}  // namespace

void Platform::messageBox(const std::string& text, const std::string& title) {
    WatchedBox box(boxWatcher_, false, text, title);
    showMessageBox(text, title);
}

std::string Platform::inputBox(const std::string& prompt, const std::string& title,
                               const std::string& defaultText) {
    WatchedBox box(boxWatcher_, true, prompt, title);
    box.answer = showInputBox(prompt, title, defaultText);
    return box.answer.value_or("");
}

}  // namespace forms
