// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The history of a game drawn (app/History.h): a line of both countries in
// their colours over three charts one above the other, money, territory and
// military strength, each with both players' lines over the years, the last
// value of each line written at its end, on the game's black with thin
// white lines. The window "Průběh hry" shows it (its view's HistoryChart),
// and `zarvokan --chart` draws the same into a picture.
//
// Where everything stands is worked out first (layoutHistory), from the
// history, the room and the heights of the texts alone; the painter only
// draws that, and the tests check it without looking at pixels.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QWidget>
#include <array>
#include <vector>

#include "app/History.h"

namespace game {
class HistoryForm;
}

namespace front {

// One chart laid out.
struct ChartLayout {
    // A line of a scale, and its number.
    struct Tick {
        double value;  // a value, or a year
        int at;        // where its line is: y for a value, x for a year
        QString text;
        QRect textAt;  // where its number is written
    };
    // A player's line.
    struct Line {
        int player;                   // 1 or 2, whose colour it wears
        std::vector<QPointF> points;  // each of his points on the chart
        bool dots;                    // each point marked, where there is room
        QString last;                 // his last value, as the game showed it
        QRect lastAt;                 // where it is written, right of the plot
    };

    QString title;
    QRect area;  // the whole chart, its title at the top
    QRect plot;  // where the lines are drawn
    // The values' scale, from the bottom to the top of the plot, and its
    // lines from the bottom up, one of them at zero.
    double low = 0;
    double high = 1;
    std::vector<Tick> values;
    // The years' scale, from year 0 at the plot's left to the last year at
    // its right, and its lines.
    double lastYear = 1;
    std::vector<Tick> years;
    QRect yearsName;  // where the years' scale is named
    // The players who have a point on it, player 1's first. A chart too
    // small for a plot has its title alone: no scales and no lines.
    std::vector<Line> lines;
};

struct HistoryLayout {
    // The countries over the charts: each player who has a point, with his
    // country's name ("Hráč N" where it has none).
    struct Name {
        int player;
        QString text;
    };
    std::vector<Name> names;
    QRect namesLine;                    // where they are written, one after the other
    std::array<ChartLayout, 3> charts;  // money, territory, military strength
};

// The heights of the texts: the countries' line, a chart's title, the
// numbers of the scales.
struct TextHeights {
    int names;
    int title;
    int scale;
};

// Where everything of the history stands in `area`.
HistoryLayout layoutHistory(const QRect& area, const TextHeights& heights,
                            const game::HistoryLines& players);

// Draws the history into `area`.
void paintHistory(QPainter& painter, const QRect& area, const game::HistoryLines& players);

// The history as a picture of the window's chart's size.
QImage historyImage(const game::HistoryLines& players);

// The chart of the window "Průběh hry" (a widget its view promotes): draws
// the lines the window holds (makeView hands it the window), anew whenever
// they change (the binder's formRedrawn).
class HistoryChart : public QWidget {
    Q_OBJECT

  public:
    explicit HistoryChart(QWidget* parent = nullptr);

    void showWindow(const game::HistoryForm& window) { window_ = &window; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const game::HistoryForm* window_ = nullptr;
};

}  // namespace front
