// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The profile-file reader and writer on any bytes. The input is a head and a
// file: the head, up to the first byte 0x1E, holds a section, a key, a value
// and a repeat count separated by bytes 0x1F (the value is written that many
// times over, so that short inputs reach long values); the rest is the file.
// The keys of the file must read as its entries say (up to 16 of them are
// read, spread over the file, to keep each run short); a write must be
// refused exactly when a name or the value cannot be written, and otherwise
// the written key reads back as written, every other key reads as before, no
// key comes or goes but the written one, and writing it again changes no
// byte.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "generals/Ini.h"
#include "model/Cp1250.h"

namespace {

namespace ini = game::ini;

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "ini fuzz: %s\n", what);
    std::abort();
}

void check(bool held, const char* what) {
    if (!held) fail(what);
}

std::string cut(const std::string& value) {
    return value.substr(0, ini::kLongestValue);
}

std::string folded(const std::string& name) {
    std::string out = name;
    for (char& c : out)
        c = game::foldCp1250(c);
    return out;
}

using Keys = std::map<std::pair<std::string, std::string>, std::string>;

// The keys of a file by their folded names; each entry, or a spread of at
// most 16 of them, must read as the entry says.
Keys keysOf(const std::string& file) {
    const std::vector<ini::Entry> all = ini::entries(file);
    const std::size_t step = all.size() / 16 + 1;
    Keys keys;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const ini::Entry& e = all[i];
        if (i % step == 0)
            check(ini::read(file, e.section, e.key) == cut(e.value), "an entry reads otherwise");
        const bool fresh =
            keys.emplace(std::pair(folded(e.section), folded(e.key)), e.value).second;
        check(fresh, "an entry twice");
    }
    return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t headEnd = input.find('\x1E');
    const std::string_view head = input.substr(0, headEnd);
    const std::string file(headEnd == std::string_view::npos ? std::string_view()
                                                             : input.substr(headEnd + 1));
    std::vector<std::string> fields;
    for (std::size_t at = 0;;) {
        const std::size_t next = head.find('\x1F', at);
        fields.emplace_back(head.substr(at, next == std::string_view::npos ? next : next - at));
        if (next == std::string_view::npos || fields.size() == 4) break;
        at = next + 1;
    }
    fields.resize(4);
    const std::string& section = fields[0];
    const std::string& key = fields[1];
    int repeat = 1;
    if (!fields[3].empty()) repeat = static_cast<unsigned char>(fields[3][0]) % 64;
    std::string value;
    for (int i = 0; i < repeat && value.size() < 3 * ini::kLongestValue; ++i)
        value += fields[2];

    const Keys before = keysOf(file);
    const auto after = ini::write(file, section, key, value);
    const bool writable =
        ini::writableSection(section) && ini::writableKey(key) && ini::writableValue(value);
    check(after.has_value() == writable, "a write refused or allowed wrongly");
    if (!after) return 0;

    // The written key reads as written; every other key as before, and none
    // comes or goes.
    check(ini::read(*after, section, key) == value, "the written key reads otherwise");
    Keys expected = before;
    expected[std::pair(folded(section), folded(key))] = value;
    check(keysOf(*after) == expected, "other keys changed, came or went");
    check(ini::write(*after, section, key, value) == after, "writing again changed the file");
    return 0;
}
