// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/Ahead.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>
#include <string_view>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/AppForms.h"
#include "app/Game.h"
#include "app/Names.h"
#include "qt/Binder.h"

namespace front {

namespace {

// How long the program is quiet (no input, no paint) before a window is
// built ahead: longer than the events of one click take to settle, shorter
// than a person takes to read its answer. Then one window at a time, with
// a pause between, so that a click that comes meanwhile waits for one at
// most.
constexpr int kQuietMs = 150;
constexpr int kBetweenMs = 20;

// A player's windows from his panel, the ones opened most first.
constexpr std::string_view kPlayersWindows[] = {"Units",   "Budovy",  "Uzemi",      "Doly",
                                                "Special", "Spionaz", "Diplomacie", "General"};

bool shown(const game::Game& game, std::string_view name) {
    const forms::Form* form = game.existing(name);
    return form && form->visible();
}

// The C library keeps small blocks freed (a window let go, a turn's
// reckoning) in quick lists, and merges them all into free space at the
// first larger request that follows: the next click would pay for what the
// last one freed. Once the windows are built, the merging is done in the
// quiet moment instead, and the pages that came free go back to the system.
void tidyHeap() {
#ifdef __GLIBC__
    constexpr std::size_t kWorthIt = std::size_t{4} * 1024;  // bytes in the quick lists
    if (mallinfo2().fsmblks >= kWorthIt) malloc_trim(0);
#endif
}

}  // namespace

Ahead::Ahead(game::Game& game, Binder& binder) : game_(game), binder_(binder) {
    quiet_.setSingleShot(true);
    connect(&quiet_, &QTimer::timeout, this, [this] {
        if (buildOne())
            quiet_.start(kBetweenMs);
        else
            tidyHeap();
    });
}

void Ahead::whenQuiet() {
    QCoreApplication::instance()->installEventFilter(this);
    quiet_.start(kQuietMs);
}

void Ahead::buildAll() {
    while (buildOne()) {
    }
    tidyHeap();
}

// The menu leads to a new game (in a game back to it, and to the pause), the
// new game to the players' panels; a panel to the battle, to the other player's
// panel (his turn comes) and to the player's own windows.
std::vector<std::string> Ahead::likelyNext(const game::Game& game) {
    std::vector<std::string> next;
    auto add = [&next](std::string name) {
        if (std::find(next.begin(), next.end(), name) == next.end())
            next.push_back(std::move(name));
    };
    for (int player = 1; player <= 2; ++player) {
        const std::string panel = game::playerKey(player);
        if (!shown(game, panel) && !(player == 1 && shown(game, "frmTut"))) continue;
        add("Form1");
        add(game::playerKey(3 - player));
        for (std::string_view window : kPlayersWindows)
            add(panel + std::string(window));
    }
    if (shown(game, "frmNewGame")) {
        add(game::playerKey(1));
        add(game::playerKey(2));
    }
    // A game's message window comes up at its start and at every news.
    if (!next.empty()) add("frmMsg");
    // The menu leads to a new game; the menu of a game in progress leads
    // back to it instead, and to the pause when the game can be kept.
    if (shown(game, "frmMain")) {
        const forms::Form& menu = *game.existing("frmMain");
        if (menu.control(game::names::mainMenu::kKeep).enabled()) add("frmBack");
        if (!dynamic_cast<const game::MainMenuForm&>(menu).resumes()) add("frmNewGame");
    }
    return next;
}

bool Ahead::buildOne() {
    const std::vector<std::string> likely = likelyNext(game_);
    letGoUnlikely(likely);
    for (const std::string& name : likely)
        if (binder_.buildAhead(name)) return true;
    return binder_.readyAgain(likely) || binder_.foreseePlaces(likely);
}

void Ahead::letGoUnlikely(const std::vector<std::string>& likely) {
    std::erase_if(wasLikely_, [&](const std::string& name) {
        if (std::find(likely.begin(), likely.end(), name) != likely.end()) return false;
        binder_.letGoHidden(name);
        return true;
    });
    for (const std::string& name : likely)
        if (std::find(wasLikely_.begin(), wasLikely_.end(), name) == wasLikely_.end())
            wasLikely_.push_back(name);
}

bool Ahead::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::KeyPress:
        case QEvent::Paint:
        case QEvent::Show:
            quiet_.start(kQuietMs);
            break;
        default:
            break;
    }
    return false;
}

}  // namespace front
