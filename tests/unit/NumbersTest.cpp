// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text and number conversions every rule of the game goes through, and
// the 16-bit arithmetic that must fail rather than wrap.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <locale>
#include <optional>
#include <string>

#include "forms/Form.h"
#include "model/Numbers.h"

namespace {

using game::int16;
using game::NumberError;

// One text and the integer that tryInteger and integer must both give for it; an empty integer
// means both must fail.
struct IntegerCase {
    const char* text;
    std::optional<int> integer;  // nothing: the conversion fails
};

// Halves round to even: 0.5 gives 0, 1.5 gives 2, 2.5 gives 2, -1.5 gives -2. The 16-bit range is
// checked after rounding. 32767.4 gives 32767 and is accepted, but 32767.5 rounds to 32768 and is
// refused. -32768.5 rounds to the even -32768 and is accepted, while -32768.6 gives -32769. Outer
// blanks, a plus sign and exponents are accepted. Commas, hex, inf, nan, inner blanks and 1e400
// are refused.
const IntegerCase kIntegerCases[] = {
    {"0.5", 0},
    {"1.5", 2},
    {"2.5", 2},
    {"3.5", 4},
    {"-0.5", 0},
    {"-1.5", -2},
    {"-2.5", -2},
    {"2.4999", 2},
    {"2.5001", 3},
    {"32767", 32767},
    {"-32768", -32768},
    {"32768", std::nullopt},
    {"-32769", std::nullopt},
    {"32767.4", 32767},
    {"32767.5", std::nullopt},
    {"-32768.5", -32768},
    {"-32768.6", std::nullopt},
    {"  42  ", 42},
    {"\t7", 7},
    {"+5", 5},
    {"1e3", 1000},
    {"1.5E1", 15},
    {"25e-1", 2},
    {"-3e+2", -300},
    {".5", 0},
    {"5.", 5},
    {"", std::nullopt},
    {"   ", std::nullopt},
    {"abc", std::nullopt},
    {"12abc", std::nullopt},
    {"1,5", std::nullopt},
    {"1e", std::nullopt},
    {"e5", std::nullopt},
    {"inf", std::nullopt},
    {"nan", std::nullopt},
    {"0x10", std::nullopt},
    {"1 2", std::nullopt},
    {"--1", std::nullopt},
    {"1e400", std::nullopt},
};

// Shared with LocaleDoesNotMatter, which runs this same table under a comma-decimal locale. An
// ASSERT here returns only from this function, so the caller's locale restore still runs.
void checkIntegers() {
    for (const IntegerCase& c : kIntegerCases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        const auto got = game::tryInteger(std::string_view(c.text));
        if (c.integer) {
            ASSERT_TRUE(got.has_value());
            EXPECT_EQ(*got, *c.integer);
            // The throwing form must agree with the optional one on every row.
            EXPECT_EQ(game::integer(std::string_view(c.text)), *c.integer);
        } else {
            EXPECT_FALSE(got.has_value());
            EXPECT_THROW(game::integer(std::string_view(c.text)), NumberError);
        }
    }
}

struct TextCase {
    double value;
    const char* text;
};

// The shortest text that reads back as the same double. 20/15 needs 17 digits. Negative zero
// prints as "0". 1e21 takes exponent form, while 123456789012 stays plain.
const TextCase kTextCases[] = {
    {0, "0"},
    {-0.0, "0"},
    {1.5, "1.5"},
    {-3, "-3"},
    {100000, "100000"},
    {32767, "32767"},
    {0.1, "0.1"},
    {466.2, "466.2"},
    {20.0 / 15.0, "1.3333333333333333"},
    {1e21, "1e+21"},
    {123456789012, "123456789012"},
};

// The round trip also holds for -0.0: its text "0" reads back as 0, which == counts equal to -0.0.
void checkTexts() {
    for (const TextCase& c : kTextCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(game::text(c.value), c.text);
        // Every text reads back as the same number.
        EXPECT_EQ(game::number(game::text(c.value)), c.value);
    }
}

TEST(Numbers, IntegersRoundHalfToEvenWithinSixteenBits) {
    checkIntegers();
}

TEST(Numbers, TextIsShortestDecimalWithPoint) {
    checkTexts();
}

// Whole numbers take a shorter way than fractions and exponents; both ways
// must agree, at the edge of exact doubles too, and keep the sign of zero.
TEST(Numbers, WholeNumbersReadAndPrintAsEveryOtherNumber) {
    // Whole-number texts must round exactly as the compiler rounds the same literal.
    // -9007199254740993 lies midway between two doubles and goes to -9007199254740992, the
    // neighbour with the even mantissa. Leading zeros and a plus sign are accepted.
    const struct {
        const char* text;
        double value;
    } reads[] = {
        {"7", 7},
        {"-7", -7},
        {"+7", 7},
        {"007", 7},
        {"999999999999999", 999999999999999.0},      // 15 digits
        {"9999999999999999", 9999999999999999.0},    // 16: rounds like any decimal
        {"-9007199254740993", -9007199254740992.0},  // past 2^53, to the even neighbour
        {"12345678901234567890", 12345678901234567890.0},
    };
    for (const auto& c : reads) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(game::number(c.text), c.value);
    }
    // == cannot tell the zeros apart, so signbit checks that "-0" keeps its sign and "+0" does not
    // take one.
    EXPECT_TRUE(std::signbit(game::number("-0")));
    EXPECT_FALSE(std::signbit(game::number("+0")));
    // A sign with no digits, or a sign after the digits, is not a number; parseNumber reports this
    // as an empty optional rather than by throwing.
    EXPECT_FALSE(game::parseNumber("-").has_value());
    EXPECT_FALSE(game::parseNumber("+").has_value());
    EXPECT_FALSE(game::parseNumber("1-").has_value());

