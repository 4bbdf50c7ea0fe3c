// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A running game on the virtual clock, its windows bound to widgets as in the
// app, and the real mouse and key input the tests give it.
#pragma once

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <filesystem>
#include <memory>
#include <string>

#include "Play.h"
#include "app/Game.h"
#include "forms/Scheduler.h"
#include "qt/Binder.h"
#include "scenario/RecordingPlatform.h"

namespace qttest {

struct Session {
    // `bound`: with the windows on the screen; without, the headless game.
    // `commandLine`: the game's (`--language en` for a game in English).
    explicit Session(std::filesystem::path programDir = {}, bool bound = true,
                     std::string commandLine = {})
        : platform(clock, std::move(programDir), std::move(commandLine)), game(platform, clock) {
        if (bound) binder = std::make_unique<front::Binder>(game);
        game.start();
        settle();
    }

    forms::Scheduler clock;
    script::RecordingPlatform platform;
    game::Game game;
    std::unique_ptr<front::Binder> binder;

    void settle() { QCoreApplication::processEvents(); }
    void wait(int ms) {
        clock.advance(ms);
        settle();
    }
    forms::Control& control(const std::string& form, const std::string& name) {
        return game.form(form).control(name);
    }
    QWidget& widget(const std::string& form, const std::string& name) {
        return *binder->widget(control(form, name));
    }

    // What a person does, through the game's person as the widgets pass it
    // on: the way to the screen under test.
    void click(const std::string& form, const std::string& name) {
        ::click(game, control(form, name));
        settle();
    }
    // Tab pressed on the window until the focus is on the control, shown
    // there and kept by the game alike; false if it never gets there.
    bool tabTo(const std::string& form, const std::string& name) {
        QWidget& target = widget(form, name);
        QWidget& window = *binder->window(game.form(form));
        for (int i = 0; i < 60 && window.focusWidget() != &target; ++i) {
            QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
            settle();
        }
        return window.focusWidget() == &target && game.form(form).focus() == &control(form, name);
    }
    void newGame(const std::string& race1, const std::string& race2) {
        wait(3000);
        startNewGame(game, raceIndex(race1), raceIndex(race2));
        settle();
    }
    // Both players end a turn: player 1's stacks are on turn.
    void bothEndATurn() {
        click("p1", "Command1");
        click("p2", "Command1");
        wait(1000);
    }
    // Then player 1 attacks.
    void battle() {
        bothEndATurn();
        click("p1", "Command3");
        wait(600);
    }

    static int raceIndex(const std::string& key);
};

// A point of `widget` in the coordinates of its window, and that window.
inline QPoint inWindow(QWidget& widget, QPoint local) {
    return widget.mapTo(widget.window(), local);
}
inline QPoint centreOf(QWidget& widget) {
    return inWindow(widget, widget.rect().center());
}
inline QWindow* handleOf(QWidget& widget) {
    return widget.window()->windowHandle();
}

inline void clickAt(QWidget& widget, QPoint local) {
    QTest::mouseClick(handleOf(widget), Qt::LeftButton, {}, inWindow(widget, local));
}

}  // namespace qttest
