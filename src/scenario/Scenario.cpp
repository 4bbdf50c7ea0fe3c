// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenario/Scenario.h"

#include <stdlib.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <system_error>

#include "app/Game.h"
#include "forms/Files.h"
#include "forms/Form.h"
#include "forms/Scheduler.h"
#include "journal/ContinuedPlatform.h"
#include "journal/Journal.h"
#include "model/Cp1250.h"
#include "model/Numbers.h"
#include "scenario/RecordingPlatform.h"

namespace script {

using forms::Control;
using forms::Kind;
using Act = forms::Action::Kind;

// ---------------------------------------------------------------- parsing --

namespace {

// A prefix test (rfind at position 0), so "expect", "expect-box", "expect-no-file" and every other
// expect verb count. These are the only lines step() lets run after the program has ended.
bool isExpectation(const std::string& verb) {
    return verb.rfind("expect", 0) == 0;
}

// A piece of a scenario line as a message about it quotes it: at most 80
// characters, then "…"; control characters, and bytes that are no UTF-8,
// written as escapes (\n, \x1b), so that whatever a file holds its message
// is one short line that does nothing to the terminal.
std::string excerpt(std::string_view text) {
    // Counts characters, not bytes. A text of 100 ASCII letters comes out as its first 80 and "…";
    // a byte that is no part of a whole UTF-8 sequence counts as one character.
    constexpr std::size_t kCharacters = 80;
    auto hex = [](unsigned byte) {
        static const char digits[] = "0123456789abcdef";
        return std::string("\\x") + digits[byte >> 4] + digits[byte & 15];
    };
    std::string out;
    std::size_t at = 0;
    for (std::size_t characters = 0; at < text.size(); ++characters) {
        if (characters == kCharacters) return out + "…";
        const auto byte = static_cast<unsigned char>(text[at]);
        // The lead byte gives the sequence length. A continuation byte or a byte of 0xF8 and above
        // gets length 0, which makes it not whole.
        const std::size_t length = byte < 0x80             ? 1
                                   : (byte & 0xE0) == 0xC0 ? 2
                                   : (byte & 0xF0) == 0xE0 ? 3
                                   : (byte & 0xF8) == 0xF0 ? 4
                                                           : 0;
        // Whole only when the sequence fits in the text and each byte after the lead is a
        // continuation byte. A lone "\xC3" at the end fails the first test and comes out as
        // "\xc3".
        bool whole = length > 0 && at + length <= text.size();
        for (std::size_t i = 1; whole && i < length; ++i)
            whole = (static_cast<unsigned char>(text[at + i]) & 0xC0) == 0x80;
        // The controls of the second range (U+0080 to U+009F) are controls too.
        const bool control =
            byte < 0x20 || byte == 0x7F ||
            (whole && byte == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0);
        if (!whole || control) {
            // A whole control sequence (0xC2 followed by 0x80 to 0x9F) has both its bytes escaped.
            // A broken one has only its first byte escaped, and the scan starts again at the next
            // byte.
            const std::size_t n = whole ? length : 1;
            for (std::size_t i = 0; i < n; ++i) {
                const auto b = static_cast<unsigned char>(text[at + i]);
                // Newline, carriage return and tab get their short escapes; every other escaped
                // byte is written as two lowercase hex digits.
                out += b == '\n' ? "\\n" : b == '\r' ? "\\r" : b == '\t' ? "\\t" : hex(b);
            }
            at += n;
        } else {
            out.append(text.substr(at, length));
            at += length;
        }
    }
    return out;
}

// A VALUE written in double quotes, C-style.
std::optional<std::string> unquote(std::string_view s) {
    // Both quotes must be there, and the loop stops before the closing one. A bare quote inside
    // the text ends the parse as malformed.
    if (s.size() < 2 || s.front() != '"' || s.back() != '"') return std::nullopt;
    std::string out;
    for (std::size_t i = 1; i + 1 < s.size(); ++i) {
        char c = s[i];
        if (c == '"') return std::nullopt;
        if (c == '\\') {
            // A backslash must have a character after it that is not the closing quote. In `"a\"`
            // (4 bytes) the backslash sits at index 2, 2 + 2 >= 4, and the text is rejected.
            if (i + 2 >= s.size()) return std::nullopt;
            c = s[++i];
            if (c == 'n')
                c = '\n';
            else if (c == 'r')
                c = '\r';
            else if (c == 't')
                c = '\t';
            else if (c != '"' && c != '\\')
                return std::nullopt;
        }
        out += c;
    }
    return out;
}

std::optional<long long> wholeNumber(const std::string& s) {
    long long value = 0;
    // Base 10 with an optional leading '-'. A '+', spaces, trailing text, an empty string or a
    // number beyond long long all give nothing.
    const auto result = std::from_chars(s.data(), s.data() + s.size(), value);
    if (result.ec != std::errc() || result.ptr != s.data() + s.size()) return std::nullopt;
    return value;
}

struct Target {
    std::string form;
    std::string control;  // empty for the window itself
};

Target splitTarget(const std::string& word) {
    const auto dot = word.find('.');
    // Splits at the first dot only: "frmA.b.c" is form "frmA" with control "b.c", and "frmA" alone
    // names the window.
    if (dot == std::string::npos) return {word, ""};
    return {word.substr(0, dot), word.substr(dot + 1)};
}

// Which properties a kind of control has.
bool hasProperty(Kind kind, const std::string& property) {
    // Every kind has visible, enabled and tooltip. A property no branch names belongs to no kind.
    if (property == "visible" || property == "enabled" || property == "tooltip") return true;
    if (property == "text") return forms::hasText(kind);
    if (property == "picture") return kind == Kind::Image;
    // The kinds a person can drag.
    if (property == "draggable") return kind == Kind::Image || kind == Kind::Label;
    if (property == "items" || property == "selected") return kind == Kind::ListBox;
    if (property == "checked") return kind == Kind::CheckBox;
    return false;
}

}  // namespace

// Checks names against a game that is never started: inspecting its windows
// constructs them at their design-time state and nothing else.
class NameChecker {
  public:
    // The members are built in the order they are declared (scheduler_, platform_, game_), which
    // is the order each needs the one before. The platform gets an empty program folder and
    // command line, since the game is never started.
    NameChecker() : platform_(scheduler_, {}, {}), game_(platform_, scheduler_) {}

