// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// zarvokan-empty: an empty Qt Widgets app, one label, as the yardstick of
// bench/memory: when its window was first painted and its peak memory.
#include <QApplication>
#include <QLabel>

#include "FirstPaint.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::FirstPaint firstPaint;
    QLabel label(QStringLiteral("Zarvokan"));
    label.show();
    firstPaint.wait();
    bench::settle(500);
    bench::report(firstPaint);
    return 0;
}
