// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The scenario code's own: what an expectation names, FORM or FORM.CONTROL,
// and the properties each kind of control has (readProperty in Scenario.h
// reads them).
#pragma once

#include <string>

#include "forms/Control.h"

namespace script {

struct Target {
    std::string form;
    std::string control;  // empty for the window itself
};

// FORM.CONTROL, or FORM alone, as a line names it.
Target splitTarget(const std::string& word);

// Whether a kind of control has the property.
bool hasProperty(forms::Kind kind, const std::string& property);

}  // namespace script