    std::optional<std::string> target(const std::string& word, bool needControl,
                                      std::optional<Kind> kind = std::nullopt) {
        const Target t = splitTarget(word);
        // A null here means no form of that name, which the check reports instead of failing.
        forms::Form* form = game_.inspect(t.form);
        if (!form) return "unknown form " + excerpt(t.form);
        if (t.control.empty()) {
            if (needControl) return word + " names a window, a control is needed";
            return std::nullopt;
        }
        Control* control = form->find(t.control);
        if (!control) return "unknown control " + excerpt(word);
        // Only type and select pass a kind, so that typing goes to a text box and selecting goes
        // to a list box.
        if (kind && control->kind() != *kind)
            return word + " is a " + forms::kindName(control->kind()) + ", not a " +
                   forms::kindName(*kind);
        return std::nullopt;
    }

    std::optional<std::string> property(const std::string& word, const std::string& property) {
        const Target t = splitTarget(word);
        if (t.control.empty()) {
            // A window has only visible and text; readProperty reads its text as the caption.
            if (property == "visible" || property == "text") return std::nullopt;
            return "unknown property " + excerpt(property) + " of a window";
        }
        // Called only after target() has accepted the same word (checkProperty), so the form and
        // the control are both there.
        Control* control = game_.inspect(t.form)->find(t.control);
        if (!hasProperty(control->kind(), property))
            return "unknown property " + excerpt(property) + " of " +
                   forms::kindName(control->kind()) + " " + word;
        return std::nullopt;
    }

  private:
    forms::Scheduler scheduler_;
    RecordingPlatform platform_;
    game::Game game_;
};

std::optional<std::string> unquoteValue(std::string_view quoted) {
    return unquote(quoted);
}

namespace {

// A PATH of the program folder: relative, '/' between its parts, and never
// out of the folder.
std::optional<std::string> checkPath(const std::string& path) {
    // The reader rejects empty arguments, so front() has a character to read.
    if (path.front() == '/')
        return "the path " + excerpt(path) + " must be relative to the program folder";
    if (path.find('\\') != std::string::npos)
        return "the path " + excerpt(path) + " must use / between its parts";
    std::size_t from = 0;
    while (true) {
        const std::size_t to = path.find('/', from);
        const std::string part = path.substr(from, to == std::string::npos ? to : to - from);
        // Rejects any empty, "." or ".." part. For example, "Data//x", "Data/" and "Data/../x" are
        // all refused, while "Data/x.txt" passes.
        if (part.empty() || part == "." || part == "..")
            return "the path " + excerpt(path) + " must name a place inside the program folder";
        // The last part has been checked, so the whole path is good.
        if (to == std::string::npos) return std::nullopt;
        from = to + 1;
    }
}

// A name of pictures taken in the app's script mode: it becomes part of file
// names, so it is plain.
bool plainName(const std::string& name) {
    // An empty name is refused, since it would leave nothing of the file name.
    if (name.empty()) return false;
    for (const char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '-' || c == '_'))
            return false;
    return true;
}

// A wait, hold or dwell that would take the clock past its end.
std::string clockPassed(const std::string& verb) {
    return verb + " would take the clock past a hundred years of game time (" +
           std::to_string(forms::Scheduler::kLatest) + " ms)";
}

// What a line must say beyond its shape, verb by verb: nothing where the
// shape is all (a check of nullptr in the table of verbs).
using Check = std::optional<std::string> (*)(const Command& c, NameChecker& names);

std::optional<std::string> wholeValue(const Command& c) {
    const auto n = wholeNumber(*c.value);
    // A negative number is refused. Leading zeros pass, so "007" reads as 7.
    if (!n || *n < 0) return c.verb + " needs a whole number, not \"" + excerpt(*c.value) + "\"";
    return std::nullopt;
}

std::optional<std::string> checkNumber(const Command& c, NameChecker&) {
    return wholeValue(c);
}

// A wait, hold or dwell: a time the clock can hold.
std::optional<std::string> checkTime(const Command& c, NameChecker&) {
    if (auto e = wholeValue(c)) return e;
    // wholeValue has already accepted the text, so the number is there to read.
    if (*wholeNumber(*c.value) > forms::Scheduler::kLatest) return clockPassed(c.verb);
    return std::nullopt;
}

std::optional<std::string> checkControl(const Command& c, NameChecker& names) {
    return names.target(c.words[0], true);
}

std::optional<std::string> checkTextBox(const Command& c, NameChecker& names) {
    return names.target(c.words[0], true, Kind::TextBox);
}

std::optional<std::string> checkListItem(const Command& c, NameChecker& names) {
    // A list item names a list box and a non-negative index. An index the list does not have is
    // only found at run time, as a refusal.
    if (auto e = names.target(c.words[0], true, Kind::ListBox)) return e;
    return wholeValue(c);
}

std::optional<std::string> checkDrag(const Command& c, NameChecker& names) {
    // Both ends of a drag must be controls, not windows.
    if (auto e = names.target(c.words[0], true)) return e;
    return names.target(c.words[1], true);
}

std::optional<std::string> checkProperty(const Command& c, NameChecker& names) {
    // A window is allowed here, since expect can read a window's visible and text.
    if (auto e = names.target(c.words[0], false)) return e;
    return names.property(c.words[0], c.words[1]);
}

std::optional<std::string> checkNearProperty(const Command& c, NameChecker& names) {
    if (auto e = checkProperty(c, names)) return e;
    if (!game::parseNumber(*c.value))
        return c.verb + " needs a number, not \"" + excerpt(*c.value) + "\"";
    return std::nullopt;
}

std::optional<std::string> checkStateField(const Command& c, NameChecker&) {
    // The player is the part before the first dot, which must be p1 or p2, and the field is the
    // rest. Without a dot the first test fails whatever the word says.
    const auto dot = c.words[0].find('.');
    const std::string player = c.words[0].substr(0, dot);
    if (dot == std::string::npos || (player != "p1" && player != "p2"))
        return c.verb + " needs p1.FIELD or p2.FIELD, not " + excerpt(c.words[0]);
    const std::string field = c.words[0].substr(dot + 1);
    if (!game::PlayerState::isField(field)) return "unknown state field " + excerpt(field);
    return std::nullopt;
}

std::optional<std::string> checkShotName(const Command& c, NameChecker&) {
    if (plainName(*c.value)) return std::nullopt;
    return c.verb + " needs a plain name (letters, digits, - and _), not \"" + excerpt(*c.value) +
           "\"";
}

// Paths of the program folder, and a text Windows-1250 can write.
std::optional<std::string> checkFiles(const Command& c, NameChecker&) {
    // Every argument of the verb is a path, and a text, where there is one, must encode to
    // Windows-1250. This is the encoding the file verbs write and read.
    for (const std::string& path : c.words)
        if (auto e = checkPath(path)) return e;
    if (c.value && !game::toCp1250(*c.value))
        return c.verb + ": the text holds a character Windows-1250 cannot write";
    return std::nullopt;
}

}  // namespace

