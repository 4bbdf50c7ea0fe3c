// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenario/Properties.h"

#include "app/Game.h"
#include "forms/Form.h"
#include "scenario/Scenario.h"

namespace script {

using forms::Control;
using forms::Kind;

// Splits at the first dot only: "frmMain.Image1" gives {"frmMain", "Image1"}, "a.b.c" gives {"a",
// "b.c"}, and a word with no dot names the window itself, with an empty control.
Target splitTarget(const std::string& word) {
    const auto dot = word.find('.');
    if (dot == std::string::npos) return {word, ""};
    return {word.substr(0, dot), word.substr(dot + 1)};
}

bool hasProperty(Kind kind, const std::string& property) {
    // visible, enabled and tooltip belong to every kind; any property not listed below is false
    // for all kinds.
    if (property == "visible" || property == "enabled" || property == "tooltip") return true;
    if (property == "text") return forms::hasText(kind);
    if (property == "picture") return kind == Kind::Image;
    // The kinds a person can drag.
    if (property == "draggable") return kind == Kind::Image || kind == Kind::Label;
    if (property == "items" || property == "selected") return kind == Kind::ListBox;
    if (property == "checked") return kind == Kind::CheckBox;
    return false;
}

namespace {

std::string flag(bool on) {
    return on ? "true" : "false";
}

// Items are joined by "|", so {"a", "b"} reads "a|b" and an empty list reads as the empty string.
std::string join(const std::vector<std::string>& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i)
        out += (i ? "|" : "") + items[i];
    return out;
}

}  // namespace

std::string readProperty(game::Game& g, const std::string& formName, const std::string& controlName,
                         const std::string& property) {
    game::Game::Inspection inspection(g);
    if (controlName.empty()) {
        // A window's visibility is read through existing, so a window that is not present reads
        // "false"; any other window property reads its caption.
        if (property == "visible") {
            forms::Form* form = g.existing(formName);
            return flag(form && form->visible());
        }
        return g.inspect(formName)->caption();
    }
    const Control& c = g.inspect(formName)->control(controlName);
    if (property == "visible") return flag(c.visible());
    if (property == "enabled") return flag(c.enabled());
    if (property == "tooltip") return c.tooltip();
    if (property == "text") return c.text();
    // These casts assume the control is of a kind that hasProperty gives the property to; a
    // missing picture reads as the empty string.
    if (property == "picture") {
        const auto& picture = static_cast<const forms::Image&>(c).picture();
        return picture ? picture->path : "";
    }
    if (property == "draggable") return flag(c.draggable());
    if (property == "items") return join(static_cast<const forms::ListBox&>(c).items());
    // The selected index, written as a decimal number.
    if (property == "selected")
        return std::to_string(static_cast<const forms::ListBox&>(c).selected());
    if (property == "checked") return flag(static_cast<const forms::CheckBox&>(c).checked());
    // An unknown property reads as the empty string.
    return {};
}

}  // namespace script
