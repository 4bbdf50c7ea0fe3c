// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "i18n/Language.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QString>
#include <QTime>
#include <QTranslator>
#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace i18n {

namespace {

// One language for the whole process: the windows of every game read it.
struct Spoken {
    // Held by use() while it loads and swaps the translator, and by translate() while it asks the
    // translator; use() lets it go before calling onChange.
    std::mutex lock;
    std::string language{kOwn};
    // Null exactly while the language is kOwn, because use() stores a translator only when its
    // load succeeded.
    std::unique_ptr<QTranslator> translator;
    std::function<void()> onChange;
};

Spoken& spoken() {
    static Spoken one;
    return one;
}

// Whether a translation is loaded: the game's own texts need no lock.
std::atomic<bool> translating{false};

// Splits on single spaces only and drops the empty words that runs of spaces leave: "a  b" gives
// "a", nothing between the two spaces, then "b" once find's npos is clamped to the line's size.
std::vector<std::string> wordsOf(std::string_view line) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t end = std::min(line.find(' ', at), line.size());
        if (end > at) words.emplace_back(line.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

// A language's name is letters and underscores ("en", "pt_BR"): never a path.
bool named(std::string_view language) {
    // Digits, dots and slashes fail, so translationFile() can only name a file inside the
    // translations folder; a refused name is treated like a missing translation.
    return std::all_of(language.begin(), language.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    });
}

}  // namespace

std::filesystem::path translationFile(std::string_view language,
                                      const std::filesystem::path& programDir) {
    return programDir / "translations" / ("zarvokan_" + std::string(language) + ".qm");
}

bool use(std::string_view language, const std::filesystem::path& programDir) {
    Spoken& s = spoken();
    // An empty request counts as asking for the game's own texts.
    const std::string wanted = language.empty() ? std::string(kOwn) : std::string(language);
    bool found = true;
    {
        std::lock_guard guard(s.lock);
        // Asking for what is already spoken loads nothing and does not call onChange.
        if (wanted == s.language) return true;
        std::unique_ptr<QTranslator> loaded;
        if (wanted != kOwn && named(wanted)) {
            const std::filesystem::path file = translationFile(wanted, programDir);
            loaded = std::make_unique<QTranslator>();
            if (!loaded->load(QString::fromStdString(file.string()))) loaded.reset();
        }
        // A failed load or a refused name leaves found false and falls back to kOwn; if kOwn is
        // already spoken, as when "cs" is spoken and a missing "xx" is asked for, nothing changes
        // and the hook is not called.
        found = wanted == kOwn || loaded != nullptr;
        const std::string now = loaded ? wanted : std::string(kOwn);
        if (now == s.language) return found;
        // The flag goes down before the translator is replaced and comes up only once one is in
        // place; translate() takes this same lock before it reaches the translator.
        translating = false;
        s.translator = std::move(loaded);
        s.language = now;
        translating = s.translator != nullptr;
    }
    // Called after the lock is released: a hook that calls translate() would otherwise wait
    // forever on the non-recursive std::mutex its own thread holds.
    if (s.onChange) s.onChange();
    return found;
}

const std::string& language() {
    return spoken().language;
}

std::string translate(const char* context, const char* source, const char* disambiguation, int n) {
    // The game's own texts, as they are, cost no conversion.
    if (!translating && n < 0) return source;
    QString text;
    if (translating) {
        Spoken& s = spoken();
        std::lock_guard guard(s.lock);
        // QTranslator gives a null string when it has no translation, and the next line then falls
        // back to the UTF-8 source.
        if (s.translator) text = s.translator->translate(context, source, disambiguation, n);
    }
    if (text.isNull()) text = QString::fromUtf8(source);
    // Replaced in translated and untranslated text alike: "%n kol" with n = 3 becomes "3 kol".
    if (n >= 0) text.replace(QStringLiteral("%n"), QString::number(n));
    return text.toStdString();
}

std::string fill(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(text.size());
    // One pass, so a value that itself holds %2 is copied as it is: fill("%2 z %1", {"a", "b"})
    // gives "b z a", while %0, a trailing % and %3 with only two values are copied unchanged.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool mark = text[i] == '%' && i + 1 < text.size();
        const char next = mark ? text[i + 1] : '\0';
        const auto value = static_cast<std::size_t>(next - '1');
        if (mark && next >= '1' && next <= '9' && value < values.size()) {
            out += values.begin()[value];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

QTranslator* translator() {
    return spoken().translator.get();
}

void setOnChange(std::function<void()> hook) {
    spoken().onChange = std::move(hook);
}

std::string dayText(const QDate& day) {
    // The game's own form, with day, month and year unpadded and a dot and a space after the first
    // two.
    if (language() == kOwn)
        return QStringLiteral("%1. %2. %3")
            .arg(day.day())
            .arg(day.month())
            .arg(day.year())
            .toStdString();
    return QLocale(QString::fromStdString(language()))
        .toString(day, QLocale::ShortFormat)
        .toStdString();
}

std::string timeText(const QTime& time) {
    if (language() == kOwn) return time.toString(QStringLiteral("H:mm")).toStdString();
    return QLocale(QString::fromStdString(language()))
        .toString(time, QLocale::ShortFormat)
        .toStdString();
}

std::string guidePage(const std::filesystem::path& dir, std::string_view language) {
    // "en_GB" matches with "_GB" captured, so zarvokan.en_GB.html is tried, then zarvokan.en.html,
    // then zarvokan.html; a code with a dot or a slash does not match, and only the last is tried.
    static const QRegularExpression code(QStringLiteral("^([A-Za-z]+)([_-][A-Za-z0-9]+)?$"));
    const QString asked =
        QString::fromUtf8(language.data(), static_cast<qsizetype>(language.size()));
    QStringList names;
    if (const QRegularExpressionMatch match = code.match(asked); match.hasMatch()) {
        names << QStringLiteral("zarvokan.%1.html").arg(asked);
        if (match.hasCaptured(2))
            names << QStringLiteral("zarvokan.%1.html").arg(match.captured(1));
    }
    names << QStringLiteral("zarvokan.html");
    for (const QString& name : names) {
        std::error_code error;
        // The error_code form does not throw, so a path that cannot be checked counts as missing.
        if (std::filesystem::is_regular_file(dir / name.toStdString(), error))
            return name.toStdString();
    }
    return {};
}

CommandLine splitCommandLine(std::string_view commandLine) {
    static constexpr std::string_view kOption = "--language";
    const std::vector<std::string> words = wordsOf(commandLine);
    CommandLine split;
    // A command line without the option is the rest as it is, to the byte.
    if (std::find(words.begin(), words.end(), kOption) == words.end()) {
        split.rest = commandLine;
        return split;
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The option as the last word has no value and stays in rest, and a repeated option keeps
        // its last value; rest is rebuilt with single spaces, so "-x  --language en foo" gives
        // "en" and "-x foo".
        if (words[i] == kOption && i + 1 < words.size()) {
            split.language = words[++i];
            continue;
        }
        if (!split.rest.empty()) split.rest += ' ';
        split.rest += words[i];
    }
    return split;
}

}  // namespace i18n