// -------------------------------------------------------------- execution --

namespace {

// The text a boolean property reads as, which expect lines compare against.
std::string flag(bool on) {
    return on ? "true" : "false";
}

std::string join(const std::vector<std::string>& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i)
        out += (i ? "|" : "") + items[i];
    return out;
}

}  // namespace

std::string readProperty(game::Game& g, const std::string& formName, const std::string& controlName,
                         const std::string& property) {
    game::Game::Inspection inspection(g);
    if (controlName.empty()) {
        if (property == "visible") {
            // existing() rather than inspect(): a window not made yet reads as not visible instead
            // of being made for the read.
            forms::Form* form = g.existing(formName);
            return flag(form && form->visible());
        }
        // Any other window property reaches here; the checks let only "text" through, and it reads
        // the caption.
        return g.inspect(formName)->caption();
    }
    const Control& c = g.inspect(formName)->control(controlName);
    if (property == "visible") return flag(c.visible());
    if (property == "enabled") return flag(c.enabled());
    if (property == "tooltip") return c.tooltip();
    if (property == "text") return c.text();
    if (property == "picture") {
        // The casts rest on hasProperty having tied the property to the control's kind when the
        // line was read.
        const auto& picture = static_cast<const forms::Image&>(c).picture();
        return picture ? picture->path : "";
    }
    if (property == "draggable") return flag(c.draggable());
    if (property == "items") return join(static_cast<const forms::ListBox&>(c).items());
    if (property == "selected")
        return std::to_string(static_cast<const forms::ListBox&>(c).selected());
    if (property == "checked") return flag(static_cast<const forms::CheckBox&>(c).checked());
    // A property no branch names reads as empty.
    return {};
}

Command makeCommand(std::string verb, std::vector<std::string> words,
                    std::optional<std::string> value) {
    Command c;
    c.verb = std::move(verb);
    c.words = std::move(words);
    c.value = std::move(value);
    return c;
}

std::string lineOf(const Command& c) {
    std::string line = c.verb;
    for (const std::string& w : c.words)
        line += " " + w;
    if (c.value) {
        const std::string& v = *c.value;
        // The value is written bare only where the reader takes it back unchanged: it is not
        // empty, has no leading or trailing space, does not start with a quote, and holds no CR,
        // LF or tab. "7" stays 7, " x" becomes "\" x\"".
        const bool plain = !v.empty() && v.front() != ' ' && v.back() != ' ' && v.front() != '"' &&
                           v.find_first_of("\r\n\t") == std::string::npos;
        line += " " + (plain ? v : quoteValue(v));
    }
    return line;
}

std::string quoteValue(std::string_view s) {
    // The inverse of unquote: a quote and a backslash are escaped, and so are the three control
    // characters; every other byte is copied as it is.
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\')
            out += std::string("\\") + c;
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else
            out += c;
    }
    return out + "\"";
}

