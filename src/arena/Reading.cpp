// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arena/Reading.h"

#include <algorithm>

#include "app/Names.h"
#include "model/Numbers.h"

namespace arena {

// Joins the parts with a space and a dot, so verb "click", form "F" and control "C" give "click
// F.C"; the names go in as they are.
std::string line(std::string_view verb, std::string_view form, std::string_view control) {
    std::string l(verb);
    l.append(" ").append(form).append(".").append(control);
    return l;
}

std::string textOf(const Prompt& p, std::string_view form, std::string_view control) {
    const game::ControlView* c = p.view.find(form, control);
    return c ? c->text : std::string();
}

bool shown(const Prompt& p, std::string_view form, std::string_view control) {
    return p.view.find(form, control) != nullptr;
}

bool usable(const Prompt& p, std::string_view form, std::string_view control) {
    const game::ControlView* c = p.view.find(form, control);
    return c && c->enabled;
}

// A control missing from the view and text that parseNumber rejects both give 0, so a caller
// cannot tell them from a shown zero.
double numberOf(const Prompt& p, std::string_view form, std::string_view control) {
    const game::ControlView* c = p.view.find(form, control);
    const auto value = c ? game::parseNumber(c->text) : std::nullopt;
    return value ? *value : 0;
}

void StackSight::reset() {
    // All ten stacks become unknown (-1), so later looks hover each stack with units before any
    // Look lists stacks.
    perUnit_.fill(-1);
    hovered_ = 0;
}

StackSight::Look StackSight::look(const Prompt& p, int seat) {
    namespace names = game::names;
    const char* battle = names::window::kBattle;
    // The strength shown for the stack the pointer rested on.
    if (hovered_ != 0) {
        const double strength = numberOf(p, battle, names::battle::kStrength);
        const double count = numberOf(p, battle, names::battle::kCount);
        // A count the hover does not show leaves the stack's strength at
        // nothing, rather than asking again.
        perUnit_[static_cast<std::size_t>(hovered_ - 1)] = count != 0 ? strength / count : 0;
        hovered_ = 0;
    }
    Look look;
    for (int n = 1; n <= 10; ++n) {
        const game::ControlView* c = p.view.find(battle, names::battle::stack(n));
        if (!c) continue;
        // The count comes from the stack's tooltip; a stack without a readable count, or with 0,
        // is never hovered nor listed.
        const auto count = game::parseNumber(c->tooltip);
        if (!count || *count == 0) continue;
        const double per = perUnit_[static_cast<std::size_t>(n - 1)];
        if (per < 0) {
            hovered_ = n;
            return {line("hover", battle, names::battle::stack(n)), {}, {}};
        }
        // Stacks 1 to 5 belong to seat 1, 6 to 10 to seat 2: seat 2 and stack 7 give false ==
        // false, his own.
        const bool own = (n <= 5) == (seat == 1);
        if (own && !c->draggable) continue;
        (own ? look.mine : look.theirs).push_back({n, per * *count});
    }
    return look;
}

std::pair<const Stack*, const Stack*> destroyingDrop(const std::vector<Stack>& mine,
                                                     const std::vector<Stack>& theirs) {
    const Stack* from = nullptr;
    const Stack* to = nullptr;
    // Keeps the strongest enemy stack some stack of his outweighs, by the weakest that does: mine
    // {50, 80} and theirs {40, 70} give 80 onto 70.
    for (const Stack& t : theirs)
        for (const Stack& m : mine)
            if (m.strength > t.strength &&
                (!to || t.strength > to->strength ||
                 (t.strength == to->strength && m.strength < from->strength))) {
                from = &m;
                to = &t;
            }
    if (to) return {from, to};
    // No stack destroys one here. Both lists must be non-empty, since neither element search may
    // return end.
    auto weaker = [](const Stack& a, const Stack& b) { return a.strength < b.strength; };
    return {&*std::max_element(mine.begin(), mine.end(), weaker),
            &*std::min_element(theirs.begin(), theirs.end(), weaker)};
}

}  // namespace arena
