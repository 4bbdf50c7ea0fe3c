// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows-1250 both ways: the Czech letters and the other upper-half
// characters, the five bytes the code page leaves undefined, and texts it
// cannot hold.
#include <gtest/gtest.h>

#include "model/Cp1250.h"

namespace {

TEST(Cp1250, ReadsAndWritesTheUpperHalf) {
    const struct {
        const char* bytes;
        const char* text;
    } cases[] = {
        {"", ""},
        {"Zarvokan [1]=\r\n", "Zarvokan [1]=\r\n"},
        {"\xC8\x61pek", "Čapek"},
        {"\xEE\xE8\xF8\xBE\x9E\xFD\xE1\xED\xE9\xF9\xFA\xEC\xF2\xEF\x9D", "îčřľžýáíéůúěňďť"},
        {"\xCC\x8A\xC8\xD8\x8E\xDD\xC1\xCD\xC9\xDA\xD9\xCF\x8D\xD2", "ĚŠČŘŽÝÁÍÉÚŮĎŤŇ"},
        {"\x80\x84\x96\x97\xA0\xA7\xB0", "€„–—\u00A0§°"},
        {"\xA3\xB3\xA5\xB9\x8C\x9C\xAF\xBF", "ŁłĄąŚśŻż"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(game::fromCp1250(c.bytes), c.text);
        EXPECT_EQ(game::toCp1250(c.text), std::optional<std::string>(c.bytes));
    }
}

TEST(Cp1250, EveryByteReadsAndWritesBackUnchanged) {
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(game::toCp1250(game::fromCp1250(all)), std::optional<std::string>(all));
    // The undefined bytes read as the control characters of their number.
    EXPECT_EQ(game::fromCp1250("\x81\x98"), "\xC2\x81\xC2\x98");
}

TEST(Cp1250, TextsTheCodePageCannotHoldAreRefused) {
    for (const char* text : {"日本", "Ωmega", "a\xF0\x9F\x98\x80", "\xC3", "\xC8\x61pek",
                             "\xED\xA0\x80", "\xC0\xAF"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(game::toCp1250(text), std::nullopt);
    }
    EXPECT_TRUE(game::inCp1250(U'ř'));
    EXPECT_FALSE(game::inCp1250(U'ß' + 1));
}

}  // namespace
