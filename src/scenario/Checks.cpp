// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenario/Checks.h"

#include "forms/Form.h"
#include "model/Cp1250.h"
#include "model/Numbers.h"
#include "scenario/Properties.h"
#include "scenario/Words.h"

namespace script {

using forms::Control;
using forms::Kind;

// game_ is built from platform_ and scheduler_, and members are constructed in declaration order,
// so both must be declared before game_ in the class.
NameChecker::NameChecker() : platform_(scheduler_, {}, {}), game_(platform_, scheduler_) {}

// Returns the text of the first problem found, or nothing when word names an existing window, or a
// control of that window of the wanted kind. A word with an empty control part names the window
// itself, accepted only when needControl is false.
std::optional<std::string> NameChecker::target(const std::string& word, bool needControl,
                                               std::optional<Kind> kind) {
    const Target t = splitTarget(word);
    forms::Form* form = game_.inspect(t.form);
    if (!form) return "unknown form " + excerpt(t.form);
    if (t.control.empty()) {
        if (needControl) return word + " names a window, a control is needed";
        return std::nullopt;
    }
    Control* control = form->find(t.control);
    if (!control) return "unknown control " + excerpt(word);
    if (kind && control->kind() != *kind)
        return word + " is a " + forms::kindName(control->kind()) + ", not a " +
               forms::kindName(*kind);
    return std::nullopt;
}

// Expects word already accepted by target, as checkProperty ensures, since the window and control
// are looked up here without checks. A window has just the properties visible and text.
std::optional<std::string> NameChecker::property(const std::string& word,
                                                 const std::string& property) {
    const Target t = splitTarget(word);
    if (t.control.empty()) {
        if (property == "visible" || property == "text") return std::nullopt;
        return "unknown property " + excerpt(property) + " of a window";
    }
    Control* control = game_.inspect(t.form)->find(t.control);
    if (!hasProperty(control->kind(), property))
        return "unknown property " + excerpt(property) + " of " + forms::kindName(control->kind()) +
               " " + word;
    return std::nullopt;
}

namespace {

// A PATH of the program folder: relative, '/' between its parts, and never
// out of the folder.
std::optional<std::string> checkPath(const std::string& path) {
    // Rejects an absolute path and any backslash, then walks the parts between slashes: each must
    // be non-empty and neither . nor .., so "maps/a.txt" passes while "maps//a.txt", "maps/" and
    // "../a.txt" fail.
    if (path.front() == '/')
        return "the path " + excerpt(path) + " must be relative to the program folder";
    if (path.find('\\') != std::string::npos)
        return "the path " + excerpt(path) + " must use / between its parts";
    std::size_t from = 0;
    while (true) {
        const std::size_t to = path.find('/', from);
        // When no further slash is found, npos as the length takes the rest of the path as the
        // last part.
        const std::string part = path.substr(from, to == std::string::npos ? to : to - from);
        if (part.empty() || part == "." || part == "..")
            return "the path " + excerpt(path) + " must name a place inside the program folder";
        if (to == std::string::npos) return std::nullopt;
        from = to + 1;
    }
}

// A name of pictures taken in the app's script mode: it becomes part of file
// names, so it is plain.
bool plainName(const std::string& name) {
    if (name.empty()) return false;
    // Only ASCII letters, digits, - and _ pass, so any byte of a multibyte character makes the
    // name fail.
    for (const char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '-' || c == '_'))
            return false;
    return true;
}

std::optional<std::string> wholeValue(const Command& c) {
    if (!wholeNumber<long long>(*c.value, 0))
        return c.verb + " needs a whole number, not \"" + excerpt(*c.value) + "\"";
    return std::nullopt;
}

}  // namespace

std::string clockPassed(const std::string& verb) {
    return verb + " would take the clock past a hundred years of game time (" +
           std::to_string(forms::Scheduler::kLatest) + " ms)";
}

// Same signature as the other checks, which is why it takes a NameChecker it does not use.
std::optional<std::string> checkNumber(const Command& c, NameChecker&) {
    return wholeValue(c);
}

