// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// zarvokan-floor TRACE: the fair floor of the game's clicks. Plain Qt makes
// the screens the game showed, as a trace (Trace.h) wrote them down, with
// none of the game: no forms, no rules, no binder. The same view files set
// up by their generated setupUi, in the same top-level windows, with the
// game's look, its font warm-up and the same pictures; each view built when
// the game built it (outside a click if the game built it outside one);
// then, for each action, the person's input (the same mouse and keys on the
// floor's own widgets) and as its answer what the game's answer was: the
// windows shown and hidden, placed and sized as the game's, and on each
// widget the caption, state, picture, list and focus the game's showed, set
// only where they changed, and the keyboard given to the window that had
// it. What the game costs beyond this is its own work.
//
// Every action is measured as the game's bench measures the game's (Frames.h):
// "frame-us US LINE" and, under callgrind, a dump named LINE. At the end,
// "floor-actions N". A trace the floor cannot follow (a record it does not
// know, a window whose view was never built, a control its view lacks) ends
// it with "zarvokan-floor: TRACE:LINE: what" and status 1.
#include <QApplication>
#include <QStyleHints>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "FirstPaint.h"
#include "FloorScreen.h"
#include "Frames.h"
#include "Trace.h"
#include "qt/Hands.h"
#include "qt/Look.h"
#include "qt/QtPlatform.h"

namespace {

// How long a window system may take to answer a click with a paint, as the
// game's bench waits for it (Widgets.cpp).
constexpr int kWindowSystemQuietMs = 100;
// Longer than the look waits after the first paint to ready its fonts
// (front::lookPainted).
constexpr int kFontsReadyMs = 250;

std::vector<bench::Record> readTrace(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw bench::TraceError(0, "cannot read the trace");
    std::vector<bench::Record> records;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        bench::Record record{number, {}};
        if (!bench::trace::fields(text, record.fields))
            throw bench::TraceError(number, "a backslash that escapes nothing");
        bench::checkArity(record);
        records.push_back(std::move(record));
    }
    return records;
}

// The records of the action that starts at `at` ("action"), up to its "end".
std::vector<bench::Record> actionAt(const std::vector<bench::Record>& records, std::size_t& at) {
    const int start = records[at].number;
    std::vector<bench::Record> inside;
    for (++at; at < records.size(); ++at) {
        const std::string& kind = records[at].fields[0];
        if (kind == "end") return inside;
        if (kind == "action" || kind == "before")
            throw bench::TraceError(records[at].number, "an action inside an action");
        inside.push_back(records[at]);
    }
    throw bench::TraceError(start, "an action without its end");
}

// The screen of a drag over its target ("over" up to "released"), taken
// out of the action's records.
std::vector<bench::Record> overTarget(std::vector<bench::Record>& inside) {
    auto kind = [](const char* k) {
        return [k](const bench::Record& record) { return record.fields[0] == k; };
    };
    const auto over = std::find_if(inside.begin(), inside.end(), kind("over"));
    if (over == inside.end()) return {};
    const auto released = std::find_if(over, inside.end(), kind("released"));
    if (released == inside.end())
        throw bench::TraceError(over->number, "a drag over its target without its release");
    std::vector<bench::Record> screen(over + 1, released);
    inside.erase(over, released + 1);
    return screen;
}

// Plays the trace: what happens between actions outside the count, each
// action from the person's input to its answer painted.
int play(const std::vector<bench::Record>& records) {
    bench::FloorScreen screen(front::programFolder());
    // The person's mouse and keys, on the floor's own widgets.
    front::Hands hands;
    const bool offscreen = QGuiApplication::platformName() == QLatin1String("offscreen");
    bench::Frames frames(offscreen ? 0 : kWindowSystemQuietMs);
    frames.settle();

    int actions = 0;
    std::vector<bench::Record> outside;
    for (std::size_t at = 0; at < records.size(); ++at) {
        const bench::Record& record = records[at];
        if (record.fields[0] != "action") {
            outside.push_back(record);
            continue;
        }
        for (const bench::Change& change : screen.changes(outside))
            screen.between(change);
        screen.endScreen();
        screen.letGo();
        outside.clear();
        frames.settle();
        // The game's look readies its fonts a moment after its first window
        // is painted, before a person clicks; so does the floor's.
        if (actions == 0) bench::settle(kFontsReadyMs);
        const std::string& line = record.fields[1];
        std::vector<bench::Record> inside = actionAt(records, at);
        if (inside.empty() || inside.front().fields[0] != "input")
            throw bench::TraceError(record.number, "an action without its input");
        const bench::Record input = inside.front();
        inside.erase(inside.begin());
        const std::vector<bench::Record> over = overTarget(inside);
        const std::vector<bench::Change> whileOver = screen.changes(over);
        const std::vector<bench::Change> answer = screen.changes(inside);
        frames.measure(line, [&] {
            screen.press(input, hands, whileOver);
            screen.answer(answer);
        });
        screen.letGo();
        std::printf("frame-us %lld %s\n", frames.frameUs(), line.c_str());
        ++actions;
    }
    for (const bench::Change& change : screen.changes(outside))
        screen.between(change);
    if (actions == 0) throw bench::TraceError(0, "no action in the trace");
    std::printf("floor-actions %d\n", actions);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zarvokan-floor TRACE\n");
        return 2;
    }
    app.setQuitOnLastWindowClosed(false);
    // As the game's bench plays: no blinking text cursor paints on its own.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    front::installLook(app);
    try {
        return play(readTrace(argv[1]));
    } catch (const bench::TraceError& error) {
        std::fprintf(stderr, "zarvokan-floor: %s:%d: %s\n", argv[1], error.line, error.what());
        return 1;
    }
}
