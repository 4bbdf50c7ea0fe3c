// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/HistoryChart.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "model/Numbers.h"
#include "qt/FormWindow.h"
#include "qt/Look.h"

namespace front {

namespace {

constexpr QSize kChartSize(600, 540);
const QColor kGrid(0x48, 0x48, 0x48);

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// One of the three figures of a point, as a number; nothing where the
// window showed none.
using Figure = std::string game::History::Point::*;

struct Series {
    QColor colour;
    std::vector<QPointF> points;  // (year, value)
    QString last;                 // the last value as the game shows it
};

std::vector<Series> seriesOf(const HistoryLines& players, Figure figure) {
    std::vector<Series> series;
    for (int p = 1; p <= 2; ++p) {
        const game::History::Player& player = players[static_cast<std::size_t>(p - 1)];
        Series s;
        s.colour = accentOf(p);
        for (const game::History::Point& point : player.points)
            if (const auto value = game::parseNumber(point.*figure)) {
                s.points.emplace_back(point.year, *value);
                s.last = qs(point.*figure);
            }
        if (!s.points.empty()) series.push_back(std::move(s));
    }
    return series;
}

// A step of 1, 2 or 5 times a power of ten that cuts `span` into about
// `parts` parts.
double niceStep(double span, int parts) {
    const double raw = std::max(span / parts, 1e-9);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0, 10.0})
        if (raw <= m * power) return m * power;
    return 10 * power;
}

QString numberText(double value) {
    return QString::number(value, 'f', 0);
}

// One chart: its title, the grid with its scales, both players' lines.
void paintChart(QPainter& painter, const QRect& area, const QString& title,
                const std::vector<Series>& series, double lastYear) {
    const QFontMetrics metrics = painter.fontMetrics();
    painter.setPen(Qt::white);
    painter.drawText(area.topLeft() + QPoint(0, metrics.ascent()), title);
    const QRect plot = area.adjusted(56, metrics.height() + 6, -72, -metrics.height() - 4);
    if (plot.width() < 10 || plot.height() < 10) return;

    double low = 0;
    double high = 1;
    for (const Series& s : series)
        for (const QPointF& p : s.points) {
            low = std::min(low, p.y());
            high = std::max(high, p.y());
        }
    const double step = niceStep(high - low, 4);
    low = std::floor(low / step) * step;
    high = std::max(std::ceil(high / step) * step, low + step);
    const double years = std::max(1.0, lastYear);
    auto at = [&](QPointF p) {
        return QPointF(plot.left() + p.x() / years * plot.width(),
                       plot.bottom() - (p.y() - low) / (high - low) * plot.height());
    };

    // The grid and its scales.
    QFont small = painter.font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    painter.setFont(small);
    const QFontMetrics smallMetrics(small);
    for (double v = low; v <= high + step / 2; v += step) {
        const int y = static_cast<int>(std::lround(at({0, v}).y()));
        painter.setPen(std::abs(v) < step / 2 ? QColor(Qt::white) : kGrid);
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.setPen(Qt::white);
        const QRect label(area.left(), y - smallMetrics.height() / 2, 50, smallMetrics.height());
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, numberText(v));
    }
    // The years' scale ends at the last year: a step beyond it would stand
    // outside the plot, on the scale's name.
    const double yearStep = std::max(1.0, niceStep(years, 8));
    for (double year = 0; year <= years + 1e-9; year += yearStep) {
        const int x = static_cast<int>(std::lround(at({year, low}).x()));
        painter.setPen(kGrid);
        painter.drawLine(x, plot.top(), x, plot.bottom());
        painter.setPen(Qt::white);
        const QRect label(x - 30, plot.bottom() + 2, 60, smallMetrics.height());
        painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop, numberText(year));
    }
    painter.setPen(Qt::white);
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawText(QRect(plot.right() + 26, plot.bottom() + 2, 46, smallMetrics.height()),
                     Qt::AlignLeft | Qt::AlignTop, QStringLiteral("rok"));

    // The lines, and where they end, their last values.
    std::optional<int> lastLabel;
    for (const Series& s : series) {
        painter.setPen(QPen(s.colour, 2));
        QPainterPath path(at(s.points.front()));
        for (std::size_t i = 1; i < s.points.size(); ++i)
            path.lineTo(at(s.points[i]));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        // Each year's point, where there is room for it.
        painter.setBrush(s.colour);
        if (s.points.size() * 8 < static_cast<std::size_t>(plot.width()))
            for (const QPointF& p : s.points)
                painter.drawEllipse(at(p), 2.5, 2.5);
        const QPointF end = at(s.points.back());
        int y = static_cast<int>(std::lround(end.y()));
        if (lastLabel && std::abs(y - *lastLabel) < smallMetrics.height())
            y = *lastLabel + (y >= *lastLabel ? 1 : -1) * smallMetrics.height();
        lastLabel = y;
        painter.setPen(s.colour);
        const QRect label(plot.right() + 6, y - smallMetrics.height() / 2, 66,
                          smallMetrics.height());
        painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, s.last);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setFont(painter.font());
}

}  // namespace

