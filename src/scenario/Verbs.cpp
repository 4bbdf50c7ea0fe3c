// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenario/Verbs.h"

#include <algorithm>
#include <climits>

#include "forms/Form.h"
#include "scenario/FileRun.h"
#include "scenario/Words.h"

namespace script {

using forms::Control;
using Act = forms::Action::Kind;

namespace {

// The players of the arena act as a person does and answer boxes, and let
// the clock run; the clock's holds, the expectations, the pictures and the
// program folder are the scenario writer's.
const Verb kVerbs[] = {
    {"start", 0, Value::Optional, nullptr, &FileRun::start, {}, false},
    {"wait", 0, Value::Required, checkTime, &FileRun::wait, {}, true},
    {"click", 1, Value::None, checkControl, &FileRun::act, Act::Click, true},
    {"type", 1, Value::Required, checkTextBox, &FileRun::act, Act::Type, true},
    {"select", 1, Value::Required, checkListItem, &FileRun::act, Act::Choose, true},
    {"drag", 2, Value::None, checkDrag, &FileRun::act, Act::Drag, true},
    {"hover", 1, Value::None, checkControl, &FileRun::act, Act::Hover, true},
    {"key", 1, Value::Required, checkKey, &FileRun::key, {}, false},
    {"answer", 0, Value::Optional, nullptr, &FileRun::answer, {}, true},
    {"dwell", 0, Value::Required, checkTime, &FileRun::dwell, {}, false},
    {"hold", 0, Value::Required, checkTime, &FileRun::hold, {}, false},
    {"expect", 2, Value::Required, checkProperty, &FileRun::expect, {}, false},
    {"expect-near", 2, Value::Required, checkNearProperty, &FileRun::expectNear, {}, false},
    {"expect-state", 1, Value::Required, checkStateField, &FileRun::expectState, {}, false},
    {"expect-box", 0, Value::Required, nullptr, &FileRun::expectBox, {}, false},
    {"expect-box-title", 0, Value::Required, nullptr, &FileRun::expectBoxTitle, {}, false},
    {"expect-no-box", 0, Value::None, nullptr, &FileRun::expectNoBox, {}, false},
    {"expect-beeps", 0, Value::Required, checkNumber, &FileRun::expectBeeps, {}, false},
    {"expect-launch", 0, Value::Required, nullptr, &FileRun::expectLaunch, {}, false},
    {"expect-exit", 0, Value::None, nullptr, &FileRun::expectExit, {}, false},
    {"shot", 0, Value::Required, checkShotName, &FileRun::shot, {}, false},
    {"file", 1, Value::Required, checkFiles, &FileRun::file, {}, false},
    {"fill", 1, Value::Required, checkFill, &FileRun::fill, {}, false},
    {"copy", 2, Value::None, checkFiles, &FileRun::copy, {}, false},
    {"remove", 1, Value::None, checkFiles, &FileRun::remove, {}, false},
    {"expect-file", 1, Value::Required, checkFiles, &FileRun::expectFile, {}, false},
    {"expect-no-file", 1, Value::None, checkFiles, &FileRun::expectNoFile, {}, false},
};

}  // namespace

// Searches the table from the top and returns the first verb whose name matches exactly.
const Verb* verbNamed(std::string_view name) {
    for (const Verb& verb : kVerbs)
        if (verb.name == name) return &verb;
    return nullptr;
}

// Returns the names in table order.
std::vector<std::string> verbs() {
    std::vector<std::string> names;
    for (const Verb& verb : kVerbs)
        names.emplace_back(verb.name);
    return names;
}

// Returns false both for a word that is no verb and for a verb not marked for players.
bool playersMayUse(std::string_view name) {
    const Verb* verb = verbNamed(name);
    return verb && verb->players;
}

// Only verbs with an action kind make an action; every other verb gives nothing. A Type or Choose
// command must carry a VALUE, and for Choose that VALUE must read as a whole number, because both
// are dereferenced unchecked.
std::optional<forms::Action> personsAction(const Command& command, Control& control,
                                           Control* target) {
    const Verb* verb = verbNamed(command.verb);
    if (!verb || !verb->action) return std::nullopt;
    forms::Action action;
    action.kind = *verb->action;
    action.control = &control;
    action.form = &control.form();
    // Only a drag takes the second control; for every other action kind the target stays unset.
    if (action.kind == Act::Drag) action.target = target;
    if (action.kind == Act::Type) action.text = *command.value;
    // An index beyond any list is no item of this one.
    if (action.kind == Act::Choose)
        action.index =
            static_cast<int>(std::min<long long>(*wholeNumber<long long>(*command.value), INT_MAX));
    return action;
}

// Does the reverse of personsAction: the first verb with the action's kind writes the line. Kinds
// that no verb carries, such as Quit or DragOver, give nothing.
std::optional<std::string> lineOf(const forms::Action& action) {
    for (const Verb& verb : kVerbs) {
        if (verb.action != action.kind) continue;
        // Names a control the way a line does, as FORM.CONTROL.
        auto target = [](const Control& c) { return c.form().name() + "." + c.name(); };
        std::string line = std::string(verb.name) + " " + target(*action.control);
        if (action.kind == Act::Drag) line += " " + target(*action.target);
        if (action.kind == Act::Type) line += " " + quoteValue(action.text);
        // A choice is written as its index, which personsAction reads back.
        if (action.kind == Act::Choose) line += " " + std::to_string(action.index);
        return line;
    }
    return std::nullopt;
}

}  // namespace script