    // Whole doubles print plain, without a point or an exponent, up to at least 1e20; 2^53 and the
    // doubles past it print their exact value.
    const struct {
        double value;
        const char* text;
    } prints[] = {
        {9007199254740991.0, "9007199254740991"},  // 2^53 - 1
        {9007199254740992.0, "9007199254740992"},
        {-9007199254740994.0, "-9007199254740994"},
        {1e20, "100000000000000000000"},
        {-2.0, "-2"},
        {2.5, "2.5"},
    };
    for (const auto& c : prints) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(game::text(c.value), c.text);
    }
}

// number keeps the fraction that integer would round away, ignores outer blanks, and throws on an
// empty or non-numeric text.
TEST(Numbers, NumberOfTextKeepsFractions) {
    EXPECT_EQ(game::number(" -1.25 "), -1.25);
    EXPECT_EQ(game::number("1e-3"), 0.001);
    EXPECT_THROW(game::number(""), NumberError);
    EXPECT_THROW(game::number("pět"), NumberError);
}

// A window with one label that shows a number.
struct Sheet : forms::Form {
    Sheet() : forms::Form("sheet") {}
    // The label is added to the sheet when the sheet is built, starting with the text "12".
    game::NumberLabel& label = add<game::NumberLabel>("lblNumber", "12");
};

// A number label reads its text as it is now, whoever wrote it; showing the
// number it shows already writes nothing, and anything else is written.
TEST(Numbers, ANumberLabelReadsItsTextAsItIsNow) {
    Sheet sheet;
    game::NumberLabel& label = sheet.label;
    // The label overloads read whatever text the label holds at the moment, including text set
    // directly with setText.
    EXPECT_EQ(game::integer(label), 12);
    label.setText("2.5");
    EXPECT_EQ(game::number(label), 2.5);
    EXPECT_EQ(game::integer(label), 2);
    // 40000 is a number but outside 16 bits, so only the integer readings fail.
    label.setText("40000");
    EXPECT_EQ(game::number(label), 40000);
    EXPECT_FALSE(game::tryInteger(label).has_value());
    EXPECT_THROW(game::integer(label), NumberError);
    label.setText("pět");
    EXPECT_FALSE(game::parseNumber(label).has_value());
    EXPECT_THROW(game::number(label), NumberError);

    game::showNumber(label, 3.5);
    EXPECT_EQ(label.text(), "3.5");
    // "3.5" rounds half to even, giving 4.
    EXPECT_EQ(game::integer(label), 4);
    // Showing the text the label already holds must not add to the form's change count.
    const auto changes = sheet.changes();
    game::showNumber(label, 3.5);
    EXPECT_EQ(sheet.changes(), changes);
    // A text that reads as the number without being its text is rewritten.
    label.setText("3.50");
    game::showNumber(label, 3.5);
    EXPECT_EQ(label.text(), "3.5");
    // Negative zero is shown as "0", which reads back as positive zero.
    game::showNumber(label, -0.0);
    EXPECT_EQ(label.text(), "0");
    EXPECT_FALSE(std::signbit(game::number(label)));
    // showNumber writes any double; the 16-bit limit applies only when the text is read as an
    // integer.
    game::showNumber(label, 70000);
    EXPECT_EQ(label.text(), "70000");
    EXPECT_FALSE(game::tryInteger(label).has_value());
}

