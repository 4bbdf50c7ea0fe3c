// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The commands of a scenario: read from its lines and checked, made, and
// written as lines.
#include <algorithm>

#include "scenario/Checks.h"
#include "scenario/Scenario.h"
#include "scenario/Verbs.h"
#include "scenario/Words.h"

namespace script {

namespace {

// The arguments and the VALUE of a line of `verb`, after the verb that ends
// at `at`, into `c`; what is wrong with them, if anything.
std::optional<std::string> readArguments(const std::string& line, std::size_t at, const Verb& verb,
                                         Command& c) {
    // Each of the verb's fixed words runs from just after the space at `at` to the next space.
    // `at` then moves to that space, so after the loop it marks where VALUE begins, or is npos
    // when the line has ended. For example, "expect Main.Ok caption Yes" with two words reads
    // "Main.Ok" and "caption", and leaves `at` on the space before "Yes".
    for (int w = 0; w < verb.words; ++w) {
        // npos here means the line ran out before all of the verb's words were read.
        if (at == std::string::npos) return c.verb + " needs more arguments";
        const std::size_t next = line.find(' ', at + 1);
        // On the last word no space follows, so a length of npos makes substr take the rest of the
        // line.
        c.words.push_back(line.substr(at + 1, next == std::string::npos ? next : next - at - 1));
        // Two spaces in a row, or a space ending the line, give an empty word here.
        if (c.words.back().empty()) return "empty argument of " + c.verb;
        at = next;
    }
    // Whatever follows the last word is VALUE, taken whole with its inner spaces.
    if (at != std::string::npos) {
        if (verb.value == Value::None) return c.verb + " takes no further argument";
        const std::string rest = line.substr(at + 1);
        // Only a value that starts with a quote is unquoted. lineOf quotes the values that would
        // not read back plainly, so a line it writes reads back to the same value.
        if (!rest.empty() && rest.front() == '"') {
            c.value = unquoteValue(rest);
            if (!c.value) return "bad quoted text " + excerpt(rest);
        } else {
            c.value = rest;
        }
    } else if (verb.value == Value::Required) {
        return c.verb + " needs a value";
    }
    return std::nullopt;
}

}  // namespace

CommandReader::CommandReader(std::string_view source)
    : source_(source), names_(std::make_unique<NameChecker>()) {}

CommandReader::~CommandReader() = default;

// The first error found is kept with the current line, and the reader ends, so any later next()
// returns nothing.
std::optional<Command> CommandReader::fail(std::string message) {
    error_ = Malformed{line_, std::move(message)};
    ended_ = true;
    return std::nullopt;
}

std::optional<Command> CommandReader::next() {
    // A byte-order mark some editors put at the start of a UTF-8 file.
    if (line_ == 0 && at_ == 0 && source_.starts_with("\xEF\xBB\xBF")) at_ = 3;
    while (!ended_ && at_ < source_.size()) {
        // On a last line with no newline, find gives npos and min clamps it to the end. at_ then
        // goes one past the size, which ends the loop.
        const std::size_t end = std::min(source_.find('\n', at_), source_.size());
        std::string_view view = source_.substr(at_, end - at_);
        at_ = end + 1;
        ++line_;
        // Lines ended by CR LF lose the CR, so verbs and values match as if the line ended with LF
        // alone.
        if (!view.empty() && view.back() == '\r') view.remove_suffix(1);
        // Blank lines and lines starting with # still count in line_, so errors name the right
        // line, but they make no command.
        if (view.empty() || view[0] == '#') continue;
        const std::string line(view);
        Command c;
        c.line = line_;
        // With no space, `at` is npos, the whole line is the verb, and readArguments sees no
        // arguments.
        const std::size_t at = line.find(' ');
        c.verb = line.substr(0, at);
        const Verb* verb = verbNamed(c.verb);
        if (!verb) return fail("unknown command " + excerpt(c.verb));
        if (auto e = readArguments(line, at, *verb, c)) return fail(*e);
        // The order of start is checked after the arguments are read, so a line's own shape errors
        // are reported first.
        if (!started_ && c.verb != "start") return fail("the first command must be start");
        if (started_ && c.verb == "start")
            return fail("start must be the first command and only once");
        if (verb->check)
            if (auto e = verb->check(c, *names_)) return fail(*e);
        // Set only once a command has passed every check, so a failed first line still counts as
        // no start.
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
    // Commands read before an error are kept along with the error.
    while (auto command = reader.next())
        parsed.commands.push_back(std::move(*command));
    parsed.error = reader.error();
    return parsed;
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
        // A value that is empty, has an outer space, starts with a quote, or holds CR, LF or tab
        // would not read back as is, so it is quoted.
        const bool plain = !v.empty() && v.front() != ' ' && v.back() != ' ' && v.front() != '"' &&
                           v.find_first_of("\r\n\t") == std::string::npos;
        line += " " + (plain ? v : quoteValue(v));
    }
    return line;
}

std::string malformed(const std::string& message) {
    return message + " (scenario files: " + std::string(kScenarioGuide) + ")";
}

}  // namespace script
