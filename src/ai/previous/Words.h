// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the computer says: each of its actions as a command of the scenario
// language, which whoever asks it carries out through the game's person.
#pragma once

#include <cstdint>
#include <string>

#include "scenario/Scenario.h"

namespace ai::previous {

using script::Command;

// A click on FORM.CONTROL.
Command click(const std::string& form, const std::string& control);
// `value` typed into the text box FORM.CONTROL.
Command type(const std::string& form, const std::string& control, std::string value);
// The game's clock let run `ms` milliseconds, at least one.
Command wait(std::int64_t ms);
// The end of its turn, as its panel's "Nový tah".
Command endTurn();
// The pointer rested on FORM.CONTROL, a drag from one control onto another.
Command hover(const std::string& form, const std::string& control);
Command drag(const std::string& form, const std::string& from, const std::string& to);

}  // namespace ai::previous