// The same results whatever the player's locale: comma decimals must neither
// be accepted nor produced.
TEST(Numbers, LocaleDoesNotMatter) {
    // setlocale with nullptr only queries the locale. Its result is copied because the next
    // setlocale call may overwrite the string it points to.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous ? previous : "C";
    const char* comma = nullptr;
    // The first of these locale names the system has installed is used; comma stays null if none
    // of them is.
    for (const char* name : {"cs_CZ.UTF-8", "cs_CZ.utf8", "de_DE.UTF-8"})
        if ((comma = std::setlocale(LC_ALL, name))) break;
    if (comma) {
        EXPECT_EQ(std::string(std::localeconv()->decimal_point), ",");
    } else {
        // With no such locale the test fails but still checks the C++ global locale below.
        ADD_FAILURE() << "no comma-decimal locale is installed; set LOCPATH to one";
    }
    // A C++ locale facet whose decimal point is a comma. It covers conversions that go through
    // streams or std::locale rather than the C locale.
    struct CommaPoint : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The combined locale owns the facet. It has no name, so installing it leaves the C locale as
    // set above.
    const std::locale saveCpp = std::locale::global(std::locale(std::locale(), new CommaPoint));
    checkIntegers();
    checkTexts();
    // The C++ locale is restored first. Installing a named locale globally also resets the C
    // locale, so the saved C locale must be set last to be the one that remains.
    std::locale::global(saveCpp);
    std::setlocale(LC_ALL, saved.c_str());
}

struct ArithmeticCase {
    long long a, b;
    char op;
    std::optional<int> result;
};

TEST(Numbers, SixteenBitArithmeticFailsInsteadOfWrapping) {
    // Edges of the range: 181*181=32761 fits, but 182*181=32942 does not. -256*128 is exactly
    // -32768, while -256*129=-33024 overflows. 0-(-32768) would be 32768.
    const ArithmeticCase cases[] = {
        {32766, 1, '+', 32767},
        {32767, 1, '+', std::nullopt},
        {-32768, -1, '+', std::nullopt},
        {-32767, 1, '-', -32768},
        {-32768, 1, '-', std::nullopt},
        {0, -32768, '-', std::nullopt},
        {181, 181, '*', 32761},
        {182, 181, '*', std::nullopt},
        {-256, 128, '*', -32768},
        {-256, 129, '*', std::nullopt},
        {4, 20, '*', 80},
        {80, 5, '-', 75},
    };
    for (const ArithmeticCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + c.op + std::to_string(c.b));
        // Any operator other than '+' or '-' is taken as multiplication.
        auto compute = [&] {
            switch (c.op) {
                case '+':
                    return game::add16(c.a, c.b);
                case '-':
                    return game::sub16(c.a, c.b);
                default:
                    return game::mul16(c.a, c.b);
            }
        };
        if (c.result) {
            EXPECT_EQ(compute(), *c.result);
        } else {
            // An overflow must be thrown as a NumberError of kind Overflow. Returning normally
            // adds a failure, and any other exception escapes and fails the test.
            try {
                compute();
                ADD_FAILURE() << "no overflow reported";
            } catch (const NumberError& e) {
                EXPECT_EQ(e.kind(), NumberError::Kind::Overflow);
            }
        }
    }
}

}  // namespace
