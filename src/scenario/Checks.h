// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The scenario code's own: what a line must say beyond its shape, verb by
// verb, checked before a file runs (the table of verbs, Verbs.h, names each
// verb's check): the windows, controls, properties and state fields it
// names, its numbers, paths and names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/Game.h"
#include "forms/Scheduler.h"
#include "scenario/RecordingPlatform.h"
#include "scenario/Scenario.h"

namespace script {

// Checks names against a game that is never started: inspecting its windows
// constructs them at their design-time state and nothing else.
class NameChecker {
  public:
    NameChecker();

    // FORM.CONTROL (or FORM, unless `needControl`), of the kind if one is
    // given; what is wrong, if anything.
    std::optional<std::string> target(const std::string& word, bool needControl,
                                      std::optional<forms::Kind> kind = std::nullopt);
    // PROPERTY of a checked target.
    std::optional<std::string> property(const std::string& word, const std::string& property);

  private:
    forms::Scheduler scheduler_;
    RecordingPlatform platform_;
    game::Game game_;
};

// A check of a line: what is wrong with it, if anything. Nothing to check
// beyond the shape is a check of nullptr in the table of verbs.
using Check = std::optional<std::string> (*)(const Command& c, NameChecker& names);

// A whole number of VALUE, never negative.
std::optional<std::string> checkNumber(const Command& c, NameChecker&);
// A wait, hold or dwell: a time the clock can hold. timeProblem checks the
// `value` of any line that carries one (a journal's place lines, too).
std::optional<std::string> checkTime(const Command& c, NameChecker&);
std::optional<std::string> timeProblem(const std::string& verb, std::string_view value);
// A control; a text box; a list box and an item's number of VALUE.
std::optional<std::string> checkControl(const Command& c, NameChecker& names);
std::optional<std::string> checkTextBox(const Command& c, NameChecker& names);
std::optional<std::string> checkListItem(const Command& c, NameChecker& names);
// Two controls, what is dragged and where to.
std::optional<std::string> checkDrag(const Command& c, NameChecker& names);
// A window or control and one of its properties; and for expect-near, a
// number of VALUE.
std::optional<std::string> checkProperty(const Command& c, NameChecker& names);
std::optional<std::string> checkNearProperty(const Command& c, NameChecker& names);
// p1.FIELD or p2.FIELD of the players' state.
std::optional<std::string> checkStateField(const Command& c, NameChecker&);
// A name of pictures: plain, since it becomes part of file names.
std::optional<std::string> checkShotName(const Command& c, NameChecker&);
// A window and a key's name.
std::optional<std::string> checkKey(const Command& c, NameChecker& names);
// Paths of the program folder, and a text Windows-1250 can write.
std::optional<std::string> checkFiles(const Command& c, NameChecker&);
// The largest file a fill line makes: a terabyte.
inline constexpr long long kLargestFill = 1LL << 40;
// A path of the program folder and a size up to kLargestFill.
std::optional<std::string> checkFill(const Command& c, NameChecker&);

// A wait, hold or dwell that would take the clock past its end.
std::string clockPassed(const std::string& verb);

}  // namespace script
