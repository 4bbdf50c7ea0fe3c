// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the programs around the game share in reading their command lines
// and in writing what others wrote: a bad option is refused with one line
// that names it and its value, and no byte a player or a file wrote reaches
// the terminal as a control code.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace cli {

// The text with every byte a terminal could take for a control written as
// \xHH: the control bytes but the line end, DEL, the C1 controls and
// whatever is not UTF-8. Czech text and backslashes stay as they are.
std::string escaped(std::string_view text);

// A stream that writes its lines escaped into another one, a line at a
// time (--trace).
class EscapedStream : public std::ostream {
  public:
    explicit EscapedStream(std::ostream& target);
    ~EscapedStream() override;
    EscapedStream(const EscapedStream&) = delete;
    EscapedStream& operator=(const EscapedStream&) = delete;

  private:
    std::unique_ptr<std::streambuf> buffer_;
};

// An option the program cannot take: the one line that says why, naming
// the option and its value.
class BadOption : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The value that follows the option argv[i], which moves i on to it.
std::string valueOf(int argc, char** argv, int& i);

// An option the program does not know.
[[noreturn]] void unknown(std::string_view option);

// The option's value as a whole number from `least` to `most` (decimal
// digits only: no sign, no spaces).
std::uint64_t whole(std::string_view option, std::string_view value, std::uint64_t least,
                    std::uint64_t most);

template <class T>
T whole(std::string_view option, std::string_view value, T least = 0,
        T most = std::numeric_limits<T>::max()) {
    static_assert(std::is_integral_v<T>);
    return static_cast<T>(
        whole(option, value, static_cast<std::uint64_t>(least), static_cast<std::uint64_t>(most)));
}

// A seed: any whole number from 0 to 2^64 - 1.
std::uint64_t seed(std::string_view option, std::string_view value);

// The option's value as a number above `above` and below `below`.
double number(std::string_view option, std::string_view value, double above, double below);

// Says the bad option on standard error, "PROGRAM: WHY", and gives the
// status 2.
int refuse(std::string_view program, const BadOption& bad);

}  // namespace cli
