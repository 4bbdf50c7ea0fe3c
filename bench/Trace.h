// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The trace of a scenario played through the widgets: what the screen showed
// before and after each action of a person, and when each view was built.
// `zarvokan-bench --play FILE --trace OUT` writes it; zarvokan-floor reads
// it and makes the same screens with plain Qt, the floor the game's clicks
// are measured against.
//
// Text, one record a line, its fields separated by tabs; in a field a tab is
// written "\t", a line break "\n" and a backslash "\\". Flags are 0 or 1.
// Records, in the order things happened:
//
//   view VIEW FORM OWNER WHEN   the view VIEW (views/VIEW.ui) was built for
//                               the window FORM (empty: a window of the
//                               front end's own), whose player OWNER (0:
//                               both) colours it; WHEN is "inside" an
//                               action or "between" two
//   before LINE                 the screen just before the action LINE
//                               (the scenario's line, as its dump is named)
//   action LINE                 the action LINE: the person's input, its
//                               views built, then the screen once it has
//                               been answered, up to
//   end                         the end of the action
//   input KIND FORM CONTROL VALUE TARGET-FORM TARGET-CONTROL
//                               the person's input, first in an action:
//                               KIND is click, type, select, drag or hover,
//                               on the control CONTROL of the window FORM;
//                               VALUE the text typed, the row chosen, or the
//                               row a click on a list lands on (-1: its
//                               empty part); where a drag is released
//   over                        in a drag, next: the screen while the
//                               pointer is over the drop's target, its
//                               button not yet released, up to
//   released                    the end of that screen
//   icon FILE W H X Y           in that screen, the icon under the pointer:
//                               the picture FILE at W × H pixels in a
//                               window of its own, its top left corner at
//                               X, Y
//   attack FORM FROM TO         in an answer, first: the stack FROM of the
//                               window FORM shown attacking the stack TO,
//                               its picture moving there and back
//   window FORM VIEW X Y W H TITLE
//                               a window on the screen: its frame's top
//                               left corner, the size of its inside, its
//                               title; the controls after it are its own
//   hidden FORM VIEW            a window built and not on the screen (built
//                               ahead, or closed): what its widgets hold,
//                               as the controls after it say
//   label|frame NAME ENABLED VISIBLE TEXT
//                               a label, a frame and its caption as shown
//   edit NAME ENABLED VISIBLE START LENGTH TEXT
//                               a text box, its selection (START -1: none)
//                               and its text
//   button NAME ENABLED VISIBLE DEFAULT TEXT
//                               a button, whether Return presses it (drawn
//                               with a double line), its caption
//   check NAME ENABLED VISIBLE CHECKED TEXT
//   image NAME ENABLED VISIBLE FILE W H DRAGGABLE BADGE
//                               a picture: its icon file (relative to the
//                               program's folder; empty: none) shown at W ×
//                               H pixels; whether it can be dragged; the
//                               count on its badge (empty: no badge)
//   list NAME ENABLED VISIBLE ROW ITEM...
//                               a list, its current row (-1: none) and items
//   shape NAME ENABLED VISIBLE  a shape or a line
//   focus NAME                  the control of the window the keyboard's
//                               focus is on
//   active                      the window has the keyboard: it is the
//                               active window
//
// A screen (after "before" or "action") lists every window shown, then
// every window built and hidden; any other window is hidden and was never
// built, or was let go. A window built ahead holds, until it is shown,
// what its controls held when it was built, and what the game changed on
// it since: its widgets learn the answer of the click that shows it in
// that click, as the game's do.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bench::trace {

inline std::string escape(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (const char c : field) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

// One record's line as written: its fields escaped and joined by tabs.
inline std::string line(const std::vector<std::string>& fields) {
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += '\t';
        out += escape(fields[i]);
    }
    return out;
}

// The fields of a record's line; false for a backslash that escapes nothing
// the format knows.
inline bool fields(std::string_view line, std::vector<std::string>& out) {
    out.assign(1, std::string());
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\t') {
            out.emplace_back();
        } else if (c != '\\') {
            out.back() += c;
        } else if (i + 1 < line.size()) {
            const char next = line[++i];
            if (next == '\\')
                out.back() += '\\';
            else if (next == 't')
                out.back() += '\t';
            else if (next == 'n')
                out.back() += '\n';
            else
                return false;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace bench::trace