namespace {

// Copies the folder `from` into `to` as the game meets it: plain files
// (links followed) and folders, and pipes made anew as pipes, every one of
// them one the run may write and remove whatever the original's
// permissions. Anything else (a socket, a device) is left out. Throws
// std::runtime_error naming what could not be copied.
void copyFolder(const std::filesystem::path& from, const std::filesystem::path& to,
                const std::filesystem::path& shown, int depth = 0) {
    namespace fs = std::filesystem;
    auto fail = [&](const fs::path& what, const std::error_code& error) {
        // Each failure throws at once, so the first thing that cannot be copied ends the whole
        // copy.
        throw std::runtime_error("cannot copy " + what.string() + ": " + error.message());
    };
    // Links can make a folder hold itself.
    if (depth > 32) fail(shown, std::make_error_code(std::errc::too_many_symbolic_link_levels));
    std::error_code error;
    // False with no error means the folder was already there, and it is used as it is.
    if (!fs::create_directory(to, error) && error) fail(shown, error);
    fs::directory_iterator entries(from, error);
    if (error) fail(shown, error);
    for (; entries != fs::directory_iterator(); entries.increment(error)) {
        if (error) fail(shown, error);
        const fs::path name = entries->path().filename();
        // status follows links, so a link to a folder is copied as a folder and a link to a file
        // as that file's bytes.
        const fs::file_status status = fs::status(entries->path(), error);
        if (fs::is_directory(status)) {
            copyFolder(entries->path(), to / name, shown / name, depth + 1);
        } else if (fs::is_regular_file(status)) {
            // Read without waiting should it turn into a pipe meanwhile.
            const forms::FileContents bytes =
                forms::readWholeFile(entries->path(), std::numeric_limits<std::size_t>::max());
            // A read without an error code is reported as a missing file.
            if (!bytes.bytes)
                fail(shown / name, std::error_code(bytes.error ? bytes.error->code : ENOENT,
                                                   std::generic_category()));
            std::ofstream out(to / name, std::ios::binary);
            out << *bytes.bytes;
            // A write that fails only shows once the stream is flushed.
            if (!out.flush()) fail(shown / name, std::make_error_code(std::errc::io_error));
        } else if (fs::is_fifo(status)) {
            // A pipe is made anew with owner read and write permission, not copied, so the copy
            // never waits on a reader.
            if (::mkfifo((to / name).c_str(), 0600) != 0)
                fail(shown / name, std::error_code(errno, std::generic_category()));
        }
    }
    // The last increment can fail after the loop has ended, and that error is checked here.
    if (error) fail(shown, error);
}

// The program folder of one file's run: a fresh temporary folder holding a
// copy of the Pictures/ and Data/ folders of the program's own folder (none
// where there is none), removed with everything in it at the end of the
// run, or at once when the copy fails.
class ProgramFolder {
  public:
    explicit ProgramFolder(const std::filesystem::path& original) {
        // mkdtemp fills in the X's of the name in place, so the path is taken only after it
        // succeeds.
        std::string name = (std::filesystem::temp_directory_path() / "zarvokan-XXXXXX").string();
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a program folder");
        path_ = name;
        // Without a program folder the run gets an empty temporary folder.
        if (original.empty()) return;
        try {
            // Only these two folders are copied, each where it exists as a folder; the rest of the
            // program folder stays out.
            for (const char* folder : {"Pictures", "Data"}) {
                std::error_code error;
                if (std::filesystem::is_directory(original / folder, error))
                    copyFolder(original / folder, path_ / folder, folder);
            }
        } catch (...) {
            std::error_code error;
            std::filesystem::remove_all(path_, error);
            throw;
        }
    }
    ~ProgramFolder() {
        std::error_code error;
        // Errors are dropped, since a destructor must not throw.
        std::filesystem::remove_all(path_, error);
    }
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // A checked relative PATH of a scenario line inside the folder.
    std::filesystem::path operator/(const std::string& relative) const { return path_ / relative; }

  private:
    std::filesystem::path path_;
};

// A file of the program folder, whatever its size; nothing when it is
// missing or no plain file (a pipe is never waited for).
std::optional<std::string> readFile(const std::filesystem::path& file) {
    // The read has no size limit; readWholeFile gives no bytes for a file that is missing or not
    // plain.
    return forms::readWholeFile(file, std::numeric_limits<std::size_t>::max()).bytes;
}

bool near(double a, double b) {
    // The exact test comes first so that 0 matches 0.
    if (a == b) return true;
    // The tolerance is relative to the larger of the two values. 1e9 and 1e9 + 0.5 are near (0.5
    // <= 1), but 0 and 1e-12 are not, since their bound is 1e-21.
    return std::abs(a - b) <= 1e-9 * std::max(std::abs(a), std::abs(b));
}

class FileRun {
  public:
    // The program folder is copied while the run is built, so a failed copy throws from here,
    // before any line runs.
    FileRun(std::string file, const RunOptions& options, Driver& driver, RunTotals& totals)
        : file_(std::move(file)),
          source_(file_),
          options_(options),
          driver_(driver),
          totals_(totals),
          folder_(options.programDir) {}

    ~FileRun() {
        // The driver is detached before the hook, and the hook runs only for a run that made a
        // game.
        end();
        if (game_ && options_.onGameEnd) options_.onGameEnd();
    }

    void end() {
        // Safe to call twice: the second call finds the driver already detached.
        if (!game_ || !attached_) return;
        attached_ = false;
        driver_.detach();
    }

    // False when the run had to stop at a command it cannot carry out.
    bool run(CommandReader& commands) {
        // The first line that cannot be carried out ends the file; step() has already reported it.
        while (const auto command = commands.next())
            if (!step(*command)) return false;
        return true;
    }

    bool step(const Command& c);

    game::Game* game() const { return game_.get(); }
    RecordingPlatform* platform() const { return platform_.get(); }

    bool replay(const Command& c, const std::string& source) {
        // While replaying, the driver is not told of lines and actions go straight to the person;
        // messages name the replayed source. Both are put back afterwards.
        replaying_ = true;
        source_ = source;
        const bool done = step(c);
        replaying_ = false;
        source_ = file_;
        return done;
    }

    void handOver() {
        // The driver gets the game only once. A continued platform goes live as the driver takes
        // over, and the driver settles after that.
        if (!game_ || attached_) return;
        attached_ = true;
        driver_.attach(*game_, *platform_);
        if (continued_) continued_->goLive();
        driver_.settle();
    }

    ScriptPlace place() const {
        // A snapshot of where the run is: its line, what is queued for the boxes to come, and how
        // many boxes expect-box lines have used.
        ScriptPlace place;
        place.line = line_;
        if (platform_) {
            place.dwell = platform_->dwell();
            place.holds.assign(platform_->holds().begin(), platform_->holds().end());
            place.answers.assign(platform_->answers().begin(), platform_->answers().end());
        }
        place.checkedBoxes = checkedBoxes_;
        return place;
    }

    void resume(const ScriptPlace& place) {
        if (!platform_) return;
        platform_->setQueued(place.dwell, {place.holds.begin(), place.holds.end()},
                             {place.answers.begin(), place.answers.end()});
        // Clamped to the boxes this run has seen: a place that says 5 checked against 3 boxes
        // gives 3.
        checkedBoxes_ = std::min(place.checkedBoxes, platform_->boxes().size());
    }

    // What the lines of each verb do (the table of verbs names them).
    void start(const Command& c);
    void wait(const Command& c);
    void act(const Command& c);
    // An answer line with no value queues nothing, and the input box it answers reads as
    // cancelled.
    void answer(const Command& c) { platform_->queueAnswer(c.value); }
    // checkTime has accepted the number, so it is there to read.
    void dwell(const Command& c) { platform_->setDwell(*wholeNumber(*c.value)); }
    void hold(const Command& c) { platform_->queueHold(*wholeNumber(*c.value)); }
    void shot(const Command& c) {
        // Pictures are taken only through an attached driver; a replayed start never attaches one.
        if (attached_) driver_.shot(*c.value);
    }
    void file(const Command& c);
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

