// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The language the game speaks. The game's own texts are Czech, written in
// the code; another language is a Qt translation file,
// translations/zarvokan_<language>.qm in the program's folder, made from
// translations/zarvokan_<language>.ts of the sources. A text a player sees
// goes through translate() with the context of its window or part of the
// game; a table of texts marks them with QT_TRANSLATE_NOOP and translates
// each at its use. A text with numbers or names in it is one template with
// %1, %2, ... filled after it is translated (fill()), so that a language
// may put them where its word order wants them.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

class QDate;
class QTime;
class QTranslator;

#ifndef QT_TRANSLATE_NOOP
// Marks a text of a table for the translation tools; the same as Qt's.
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace i18n {

// The game's own language: its texts as they are written.
inline constexpr std::string_view kOwn = "cs";

// Speaks `language` from now on: "cs" or empty is the game's own texts;
// another loads programDir/translations/zarvokan_<language>.qm. Returns false,
// and speaks the game's own texts, when there is no such translation.
bool use(std::string_view language, const std::filesystem::path& programDir);
// Where use() looks for the translation into `language`.
std::filesystem::path translationFile(std::string_view language,
                                      const std::filesystem::path& programDir);
// The language spoken: "cs", or the one use() loaded.
const std::string& language();
// The translation of `source` (UTF-8) in `context`, or `source` itself when
// the game speaks its own language or the translation has none. With n >= 0,
// %n in the text becomes n (and the translation may have plural forms).
std::string translate(const char* context, const char* source, const char* disambiguation = nullptr,
                      int n = -1);
// `text` with %1 ... %9 replaced by the values in order, the values taken
// as they are; a %N with no value stays as it is.
std::string fill(std::string_view text, std::initializer_list<std::string_view> values);
// The translation loaded, for the front end to give its application; nullptr
// while the game speaks its own language.
QTranslator* translator();
// Called after every change of the language (the front end follows it).
void setOnChange(std::function<void()> hook);

// A day and a time of day as the language spoken writes them: the game's own
// "5. 3. 2026" and "9:07", another language's short forms of its QLocale.
std::string dayText(const QDate& day);
std::string timeText(const QTime& time);

// The page of the players' guide (zarvokan.html, its translations
// zarvokan.LANG.html) in `dir` for `language`, a code such as "cs", "en" or
// "en_GB": the first of zarvokan.en_GB.html, zarvokan.en.html and
// zarvokan.html there is, by name; empty when not even the last is there. A
// code is letters, with a country after "_" or "-"; anything else names no
// translation.
std::string guidePage(const std::filesystem::path& dir, std::string_view language);

// A command line of the game split into the language it asks for
// (`--language LANG` anywhere among its words; empty when it asks for none)
// and the rest, its words as they were with those two taken out.
struct CommandLine {
    std::string language;
    std::string rest;
};
CommandLine splitCommandLine(std::string_view commandLine);

}  // namespace i18n
