// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The scenario code's own: the table of verbs (Verbs.cpp), the one place
// that knows each verb. The reader of lines (Commands.cpp), the runner
// (FileRun.cpp), the recorder (lineOf), the arena (personsAction,
// playersMayUse) all go by it.
#pragma once

#include <optional>
#include <string_view>

#include "forms/Person.h"
#include "scenario/Checks.h"

namespace script {

class FileRun;

// Whether a verb's line takes a VALUE after its arguments.
enum class Value { None, Optional, Required };

// Every verb of a scenario file: its name, how many arguments come before
// its VALUE and whether it takes a VALUE, what its line must say beyond
// that (checked before the file runs), what the line does in a run, for
// the verbs of a person's actions which action it is, and whether the
// arena's players may use it. docs/scenarios.md describes them for the
// people who write the files.
struct Verb {
    std::string_view name;
    int words;  // arguments before VALUE
    Value value;
    Check check;
    void (FileRun::*run)(const Command&);
    std::optional<forms::Action::Kind> action;
    bool players;  // a line the arena's players (programs, the computer) may answer with
};

// The verb of that name; nothing for a word that is no verb.
const Verb* verbNamed(std::string_view name);

}  // namespace script
