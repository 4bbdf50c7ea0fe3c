// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The scenario parser on any bytes: a clean error with its line, in a short
// message without control characters, or commands that each name what the
// game has; never a crash. Reading a command at a
// time gives what reading the whole file gives.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "scenario/Scenario.h"

namespace {

void check(bool held, const char* what) {
    if (held) return;
    std::fprintf(stderr, "scenario fuzz: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view source(reinterpret_cast<const char*>(data), size);
    const script::ParsedScenario whole = script::parseScenario(source);
    if (whole.error) {
        check(whole.error->line >= 0, "an error without a line");
        check(!whole.error->message.empty(), "an error without a message");
        // Short, and nothing in it that a terminal would take for a command.
        check(whole.error->message.size() < 1024, "an error message too long");
        for (const char c : whole.error->message)
            check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F,
                  "a control character in an error message");
    } else {
        check(!whole.commands.empty() && whole.commands.front().verb == "start",
              "a file without its start");
    }
    int lastLine = 0;
    for (const script::Command& c : whole.commands) {
        check(c.line > lastLine, "commands out of the order of their lines");
        lastLine = c.line;
        check(!c.verb.empty(), "a command without a verb");
        for (const auto& word : c.words)
            check(!word.empty(), "an empty argument");
    }
    script::CommandReader reader(source);
    std::size_t count = 0;
    while (const auto c = reader.next()) {
        check(count < whole.commands.size() && c->line == whole.commands[count].line &&
                  c->verb == whole.commands[count].verb && c->value == whole.commands[count].value,
              "a command read alone differs");
        ++count;
    }
    check(count == whole.commands.size(), "reading a command at a time gives fewer");
    check(reader.error().has_value() == whole.error.has_value(), "the two readings disagree");
    return 0;
}