    void report(const std::string& message) {
        // Messages read "FILE:LINE: message", with the file whose lines run, not always the
        // scenario file.
        out() << source_ << ":" << line_ << ": " << message << "\n";
    }

    // The file cannot go on: a line that breaks the format as the run meets it.
    void stop(const std::string& message) {
        // Marks the whole run as malformed, which summarize() turns into exit code 2.
        report(malformed(message));
        totals_.malformed = true;
        stopped_ = true;
    }

    void expectation(bool held, const std::string& expected, const std::string& got) {
        // Each expectation counts as one pass or one failure, and only failures are reported.
        if (held) {
            ++totals_.passed;
            return;
        }
        ++totals_.failed;
        report("expected " + expected + ", got " + got);
    }

    // A fault of the program (an error no handler caught that is no number
    // the rules met) never passes silently: each one fails the file.
    void countFaults() {
        if (!platform_) return;
        const auto& faults = platform_->faults();
        // countedFaults_ remembers how far it has counted, so each fault fails the file once even
        // though this runs after every line.
        for (; countedFaults_ < faults.size(); ++countedFaults_) {
            ++totals_.failed;
            report("program fault in " + faults[countedFaults_]);
        }
    }

    void failure(const std::string& message) {
        ++totals_.failed;
        report(message);
    }

    Control& control(const std::string& word) {
        const Target t = splitTarget(word);
        // The reader has checked the word, so the form and control exist.
        return game_->inspect(t.form)->control(t.control);
    }

    void settle() {
        if (attached_) driver_.settle();
    }

    // A line of the file has changed the program's folder.
    void ranOnFolder(const Command& c) {
        // The driver hears of the folder change only while it is attached and a game runs.
        if (attached_ && game_) driver_.ran(c);
    }

    std::string file_;
    std::string source_;  // the file whose lines run: the file, or a journal replayed
    const RunOptions& options_;
    Driver& driver_;
    RunTotals& totals_;
    // Declared before scheduler_, platform_ and game_, so it is destroyed after them: the
    // temporary folder is removed only once the game is gone.
    ProgramFolder folder_;
    int line_ = 0;
    bool stopped_ = false;
    bool replaying_ = false;
    bool attached_ = false;  // the driver has the game
    forms::Scheduler scheduler_;
    std::unique_ptr<RecordingPlatform> platform_;
    std::unique_ptr<ContinuedPlatform> continued_;
    // Declared after scheduler_ and the platforms it uses, so it is destroyed before them.
    std::unique_ptr<game::Game> game_;
    // How many of the platform's message boxes expect-box lines have used, in the order the boxes
    // opened.
    std::size_t checkedBoxes_ = 0;
    // How many of the platform's faults have already failed the file.
    std::size_t countedFaults_ = 0;
};

// ------------------------------------------------------------- the verbs --

// Every verb of a scenario file: its name, how many arguments come before
// its VALUE and whether it takes a VALUE, what its line must say beyond
// that (checked before the file runs), what the line does in a run, and
// for the verbs of a person's actions which action it is. docs/scenarios.md
// describes them for the people who write the files.
enum class Value { None, Optional, Required };

struct Verb {
    std::string_view name;
    // The reader takes exactly this many space-separated words before the value.
    int words;  // arguments before VALUE
    Value value;
    Check check;
    void (FileRun::*run)(const Command&);
    // Set only for the verbs of a person's action; each such action appears in one row only, so
    // lineOf(Action) finds one verb.
    std::optional<Act> action;
};

// New verbs are added here: the reader, the checks, the run, verbs() and the two lineOf functions
// all read this table.
const Verb kVerbs[] = {
    {"start", 0, Value::Optional, nullptr, &FileRun::start, {}},
    {"wait", 0, Value::Required, checkTime, &FileRun::wait, {}},
    {"click", 1, Value::None, checkControl, &FileRun::act, Act::Click},
    {"type", 1, Value::Required, checkTextBox, &FileRun::act, Act::Type},
    {"select", 1, Value::Required, checkListItem, &FileRun::act, Act::Choose},
    {"drag", 2, Value::None, checkDrag, &FileRun::act, Act::Drag},
    {"hover", 1, Value::None, checkControl, &FileRun::act, Act::Hover},
    {"answer", 0, Value::Optional, nullptr, &FileRun::answer, {}},
    {"dwell", 0, Value::Required, checkTime, &FileRun::dwell, {}},
    {"hold", 0, Value::Required, checkTime, &FileRun::hold, {}},
    {"expect", 2, Value::Required, checkProperty, &FileRun::expect, {}},
    {"expect-near", 2, Value::Required, checkNearProperty, &FileRun::expectNear, {}},
    {"expect-state", 1, Value::Required, checkStateField, &FileRun::expectState, {}},
    {"expect-box", 0, Value::Required, nullptr, &FileRun::expectBox, {}},
    {"expect-box-title", 0, Value::Required, nullptr, &FileRun::expectBoxTitle, {}},
    {"expect-no-box", 0, Value::None, nullptr, &FileRun::expectNoBox, {}},
    {"expect-beeps", 0, Value::Required, checkNumber, &FileRun::expectBeeps, {}},
    {"expect-launch", 0, Value::Required, nullptr, &FileRun::expectLaunch, {}},
    {"expect-exit", 0, Value::None, nullptr, &FileRun::expectExit, {}},
    {"shot", 0, Value::Required, checkShotName, &FileRun::shot, {}},
    {"file", 1, Value::Required, checkFiles, &FileRun::file, {}},
    {"copy", 2, Value::None, checkFiles, &FileRun::copy, {}},
    {"remove", 1, Value::None, checkFiles, &FileRun::remove, {}},
    {"expect-file", 1, Value::Required, checkFiles, &FileRun::expectFile, {}},
    {"expect-no-file", 1, Value::None, checkFiles, &FileRun::expectNoFile, {}},
};

const Verb* verbNamed(std::string_view name) {
    // A linear search; the table is short and has no two rows with the same name.
    for (const Verb& verb : kVerbs)
        if (verb.name == name) return &verb;
    return nullptr;
}

}  // namespace

