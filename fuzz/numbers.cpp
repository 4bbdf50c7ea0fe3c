// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The number conversions on any text: reading never crashes; a number read
// prints as a text that reads back as the very same number; the whole number
// of a text is the rounded number when that fits 16 bits, and fails exactly
// when it does not; the saturating form stays in range. The same holds for
// the eight bytes of the input taken as a double.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "model/Numbers.h"

namespace {

void check(bool held, const char* what) {
    if (held) return;
    std::fprintf(stderr, "numbers fuzz: %s\n", what);
    std::abort();
}

// Printing and reading back gives the number (a negative zero comes back as
// zero), and the whole number follows the rounding.
void roundTrip(double value) {
    const std::string printed = game::text(value);
    const auto again = game::parseNumber(printed);
    check(again.has_value(), "a printed number does not read");
    check(*again == (value == 0 ? 0.0 : value), "a printed number reads as another");
    const double rounded = game::roundHalfEven(value);
    check(rounded == std::floor(rounded) && std::abs(rounded - value) <= 0.5,
          "rounding is off by more than a half");
    const auto whole = game::tryInteger(value);
    check(whole.has_value() == (rounded >= -32768.0 && rounded <= 32767.0),
          "a whole number fails where it fits, or fits where it does not");
    if (whole) check(*whole == rounded, "the whole number is not the rounded one");
    const game::int16 saturated = game::saturate16(value);
    if (whole) check(saturated == *whole, "saturating changes a number that fits");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto value = game::parseNumber(text);
    if (value) {
        check(std::isfinite(*value), "a text read as a number that is not finite");
        roundTrip(*value);
        const auto whole = game::tryInteger(text);
        check(whole == game::tryInteger(*value),
              "the whole number of a text and of its number differ");
        bool threw = false;
        try {
            check(game::integer(text) == *whole, "integer and tryInteger differ");
        } catch (const game::NumberError& error) {
            threw = true;
            check(error.kind() == game::NumberError::Kind::Overflow,
                  "a number read fails to convert");
        }
        check(threw == !whole.has_value(), "integer throws where tryInteger gives a number");
    } else {
        check(!game::tryInteger(text).has_value(), "no number, yet a whole number");
        bool threw = false;
        try {
            (void)game::number(text);
        } catch (const game::NumberError& error) {
            threw = error.kind() == game::NumberError::Kind::Conversion;
        }
        check(threw, "no number, yet number() gives one");
    }
    if (size >= sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, data, sizeof raw);
        if (std::isfinite(raw)) roundTrip(raw);
    }
    return 0;
}
