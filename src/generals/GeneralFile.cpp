// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "generals/GeneralFile.h"

#include <cerrno>

#include "app/Game.h"
#include "forms/Platform.h"
#include "generals/Ini.h"
#include "i18n/Language.h"
#include "model/Cp1250.h"

namespace game {

namespace {

using forms::FileError;
using Step = FileError::Step;

// A file or folder as the players are told of it: relative to the program's
// folder where it lies inside it (Data/data.ini), else its whole path.
std::string shown(const forms::Platform& platform, const std::filesystem::path& path) {
    // lexically_relative gives an empty path when the two cannot be related, and one starting with
    // ".." when the file lies outside the program's folder; both fall through to the whole path.
    // For example, /opt/g/Data/data.ini under /opt/g is shown as Data/data.ini.
    const std::filesystem::path relative = path.lexically_relative(platform.programDir());
    // generic_string uses forward slashes on every platform, so the players see the same relative
    // path everywhere.
    if (!relative.empty() && *relative.begin() != "..") return relative.generic_string();
    return path.string();
}

// What went wrong with the general file `file`, in the players' words: what
// stands in the way, and the file or folder where it does.
std::string reason(const forms::Platform& platform, const FileError& error,
                   const std::filesystem::path& file) {
    // An errno value, matched below against the standard error constants.
    const int code = error.code;
    // The file it is about: the general file, or the one read in its stead.
    const std::filesystem::path& subject =
        error.step == Step::Read && !error.place.empty() ? error.place : file;
    // The bare file name is only used for the message about a folder standing in the file's place.
    const std::string name = subject.filename().string();
    const std::string at = shown(platform, subject);
    // The folder holding the subject: the place named when it has disappeared, cannot be opened or
    // cannot be written.
    const std::string folder = shown(platform, subject.parent_path());
    // A folder of the path that could not be made.
    const std::string place = error.place.empty() ? folder : shown(platform, error.place);
    // Both permission codes lead to one message, so players are not shown the difference.
    const bool denied = code == EACCES || code == EPERM;
    const bool full = code == ENOSPC || code == EDQUOT;
    // Appended as %2 only to the catch-all messages, so an unexpected code still reaches the
    // players as its number.
    auto systemError = [code] {
        return i18n::fill(i18n::translate("GeneralFile", " (chyba systému č. %1)"),
                          {std::to_string(code)});
    };
    switch (error.step) {
        case Step::Folder:
            // Here place equals folder when the file's own folder is blocked by a file; otherwise
            // a folder higher up is, and both paths are named.
            if (code == ENOTDIR)
                return place == folder
                           ? i18n::fill(i18n::translate(
                                            "GeneralFile",
                                            "složku %1 nelze vytvořit, na jejím místě je soubor"),
                                        {folder})
                           : i18n::fill(
                                 i18n::translate(
                                     "GeneralFile",
                                     "složku %1 nelze vytvořit, na místě složky %2 je soubor"),
                                 {folder, place});
            if (denied)
                return i18n::fill(
                    i18n::translate("GeneralFile", "složku %1 nelze vytvořit, chybí oprávnění"),
                    {place});
            if (code == EROFS)
                return i18n::fill(
                    i18n::translate("GeneralFile",
                                    "složku %1 nelze vytvořit, disk je jen pro čtení"),
                    {place});
            if (full)
                return i18n::fill(
                    i18n::translate("GeneralFile",
                                    "složku %1 nelze vytvořit, na disku není dost místa"),
                    {place});
            return i18n::fill(i18n::translate("GeneralFile", "složku %1 nelze vytvořit%2"),
                              {place, systemError()});
        case Step::Lock:
            // A lock that would block means another process holds it, which the message puts as
            // another copy of the game saving.
            if (code == EWOULDBLOCK)
                return i18n::fill(
                    i18n::translate("GeneralFile", "soubor %1 právě ukládá jiná kopie hry"), {at});
            if (code == ENOENT)
                return i18n::fill(i18n::translate("GeneralFile", "složka %1 zmizela"), {folder});
            if (denied)
                return i18n::fill(
                    i18n::translate("GeneralFile", "složku %1 nelze otevřít, chybí oprávnění"),
                    {folder});
            return i18n::fill(i18n::translate("GeneralFile", "složku %1 nelze otevřít%2"),
                              {folder, systemError()});
        case Step::Read:
            if (code == EISDIR)
                return i18n::fill(
                    i18n::translate("GeneralFile", "místo souboru %1 je ve složce %2 jiná složka"),
                    {name, folder});
            if (code == EFBIG)
                return i18n::fill(i18n::translate("GeneralFile", "soubor %1 je příliš velký"),
                                  {at});
            if (code == EINVAL)
                return i18n::fill(i18n::translate("GeneralFile", "%1 není obyčejný soubor"), {at});
            if (denied)
                return i18n::fill(
                    i18n::translate("GeneralFile", "soubor %1 nelze přečíst, chybí oprávnění"),
                    {at});
            if (code == EIO)
                return i18n::fill(
                    i18n::translate("GeneralFile", "soubor %1 nelze přečíst, chyba čtení disku"),
                    {at});
            return i18n::fill(i18n::translate("GeneralFile", "soubor %1 nelze přečíst%2"),
                              {at, systemError()});
        // Refused errors are made by WriteIni itself, never by the platform. With EFBIG the limit
        // is shown in MiB: 1 << 20 shifted right by 20 gives 1.
        case Step::Refused:
            if (code == EFBIG)
                return i18n::fill(
                    i18n::translate(
                        "GeneralFile",
                        "soubor %1 by byl větší než %2 MiB a hra by ho pak už nepřečetla"),
                    {at, std::to_string(kMaxGeneralFile >> 20)});
            return i18n::fill(i18n::translate("GeneralFile", "soubor %1 je jen pro čtení"), {at});
        // Write is the only step that falls through to the shared messages below; every other step
        // returns inside its case.
        case Step::Write:
            break;
    }
    if (code == ENOENT)
        return i18n::fill(i18n::translate("GeneralFile", "složka %1 zmizela"), {folder});
    if (full)
        return i18n::fill(i18n::translate("GeneralFile", "na disku není dost místa pro soubor %1"),
                          {at});
    if (code == EROFS)
        return i18n::fill(i18n::translate("GeneralFile", "disk se složkou %1 je jen pro čtení"),
                          {folder});
    if (denied)
        return i18n::fill(
            i18n::translate("GeneralFile", "do složky %1 nelze zapisovat, chybí oprávnění"),
            {folder});
    if (code == EIO)
        return i18n::fill(i18n::translate("GeneralFile", "chyba zápisu na disk do souboru %1"),
                          {at});
    return i18n::fill(i18n::translate("GeneralFile", "soubor %1 nelze zapsat%2"),
                      {at, systemError()});
}

// Keeps only the text before the first NUL, as a C string would read it; text without one comes
// back whole.
std::string cutAtNul(std::string text) {
    if (const auto nul = text.find('\0'); nul != std::string::npos) text.resize(nul);
    return text;
}

}  // namespace

std::filesystem::path GeneralFilePath(const forms::Platform& platform) {
    return platform.dataDir() / "data.ini";
}

std::string ReadIni(Game& game, std::string_view section, std::string_view key,
                    std::string_view defaultText, int size, const std::string& file,
                    std::string* unreadable) {
    // The default is cut the same way as a value read from the file.
    std::string fallback = cutAtNul(std::string(defaultText));
    const auto sectionBytes = toCp1250(section);
    const auto keyBytes = toCp1250(key);
    // A name the file cannot hold is in no file.
    if (!sectionBytes || !keyBytes) return fallback;
    const forms::FileContents contents = game.platform().readFile(file);
    if (contents.error) {
        if (unreadable) *unreadable = reason(game.platform(), *contents.error, file);
        return fallback;
    }
    // A missing file gives the default with no reason, as the header promises.
    if (!contents.bytes) return fallback;
    // The size is checked after reading. An oversized file is reported as a read error with no
    // place, so the reason names the general file itself.
    if (contents.bytes->size() > kMaxGeneralFile) {
        if (unreadable) *unreadable = reason(game.platform(), {Step::Read, EFBIG, {}}, file);
        return fallback;
    }
    // The section and key are matched case-insensitively through foldCp1250. `size` cuts the value
    // to size - 1 bytes, which is size - 1 characters in a one-byte code page.
    const auto value = ini::read(*contents.bytes, *sectionBytes, *keyBytes, size);
    return value ? cutAtNul(fromCp1250(*value)) : fallback;
}

std::optional<std::string> WriteIni(Game& game, std::string_view section,
                                    const std::vector<IniEntry>& entries, const std::string& file) {
    // One message covers every name, key or value that cannot be encoded or stored.
    const std::string unwritable =
        i18n::translate("GeneralFile", "jméno, klíč nebo hodnotu nelze do souboru zapsat");
    const auto sectionBytes = toCp1250(section);
    // Checked before the file is touched, so a bad section name changes nothing.
    if (!sectionBytes || !ini::writableSection(*sectionBytes)) return unwritable;
    std::vector<std::pair<std::string, std::string>> bytes;
    // Every entry is encoded and checked before changeFile is called, so one bad entry refuses the
    // whole write.
    for (const IniEntry& entry : entries) {
        auto key = toCp1250(entry.key);
        auto value = toCp1250(entry.value);
        if (!key || !value || !ini::writableKey(*key) || !ini::writableValue(*value))
            return unwritable;
        bytes.emplace_back(std::move(*key), std::move(*value));
    }
    // A file too large to read is left as it is, and so is one the save
    // would make too large.
    std::optional<FileError> tooLarge;
    // The callback gets the old contents (nullopt when there is no file) and returns the new ones.
    // tooLarge, captured by reference, carries the reason out of it.
    const auto failure =
        game.platform().changeFile(file, [&](const std::optional<std::string>& old) {
            std::string text = old.value_or("");
            // A file already over the limit is handed back unchanged and reported as a read error.
            if (text.size() > kMaxGeneralFile) {
                tooLarge = FileError{Step::Read, EFBIG, {}};
                return text;
            }
            for (const auto& [key, value] : bytes)
                text = *ini::write(text, *sectionBytes, key, value);
            // Example: a 1 MiB file that grows by one line is over the limit, so the old contents
            // are handed back and the refusal is reported.
            if (text.size() <= kMaxGeneralFile) return text;
            tooLarge = FileError{Step::Refused, EFBIG, {}};
            return old.value_or("");
        });
    // A platform failure is reported first; tooLarge only explains a change that otherwise went
    // through.
    if (failure) return reason(game.platform(), *failure, file);
    if (tooLarge) return reason(game.platform(), *tooLarge, file);
    return std::nullopt;
}

std::optional<std::string> RefusedGeneralName(std::string_view name) {
    // The empty name passes every check below and comes back as nothing.
    const auto bytes = toCp1250(name);
    if (!bytes)
        return i18n::translate(
            "GeneralFile",
            "Jméno generála obsahuje znak, který nelze uložit. Použijte česká nebo jiná "
            "středoevropská písmena, číslice a běžné znaky.");
    for (const char c : *bytes) {
        const auto b = static_cast<unsigned char>(c);
        // The control characters, and the bytes the code page leaves to them.
        if (b < 0x20 || b == 0x7F || b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98)
            return i18n::translate(
                "GeneralFile", "Jméno generála nesmí obsahovat konec řádku ani jiný řídicí znak.");
    }
    // These characters mark section headers and separate keys from values in the file's lines.
    if (bytes->find_first_of("[]=") != std::string::npos)
        return i18n::translate("GeneralFile", "Jméno generála nesmí obsahovat znaky [ ] ani =.");
    auto blank = [](char c) { return c == ' ' || c == '\xA0'; };  // a space, a hard space
    // Blanks at either end are refused, so the name can come back from the file exactly as typed.
    if (!bytes->empty() && (blank(bytes->front()) || blank(bytes->back())))
        return i18n::translate("GeneralFile", "Jméno generála nesmí začínat ani končit mezerou.");
    // CP1250 takes one byte per character, so 100 bytes means 100 characters.
    if (bytes->size() > 100)
        return i18n::translate("GeneralFile", "Jméno generála smí mít nejvýše 100 znaků.");
    // The name becomes part of the portrait's path, Pictures/<name>.ico, so it must not lead out
    // of that folder.
    if (!PortraitNameSafe(name))
        return i18n::translate(
            "GeneralFile",
            "Jméno generála nesmí obsahovat znaky / a \\ ani být \"..\": podle jména se "
            "hledá obrázek generála ve složce Pictures.");
    return std::nullopt;
}

bool PortraitNameSafe(std::string_view name) {
    // Only path separators and the exact name ".." are refused. A name such as "..x" passes,
    // because without a separator it stays one file name inside Pictures.
    return name.find_first_of("/\\") == std::string_view::npos && name != "..";
}

}  // namespace game
