// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The general file, Data/data.ini beside the program: one section per saved
// general, named after him, with his points ("bodu") and his name ("name").
// ReadIni and WriteIni are the only code that reads or writes it; the file
// itself is reached through the platform, as one of the game's own files.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace forms {
class Platform;
}

namespace game {

class Game;

// The largest general file the game reads or writes. A general saved takes
// a line of at most some 230 bytes, so a file of a megabyte holds thousands
// of generals: one larger is none the game has made, and it is refused as a
// damaged file is (the players are told why), so that no copy of it need be
// kept where the game is written down (the journal).
inline constexpr std::size_t kMaxGeneralFile = std::size_t{1} << 20;

// Where the general file is kept. The one place that says so.
std::filesystem::path GeneralFilePath(const forms::Platform& platform);

// The value of `key` in the section `section` of the profile file `file`:
// `defaultText` when the file, the section or the key is not there; cut to
// `size` - 1 characters and at its first NUL. When the file is there but
// cannot be read, the default comes back and `unreadable`, if given, gets
// the reason for the players.
std::string ReadIni(Game& game, std::string_view section, std::string_view key,
                    std::string_view defaultText, int size, const std::string& file,
                    std::string* unreadable = nullptr);

struct IniEntry {
    std::string key;
    std::string value;
};

// Sets the keys of one section of the profile file `file`, in the given
// order, in one change of the file: all of them or, on failure, none.
// Returns why it failed, for the players; nothing when the file holds them.
std::optional<std::string> WriteIni(Game& game, std::string_view section,
                                    const std::vector<IniEntry>& entries, const std::string& file);

// Why a text cannot be the name of a new general, for the players; nothing
// when it can. The name is a section name and a value of the general file,
// and the file name of his portrait: it must come back from the file
// exactly as typed and keep the portrait inside the Pictures folder. (The
// empty name has its own message.)
std::optional<std::string> RefusedGeneralName(std::string_view name);

// Whether the portrait of a general of this name may be looked for: the name
// cannot lead out of the Pictures folder.
bool PortraitNameSafe(std::string_view name);

}  // namespace game