std::optional<std::string> timeProblem(const std::string& verb, std::string_view value) {
    if (!wholeNumber<long long>(value, 0))
        return verb + " needs a whole number, not \"" + excerpt(value) + "\"";
    // The unbounded call can be dereferenced because the check just before has already accepted
    // the same text.
    if (*wholeNumber<long long>(value) > forms::Scheduler::kLatest) return clockPassed(verb);
    return std::nullopt;
}

std::optional<std::string> checkTime(const Command& c, NameChecker&) {
    return timeProblem(c.verb, *c.value);
}

std::optional<std::string> checkControl(const Command& c, NameChecker& names) {
    return names.target(c.words[0], true);
}

std::optional<std::string> checkKey(const Command& c, NameChecker& names) {
    // A dot means the word names a control; a key goes to a window, so the dot is rejected before
    // the name is looked up.
    if (c.words[0].find('.') != std::string::npos)
        return c.words[0] + " names a control, a window is needed";
    if (auto e = names.target(c.words[0], false)) return e;
    if (!keyNamed(*c.value)) return "unknown key " + excerpt(*c.value) + " (" + keyNames() + ")";
    return std::nullopt;
}

std::optional<std::string> checkTextBox(const Command& c, NameChecker& names) {
    return names.target(c.words[0], true, Kind::TextBox);
}

std::optional<std::string> checkListItem(const Command& c, NameChecker& names) {
    if (auto e = names.target(c.words[0], true, Kind::ListBox)) return e;
    return wholeValue(c);
}

std::optional<std::string> checkDrag(const Command& c, NameChecker& names) {
    // Both the dragged control and the one it is dropped on must exist, and the first problem
    // found is the one reported.
    if (auto e = names.target(c.words[0], true)) return e;
    return names.target(c.words[1], true);
}

std::optional<std::string> checkProperty(const Command& c, NameChecker& names) {
    // The window and control are checked first, so property receives only a word it can look up.
    if (auto e = names.target(c.words[0], false)) return e;
    return names.property(c.words[0], c.words[1]);
}

std::optional<std::string> checkNearProperty(const Command& c, NameChecker& names) {
    if (auto e = checkProperty(c, names)) return e;
    // Unlike checkNumber, this value only has to parse as a number, not a whole one.
    if (!game::parseNumber(*c.value))
        return c.verb + " needs a number, not \"" + excerpt(*c.value) + "\"";
    return std::nullopt;
}

std::optional<std::string> checkStateField(const Command& c, NameChecker&) {
    const auto dot = c.words[0].find('.');
    const std::string player = c.words[0].substr(0, dot);
    // Without a dot, substr up to npos makes player the whole word, and the dot test rejects it.
    // Example: p2.X is split into p2 and X, and X must then be a state field.
    if (dot == std::string::npos || (player != "p1" && player != "p2"))
        return c.verb + " needs p1.FIELD or p2.FIELD, not " + excerpt(c.words[0]);
    const std::string field = c.words[0].substr(dot + 1);
    if (!game::PlayerState::isField(field)) return "unknown state field " + excerpt(field);
    return std::nullopt;
}

std::optional<std::string> checkShotName(const Command& c, NameChecker&) {
    if (plainName(*c.value)) return std::nullopt;
    return c.verb + " needs a plain name (letters, digits, - and _), not \"" + excerpt(*c.value) +
           "\"";
}

std::optional<std::string> checkFiles(const Command& c, NameChecker&) {
    // Every word must be a valid path; the value is optional, and when present it must be writable
    // in Windows-1250.
    for (const std::string& path : c.words)
        if (auto e = checkPath(path)) return e;
    if (c.value && !game::toCp1250(*c.value))
        return c.verb + ": the text holds a character Windows-1250 cannot write";
    return std::nullopt;
}

std::optional<std::string> checkFill(const Command& c, NameChecker&) {
    if (auto e = checkPath(c.words[0])) return e;
    // The value must be a whole number of bytes, at most kLargestFill, as the message below says.
    if (!wholeNumber<long long>(*c.value, 0LL, kLargestFill))
        return c.verb + " needs a whole number of bytes up to " + std::to_string(kLargestFill) +
               ", not \"" + excerpt(*c.value) + "\"";
    return std::nullopt;
}

}  // namespace script
