// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one reader of the scenario language's words: lines parted into
// words (the arena's way and the journal's), quoted texts, whole numbers at
// their bounds; and the scenario files, the journal and the arena reading a
// quoted text alike.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "arena/Protocol.h"
#include "forms/Scheduler.h"
#include "journal/Journal.h"
#include "scenario/Scenario.h"
#include "scenario/Words.h"

namespace {

using script::Spacing;
using Words = std::optional<std::vector<std::string>>;

TEST(WordsTest, LinesPartIntoWords) {
    const struct {
        const char* line;
        Spacing spacing;
        Words words;  // nothing: a quoted text is not closed
    } cases[] = {
        // Every space ends a word; a quoted text may be a part of one.
        {"", Spacing::Single, {{""}}},
        {"a b", Spacing::Single, {{"a", "b"}}},
        {"a  b", Spacing::Single, {{"a", "", "b"}}},
        {" a ", Spacing::Single, {{"", "a", ""}}},
        {"key=\"a b\" c", Spacing::Single, {{"key=\"a b\"", "c"}}},
        {"\"a\"b c", Spacing::Single, {{"\"a\"b", "c"}}},
        {"\"a \\\" b\" c", Spacing::Single, {{"\"a \\\" b\"", "c"}}},
        {"\"a\\\\\" b", Spacing::Single, {{"\"a\\\\\"", "b"}}},
        {"\"a b", Spacing::Single, std::nullopt},
        {"a x=\"b c", Spacing::Single, std::nullopt},
        {"\"a\\\" b", Spacing::Single, std::nullopt},  // the escaped quote closes nothing
        {"\"a\\", Spacing::Single, std::nullopt},
        // Runs of spaces part the words; a quoted text is a word of its own.
        {"", Spacing::Runs, {{}}},
        {"   ", Spacing::Runs, {{}}},
        {"  a   b ", Spacing::Runs, {{"a", "b"}}},
        {"\"a b\"c", Spacing::Runs, {{"\"a b\"", "c"}}},
        {"\"a\"\"b\"", Spacing::Runs, {{"\"a\"", "\"b\""}}},
        {"a\"b c\"", Spacing::Runs, {{"a\"b", "c\""}}},
        {"- \"x \\\" y\" -", Spacing::Runs, {{"-", "\"x \\\" y\"", "-"}}},
        {"\"a\\\\\" b", Spacing::Runs, {{"\"a\\\\\"", "b"}}},
        {"1 \"a b", Spacing::Runs, std::nullopt},
        {"\"a\\\" b", Spacing::Runs, std::nullopt},
        {"\"a\\", Spacing::Runs, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.line) +
                     (c.spacing == Spacing::Single ? " (single)" : " (runs)"));
        EXPECT_EQ(script::splitWords(c.line, c.spacing), c.words);
    }
}

TEST(WordsTest, QuotedTextsReadBackAndOnlyThose) {
    const struct {
        const char* text;
        const char* quoted;
    } written[] = {
        {"", "\"\""},
        {"a b", "\"a b\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"a\\b\\", "\"a\\\\b\\\\\""},
        {"1\n2\r3\t4", "\"1\\n2\\r3\\t4\""},
        {"\x01 Čechy", "\"\x01 Čechy\""},  // other bytes as they are
    };
    for (const auto& c : written) {
        SCOPED_TRACE(c.quoted);
        EXPECT_EQ(script::quoteValue(c.text), c.quoted);
        EXPECT_EQ(script::unquoteValue(c.quoted), c.text);
    }
    const char* const refused[] = {
        "",       "\"",       "a",       "\"a",    "a\"",     " \"a\"",
        "\"a\" ", "\"a\"b\"", "\"\\q\"", "\"\\\"", "\"a\\\"", "\"\\x41\"",
    };
    for (const char* quoted : refused)
        EXPECT_EQ(script::unquoteValue(quoted), std::nullopt) << quoted;
}

