// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The profile file as Windows reads and changes it: file texts and what
// reads find in them, file texts and what writes make of them. Texts are
// written here in UTF-8 and handed to the reader in Windows-1250, as they
// stand on the disk.
#include <gtest/gtest.h>

#include "generals/Ini.h"
#include "model/Cp1250.h"

namespace {

using game::ini::read;
using game::ini::write;

// Converts a UTF-8 literal to the Windows-1250 bytes the reader works on. A text with a character
// Windows-1250 lacks fails the expectation, naming that text, and becomes an empty string so the
// test goes on instead of stopping.
std::string cp(std::string_view utf8) {
    auto bytes = game::toCp1250(utf8);
    EXPECT_TRUE(bytes) << utf8;
    return bytes.value_or("");
}

// Keeps "no value" apart from an empty value: nullopt stays nullopt, so a case that expects
// nothing is never compared with an empty string.
std::optional<std::string> cpMaybe(const std::optional<std::string>& utf8) {
    if (!utf8) return std::nullopt;
    return cp(*utf8);
}

// A three-argument read gives back at most 4999 characters of a value. These two strings are the
// length just past that limit and the longest value that comes back whole.
const std::string k5000(5000, 'x');
const std::string k4999(4999, 'x');

// Section and key lookups ignore letter case, Czech and other Central European capitals included,
// but a letter with an accent never matches one without. When a section or key appears twice, only
// the first counts.
TEST(Ini, Reads) {
    const struct {
        const char* name;
        std::string file;
        const char* section;
        const char* key;
        // nullopt means the read finds no such entry, which is not the same as an empty value.
        std::optional<std::string> value;
    } cases[] = {
        {"CR LF", "[A]\r\nk=v\r\n", "A", "k", "v"},
        {"LF", "[A]\nk=v\n", "A", "k", "v"},
        {"no line end at the end", "[A]\nk=v", "A", "k", "v"},
        {"two CRs before LF", "[A]\r\r\nk=v\r\r\n", "A", "k", "v"},
        {"letter case, Czech too", "[Čapek]\r\nBodu=5\r\n", "ČAPEK", "bODU", "5"},
        {"every Czech capital", "[ŽLUŤOUČKÝ KŮŇ ÚPĚL ĎÁBELSKÉ ÓDY]\nx=1",
         "žluťoučký kůň úpěl ďábelské ódy", "X", "1"},
        {"other Central European letters", "[ŁĄŚŻŹŃŐŰĹĽŔĂŞŢ]\nx=1", "łąśżźńőűĺľŕăşţ", "x", "1"},
        {"a and á differ", "[Novák]\nx=1", "Novak", "x", std::nullopt},
        {"the first of two equal sections", "[A]\nk=1\n[a]\nk=2\nj=3\n", "a", "k", "1"},
        {"the second equal section is not read", "[A]\nk=1\n[a]\nk=2\nj=3\n", "A", "j",
         std::nullopt},
        {"the first of two equal keys", "[A]\nk=1\nK=2\n", "A", "k", "1"},
        {"blanks around key and value", "[A]\n \t k  =  v w  \t\r\n", "A", "k", "v w"},
        {"double quotes", "[A]\nk=\"  v \"\n", "A", "k", "  v "},
        {"single quotes", "[A]\nk= 'v' \n", "A", "k", "v"},
        {"one pair of quotes only", "[A]\nk=\"\"v\"\"\n", "A", "k", "\"v\""},
        {"quotes that do not pair", "[A]\nk=\"v'\n", "A", "k", "\"v'"},
        {"a lone quote", "[A]\nk=\"\n", "A", "k", "\""},
        {"an empty pair of quotes", "[A]\nk=\"\"\n", "A", "k", ""},
        {"an empty value", "[A]\nk=\n", "A", "k", ""},
        {"= in the value", "[A]\nk=a=b\n", "A", "k", "a=b"},
        {"a comment", "[A]\n;k=1\n  ; k=2\nk=3\n", "A", "k", "3"},
        {"a key of the section below is not the section's", "[A]\n[B]\nk=1\n", "A", "k",
         std::nullopt},
        {"no such key", "[A]\nk=1\n", "A", "j", std::nullopt},
        {"no such section", "[A]\nk=1\n", "B", "k", std::nullopt},
        {"an empty file", "", "A", "k", std::nullopt},
        {"keys above every section are no one's", "k=1\n[A]\n", "", "k", std::nullopt},
        {"the section without a name", "k=1\n[]\nk=2\n", "", "k", "2"},
        {"text after the bracket", "[A] ; the first\nk=1\n", "A", "k", "1"},
        {"the name ends at the last bracket", "[a]b]\nk=1\n", "a]b", "k", "1"},
        {"blanks inside the brackets are the name's", "[ A ]\nk=1\n", "A", "k", std::nullopt},
        {"blanks inside the brackets found", "[ A ]\nk=1\n", " A ", "k", "1"},
        {"a header without its bracket means nothing", "[B]\n[A\nk=1\n", "B", "k", "1"},
        {"a line without = means nothing", "[A]\nk\nk=1\n", "A", "k", "1"},
        {"a value of 5000 characters is cut to 4999", "[A]\nk=" + k5000 + "\n", "A", "k", k4999},
        {"the cut comes after the quotes go", "[A]\nk=\"" + k5000 + "\"\n", "A", "k", k4999},
        {"a line of a megabyte before the record", std::string(1 << 20, 'z') + "\n[A]\nk=1\n", "A",
         "k", "1"},
    };
    // All cases share one expectation, so the trace is what tells a failing case apart in the
    // output.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The file, section, key and expected value all go through Windows-1250 first, so the
        // comparison is on the bytes as they stand on the disk.
        EXPECT_EQ(read(cp(c.file), cp(c.section), cp(c.key)), cpMaybe(c.value));
    }
}

