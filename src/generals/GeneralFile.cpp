// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "generals/GeneralFile.h"

#include <cerrno>

#include "app/Game.h"
#include "forms/Platform.h"
#include "generals/Ini.h"
#include "model/Cp1250.h"

namespace game {

namespace {

using forms::FileError;
using Step = FileError::Step;

// What went wrong with the general file, in the players' words.
std::string reason(const FileError& error) {
    const int code = error.code;
    if (error.step == Step::Lock && code == EWOULDBLOCK)
        return "soubor s generály právě ukládá jiná kopie hry";
    if (error.step == Step::Folder && (code == ENOTDIR || code == EEXIST))
        return "složku Data nelze vytvořit, na jejím místě je soubor";
    if (error.step == Step::Read) {
        if (code == EISDIR) return "místo souboru data.ini je ve složce Data jiná složka";
        if (code == EFBIG) return "soubor data.ini je příliš velký";
        if (code == EINVAL) return "data.ini ve složce Data není obyčejný soubor";
        if (code == EACCES || code == EPERM)
            return "soubor data.ini nelze přečíst, chybí oprávnění";
        return "soubor data.ini nelze přečíst (chyba systému č. " + std::to_string(code) + ")";
    }
    switch (code) {
        case ENOSPC:
        case EDQUOT:
            return "na disku není dost místa";
        case EROFS:
            return "disk je jen pro čtení";
        case EACCES:
        case EPERM:
            return error.step == Step::Folder ? "složku Data nelze vytvořit, chybí oprávnění"
                                              : "do složky Data nelze zapisovat, chybí oprávnění";
        case EIO:
            return "chyba zápisu na disk";
        default:
            return "chyba systému č. " + std::to_string(code);
    }
}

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
    std::string fallback = cutAtNul(std::string(defaultText));
    const auto sectionBytes = toCp1250(section);
    const auto keyBytes = toCp1250(key);
    // A name the file cannot hold is in no file.
    if (!sectionBytes || !keyBytes) return fallback;
    const forms::FileContents contents = game.platform().readFile(file);
    if (contents.error) {
        if (unreadable) *unreadable = reason(*contents.error);
        return fallback;
    }
    if (!contents.bytes) return fallback;
    const auto value = ini::read(*contents.bytes, *sectionBytes, *keyBytes, size);
    return value ? cutAtNul(fromCp1250(*value)) : fallback;
}

std::optional<std::string> WriteIni(Game& game, std::string_view section,
                                    const std::vector<IniEntry>& entries, const std::string& file) {
    const std::string unwritable = "jméno, klíč nebo hodnotu nelze do souboru zapsat";
    const auto sectionBytes = toCp1250(section);
    if (!sectionBytes || !ini::writableSection(*sectionBytes)) return unwritable;
    std::vector<std::pair<std::string, std::string>> bytes;
    for (const IniEntry& entry : entries) {
        auto key = toCp1250(entry.key);
        auto value = toCp1250(entry.value);
        if (!key || !value || !ini::writableKey(*key) || !ini::writableValue(*value))
            return unwritable;
        bytes.emplace_back(std::move(*key), std::move(*value));
    }
    const auto failure =
        game.platform().changeFile(file, [&](const std::optional<std::string>& old) {
            std::string text = old.value_or("");
            for (const auto& [key, value] : bytes)
                text = *ini::write(text, *sectionBytes, key, value);
            return text;
        });
    if (failure) return reason(*failure);
    return std::nullopt;
}

std::optional<std::string> RefusedGeneralName(std::string_view name) {
    const auto bytes = toCp1250(name);
    if (!bytes)
        return "Jméno generála obsahuje znak, který nelze uložit. Použijte česká nebo jiná "
               "středoevropská písmena, číslice a běžné znaky.";
    for (const char c : *bytes) {
        const auto b = static_cast<unsigned char>(c);
        // The control characters, and the bytes the code page leaves to them.
        if (b < 0x20 || b == 0x7F || b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98)
            return "Jméno generála nesmí obsahovat konec řádku ani jiný řídicí znak.";
    }
    if (bytes->find_first_of("[]=") != std::string::npos)
        return "Jméno generála nesmí obsahovat znaky [ ] ani =.";
    auto blank = [](char c) { return c == ' ' || c == '\xA0'; };  // a space, a hard space
    if (!bytes->empty() && (blank(bytes->front()) || blank(bytes->back())))
        return "Jméno generála nesmí začínat ani končit mezerou.";
    if (bytes->size() > 100) return "Jméno generála smí mít nejvýše 100 znaků.";
    if (!PortraitNameSafe(name))
        return "Jméno generála nesmí obsahovat znaky / a \\ ani být \"..\": podle jména se "
               "hledá obrázek generála ve složce Pictures.";
    return std::nullopt;
}

bool PortraitNameSafe(std::string_view name) {
    return name.find_first_of("/\\") == std::string_view::npos && name != "..";
}

}  // namespace game
