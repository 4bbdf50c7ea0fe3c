// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The journal reader on any bytes: never a crash, never more than whole,
// checked groups, and what it keeps reads back whole by itself. The lines
// of a script's place read back as they were written.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "journal/Journal.h"

namespace {

void check(bool held, const char* what) {
    if (held) return;
    std::fprintf(stderr, "journal fuzz: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const script::JournalText journal = script::readJournal(bytes);
    using Verdict = script::JournalText::Verdict;
    check(script::refusal(journal).has_value() ==
              (journal.verdict == Verdict::Unreadable || journal.verdict == Verdict::OtherVersion),
          "a refusal without its reason, or a reason without a refusal");
    if (!journal.usable()) {
        check(journal.commands.empty() && journal.end == 0, "commands of an unusable journal");
        return 0;
    }
    check(journal.end <= size, "whole groups past the end");
    check(journal.end > 0 && bytes[journal.end - 1] == '\n', "a whole group not ended by a line");
    check(bytes.substr(0, journal.end).ends_with(journal.chain + "\n"),
          "the last check is not the line ending the whole groups");
    check(!journal.commands.empty() && journal.commands.front().verb == "start",
          "whole groups without the start");
    int lastLine = 0;
    for (const script::Command& c : journal.commands) {
        check(c.line > lastLine, "commands out of the order of their lines");
        lastLine = c.line;
    }
    const script::JournalText kept = script::readJournal(bytes.substr(0, journal.end));
    check(kept.verdict == Verdict::Good, "the whole groups kept do not read whole");
    check(kept.commands.size() == journal.commands.size() && kept.chain == journal.chain,
          "the whole groups kept read otherwise");
    if (journal.place)
        check(script::parsePlace(script::placeLine(*journal.place)) == journal.place,
              "a script's place does not read back");
    return 0;
}
