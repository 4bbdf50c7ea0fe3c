// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "generals/Ini.h"

#include <set>

#include "model/Cp1250.h"

namespace game::ini {

namespace {

constexpr std::string_view kBlanks = " \t\r\v\f";
constexpr std::string_view kLineEnd = "\r\n";

std::string_view trimmed(std::string_view s) {
    const std::size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return s.substr(s.size());  // empty, where s ends
    return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// A value as reads give it: without blanks around it and without one pair
// of quotes around it.
std::string_view unquoted(std::string_view value) {
    value = trimmed(value);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

bool holdsLineBreakOrNul(std::string_view s) {
    return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// One line of the file, as offsets into it.
struct Line {
    std::size_t begin = 0;
    std::size_t contentEnd = 0;  // before its line end
    std::size_t end = 0;         // after its line end; contentEnd at the end of a file without one
};

enum class Kind { Other, Section, Entry };

struct Parsed {
    Kind kind = Kind::Other;
    std::string_view name;    // the section's name, or the entry's key
    std::string_view value;   // the entry's value as it stands, blanks around it gone
    std::string_view equals;  // the entry's "=" and the blanks after it
};

Parsed parse(std::string_view content) {
    const std::string_view t = trimmed(content);
    if (t.empty() || t.front() == ';') return {};
    if (t.front() == '[') {
        const std::size_t close = t.rfind(']');
        if (close == std::string_view::npos) return {};
        return {Kind::Section, t.substr(1, close - 1), {}, {}};
    }
    const std::size_t equals = t.find('=');
    if (equals == std::string_view::npos) return {};
    const std::string_view value = trimmed(t.substr(equals + 1));
    return {Kind::Entry, trimmed(t.substr(0, equals)), value,
            t.substr(equals, static_cast<std::size_t>(value.data() - t.data()) - equals)};
}

// Calls `visit(line, parsed)` for every line of the file in order, until it
// returns false.
template <class Visit>
void eachLine(std::string_view file, Visit&& visit) {
    std::size_t at = 0;
    while (at < file.size()) {
        Line line;
        line.begin = at;
        const std::size_t newline = file.find('\n', at);
        if (newline == std::string_view::npos) {
            line.contentEnd = line.end = file.size();
        } else {
            line.end = newline + 1;
            line.contentEnd = newline > at && file[newline - 1] == '\r' ? newline - 1 : newline;
        }
        const std::string_view content = file.substr(line.begin, line.contentEnd - line.begin);
        if (!visit(line, parse(content))) return;
        at = line.end;
    }
}

std::string encoded(std::string_view value) {
    if (unquoted(value) == value) return std::string(value);
    return "\"" + std::string(value) + "\"";
}

std::string folded(std::string_view name) {
    std::string out(name);
    for (char& c : out)
        c = foldCp1250(c);
    return out;
}

}  // namespace

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (foldCp1250(a[i]) != foldCp1250(b[i])) return false;
    return true;
}

std::optional<std::string> read(std::string_view file, std::string_view section,
                                std::string_view key, int bufferSize) {
    std::optional<std::string> found;
    bool inSection = false;
    eachLine(file, [&](const Line&, const Parsed& p) {
        if (p.kind == Kind::Section) {
            if (inSection) return false;
            inSection = sameName(p.name, section);
        } else if (p.kind == Kind::Entry && inSection && sameName(p.name, key)) {
            const std::string_view value = unquoted(p.value);
            const std::size_t room = bufferSize > 0 ? static_cast<std::size_t>(bufferSize - 1) : 0;
            found = std::string(value.substr(0, room));
            return false;
        }
        return true;
    });
    return found;
}

bool writableSection(std::string_view section) {
    return !holdsLineBreakOrNul(section) && section.find(']') == std::string_view::npos;
}

bool writableKey(std::string_view key) {
    return !key.empty() && !holdsLineBreakOrNul(key) && key.find('=') == std::string_view::npos &&
           trimmed(key) == key && key.front() != '[' && key.front() != ';';
}

bool writableValue(std::string_view value) {
    return !holdsLineBreakOrNul(value) && value.size() <= kLongestValue;
}

std::optional<std::string> write(std::string_view file, std::string_view section,
                                 std::string_view key, std::string_view value) {
    if (!writableSection(section) || !writableKey(key) || !writableValue(value))
        return std::nullopt;
    const std::string line = std::string(key) + "=" + encoded(value);

    bool inSection = false;
    bool found = false;
    std::optional<Line> last;  // the section's header or its last entry
    std::optional<std::string> replaced;
    eachLine(file, [&](const Line& l, const Parsed& p) {
        if (p.kind == Kind::Section) {
            if (inSection) return false;
            if (sameName(p.name, section)) {
                inSection = found = true;
                last = l;
            }
        } else if (p.kind == Kind::Entry && inSection) {
            if (sameName(p.name, key)) {
                // In place: the line up to its value stays, its line end too;
                // an empty value leaves no blanks after the "=".
                const std::string_view keep = value.empty() ? p.equals.substr(0, 1) : p.equals;
                const auto valueAt =
                    static_cast<std::size_t>(keep.data() + keep.size() - file.data());
                replaced = std::string(file.substr(0, valueAt)) + encoded(value) +
                           std::string(file.substr(l.contentEnd));
                return false;
            }
            last = l;
        }
        return true;
    });
    if (replaced) return replaced;

    std::string out;
    if (found) {
        out.append(file.substr(0, last->end));
        if (last->end == last->contentEnd) out.append(kLineEnd);
        out.append(line).append(kLineEnd).append(file.substr(last->end));
        return out;
    }
    out.append(file);
    if (!file.empty() && file.back() != '\n') out.append(kLineEnd);
    out.append("[").append(section).append("]").append(kLineEnd);
    out.append(line).append(kLineEnd);
    return out;
}

std::vector<Entry> entries(std::string_view file) {
    std::vector<Entry> all;
    std::set<std::string> sections;  // every section met so far, folded
    std::set<std::string> keys;      // the keys of the current section, folded
    bool reachable = false;
    std::string_view current;
    eachLine(file, [&](const Line&, const Parsed& p) {
        if (p.kind == Kind::Section) {
            reachable = sections.insert(folded(p.name)).second;
            current = p.name;
            keys.clear();
        } else if (p.kind == Kind::Entry && reachable && keys.insert(folded(p.name)).second) {
            all.push_back(
                {std::string(current), std::string(p.name), std::string(unquoted(p.value))});
        }
        return true;
    });
    return all;
}

}  // namespace game::ini
