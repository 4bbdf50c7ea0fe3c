// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/HistoryChart.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <optional>

#include "app/Winner.h"
#include "model/Numbers.h"
#include "qt/Look.h"

namespace front {

namespace {

constexpr QSize kChartSize(600, 540);
const QColor kGrid(0x48, 0x48, 0x48);

// Room around the charts, and between the countries' line and the charts
// and between the charts.
constexpr QMargins kMargins(10, 8, 10, 8);
constexpr int kBelowNames = 8;
constexpr int kBetweenCharts = 6;
// Room of a chart: its values' numbers left of the plot, its last values
// right of it, and the room of the numbers themselves.
constexpr int kValuesRoom = 56;
constexpr int kValueText = 50;
constexpr int kLastRoom = 72;
constexpr int kLastGap = 6;
constexpr int kYearText = 60;
constexpr int kYearsNameGap = 26;
// A plot smaller than this has no room for lines.
constexpr int kLeastPlot = 10;

// One of the three figures of a point.
using Figure = std::string game::History::Point::*;

struct ChartKind {
    const char* title;
    Figure figure;
};
constexpr ChartKind kCharts[] = {
    {QT_TRANSLATE_NOOP("HistoryChart", "Peníze"), &game::History::Point::money},
    {QT_TRANSLATE_NOOP("HistoryChart", "Území"), &game::History::Point::territory},
    {QT_TRANSLATE_NOOP("HistoryChart", "Vojenská síla"), &game::History::Point::strength},
};

// A player's points of one figure as (year, value), where the window showed
// a number; and the last of those as it showed it.
struct Series {
    int player;
    std::vector<QPointF> points;
    QString last;
};

std::vector<Series> seriesOf(const game::HistoryLines& players, Figure figure) {
    std::vector<Series> series;
    for (int p = 1; p <= 2; ++p) {
        Series s{p, {}, {}};
        for (const game::History::Point& point : players[static_cast<std::size_t>(p - 1)].points)
            if (const auto value = game::parseNumber(point.*figure)) {
                s.points.emplace_back(point.year, *value);
                s.last = QString::fromStdString(point.*figure);
            }
        if (!s.points.empty()) series.push_back(std::move(s));
    }
    return series;
}

// A step of 1, 2 or 5 times a power of ten that cuts `span` into about
// `parts` parts; never below 1, as the game's figures and years are whole
// numbers (a scale of halves would write the same number twice).
double niceStep(double span, int parts) {
    const double raw = std::max(span / parts, 1e-9);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = 10 * power;
    for (const double m : {1.0, 2.0, 5.0})
        if (raw <= m * power) {
            step = m * power;
            break;
        }
    return std::max(step, 1.0);
}

QString numberText(double value) {
    return QString::number(value, 'f', 0);
}

int rounded(double value) {
    return static_cast<int>(std::lround(value));
}

// The scale of values: from below the least to above the most (zero and
// one always within), in whole steps.
void scaleValues(ChartLayout& chart, const std::vector<Series>& series) {
    double low = 0;
    double high = 1;
    for (const Series& s : series)
        for (const QPointF& p : s.points) {
            low = std::min(low, p.y());
            high = std::max(high, p.y());
        }
    const double step = niceStep(high - low, 4);
    chart.low = std::floor(low / step) * step;
    chart.high = std::max(std::ceil(high / step) * step, chart.low + step);
}

// Where a (year, value) stands: year 0 on the plot's left edge, the last
// year on its right one; the scale's least value on its bottom edge, its
// most on its top one.
QPointF placeOf(const ChartLayout& chart, QPointF point) {
    const QRect& plot = chart.plot;
    return {
        plot.left() + point.x() / chart.lastYear * (plot.width() - 1),
        plot.bottom() - (point.y() - chart.low) / (chart.high - chart.low) * (plot.height() - 1)};
}

void tickScales(ChartLayout& chart, int scale) {
    const QRect& plot = chart.plot;
    const double step = niceStep(chart.high - chart.low, 4);
    const int values = rounded((chart.high - chart.low) / step);
    for (int i = 0; i <= values; ++i) {
        const double value = chart.low + i * step;
        const int y = rounded(placeOf(chart, {0, value}).y());
        chart.values.push_back({value, y, numberText(value),
                                QRect(chart.area.left(), y - scale / 2, kValueText, scale)});
    }
    // The years' scale ends at the last year: a step beyond it would stand
    // outside the plot, on the scale's name.
    const double yearStep = niceStep(chart.lastYear, 8);
    for (double year = 0; year <= chart.lastYear + 1e-9; year += yearStep) {
        const int x = rounded(placeOf(chart, {year, chart.low}).x());
        chart.years.push_back({year, x, numberText(year),
                               QRect(x - kYearText / 2, plot.bottom() + 2, kYearText, scale)});
    }
}

// Each player's line, and where its last value is written: at the line's
// end, or a line of text away from the other player's where they would
// meet, on the side of the plot there is room on.
void placeLines(ChartLayout& chart, const std::vector<Series>& series, int scale) {
    const QRect& plot = chart.plot;
    std::optional<int> other;
    for (const Series& s : series) {
        ChartLayout::Line line{s.player, {}, false, s.last, {}};
        for (const QPointF& point : s.points)
            line.points.push_back(placeOf(chart, point));
        line.dots = static_cast<int>(line.points.size()) * 8 < plot.width();
        int y = rounded(line.points.back().y());
        if (other && std::abs(y - *other) < scale) {
            const int down = *other + scale;
            const int up = *other - scale;
            const bool roomDown = down <= plot.bottom();
            const bool roomUp = up >= plot.top();
            if (y >= *other)
                y = roomDown || !roomUp ? down : up;
            else
                y = roomUp || !roomDown ? up : down;
        }
        other = y;
        line.lastAt = QRect(plot.right() + kLastGap, y - scale / 2, kLastRoom - kLastGap, scale);
        chart.lines.push_back(std::move(line));
    }
}

ChartLayout layoutChart(const QRect& area, const TextHeights& heights,
                        const game::HistoryLines& players, const ChartKind& kind, double lastYear) {
    ChartLayout chart;
    chart.title = QCoreApplication::translate("HistoryChart", kind.title);
    chart.area = area;
    chart.plot = area.adjusted(kValuesRoom, heights.title + 6, -kLastRoom, -heights.title - 4);
    chart.lastYear = std::max(1.0, lastYear);
    if (chart.plot.width() < kLeastPlot || chart.plot.height() < kLeastPlot) return chart;
    const std::vector<Series> series = seriesOf(players, kind.figure);
    scaleValues(chart, series);
    tickScales(chart, heights.scale);
    chart.yearsName = QRect(chart.plot.right() + kYearsNameGap, chart.plot.bottom() + 2,
                            kLastRoom - kYearsNameGap, heights.scale);
    placeLines(chart, series, heights.scale);
    return chart;
}

// One chart: its title, the grid with its scales, both players' lines.
void paintChart(QPainter& painter, const ChartLayout& chart, const QFont& small) {
    const QFont font = painter.font();
    painter.setPen(Qt::white);
    painter.drawText(chart.area.topLeft() + QPoint(0, painter.fontMetrics().ascent()), chart.title);
    if (chart.values.empty()) return;
    const QRect& plot = chart.plot;
    painter.setFont(small);
    for (const ChartLayout::Tick& tick : chart.values) {
        painter.setPen(std::abs(tick.value) < 1e-9 ? QColor(Qt::white) : kGrid);
        painter.drawLine(plot.left(), tick.at, plot.right(), tick.at);
        painter.setPen(Qt::white);
        painter.drawText(tick.textAt, Qt::AlignRight | Qt::AlignVCenter, tick.text);
    }
    for (const ChartLayout::Tick& tick : chart.years) {
        painter.setPen(kGrid);
        painter.drawLine(tick.at, plot.top(), tick.at, plot.bottom());
        painter.setPen(Qt::white);
        painter.drawText(tick.textAt, Qt::AlignHCenter | Qt::AlignTop, tick.text);
    }
    painter.setPen(Qt::white);
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawText(chart.yearsName, Qt::AlignLeft | Qt::AlignTop,
                     QCoreApplication::translate("HistoryChart", "rok"));

    for (const ChartLayout::Line& line : chart.lines) {
        const QColor colour = accentOf(line.player);
        painter.setPen(QPen(colour, 2));
        QPainterPath path(line.points.front());
        for (std::size_t i = 1; i < line.points.size(); ++i)
            path.lineTo(line.points[i]);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        painter.setBrush(colour);
        if (line.dots)
            for (const QPointF& p : line.points)
                painter.drawEllipse(p, 2.5, 2.5);
        painter.setPen(colour);
        painter.drawText(line.lastAt, Qt::AlignLeft | Qt::AlignVCenter, line.last);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setFont(font);
}

}  // namespace

HistoryLayout layoutHistory(const QRect& area, const TextHeights& heights,
                            const game::HistoryLines& players) {
    HistoryLayout layout;
    const QRect inner = area.marginsRemoved(kMargins);
    layout.namesLine = QRect(inner.left(), inner.top(), inner.width(), heights.names);
    double lastYear = 0;
    for (int p = 1; p <= 2; ++p) {
        const game::History::Player& player = players[static_cast<std::size_t>(p - 1)];
        for (const game::History::Point& point : player.points)
            lastYear = std::max(lastYear, point.year);
        if (player.points.empty()) continue;
        layout.names.push_back(
            {p, player.country.empty()
                    ? QCoreApplication::translate("HistoryChart", "Hráč %1").arg(p)
                    : QString::fromStdString(player.country)});
    }
    const int top = layout.namesLine.bottom() + 1 + kBelowNames;
    const int height = (inner.bottom() - top) / 3;
    for (std::size_t i = 0; i < layout.charts.size(); ++i) {
        const QRect room(inner.left(), top + static_cast<int>(i) * height, inner.width(),
                         height - kBetweenCharts);
        layout.charts[i] = layoutChart(room, heights, players, kCharts[i], lastYear);
    }
    return layout;
}

void paintHistory(QPainter& painter, const QRect& area, const game::HistoryLines& players) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Qt::black);
    const QFont font = painter.font();
    QFont bold = font;
    bold.setBold(true);
    QFont small = font;
    small.setPointSizeF(font.pointSizeF() * 0.85);
    const QFontMetrics boldMetrics(bold, painter.device());
    const HistoryLayout layout =
        layoutHistory(area,
                      {boldMetrics.height(), QFontMetrics(font, painter.device()).height(),
                       QFontMetrics(small, painter.device()).height()},
                      players);

    // Who is who: each country after a stroke of its colour.
    painter.setFont(bold);
    const QRect& names = layout.namesLine;
    int x = names.left();
    for (const HistoryLayout::Name& name : layout.names) {
        const int middle = names.top() + names.height() / 2;
        painter.setPen(QPen(accentOf(name.player), 3));
        painter.drawLine(x, middle, x + 22, middle);
        painter.setPen(Qt::white);
        painter.drawText(QPoint(x + 30, names.top() + boldMetrics.ascent()), name.text);
        x += 30 + boldMetrics.horizontalAdvance(name.text) + 30;
    }
    painter.setFont(font);
    for (const ChartLayout& chart : layout.charts)
        paintChart(painter, chart, small);
    painter.restore();
}

QImage historyImage(const game::HistoryLines& players) {
    QImage image(kChartSize, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    paintHistory(painter, image.rect(), players);
    painter.end();
    return image;
}

HistoryChart::HistoryChart(QWidget* parent) : QWidget(parent) {
    setFixedSize(kChartSize);
}

void HistoryChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintHistory(painter, rect(), window_ ? window_->lines() : game::HistoryLines{});
}

}  // namespace front