std::optional<forms::Action> personsAction(const Command& command, Control& control,
                                           Control* target) {
    const Verb* verb = verbNamed(command.verb);
    // Only the verbs of a person's action make an Action; for any other verb the result is empty.
    if (!verb || !verb->action) return std::nullopt;
    forms::Action action;
    action.kind = *verb->action;
    action.control = &control;
    action.form = &control.form();
    // Only a drag has a target, only type has text and only select has an index.
    if (action.kind == Act::Drag) action.target = target;
    if (action.kind == Act::Type) action.text = *command.value;
    // An index beyond any list is no item of this one.
    if (action.kind == Act::Choose)
        action.index = static_cast<int>(std::min<long long>(*wholeNumber(*command.value), INT_MAX));
    return action;
}

std::optional<std::string> lineOf(const forms::Action& action) {
    for (const Verb& verb : kVerbs) {
        if (verb.action != action.kind) continue;
        // Each control is written as FORM.CONTROL, the same form the reader splits again.
        auto target = [](const Control& c) { return c.form().name() + "." + c.name(); };
        std::string line = std::string(verb.name) + " " + target(*action.control);
        if (action.kind == Act::Drag) line += " " + target(*action.target);
        // Typed text is always quoted, so spaces and control characters survive. Choose on
        // frmA.lstB index 3 gives "select frmA.lstB 3".
        if (action.kind == Act::Type) line += " " + quoteValue(action.text);
        if (action.kind == Act::Choose) line += " " + std::to_string(action.index);
        return line;
    }
    return std::nullopt;
}

std::vector<std::string> verbs() {
    std::vector<std::string> names;
    for (const Verb& verb : kVerbs)
        names.emplace_back(verb.name);
    return names;
}

std::string malformed(const std::string& message) {
    return message + " (scenario files: " + std::string(kScenarioGuide) + ")";
}

