// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenario/Words.h"

namespace script {

// Only the quote and the backslash get a backslash, and only newline, carriage return and tab
// become letters; every other byte passes through unchanged. For example, say "hi" is written as
// "say \"hi\"".
std::string quoteValue(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\')
            out += std::string("\\") + c;
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else
            out += c;
    }
    return out + "\"";
}

std::optional<std::string> unquoteValue(std::string_view s) {
    // Both surrounding quotes are required. A lone quote fails, and "" reads back as the empty
    // text.
    if (s.size() < 2 || s.front() != '"' || s.back() != '"') return std::nullopt;
    std::string out;
    for (std::size_t i = 1; i + 1 < s.size(); ++i) {
        char c = s[i];
        // A bare quote inside the text would end it early, so the whole value is refused.
        if (c == '"') return std::nullopt;
        if (c == '\\') {
            // A backslash as the last inner character would take the closing quote as its escape.
            // For "a\" (size 4), the backslash at index 2 gives 2+2 >= 4, and the value is
            // refused.
            if (i + 2 >= s.size()) return std::nullopt;
            c = s[++i];
            if (c == 'n')
                c = '\n';
            else if (c == 'r')
                c = '\r';
            else if (c == 't')
                c = '\t';
            else if (c != '"' && c != '\\')
                return std::nullopt;
        }
        out += c;
    }
    return out;
}

namespace {

// Where the quoted text opened at `open` closes: the next quote that no
// backslash escapes; nothing when there is none.
std::optional<std::size_t> closingQuote(std::string_view line, std::size_t open) {
    // An escaped character is skipped two bytes at a time. A backslash just before the end steps
    // past it, so no closing quote is found.
    std::size_t at = open + 1;
    while (at < line.size() && line[at] != '"')
        at += line[at] == '\\' ? 2u : 1u;
    if (at >= line.size()) return std::nullopt;
    return at;
}

// Where the word that begins at `at` ends; nothing when a quoted text in it
// is not closed.
std::optional<std::size_t> wordEnd(std::string_view line, std::size_t at, Spacing spacing) {
    // In Runs, the word ends right after its closing quote, even with no space following: "a"b
    // splits into "a" and b.
    if (spacing == Spacing::Runs && at < line.size() && line[at] == '"') {
        const auto close = closingQuote(line, at);
        if (!close) return std::nullopt;
        return *close + 1;
    }
    std::size_t end = at;
    while (end < line.size() && line[end] != ' ') {
        // In Single, a quote anywhere in a word jumps to its closing quote, so key="a b" stays one
        // word.
        if (spacing == Spacing::Single && line[end] == '"') {
            const auto close = closingQuote(line, end);
            if (!close) return std::nullopt;
            // The loop's ++end then steps past the closing quote.
            end = *close;
        }
        ++end;
    }
    return end;
}

}  // namespace

std::optional<std::vector<std::string>> splitWords(std::string_view line, Spacing spacing) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (true) {
        if (spacing == Spacing::Runs) {
            // Leading and repeated spaces are skipped. A line that is empty or all spaces gives
            // the words found so far, possibly none.
            at = line.find_first_not_of(' ', at);
            if (at == std::string_view::npos) return words;
        }
        const auto end = wordEnd(line, at, spacing);
        if (!end) return std::nullopt;
        words.emplace_back(line.substr(at, *end - at));
        if (spacing == Spacing::Runs) {
            at = *end;
        } else {
            // The space that ended the word, if any, begins the next one.
            if (*end == line.size()) return words;
            at = *end + 1;
        }
    }
}

// Counts characters, not bytes. A whole UTF-8 sequence counts once, and so does each broken byte
// or escaped control, however long its escape. A text of exactly 80 characters ends the loop
// before the check, so it gets no "…".
std::string excerpt(std::string_view text) {
    constexpr std::size_t kCharacters = 80;
    auto hex = [](unsigned byte) {
        static const char digits[] = "0123456789abcdef";
        return std::string("\\x") + digits[byte >> 4] + digits[byte & 15];
    };
    std::string out;
    std::size_t at = 0;
    for (std::size_t characters = 0; at < text.size(); ++characters) {
        if (characters == kCharacters) return out + "…";
        const auto byte = static_cast<unsigned char>(text[at]);
        // The length comes from the lead byte. A continuation byte, or a byte from 0xF8 up, gives
        // 0 and is never whole.
        const std::size_t length = byte < 0x80             ? 1
                                   : (byte & 0xE0) == 0xC0 ? 2
                                   : (byte & 0xF0) == 0xE0 ? 3
                                   : (byte & 0xF8) == 0xF0 ? 4
                                                           : 0;
        // A sequence is whole only if all its bytes are present and each one after the lead has
        // the form 10xxxxxx.
        bool whole = length > 0 && at + length <= text.size();
        for (std::size_t i = 1; whole && i < length; ++i)
            whole = (static_cast<unsigned char>(text[at + i]) & 0xC0) == 0x80;
        // The controls of the second range (U+0080 to U+009F) are controls too.
        const bool control =
            byte < 0x20 || byte == 0x7F ||
            (whole && byte == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0);
        if (!whole || control) {
            // A broken sequence escapes only its first byte, so a good character right after a
            // stray byte is still kept. A whole control such as U+0085 is escaped byte by byte as
            // \xc2\x85.
            const std::size_t n = whole ? length : 1;
            for (std::size_t i = 0; i < n; ++i) {
                const auto b = static_cast<unsigned char>(text[at + i]);
                // Only newline, carriage return and tab get short escapes; every other byte is
                // written in hex, such as \x1b.
                out += b == '\n' ? "\\n" : b == '\r' ? "\\r" : b == '\t' ? "\\t" : hex(b);
            }
            at += n;
        } else {
            out.append(text.substr(at, length));
            at += length;
        }
    }
    return out;
}

namespace {

struct KeyName {
    std::string_view name;
    forms::Person::Key key;
};
// Both directions search this one table, and keyNames lists the keys in this order.
constexpr KeyName kKeys[] = {
    {"Return", forms::Person::Key::Return},     {"Escape", forms::Person::Key::Escape},
    {"Ctrl+Q", forms::Person::Key::Quit},       {"F1", forms::Person::Key::Help},
    {"Close", forms::Person::Key::CloseBox},    {"Up", forms::Person::Key::Up},
    {"Down", forms::Person::Key::Down},         {"Left", forms::Person::Key::Left},
    {"Right", forms::Person::Key::Right},       {"Tab", forms::Person::Key::Tab},
    {"Shift+Tab", forms::Person::Key::Backtab},
};

}  // namespace

std::optional<forms::Person::Key> keyNamed(std::string_view name) {
    for (const KeyName& k : kKeys)
        if (k.name == name) return k.key;
    return std::nullopt;
}

// Returns an empty view for a key that has no name here.
std::string_view keyName(forms::Person::Key key) {
    for (const KeyName& k : kKeys)
        if (k.key == key) return k.name;
    return {};
}

std::string keyNames() {
    std::string names;
    for (const KeyName& k : kKeys)
        names += (names.empty() ? "" : ", ") + std::string(k.name);
    return names;
}

}  // namespace script
