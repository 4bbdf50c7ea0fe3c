// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor's screen (zarvokan-floor): the game's windows as plain Qt makes
// them from the records of a trace (Trace.h).
#pragma once

#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

class QLabel;
class QWidget;

namespace front {
class FormWindow;
class Hands;
}  // namespace front

namespace bench {

// One line of a trace: its number in the file and its fields.
struct Record {
    int number = 0;
    std::vector<std::string> fields;
};

// A trace the floor cannot follow, at its line `line` (0: the whole trace).
class TraceError : public std::runtime_error {
  public:
    TraceError(int at, const std::string& what) : std::runtime_error(what), line(at) {}
    int line;
};

// Throws TraceError for a record the format does not know, or one with too
// few or too many fields.
void checkArity(const Record& record);

// The game's pictures as plain Qt reads them: an icon file's image of the
// size shown, else its largest scaled to it; each read once.
class PictureFiles {
  public:
    explicit PictureFiles(std::filesystem::path programDir) : dir_(std::move(programDir)) {}
    QPixmap pixmap(const std::string& file, QSize size);

  private:
    std::filesystem::path dir_;
    std::map<std::string, QPixmap> read_;
};

// What a record changes on the screen: the record, and what the last record
// of the same control said (empty: none did).
struct Change {
    const Record* record;
    std::vector<std::string> before;
};

class FloorScreen {
  public:
    explicit FloorScreen(std::filesystem::path programDir);
    ~FloorScreen();
    FloorScreen(const FloorScreen&) = delete;
    FloorScreen& operator=(const FloorScreen&) = delete;

    // What of `records` changes the screen, worked out before anything is
    // applied, as a program that knows its answer has it ready: the record
    // of a control that says what its last record said is left out.
    std::vector<Change> changes(const std::vector<Record>& records);

    // A record outside an action: a view built between two actions, or the
    // screen before the next action.
    void between(const Change& change);
    // The screen listed since its start shown: its windows where the trace
    // says, every other hidden.
    void endScreen();
    // What an action does: the views built inside it, then its screen.
    void answer(const std::vector<Change>& changes);
    // The windows shown once and hidden since are deleted.
    void letGo();
    // The person's input of an action (an "input" record) made with `hands`
    // on the floor's own widgets, as the game's got it; in a drag, `over`
    // is what the screen shows while the pointer is over the target.
    void press(const Record& input, front::Hands& hands, const std::vector<Change>& over);

  private:
    struct Built {
        std::unique_ptr<front::FormWindow> window;
        std::string view;
        // Its widgets found so far, by name.
        std::unordered_map<std::string, QWidget*> widgets;
    };
    struct Wanted {
        front::FormWindow* window;
        QPoint at;
        QSize size;
        QString title;
    };
    // The window a view record builds: its form, or the view's name in
    // brackets for a window of the front end's own.
    static std::string builtName(const Record& record);
    void build(const Record& record);
    // What was shown of `form`'s controls is forgotten: its widgets are new.
    void forget(const std::string& form);
    // What `record` changes of the control `name` of `form`, now counted as
    // shown; nothing when it says what was shown last.
    std::optional<Change> changeOf(const std::string& form, const std::string& name,
                                   const Record& record);
    void onScreen(const Change& change);
    void window(const Record& record);
    QWidget& widget(const Record& record);
    static QWidget& widgetOf(Built& built, const std::string& form, const std::string& name,
                             int line);
    QWidget& shownWidget(const std::string& form, const std::string& name, int line);
    void control(const Change& change);
    void focus(const Record& record);
    void overTarget(const std::vector<Change>& changes);
    void attack(const Record& record);
    static void show(const Wanted& wanted);
    void retire(const std::string& form);

    PictureFiles pictures_;
    std::map<std::string, Built> windows_;  // by form
    bool inScreen_ = false;
    std::vector<Wanted> listed_;
    Built* current_ = nullptr;
    std::string currentForm_;
    // The window of the screen listed that has the keyboard.
    front::FormWindow* active_ = nullptr;
    // The last record of each control (by window and name) and of each
    // window's focus: only what changes is set.
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> shown_;
    std::vector<std::string> retired_;
    // Windows built ahead not yet filled in, and those filled in by the
    // screen being listed, readied when it ends.
    std::set<std::string> ahead_;
    std::vector<std::string> filledAhead_;
    std::unique_ptr<QLabel> icon_;
};

}  // namespace bench
