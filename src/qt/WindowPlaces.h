// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where each window of a game stood on the screen, kept beside its journal
// (journal.windows) so that a continued game's windows stand where they
// stood: a line for each window, its form's name and the top left corner of
// its frame, "p1Budovy 512 40". The file is replaced whole as one step; a
// line that says nothing readable is passed over.
#pragma once

#include <QPoint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace front {

using WindowPlaces = std::map<std::string, QPoint>;

std::string placesText(const WindowPlaces& places);
WindowPlaces placesOf(const std::string& text);

// The places kept in `file`; none where there is no such file or it cannot
// be read.
WindowPlaces readPlaces(const std::filesystem::path& file);
// Writes `places` to `file` as one step; false where it could not.
bool writePlaces(const std::filesystem::path& file, const WindowPlaces& places);

// The places of `from` kept in `to` too (none there where `from` has none):
// a kept game's windows go with it. Best effort: a window out of place is
// no loss.
void copyPlaces(const std::filesystem::path& from, const std::filesystem::path& to);

// The file of the window places kept beside the journal `journal`.
std::filesystem::path placesFileOf(const std::filesystem::path& journal);

}  // namespace front