// A file need not be text: high bytes, control bytes and NULs before the record don't stop the
// reader from finding it.
TEST(Ini, ReadsPastBinaryGarbage) {
    const char raw[] = "\xFF\xFE\0[A]\0\x01\x1A\n[\0]\n\x80=\x81\n[A]\r\nk=1";
    // sizeof minus one drops only the literal's closing NUL. The NULs inside it stay part of the
    // file, which building from a plain char pointer would cut off at the first one.
    const std::string file(raw, sizeof raw - 1);
    // Only the last line holds k under a proper [A] header, and that is the value returned.
    EXPECT_EQ(read(file, "A", "k"), "1");
    // Bytes are bytes: a NUL names a section like any other.
    EXPECT_EQ(read(file, std::string("\0", 1), "\x80"), "\x81");
    // A NUL inside a value doesn't end it: the value runs to the line end, and the expected string
    // is built with its explicit length of 3.
    const char withNul[] = "[A]\nk=a\0b\n";
    EXPECT_EQ(read(std::string(withNul, sizeof withNul - 1), "A", "k"), std::string("a\0b", 3));
    // The buffer's size: one character less than it holds.
    EXPECT_EQ(read("[A]\nk=abc\n", "A", "k", 3), "ab");
    EXPECT_EQ(read("[A]\nk=abc\n", "A", "k", 0), "");
}