namespace {

// ---------------------------------------------------------------- a run --

bool FileRun::step(const Command& c) {
    // Set first, so that every message about the line names it.
    line_ = c.line;
    // Once the program has exited, only expect lines may run.
    if (!isExpectation(c.verb) && platform_ && platform_->exited()) {
        stop("the program has ended; " + c.verb + " is not possible after the end");
        return false;
    }
    // Everything a line does, however many actions of a person, is one step
    // of the driver's.
    const bool told = attached_ && !replaying_;
    if (told) driver_.carrying(c, false);
    (this->*verbNamed(c.verb)->run)(c);
    // The closing call needs the driver still attached after the line has run.
    if (told && attached_) driver_.carrying(c, true);
    if (stopped_) return false;
    // A box that ran the clock out stops the file, even though its line itself ran.
    if (platform_ && platform_->clockPassed()) {
        stop("a box's hold or dwell took the clock past a hundred years of game time");
        return false;
    }
    // Faults and invariant breaks are counted after every line, so each is reported at the line
    // that caused it.
    countFaults();
    if (options_.invariants && game_)
        for (const std::string& broken : options_.invariants(*game_))
            failure(broken);
    return true;
}

void FileRun::start(const Command& c) {
    // The start line's value, when there is one, is the game's command line; the platform works in
    // the run's temporary folder.
    platform_ =
        std::make_unique<RecordingPlatform>(scheduler_, folder_.path(), c.value.value_or(""));
    platform_->setTrace(options_.trace);
    // With a machine given (a journal continued), the platform is wrapped, and the game sees only
    // the wrapper.
    if (options_.machine)
        continued_ = std::make_unique<ContinuedPlatform>(*platform_, *options_.machine);
    forms::Platform& platform =
        continued_ ? static_cast<forms::Platform&>(*continued_) : *platform_;
    game_ = std::make_unique<game::Game>(platform, scheduler_);
    // The hook runs before the driver takes over and before the game starts, so it can prepare the
    // game.
    if (options_.onGame) options_.onGame(*game_);
    // The driver is attached before start() so it sees the game from its first moment; a replayed
    // start is handed over later through handOver().
    if (!replaying_) handOver();
    game_->start();
    settle();
}

void FileRun::wait(const Command& c) {
    const long long ms = *wholeNumber(*c.value);
    // A wait past kLatest stops the file without moving the clock.
    if (!scheduler_.canAdvance(ms)) return stop(clockPassed(c.verb));
    scheduler_.advance(ms);
    settle();
}

// A person's action, when it can happen; else --trace says why not.
void FileRun::act(const Command& c) {
    Control& first = control(c.words[0]);
    Control* second = c.words.size() > 1 ? &control(c.words[1]) : nullptr;
    // The reader allows only action verbs to run act(), so personsAction always gives an action
    // here.
    const forms::Action action = *personsAction(c, first, second);
    switch (forms::Person::refusal(action)) {
        case forms::Refusal::None:
            // A replayed line or a run with no driver acts on the person directly. Otherwise the
            // action goes through the driver, so a recording driver sees it.
            if (replaying_ || !attached_)
                game_->person().act(action);
            else
                driver_.act(game_->person(), action);
            break;
        case forms::Refusal::Hidden:
        case forms::Refusal::Disabled:
            // A refused action is only traced: a line that does nothing is no failure.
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

void FileRun::file(const Command& c) {
    const std::string& path = c.words[0];
    const std::filesystem::path file = folder_ / path;
    std::error_code error;
    // An error making the parent folders is left for the write to report.
    std::filesystem::create_directories(file.parent_path(), error);
    // A pipe there is replaced, not written into (and waited for).
    const auto status = std::filesystem::symlink_status(file, error);
    // symlink_status looks at the entry itself, so a link or a pipe at the path is removed and a
    // plain file written in its place. A folder is kept, and the write into it fails.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status) &&
        !std::filesystem::is_directory(status))
        std::filesystem::remove(file, error);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    // checkFiles has already checked that the text encodes, so the conversion cannot fail here.
    out << *game::toCp1250(*c.value);
    out.close();
    // The stream state after close() also covers a failed final flush.
    if (!out) failure("cannot write the file " + excerpt(path));
    // The driver is told even when the write failed, so a recording has every folder line in
    // order.
    ranOnFolder(c);
}

void FileRun::copy(const Command& c) {
    const std::string& from = c.words[0];
    const std::string& to = c.words[1];
    std::error_code error;
    // is_regular_file follows links, so a link to a plain file can be copied; a missing source is
    // a failure, not a stop.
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
    // remove_all treats a missing path as no error, so removing what is not there passes.
    std::filesystem::remove_all(folder_ / c.words[0], error);
    if (error) failure("cannot remove " + excerpt(c.words[0]) + ": " + error.message());
    ranOnFolder(c);
}

void FileRun::expect(const Command& c) {
    const Target t = splitTarget(c.words[0]);
    const std::string got = readProperty(*game_, t.form, t.control, c.words[1]);
    // Compares exact text; expect-near is the verb for numbers that may differ slightly.
    expectation(got == *c.value, quoteValue(*c.value), quoteValue(got));
}

void FileRun::expectNear(const Command& c) {
    const Target t = splitTarget(c.words[0]);
    const std::string got = readProperty(*game_, t.form, t.control, c.words[1]);
    // A value that does not parse as a number fails the expectation. The expected value parses,
    // since checkNearProperty has checked it.
    const auto number = game::parseNumber(got);
    expectation(number && near(*number, *game::parseNumber(*c.value)), *c.value + " (within 1e-9)",
                quoteValue(got));
}

void FileRun::expectState(const Command& c) {
    // The Inspection object is kept for the whole read.
    game::Game::Inspection inspection(*game_);
    const auto dot = c.words[0].find('.');
    // The digit after "p": "p2.score" reads player 2. checkStateField allows only p1 and p2.
    const int player = c.words[0][1] - '0';
    // checkStateField has confirmed the field with isField, so the optional holds a value.
    const std::string got = *game_->player(player).field(c.words[0].substr(dot + 1));
    expectation(got == *c.value, quoteValue(*c.value), quoteValue(got));
}

void FileRun::expectBox(const Command& c) {
    const auto& boxes = platform_->boxes();
    // Boxes are used in the order they opened. Each expect-box line takes the next one, and the
    // count moves on even when the text does not match.
    if (checkedBoxes_ >= boxes.size())
        return expectation(false, "message box " + quoteValue(*c.value), "no message box");
    const std::string& got = boxes[checkedBoxes_++].text;
    expectation(got == *c.value, "message box " + quoteValue(*c.value), quoteValue(got));
}

void FileRun::expectBoxTitle(const Command& c) {
    // A title check applies to the box the last expect-box line took.
    if (checkedBoxes_ == 0)
        return expectation(false, "box title " + quoteValue(*c.value), "no box checked yet");
    const std::string& got = platform_->boxes()[checkedBoxes_ - 1].title;
    expectation(got == *c.value, "box title " + quoteValue(*c.value), quoteValue(got));
}

void FileRun::expectNoBox(const Command&) {
    const auto& boxes = platform_->boxes();
    // Passes only when every box that opened has been taken by an expect-box line; otherwise it
    // names the first box not yet taken.
    expectation(
        checkedBoxes_ >= boxes.size(), "no unchecked message box",
        checkedBoxes_ < boxes.size() ? "message box " + quoteValue(boxes[checkedBoxes_].text) : "");
}

void FileRun::expectBeeps(const Command& c) {
    // The count is compared as decimal text with the value as written.
    const std::string got = std::to_string(platform_->beeps());
    expectation(got == *c.value, *c.value + " beeps", got);
}

void FileRun::expectLaunch(const Command& c) {
    const auto& launch = platform_->lastLaunch();
    // Checks only the last start, whether or not it succeeded.
    expectation(launch && *launch == *c.value, "program start " + quoteValue(*c.value),
                launch ? quoteValue(*launch) : "no program start");
}

void FileRun::expectExit(const Command&) {
    expectation(platform_->exited(), "the program to have ended", "it still runs");
}

void FileRun::expectFile(const Command& c) {
    const auto bytes = readFile(folder_ / c.words[0]);
    // The file is decoded from Windows-1250. A missing file fails even when the expected text is
    // empty.
    const std::string got = bytes ? game::fromCp1250(*bytes) : std::string();
    expectation(bytes && got == *c.value,
                "the file " + c.words[0] + " to read " + quoteValue(*c.value),
                bytes ? quoteValue(got) : "no such file");
}

void FileRun::expectNoFile(const Command& c) {
    std::error_code error;
    // An error finding the file makes exists() give false, so the file reads as absent.
    const bool there = std::filesystem::exists(folder_ / c.words[0], error);
    expectation(!there, "no file " + c.words[0], "the file is there");
}

}  // namespace

// ------------------------------------------------------------ the reader --

CommandReader::CommandReader(std::string_view source)
    : source_(source), names_(std::make_unique<NameChecker>()) {}

CommandReader::~CommandReader() = default;

std::optional<Command> CommandReader::fail(std::string message) {
    // Records the failure and ends the reading; every later next() returns nothing.
    error_ = Malformed{line_, std::move(message)};
    ended_ = true;
    return std::nullopt;
}

std::optional<Command> CommandReader::next() {
    // A byte-order mark some editors put at the start of a UTF-8 file.
    if (line_ == 0 && at_ == 0 && source_.starts_with("\xEF\xBB\xBF")) at_ = 3;
    while (!ended_ && at_ < source_.size()) {
        // A last line with no newline ends at the end of the text; at_ then passes the end, which
        // ends the loop.
        const std::size_t end = std::min(source_.find('\n', at_), source_.size());
        std::string_view view = source_.substr(at_, end - at_);
        at_ = end + 1;
        ++line_;
        // CRLF line endings read like LF.
        if (!view.empty() && view.back() == '\r') view.remove_suffix(1);
        // Blank lines and lines starting with '#' are skipped, but still counted, so reported line
        // numbers match the file.
        if (view.empty() || view[0] == '#') continue;
        const std::string line(view);
        Command c;
        c.line = line_;
        // Words are split at single spaces, so "click  frmA.b" (two spaces) reads an empty
        // argument and is refused.
        std::size_t at = line.find(' ');
        c.verb = line.substr(0, at);
        const Verb* verb = verbNamed(c.verb);
        if (!verb) return fail("unknown command " + excerpt(c.verb));
        for (int w = 0; w < verb->words; ++w) {
            if (at == std::string::npos) return fail(c.verb + " needs more arguments");
            const std::size_t next = line.find(' ', at + 1);
            c.words.push_back(
                line.substr(at + 1, next == std::string::npos ? next : next - at - 1));
            if (c.words.back().empty()) return fail("empty argument of " + c.verb);
            at = next;
        }
        // The rest of the line after the words is the value, spaces included: "type frmA.txt hello
        // world" gives words {frmA.txt} and value "hello world".
        if (at != std::string::npos) {
            if (verb->value == Value::None) return fail(c.verb + " takes no further argument");
            const std::string rest = line.substr(at + 1);
            // A value starting with a quote must be a whole quoted text; anything else is taken as
            // it stands.
            if (!rest.empty() && rest.front() == '"') {
                c.value = unquote(rest);
                if (!c.value) return fail("bad quoted text " + excerpt(rest));
            } else {
                c.value = rest;
            }
        } else if (verb->value == Value::Required) {
            return fail(c.verb + " needs a value");
        }
        // start must come first and only once, so every later line has a platform and a game.
        if (!started_ && c.verb != "start") return fail("the first command must be start");
        if (started_ && c.verb == "start")
            return fail("start must be the first command and only once");
        // The verb's own check runs last, once the line's shape is known to be right.
        if (verb->check)
            if (auto e = verb->check(c, *names_)) return fail(*e);
        started_ = true;
        return c;
    }
    if (!ended_ && !started_) {
        line_ = 0;
        return fail("no start command");
    }
    ended_ = true;
    return std::nullopt;
}

ParsedScenario parseScenario(std::string_view source) {
    ParsedScenario parsed;
    CommandReader reader(source);
    // Keeps the commands read before the first error; the reader reads nothing after it.
    while (auto command = reader.next())
        parsed.commands.push_back(std::move(*command));
    parsed.error = reader.error();
    return parsed;
}

struct Playthrough::Impl {
    FileRun run;
};

Playthrough::Playthrough(std::string file, const RunOptions& options, Driver& driver,
                         RunTotals& totals)
    : impl_(new Impl{FileRun(std::move(file), options, driver, totals)}) {}

Playthrough::~Playthrough() = default;

bool Playthrough::step(const Command& command) {
    return impl_->run.step(command);
}

game::Game* Playthrough::game() const {
    return impl_->run.game();
}

RecordingPlatform* Playthrough::platform() const {
    return impl_->run.platform();
}

bool Playthrough::replay(const Command& command, const std::string& source) {
    return impl_->run.replay(command, source);
}

void Playthrough::handOver() {
    impl_->run.handOver();
}

ScriptPlace Playthrough::place() const {
    return impl_->run.place();
}

void Playthrough::resume(const ScriptPlace& place) {
    impl_->run.resume(place);
}

void Playthrough::end() {
    impl_->run.end();
}

std::optional<std::string> readScenario(const std::filesystem::path& file,
                                        const RunOptions& options, RunTotals& totals) {
    // A plain file, whatever its size: a folder or a pipe is no scenario.
    forms::FileContents read = forms::readWholeFile(file, std::numeric_limits<std::size_t>::max());
    if (!read.bytes) {
        // A failed read without a code is reported as a missing file.
        const int code = read.error ? read.error->code : ENOENT;
        *options.out << file.string() << ":0: "
                     << (code == EISDIR ? "a folder, not a scenario file"
                         : code == EINVAL
                             ? "not a plain file, not a scenario file"
                             : "cannot read the file: " + std::generic_category().message(code))
                     << "\n";
        totals.malformed = true;
        return std::nullopt;
    }
    // Every line is read and checked before any line runs, so a malformed file runs none of its
    // lines.
    CommandReader check(*read.bytes);
    while (check.next()) {
    }
    if (const auto& error = check.error()) {
        *options.out << file.string() << ":" << error->line << ": " << malformed(error->message)
                     << "\n";
        totals.malformed = true;
        return std::nullopt;
    }
    return std::move(read.bytes);
}

int summarize(const RunTotals& totals, std::ostream& out) {
    // The exit code is 2 when any file was malformed, else 1 when any expectation failed, else 0.
    out << totals.passed << " passed, " << totals.failed << " failed\n";
    if (totals.malformed) return 2;
    return totals.failed ? 1 : 0;
}

void runScenarioFile(const std::filesystem::path& file, const RunOptions& options, Driver& driver,
                     RunTotals& totals) {
    // The whole file is checked before anything of it runs; then it is read
    // again, a command at a time, as it runs.
    const auto source = readScenario(file, options, totals);
    if (!source) return;
    try {
        // The run's destructor at the end of this block detaches the driver and removes the
        // temporary folder before the next file runs.
        FileRun run(file.string(), options, driver, totals);
        CommandReader commands(*source);
        // A line the run could not carry out has already been reported and marked, so the result
        // is not needed here.
        run.run(commands);
    } catch (const std::exception& error) {
        // The run itself could not go on (no program folder, say).
        *options.out << file.string() << ":0: " << error.what() << "\n";
        totals.malformed = true;
    }
}

int runScenarioFiles(const std::vector<std::filesystem::path>& files, const RunOptions& options,
                     Driver& driver) {
    RunTotals totals;
    // Totals are shared by all the files, and a malformed file does not stop the ones after it.
    for (const auto& file : files)
        runScenarioFile(file, options, driver, totals);
    return summarize(totals, *options.out);
}

}  // namespace script
