// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a player or a file wrote reaches the terminal escaped: no control
// code gets through, Czech text does.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/CommandLine.h"

namespace {

// Each case pairs raw text with what escaped() must show: control bytes, DEL, C1 controls sent as
// UTF-8, and bytes that are not well-formed UTF-8 each become \xNN, while valid letters and
// backslashes pass unchanged.
TEST(Escaped, NoControlCodeReachesTheTerminalAndCzechTextStays) {
    const struct {
        const char* what;
        std::string text;
        std::string shown;
    } cases[] = {
        {"an escape code", "\x1b[31mend", "\\x1b[31mend"},
        {"a carriage return and a tab", "a\rb\tc", "a\\x0db\\x09c"},
        {"a bell and DEL", "\a\x7f", "\\x07\\x7f"},
        {"a C1 control as UTF-8 (CSI)",
         "x\xc2\x9b"
         "2J",
         "x\\xc2\\x9b2J"},
        {"a byte that is no UTF-8", "\xff\xfe", "\\xff\\xfe"},
        {"an overlong encoding", "\xc0\x9b", "\\xc0\\x9b"},
        {"a sequence cut short", "\xc4", "\\xc4"},
        {"Czech text", "Čechy, Morava: žluťoučký kůň", "Čechy, Morava: žluťoučký kůň"},
        {"a protocol line", "type p1.Text1 \"a\\\"b\"", "type p1.Text1 \"a\\\"b\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(cli::escaped(c.text), c.shown);
    }
}

TEST(Escaped, TheStreamEscapesEveryLineButKeepsItsEnd) {
    std::ostringstream terminal;
    {
        cli::EscapedStream trace(terminal);
        // The escape and bell of this title sequence come out as \x1b and \x07, while the final
        // "\n" stays a real line end.
        trace << "game 1 [0 ms] A: " << std::string("\x1b]0;owned\x07") << "\n";
        // Single characters are escaped just as strings are.
        trace << "  refused: " << 'x' << '\x1b' << "\n";
        trace << "last\x1b";
    }
    // The stream's block has closed before this read, so the unended last piece "last\x1b" must
    // still appear, escaped.
    EXPECT_EQ(terminal.str(), "game 1 [0 ms] A: \\x1b]0;owned\\x07\n  refused: x\\x1b\nlast\\x1b");
}

}  // namespace
