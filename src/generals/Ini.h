// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A profile (INI) file, read and changed the way Windows reads and changes
// one, on the file's own bytes (Windows-1250 text): the general file comes
// from other copies of the game, on other systems, and goes back to them.
//
// - Lines end with CR LF or LF; the lines this writes end with CR LF.
// - "[name]" opens a section: its name is everything between the "[" and
//   the last "]" of the line. "key=value" is an entry of the section above
//   it: the key is the text before the first "=", the value the text after
//   it, both without the blanks around them; a value in a pair of double or
//   single quotes loses that one pair. A line starting with ";" is a comment;
//   blank lines and lines of anything else are kept but mean nothing, and so
//   are entries above the first section.
// - Section names and keys match without regard to letter case, Czech
//   letters included ("ČAPEK" finds "Čapek"); of two equal sections or two
//   equal keys of a section, the first counts.
// - A write replaces the value of an existing key in its line, adds a new
//   key after the last entry of its section and a new section at the end of
//   the file. Every other byte of the file stays as it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::ini {

// The buffer of every read: a value comes back cut to one byte less.
inline constexpr int kBufferSize = 5000;
// The longest value a read gives back whole.
inline constexpr std::size_t kLongestValue = kBufferSize - 1;

// The value of `key` in `section`, cut to `bufferSize` - 1 bytes; nothing
// when the file has no such section or key.
std::optional<std::string> read(std::string_view file, std::string_view section,
                                std::string_view key, int bufferSize = kBufferSize);

// Whether a name or value can be written so that reads give it back: no
// line breaks or NUL in any; no "]" in a section name; a key is not empty,
// holds no "=", has no blanks around it and does not start with "[" or ";";
// a value is at most kLongestValue bytes long.
bool writableSection(std::string_view section);
bool writableKey(std::string_view key);
bool writableValue(std::string_view value);

// The file with `key` of `section` set to `value`; nothing when one of them
// cannot be written. A value that reads would change (blanks around it, a
// pair of quotes around it) is written in double quotes, so it reads back
// as given.
std::optional<std::string> write(std::string_view file, std::string_view section,
                                 std::string_view key, std::string_view value);

// A key that reads can reach, with the value they give (before any cut).
struct Entry {
    std::string section;
    std::string key;
    std::string value;
};
// Every such key of the file, in the order of the file.
std::vector<Entry> entries(std::string_view file);

// Whether two names are the same without regard to letter case.
bool sameName(std::string_view a, std::string_view b);

}  // namespace game::ini
