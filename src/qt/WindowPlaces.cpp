// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/WindowPlaces.h"

#include <sstream>

#include "forms/Files.h"

namespace front {

namespace {

// A window's place is no farther off than a screen of this size could be.
constexpr int kFarthest = 100000;

// The bounds are strict on both axes, so a coordinate of exactly 100000 or -100000 is refused.
bool plausible(int at) {
    return at > -kFarthest && at < kFarthest;
}

}  // namespace

// Writes one line per window in the map's key order. For example, p1Budovy at (512, 40) gives
// "p1Budovy 512 40" followed by a newline. An empty map gives an empty text.
std::string placesText(const WindowPlaces& places) {
    std::string text;
    for (const auto& [name, at] : places)
        text += name + " " + std::to_string(at.x()) + " " + std::to_string(at.y()) + "\n";
    return text;
}

WindowPlaces placesOf(const std::string& text) {
    WindowPlaces places;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string name;
        int x = 0;
        int y = 0;
        std::string rest;
        // A line is kept only when it holds exactly a word and two whole numbers. A line with
        // fewer words, a number too large for an int, or a fourth word fails here and is skipped.
        if (!(words >> name >> x >> y) || (words >> rest)) continue;
        // A corner outside the plausible range drops the line. A later line for a name already
        // read overwrites the earlier place.
        if (plausible(x) && plausible(y)) places[name] = QPoint(x, y);
    }
    return places;
}

WindowPlaces readPlaces(const std::filesystem::path& file) {
    // Passes a limit of 1 << 20 bytes to the read. Where no bytes come back, the result is an
    // empty map.
    const forms::FileContents read = forms::readWholeFile(file, 1 << 20);
    return read.bytes ? placesOf(*read.bytes) : WindowPlaces();
}

bool writePlaces(const std::filesystem::path& file, const WindowPlaces& places) {
    // The callback ignores whatever the file held before and supplies the whole new text.
    return !forms::changeFile(
        file, [&](const std::optional<std::string>&) { return placesText(places); });
}

void copyPlaces(const std::filesystem::path& from, const std::filesystem::path& to) {
    const WindowPlaces places = readPlaces(from);
    std::error_code ignored;
    // Where `from` yields no places, any places file at `to` is removed, with errors ignored, so
    // `to` does not keep places of an older game.
    if (places.empty())
        std::filesystem::remove(to, ignored);
    else
        writePlaces(to, places);
}

std::filesystem::path placesFileOf(const std::filesystem::path& journal) {
    // For example, a journal "game.jrn" gives "game.windows", and a journal with no extension gets
    // ".windows" appended.
    return std::filesystem::path(journal).replace_extension(".windows");
}

}  // namespace front
