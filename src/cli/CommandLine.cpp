// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <sstream>

namespace cli {

namespace {

// The length of the UTF-8 character at `at` that a terminal prints as it
// is (U+00A0 and above), else 0.
std::size_t printable(std::string_view text, std::size_t at) {
    // The lambda reads bytes as unsigned char, so the tests against 0xC2 to 0xF4 below hold even
    // where char is signed.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    // The lead byte gives the sequence length: F0–F4 give four bytes, E0 and up give three, and
    // C2–DF give two. C0, C1, continuation bytes and ASCII give 0. F5–FF also match the three-byte
    // arm here and are turned away on the next line.
    const std::size_t length = first >= 0xF0 && first <= 0xF4   ? 4
                               : first >= 0xE0                  ? 3
                               : first >= 0xC2 && first <= 0xDF ? 2
                                                                : 0;
    // A sequence cut off by the end of the text is not printable, so its lead byte gets escaped.
    if (length == 0 || first > 0xF4 || at + length > text.size()) return 0;
    // The mask 0x7F >> length keeps the lead byte's payload bits. For "é" (C3 A9) it gives 0x03,
    // and the loop then makes (0x03 << 6) | 0x29 = 0xE9.
    std::uint32_t code = first & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    // The minimum per length turns away overlong forms. For two bytes it starts at 0xA0, not 0x80,
    // so C2 80 to C2 9F (the C1 controls) are escaped too; surrogates and values past U+10FFFF are
    // refused as well.
    const std::uint32_t least[] = {0, 0, 0xA0, 0x800, 0x10000};
    if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

// No put area is ever set, so every character the stream writes arrives through overflow. It
// collects in line_ until a line end or a flush, and the whole line is then escaped at once. A
// UTF-8 character split across two writes is still seen whole.
class EscapingBuffer : public std::streambuf {
  public:
    explicit EscapingBuffer(std::ostream& out) : out_(out) {}

  protected:
    int_type overflow(int_type c) override {
        // End-of-file is not a character to store; not_eof reports success to the stream.
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        line_ += traits_type::to_char_type(c);
        if (line_.back() == '\n') sync();
        return c;
    }

    // Bulk writes go through overflow one character at a time, so the line splitting applies to
    // them as well.
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        for (std::streamsize i = 0; i < count; ++i)
            overflow(traits_type::to_int_type(text[i]));
        return count;
    }

    // This also runs on flush, including the one in the EscapedStream destructor, so a line
    // without its end is written then. It reports -1 when the target stream has failed.
    int sync() override {
        out_ << escaped(line_);
        out_.flush();
        line_.clear();
        return out_ ? 0 : -1;
    }

  private:
    std::ostream& out_;
    std::string line_;
};

std::string quoted(std::string_view value) {
    return "\"" + escaped(value) + "\"";
}

}  // namespace

// Only '\n', printable ASCII and well-formed UTF-8 from U+00A0 up pass as they are. Every other
// byte becomes \xHH on its own, so a tab gives "\x09" and the bad pair C3 28 gives "\xc3(".
std::string escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (c == '\n' || (c >= 0x20 && c < 0x7F)) {
            out += text[at++];
            continue;
        }
        if (const std::size_t length = printable(text, at)) {
            out.append(text.substr(at, length));
            at += length;
            continue;
        }
        char hex[8];
        // Eight bytes hold "\x", two hex digits and the terminating NUL.
        std::snprintf(hex, sizeof hex, "\\x%02x", c);
        out += hex;
        ++at;
    }
    return out;
}

EscapedStream::EscapedStream(std::ostream& target)
    : std::ostream(nullptr), buffer_(std::make_unique<EscapingBuffer>(target)) {
    rdbuf(buffer_.get());
}

EscapedStream::~EscapedStream() {
    flush();
}

// With argv {"prog", "--seed", "7"} and i = 1, this returns "7" and leaves i at 2, so the caller's
// loop skips the value. It throws when argv[i] is the last argument.
std::string valueOf(int argc, char** argv, int& i) {
    if (i + 1 >= argc) throw BadOption(escaped(argv[i]) + " needs a value");
    return argv[++i];
}

void unknown(std::string_view option) {
    throw BadOption("unknown option " + quoted(option));
}

std::uint64_t whole(std::string_view option, std::string_view value, std::uint64_t least,
                    std::uint64_t most) {
    std::uint64_t n = 0;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, n);
    const bool digits = !value.empty() && value.front() >= '0' && value.front() <= '9';
    // stop != end turns away trailing text such as "12x". A value too large for 64 bits comes back
    // as an error from from_chars. Both bounds are inclusive.
    if (!digits || error != std::errc() || stop != end || n < least || n > most)
        throw BadOption(escaped(option) + " takes a whole number from " + std::to_string(least) +
                        " to " + std::to_string(most) + ", not " + quoted(value));
    return n;
}

std::uint64_t seed(std::string_view option, std::string_view value) {
    // The range is the whole type, so only malformed text is refused.
    return whole(option, value, 0, std::numeric_limits<std::uint64_t>::max());
}

double number(std::string_view option, std::string_view value, double above, double below) {
    double x = 0;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, x);
    // from_chars reads "inf" and "nan", which isfinite then refuses. Both bounds are exclusive, so
    // number(o, "0", 0, 1) throws. The parse ignores the locale, so the decimal separator is '.'.
    if (value.empty() || error != std::errc() || stop != end || !std::isfinite(x) || x <= above ||
        x >= below) {
        std::ostringstream range;
        range << escaped(option) << " takes a number above " << above << " and below " << below
              << ", not " << quoted(value);
        throw BadOption(range.str());
    }
    return x;
}

int refuse(std::string_view program, const BadOption& bad) {
    std::cerr << program << ": " << bad.what() << "\n";
    // The caller returns 2 as the exit status; the program name is printed unescaped.
    return 2;
}

}  // namespace cli
