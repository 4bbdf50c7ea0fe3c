// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The history of a game drawn (script/History.h): three charts one above
// the other, money, territory and military strength, each with both
// players' lines over the years in their colours, the last value of each
// line written at its end, on the game's black with thin white lines. The
// window "Průběh hry" that the winner window opens shows it, and
// `zarvokan --chart` draws the same into a picture.
#pragma once

#include <QImage>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "app/History.h"

namespace front {

class FormWindow;

using HistoryLines = std::array<game::History::Player, 2>;

// Draws the charts into `area`.
void paintHistory(QPainter& painter, const QRect& area, const HistoryLines& players);

// The charts as a picture of the window's size.
QImage historyImage(const HistoryLines& players);

// The window "Průběh hry": the charts of the game as it stands, drawn anew
// while it is up, and an OK that closes it.
class HistoryWindow {
  public:
    explicit HistoryWindow(std::function<HistoryLines()> players);
    ~HistoryWindow();
    HistoryWindow(const HistoryWindow&) = delete;
    HistoryWindow& operator=(const HistoryWindow&) = delete;

    // Brings it up, in front.
    void show();
    QWidget& window();

  private:
    std::unique_ptr<FormWindow> window_;
};

}  // namespace front
