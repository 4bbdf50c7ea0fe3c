// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/previous/Words.h"

#include <algorithm>

namespace ai::previous {

using script::makeCommand;

// Each helper names its control as "form.control" for the scenario language.
Command click(const std::string& form, const std::string& control) {
    return makeCommand("click", {form + "." + control});
}

Command type(const std::string& form, const std::string& control, std::string value) {
    return makeCommand("type", {form + "." + control}, std::move(value));
}

Command wait(std::int64_t ms) {
    // Zero or a negative time becomes a wait of 1 millisecond.
    return makeCommand("wait", {}, std::to_string(std::max<std::int64_t>(1, ms)));
}

Command endTurn() {
    return makeCommand("end");
}

Command hover(const std::string& form, const std::string& control) {
    return makeCommand("hover", {form + "." + control});
}

Command drag(const std::string& form, const std::string& from, const std::string& to) {
    // Both controls of a drag belong to the same form.
    return makeCommand("drag", {form + "." + from, form + "." + to});
}

}  // namespace ai::previous
