// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows-1250, the code page of the game's files (the general file, and the
// files scenario runs write and check): Czech and the other Central European
// letters in one byte each. The game works in UTF-8; this is the one place
// that converts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// The UTF-8 text of Windows-1250 bytes. Never fails: the five bytes the code
// page leaves undefined (0x81, 0x83, 0x88, 0x90, 0x98) read as the control
// characters of the same number, as Windows reads them, so every file reads
// and writes back unchanged.
std::string fromCp1250(std::string_view bytes);

// The Windows-1250 bytes of a UTF-8 text; nothing when the text is not valid
// UTF-8 or holds a character the code page has no byte for.
std::optional<std::string> toCp1250(std::string_view utf8);

// Whether a character (a Unicode code point) has a byte in Windows-1250.
bool inCp1250(char32_t c);

// The small letter of a Windows-1250 byte, as a byte: "Č" gives "č", "A"
// gives "a"; a byte that is no capital letter stays as it is. Two texts whose
// bytes fold alike are the same text without regard to letter case.
char foldCp1250(char byte);

}  // namespace game