TEST(WordsTest, WholeNumbersAtTheirBounds) {
    using script::wholeNumber;
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    const struct {
        const char* text;
        std::optional<int> any;      // any int
        std::optional<int> counted;  // never negative
    } cases[] = {
        {"0", 0, 0},
        {"007", 7, 7},
        {"-5", -5, std::nullopt},
        {"-0", 0, 0},
        {"2147483647", kMost, kMost},
        {"2147483648", std::nullopt, std::nullopt},
        {"-2147483648", kLeast, std::nullopt},
        {"-2147483649", std::nullopt, std::nullopt},
        {"99999999999999999999999", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"+5", std::nullopt, std::nullopt},
        {" 5", std::nullopt, std::nullopt},
        {"5 ", std::nullopt, std::nullopt},
        {"5a", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
        {"1e3", std::nullopt, std::nullopt},
        {"1.0", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(wholeNumber<int>(c.text), c.any);
        EXPECT_EQ(wholeNumber<int>(c.text, 0), c.counted);
    }
    // The bounds given, and the range of the type read.
    EXPECT_EQ(wholeNumber<long long>("10", 0, 10), 10);
    EXPECT_EQ(wholeNumber<long long>("11", 0, 10), std::nullopt);
    EXPECT_EQ(wholeNumber<std::uint64_t>("18446744073709551615"),
              std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(wholeNumber<std::uint64_t>("18446744073709551616"), std::nullopt);
    EXPECT_EQ(wholeNumber<std::uint64_t>("-1"), std::nullopt);
    EXPECT_EQ(wholeNumber<std::int64_t>("-9223372036854775808"),
              std::numeric_limits<std::int64_t>::min());
}

// A scenario file's VALUE, a journal's answer and the arena's caption: a
// quoted text reads as the same text in all three, and a broken one is
// refused by all three.
TEST(WordsTest, TheThreeReadersReadAQuotedTextAlike) {
    const struct {
        const char* quoted;
        std::optional<std::string> text;
    } cases[] = {
        {"\"\"", ""},
        {"\"a  b \"", "a  b "},
        {"\"say \\\"hi\\\"\"", "say \"hi\""},
        {"\"C:\\\\hra\\\\\"", "C:\\hra\\"},
        {"\"1\\n2\\r3\\t\"", "1\n2\r3\t"},
        {"\"Hráč – 1\"", "Hráč – 1"},
        {"\"\\q\"", std::nullopt},
        {"\"a\\\"", std::nullopt},
        {"\"a\" b\"", std::nullopt},
        {"\"a", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quoted);
        const std::string quoted = c.quoted;

        const script::ParsedScenario scenario =
            script::parseScenario("start\nexpect-box " + quoted + "\n");
        EXPECT_EQ(scenario.error.has_value(), !c.text);
        if (c.text && scenario.commands.size() == 2) {
            EXPECT_EQ(scenario.commands[1].value, c.text);
        }

        const auto place =
            script::parsePlace("#script 1 dwell 0 checked 0 holds answers " + quoted);
        EXPECT_EQ(place.has_value(), c.text.has_value());
        if (c.text && place) {
            ASSERT_EQ(place->answers.size(), 1u);
            EXPECT_EQ(place->answers[0], c.text);
        }

        arena::ArenaLines lines;
        const auto event = lines.feed("window p1 " + quoted);
        EXPECT_EQ(event, c.text ? arena::ArenaLines::Event::More : arena::ArenaLines::Event::Error);
        if (c.text && lines.feed("go") == arena::ArenaLines::Event::Go) {
            ASSERT_EQ(lines.prompt().view.windows.size(), 1u);
            EXPECT_EQ(lines.prompt().view.windows[0].caption, *c.text);
        }
    }
}

// The times of a journal's place line are read as a scenario's dwell and
// hold lines read theirs: a journal's place carries no time that a scenario
// line could not, so no replay waits longer than a scenario can.
TEST(WordsTest, AJournalsPlaceTakesTheTimesAScenarioTakes) {
    const std::string latest = std::to_string(forms::Scheduler::kLatest);
    const std::string past = std::to_string(forms::Scheduler::kLatest + 1);
    const struct {
        std::string time;
        bool good;
    } cases[] = {
        {"0", true},    {"1500", true}, {latest, true},
        {past, false},  {"-1", false},  {"9223372036854775807", false},
        {"1e3", false}, {"+5", false},  {"99999999999999999999999", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        for (const char* verb : {"dwell", "hold"}) {
            const script::ParsedScenario scenario =
                script::parseScenario("start\n" + std::string(verb) + " " + c.time + "\n");
            EXPECT_EQ(!scenario.error, c.good) << verb;
        }
        const auto dwell =
            script::parsePlace("#script 1 dwell " + c.time + " checked 0 holds answers");
        const auto hold =
            script::parsePlace("#script 1 dwell 0 checked 0 holds 7 " + c.time + " answers");
        EXPECT_EQ(dwell.has_value(), c.good);
        EXPECT_EQ(hold.has_value(), c.good);
        if (c.good && dwell && hold) {
            EXPECT_EQ(std::to_string(dwell->dwell), c.time);
            EXPECT_EQ(hold->holds.size(), 2u);
            EXPECT_EQ(std::to_string(hold->holds.back()), c.time);
        }
    }
}

}  // namespace
