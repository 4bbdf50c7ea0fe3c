// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stress/Monkey.h"

#include <iterator>

#include "app/Names.h"

namespace stress {

using script::makeCommand;

namespace {

// Texts a person might type, and some nobody should.
const char* const kTexts[] = {
    "",
    " ",
    "0",
    "-0",
    "1",
    "-1",
    "2.5",
    "3.5",
    "-2.5",
    "1e1",
    "1E-3",
    "10",
    "100",
    "-100",
    "32767",
    "32768",
    "-32768",
    "-32769",
    "65536",
    "1e308",
    "1e309",
    "-1e309",
    "0.0000001",
    "nan",
    "inf",
    "-inf",
    "0x1A",
    "1,5",
    " 12 ",
    "\t7",
    "abc",
    "zubri73",
    "ZUBRI73",
    "ěščřžýáíé ĚŠČŘŽÝÁÍÉ",
    "日本",
    "\"",
    "\\",
    "[Sekce]",
    "a=b",
    ";poznámka",
    "..",
    "../x",
    "/etc/passwd",
    "C:\\x",
    "-",
    "+",
    ".",
    "e5",
    "1e",
    "--1",
    "+-1",
    "3 kola",
    "\r\n",
    "Čapek",
    "Generál",
    " Čapek",
    "Čapek ",
};

// "zubri73" is listed twice, so it is drawn two times in seven; answer(false) draws again whenever
// the draw equals the cheat word.
const char* const kAnswers[] = {"zubri73", "zubri73", "", "ZUBRI73", "zubri73 ", "x", "Čechy"};

// Times in milliseconds; dwell draws only from the first six of them, 0 to 500.
const int kWaits[] = {0, 1, 10, 100, 499, 500, 501, 999, 1000, 1001, 1500, 2000, 3000, 10000};

}  // namespace

// Joins window and control with a dot, e.g. form "Main" and control "Ok" give "Main.Ok"; the
// reserve covers both names and the dot.
std::string Spot::target() const {
    std::string t;
    t.reserve(form.size() + 1 + control.size());
    t.append(form).append(".").append(control);
    return t;
}

// A key press comes first, at 4 in 100 if anything is clickable, then a battle key at 6 in 100 if
// anything is draggable. Otherwise one roll below 100 is split into bands: click, type, select,
// drag, hover, click anywhere, then answer, hold and dwell, else wait. A band whose list is empty
// falls through with the same roll: a roll of 10 with nothing clickable but some boxes becomes a
// type, since 10 is also below 52.
Command Monkey::next(const Reach& r) {
    if (keys_ && !r.clickable.empty() && pick(100) < 4) {
        static const char* const keys[] = {"Return", "Return", "Escape", "Escape",
                                           "Ctrl+Q", "F1",     "Close"};
        const std::string form(any(r.clickable).form);
        return makeCommand("key", {form}, keys[pick(std::size(keys))]);
    }
    // The battle by keys: the mark moved, picked up, dropped, put back.
    if (keys_ && !r.draggable.empty() && pick(100) < 6) {
        static const char* const keys[] = {"Down",  "Down",   "Up",     "Left",
                                           "Right", "Return", "Return", "Escape"};
        const std::string form(any(r.draggable).form);
        return makeCommand("key", {form}, keys[pick(std::size(keys))]);
    }
    const int roll = pick(100);
    if (roll < 40 && !r.clickable.empty()) return makeCommand("click", {any(r.clickable).target()});
    if (roll < 52 && !r.boxes.empty()) return makeCommand("type", {any(r.boxes).target()}, text());
    // The index is below 6 whatever the list holds.
    if (roll < 57 && !r.lists.empty())
        return makeCommand("select", {any(r.lists).target()}, std::to_string(pick(6)));
    if (roll < 67 && !r.draggable.empty() && !r.images.empty()) {
        const Spot& source = any(r.draggable);
        std::vector<Spot> near;
        for (const Spot& image : r.images)
            if (image.form == source.form) near.push_back(image);
        // When the dragged control's own window shows images, the drag ends on one of them three
        // times in four; otherwise it ends on any image.
        const Spot& to = pick(4) > 0 && !near.empty() ? any(near) : any(r.images);
        return makeCommand("drag", {source.target(), to.target()});
    }
    if (roll < 71 && !r.clickable.empty()) return makeCommand("hover", {any(r.clickable).target()});
    if (roll < 74 && !r.all.empty()) return makeCommand("click", {any(r.all).target()});
    // Without these lines, rolls from 74 to 99 all become waits.
    if (r.prepareBoxes) {
        if (roll < 79) return makeCommand("answer", {}, answer(true));
        if (roll < 80)
            return makeCommand("hold", {}, std::to_string(kWaits[pick(std::size(kWaits))]));
        if (roll < 81) return makeCommand("dwell", {}, std::to_string(kWaits[pick(6)]));
    }
    return makeCommand("wait", {}, std::to_string(waitTime()));
}

std::string Monkey::answer(bool cheatWord) {
    while (true) {
        std::string said = kAnswers[pick(std::size(kAnswers))];
        if (cheatWord || said != game::names::kCheatWord) return said;
    }
}

int Monkey::waitTime() {
    return kWaits[pick(std::size(kWaits))];
}

std::string Monkey::text() {
    // One text in twenty is a run of 1 to 6000 nines.
    if (pick(20) == 0) return std::string(static_cast<std::size_t>(1 + pick(6000)), '9');
    return kTexts[pick(std::size(kTexts))];
}

}  // namespace stress