void paintHistory(QPainter& painter, const QRect& area, const HistoryLines& players) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Qt::black);
    QFont font = painter.font();
    const QRect inner = area.adjusted(10, 8, -10, -8);

    // Who is who: each country in its colour.
    QFont bold = font;
    bold.setBold(true);
    painter.setFont(bold);
    const QFontMetrics metrics(bold);
    int x = inner.left();
    double lastYear = 0;
    for (int p = 1; p <= 2; ++p) {
        const game::History::Player& player = players[static_cast<std::size_t>(p - 1)];
        for (const game::History::Point& point : player.points)
            lastYear = std::max(lastYear, point.year);
        if (player.points.empty()) continue;
        const int middle = inner.top() + metrics.height() / 2;
        painter.setPen(QPen(accentOf(p), 3));
        painter.drawLine(x, middle, x + 22, middle);
        painter.setPen(Qt::white);
        const QString name =
            player.country.empty() ? QStringLiteral("Hráč %1").arg(p) : qs(player.country);
        painter.drawText(QPoint(x + 30, inner.top() + metrics.ascent()), name);
        x += 30 + metrics.horizontalAdvance(name) + 30;
    }
    painter.setFont(font);

    const struct {
        const char* title;
        Figure figure;
    } charts[] = {
        {"Peníze", &game::History::Point::money},
        {"Území", &game::History::Point::territory},
        {"Vojenská síla", &game::History::Point::strength},
    };
    const int top = inner.top() + metrics.height() + 8;
    const int height = (inner.bottom() - top) / 3;
    for (int i = 0; i < 3; ++i) {
        const QRect area3(inner.left(), top + i * height, inner.width(), height - 6);
        paintChart(painter, area3, QString::fromUtf8(charts[i].title),
                   seriesOf(players, charts[i].figure), lastYear);
        painter.setFont(font);
    }
    painter.restore();
}

QImage historyImage(const HistoryLines& players) {
    QImage image(kChartSize, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    paintHistory(painter, image.rect(), players);
    painter.end();
    return image;
}

namespace {

class Chart : public QWidget {
  public:
    explicit Chart(std::function<HistoryLines()> players) : players_(std::move(players)) {
        setFixedSize(kChartSize);
        // The winner window's values are written anew every second.
        connect(&refresh_, &QTimer::timeout, this, [this] { update(); });
        refresh_.start(1000);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paintHistory(painter, rect(), players_());
    }

  private:
    std::function<HistoryLines()> players_;
    QTimer refresh_;
};

// The charts over an OK, as the game's windows have it; Return and Escape
// close it too.
class HistoryView : public QWidget {
  public:
    explicit HistoryView(std::function<HistoryLines()> players) {
        setObjectName(QStringLiteral("history"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(4, 4, 4, 4);
        layout->addWidget(new Chart(std::move(players)));
        auto* row = new QHBoxLayout;
        auto* ok = new QPushButton(QStringLiteral("OK"));
        ok->setProperty("look", QStringLiteral("button"));
        applyLook(*ok);
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, this, [this] { window()->hide(); });
        row->addStretch();
        row->addWidget(ok);
        row->addStretch();
        layout->addLayout(row);
    }

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return ||
            event->key() == Qt::Key_Enter) {
            window()->hide();
            return;
        }
        QWidget::keyPressEvent(event);
    }
};

}  // namespace

HistoryWindow::HistoryWindow(std::function<HistoryLines()> players)
    : window_(std::make_unique<FormWindow>(std::make_unique<HistoryView>(std::move(players)))) {
    window_->setObjectName(QStringLiteral("history"));
    window_->setWindowTitle(QStringLiteral("Průběh hry"));
    window_->onCloseBox = [this] { window_->hide(); };
}

HistoryWindow::~HistoryWindow() = default;

void HistoryWindow::show() {
    window_->present();
}

QWidget& HistoryWindow::window() {
    return *window_;
}

}  // namespace front