// A key that is found is changed in place, keeping its line's leading spacing, its spacing before
// the value and its line end. A new key or section is added with CR LF endings whatever the file
// uses. A value with blanks at an end, or with quotes around it, is written in double quotes so
// that a read gives it back unchanged.
TEST(Ini, Writes) {
    const struct {
        const char* name;
        const char* before;
        const char* section;
        const char* key;
        const char* value;
        const char* after;
    } cases[] = {
        {"a new file", "", "A", "k", "v", "[A]\r\nk=v\r\n"},
        {"in place, the line's spacing and end kept", "[A]\r\n  k = old  \r\nj=1\r\n", "A", "k",
         "new", "[A]\r\n  k = new\r\nj=1\r\n"},
        {"in place in a file of LF lines", "[A]\nk=1\n", "A", "k", "2", "[A]\nk=2\n"},
        {"in place, the key as the file spells it", "[čapek]\r\nBODU=1\r\n", "ČAPEK", "bodu", "2",
         "[čapek]\r\nBODU=2\r\n"},
        {"in place of an empty value", "[A]\nk=   \nj=1", "A", "k", "v", "[A]\nk=v\nj=1"},
        {"an empty value in place leaves no blanks", "[A]\nk =  old  \n", "A", "k", "",
         "[A]\nk =\n"},
        {"in place at the end without a line end", "[A]\nk=1", "A", "k", "2", "[A]\nk=2"},
        {"in the first of two equal sections", "[A]\nk=1\n[a]\nk=2\n", "a", "k", "3",
         "[A]\nk=3\n[a]\nk=2\n"},
        {"a new key after the section's last entry",
         "[A]\r\nk=1\r\n; about B\r\n\r\n[B]\r\nx=0\r\n", "A", "j", "v",
         "[A]\r\nk=1\r\nj=v\r\n; about B\r\n\r\n[B]\r\nx=0\r\n"},
        {"a new key in a section without entries", "[A]\r\n\r\n[B]\r\n", "A", "j", "v",
         "[A]\r\nj=v\r\n\r\n[B]\r\n"},
        {"a new key at the end without a line end", "[A]\nk=1", "A", "j", "v",
         "[A]\nk=1\r\nj=v\r\n"},
        {"a new section at the end", "[A]\nk=1\n", "B", "k", "v", "[A]\nk=1\n[B]\r\nk=v\r\n"},
        {"a new section after a last line without its end", "; jen komentář", "B", "k", "v",
         "; jen komentář\r\n[B]\r\nk=v\r\n"},
        {"garbage around kept to the byte", "%% smetí\n[A\n=x\n[A]\nk=1\n;konec", "A", "k", "2",
         "%% smetí\n[A\n=x\n[A]\nk=2\n;konec"},
        {"blanks around a value: quoted", "", "A", "k", " v ", "[A]\r\nk=\" v \"\r\n"},
        {"quotes around a value: quoted", "", "A", "k", "'v'", "[A]\r\nk=\"'v'\"\r\n"},
        {"an empty value", "", "A", "k", "", "[A]\r\nk=\r\n"},
        {"a lone quote stays bare", "", "A", "k", "\"", "[A]\r\nk=\"\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // write returns the whole new file text, or nullopt when it refuses, so a refusal fails
        // the comparison.
        EXPECT_EQ(write(cp(c.before), cp(c.section), cp(c.key), cp(c.value)),
                  std::optional<std::string>(cp(c.after)));
    }
}

// None of these entries can be written as one line that reads back as given. Examples are a
// section holding ] or a line break, a key that is empty, holds =, has blanks at an end or looks
// like a header or comment, and a value with a line break or NUL, or over 4999 characters.
TEST(Ini, WhatCannotBeWrittenIsRefused) {
    const struct {
        const char* name;
        std::string section, key, value;
    } cases[] = {
        {"] in a section", "a]b", "k", "v"},
        {"a line break in a section", "a\nb", "k", "v"},
        {"CR in a section", "a\rb", "k", "v"},
        {"NUL in a section", std::string("a\0b", 3), "k", "v"},
        {"an empty key", "A", "", "v"},
        {"= in a key", "A", "a=b", "v"},
        {"a blank before a key", "A", " k", "v"},
        {"a blank after a key", "A", "k\t", "v"},
        {"a key like a section", "A", "[k", "v"},
        {"a key like a comment", "A", ";k", "v"},
        {"a line break in a key", "A", "k\nl", "v"},
        {"a line break in a value", "A", "k", "a\r\nb"},
        {"NUL in a value", "A", "k", std::string("a\0b", 3)},
        {"a value longer than reads give back", "A", "k", k5000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(write("[A]\nk=1\n", c.section, c.key, c.value), std::nullopt);
    }
}

// Whatever may be written reads back as it was written, and leaves every
// other key as it read before.
TEST(Ini, WhatIsWrittenReadsBack) {
    // This mixes CR LF and LF lines, a comment, a blank line, spaces around =, single and double
    // quotes, and a last line without its end, so writes are checked against each kind of line
    // around them.
    const std::string file =
        cp("; Generálové\r\n[Koněv]\r\nbodu=50\r\nname=Koněv\r\n\r\n[ŽIŽKA]\nbodu = "
           "'7'\nname=\"Žižka\"");
    // Lists the four records in file order with quotes already taken off, as the fourth, read as
    // Žižka, shows.
    const auto before = game::ini::entries(file);
    ASSERT_EQ(before.size(), 4u);
    EXPECT_EQ(before[3].value, cp("Žižka"));
    // The values sit at the edges of the quoting rules: blanks at an end, quotes of each kind, a
    // lone quote, text that looks like a comment or header, and the longest value a read returns
    // whole. c_str keeps every element of the braced list a const char*.
    for (const std::string value : {"", " ", "x", " x", "x ", "\"x\"", "'x'", "\"", "''", "\"x'",
                                    "a=b", "; x", "[x]", "\t\tx", k4999.c_str()}) {
        // Two sections present, one of them spelled in another case, one new, the nameless one,
        // and one with blanks around its name.
        for (const char* section : {"Koněv", "žižka", "Nový", "", " x "}) {
            SCOPED_TRACE(std::string(section) + " = " + value.substr(0, 10));
            const auto after = write(file, cp(section), "bodu", value);
            ASSERT_TRUE(after);
            // The key is written as "bodu" and read as "BODU", so the lookup is checked ignoring
            // case on the changed or added line.
            EXPECT_EQ(read(*after, cp(section), "BODU"), value);
            for (const auto& e : before) {
                // sameName compares sections as the reader does, so "žižka" skips "[ŽIŽKA]". Every
                // entry except the one just written must read as it did before.
                if (!game::ini::sameName(e.section, cp(section)) || e.key != "bodu") {
                    EXPECT_EQ(read(*after, e.section, e.key), e.value) << e.section << e.key;
                }
            }
        }
    }
}

}  // namespace
