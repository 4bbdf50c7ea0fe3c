// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/Cp1250.h"

#include <array>
#include <cstdint>

namespace game {

namespace {

// The characters of the bytes 0x80..0xFF; 0 where the code page defines none.
constexpr std::array<char16_t, 128> kUpper = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021, 0x0000, 0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Maps a byte of 0x80..0xFF to its code point through kUpper, whose index is the byte minus 0x80.
// A zero entry gives back the byte itself as a code point of the same number, which byteOf later
// turns back into the same byte. The caller must pass only bytes of 0x80 or more, or the index
// falls outside the table.
char32_t upperChar(unsigned char byte) {
    const char16_t c = kUpper[byte - 0x80u];
    return c ? c : char32_t{byte};
}

// Writes at most three bytes, which covers every code point below 0x10000. That is enough here,
// because every value passed in comes from a byte or from a char16_t of kUpper. For example,
// 0x010D has 0x010D >> 6 = 4 and 0x010D & 0x3F = 0x0D, so it gives 0xC4 0x8D.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The next code point of UTF-8 text at `i`, moving `i` past it; nothing for a
// malformed sequence.
std::optional<char32_t> nextUtf8(std::string_view s, std::size_t& i) {
    // The caller must keep `i` below s.size(). On a malformed sequence `i` may already have moved
    // past some bytes; toCp1250 gives up on the whole text then, so this does not matter.
    const auto lead = static_cast<unsigned char>(s[i++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t c = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        c = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        c = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        c = lead & 0x07u;
    } else {
        return std::nullopt;
    }
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size()) return std::nullopt;
        const auto next = static_cast<unsigned char>(s[i++]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (next & 0x3Fu);
    }
    // Rejects overlong forms, code points past 0x10FFFF and surrogates. For example, C0 80 decodes
    // to 0, which is below the least value of a two-byte form (0x80), so it fails.
    static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (c < kLeast[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    return c;
}

// Searches all 128 upper bytes in order and returns the first that matches. Because upperChar maps
// an undefined byte to itself, such a control code point finds its own byte again.
std::optional<unsigned char> byteOf(char32_t c) {
    if (c < 0x80) return static_cast<unsigned char>(c);
    for (unsigned b = 0x80; b <= 0xFF; ++b)
        if (upperChar(static_cast<unsigned char>(b)) == c) return static_cast<unsigned char>(b);
    return std::nullopt;
}

// The small letter of a capital of Latin-1 or Latin Extended-A (the
// alphabets Windows-1250 draws on); any other character as it is.
char32_t lowerLatin(char32_t c) {
    // Latin-1 capitals sit 0x20 below their small letters. 0xD7, the multiplication sign, is
    // skipped because it has no small form.
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    const bool evenCapitals = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
    const bool oddCapitals = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    // In Latin Extended-A, each capital is followed by its small letter, with the capital even in
    // some ranges and odd in others. For example, 0x10C gives 0x10D and 0x139 gives 0x13A.
    if ((evenCapitals && c % 2 == 0) || (oddCapitals && c % 2 == 1)) return c + 1;
    return c;
}

}  // namespace

std::string fromCp1250(std::string_view bytes) {
    std::string out;
    // The size of the input is only a lower bound, since each upper byte grows to two or three
    // UTF-8 bytes.
    out.reserve(bytes.size());
    for (char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        if (byte < 0x80)
            out += b;
        else
            appendUtf8(out, upperChar(byte));
    }
    return out;
}

std::optional<std::string> toCp1250(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    // The conversion is all or nothing: the first bad sequence or unmapped character discards
    // everything built so far.
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = nextUtf8(utf8, i);
        if (!c) return std::nullopt;
        const auto byte = byteOf(*c);
        if (!byte) return std::nullopt;
        out += static_cast<char>(*byte);
    }
    return out;
}

bool inCp1250(char32_t c) {
    return byteOf(c).has_value();
}

char foldCp1250(char byte) {
    // The 256-entry table is built once, on the first call. Each byte goes to its code point, is
    // lowered, and goes back to a byte. When the lowered character has no byte, the original byte
    // is kept. For example, 0x41 ('A') folds to 0x61 ('a').
    static const std::array<char, 256> kFold = [] {
        std::array<char, 256> fold{};
        for (unsigned b = 0; b < 256; ++b) {
            const auto c = static_cast<unsigned char>(b);
            const char32_t lower = lowerLatin(c < 0x80 ? char32_t{c} : upperChar(c));
            fold[b] = static_cast<char>(byteOf(lower).value_or(c));
        }
        return fold;
    }();
    return kFold[static_cast<unsigned char>(byte)];
}

}  // namespace game
