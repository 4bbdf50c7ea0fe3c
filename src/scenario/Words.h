// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The words of the scenario language, read and written the one way every
// format built on it uses: a scenario file's lines, a journal's place lines
// (Journal.h) and the arena's line protocol (arena/Protocol.h). A word is
// plain, a whole number, or a quoted text: in double quotes, C-style
// (\" \\ \n \r \t).
#pragma once

#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "forms/Person.h"

namespace script {

// A VALUE as a scenario line writes it: in double quotes, C-style.
std::string quoteValue(std::string_view value);
// A VALUE written in double quotes, C-style, read back; nothing when it is
// not one (no quotes around it, a quote inside it not escaped, an escape
// other than \" \\ \n \r \t).
std::optional<std::string> unquoteValue(std::string_view quoted);

// A whole number: the whole text is decimal digits, with a minus sign
// before them for a negative number (no plus sign, no spaces), and the
// number lies in [least, most] and in the range of T. Nothing otherwise.
template <class T>
std::optional<T> wholeNumber(std::string_view text, T least = std::numeric_limits<T>::min(),
                             T most = std::numeric_limits<T>::max()) {
    T value{};
    const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
    if (read.ec != std::errc() || read.ptr != text.data() + text.size()) return std::nullopt;
    if (value < least || value > most) return std::nullopt;
    return value;
}

// How the words of a line are parted.
enum class Spacing {
    // Every space ends a word, so two spaces in a row make an empty word,
    // as do a space at either end. A quoted text may be any part of a word
    // (key="a b"), spaces and all. The arena's lines.
    Single,
    // Runs of spaces part the words, and no word is empty. A word that
    // begins with a quote is the quoted text, and ends where it ends; a
    // quote inside another word is a character like any other. A journal's
    // place lines.
    Runs,
};

// The words of a line, each as written (a quoted text keeps its quotes);
// nothing when a quoted text is not closed. A quoted text ends at the next
// quote that no backslash escapes.
std::optional<std::vector<std::string>> splitWords(std::string_view line, Spacing spacing);

// A piece of a line as a message about it quotes it: at most 80
// characters, then "…"; control characters, and bytes that are no UTF-8,
// written as escapes (\n, \x1b), so that whatever a line holds its message
// is one short line that does nothing to the terminal.
std::string excerpt(std::string_view text);

// The keys a scenario's `key` line names: Return, Escape, Ctrl+Q (the keys
// that quit), F1 (the players' guide), Close (the window's close box) and
// the arrows Up, Down, Left and Right (dragging by keys), Tab and Shift+Tab
// (the keyboard's focus).
std::optional<forms::Person::Key> keyNamed(std::string_view name);
// And the other way: the name a `key` line gives the key.
std::string_view keyName(forms::Person::Key key);
// Their names, for a message.
std::string keyNames();

}  // namespace script
