// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// zarvokan-empty: the smallest Qt Widgets app, the yardstick of the bench.
//
//   zarvokan-empty              one label: when its window was first painted
//                               and its peak memory (bench/memory)
//   zarvokan-empty --click N    a label and a button, clicked N times, each
//                               click a new text on the label: the time from
//                               each click to its painted answer, and its
//                               instructions under callgrind (Frames.h), as
//                               the game's bench measures the game's clicks
//   zarvokan-empty --open N     the same button shows and hides a second
//                               window of a dozen widgets, N clicks: what a
//                               window system costs to map and paint a window,
//                               the floor of every click of the game that
//                               opens one (lines "open" and "close")
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyleHints>
#include <QVBoxLayout>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FirstPaint.h"
#include "Frames.h"

namespace {

constexpr int kWindowSystemQuietMs = 100;

// The second window of `--open`: about as many widgets as a small window of
// the game.
void fillSecond(QWidget& second) {
    auto* layout = new QVBoxLayout(&second);
    for (int i = 1; i <= 10; ++i)
        layout->addWidget(new QLabel(QStringLiteral("Řádek %1").arg(i)));
    layout->addWidget(new QPushButton(QStringLiteral("OK")));
}

// `opens`: the button shows and hides a second window instead of writing
// a new text on the label.
int clicks(int count, bool opens) {
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    bench::FirstPaint firstPaint;
    QWidget window;
    QWidget second;
    fillSecond(second);
    auto* layout = new QVBoxLayout(&window);
    auto* label = new QLabel(QStringLiteral("Zarvokan"));
    auto* button = new QPushButton(QStringLiteral("OK"));
    layout->addWidget(label);
    layout->addWidget(button);
    int clicked = 0;
    QObject::connect(button, &QPushButton::clicked, label, [&] {
        if (opens)
            second.setVisible(!second.isVisible());
        else
            label->setText(QString::number(++clicked));
    });
    window.show();
    firstPaint.wait();
    const bool offscreen = QGuiApplication::platformName() == QLatin1String("offscreen");
    bench::Frames frames(offscreen ? 0 : kWindowSystemQuietMs);
    for (int i = 1; i <= count; ++i) {
        frames.measure("click " + std::to_string(i), [&] { bench::click(*button); });
        const char* what = !opens ? "click" : second.isVisible() ? "open" : "close";
        std::printf("frame-us %lld %s %d\n", frames.frameUs(), what, i);
    }
    bench::report(firstPaint);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::string mode = argc == 3 ? argv[1] : "";
    if (mode == "--click" || mode == "--open") return clicks(std::atoi(argv[2]), mode == "--open");
    if (argc != 1) {
        std::fprintf(stderr, "usage: zarvokan-empty [--click N | --open N]\n");
        return 2;
    }
    bench::FirstPaint firstPaint;
    QLabel label(QStringLiteral("Zarvokan"));
    label.show();
    firstPaint.wait();
    bench::settle(500);
    bench::report(firstPaint);
    return 0;
}
