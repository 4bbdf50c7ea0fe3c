// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart of the game's history: where its scales and each player's points
// and last values stand, for histories of every shape; the window "Průběh
// hry" through the real widgets, opened from the winner window in front of
// it and closed by its OK and keys, its chart drawn anew as the game goes
// on; `zarvokan --chart` from a journal to a picture, and what it refuses.
#include <gtest/gtest.h>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "../unit/TestFiles.h"
#include "Session.h"
#include "app/Winner.h"
#include "journal/Continue.h"
#include "journal/Journal.h"
#include "model/Numbers.h"
#include "qt/HistoryChart.h"
#include "qt/Look.h"
#include "scenario/Scenario.h"

namespace {

namespace fs = std::filesystem;
using front::ChartLayout;
using qttest::Session;

// ---------------------------------------------------------------- layout --

struct Shown {
    double year;
    std::string money;
    std::string territory;
    std::string strength;
};

game::History::Player playerOf(const char* country, const std::vector<Shown>& shown) {
    game::History::Player player{country, {}};
    for (const Shown& s : shown)
        player.points.push_back({s.year, s.money, s.territory, s.strength});
    return player;
}

std::vector<std::string> textsOf(const std::vector<ChartLayout::Tick>& ticks) {
    std::vector<std::string> texts;
    for (const ChartLayout::Tick& tick : ticks)
        texts.push_back(tick.text.toStdString());
    return texts;
}

constexpr front::TextHeights kHeights{15, 14, 12};
const QRect kArea(0, 0, 600, 540);

// What holds of every chart laid out: the scales cover the plot evenly with
// numbers written once each; every point stands in the plot, on the line of
// its year's and its value's numbers where there is one; the last values
// stand right of the plot, beside it, and never over each other.
void expectSound(const ChartLayout& chart) {
    SCOPED_TRACE(chart.title.toStdString());
    const QRect& plot = chart.plot;
    ASSERT_GE(chart.values.size(), 2u);
    EXPECT_EQ(chart.values.front().at, plot.bottom());
    EXPECT_EQ(chart.values.back().at, plot.top());
    const double step = chart.values[1].value - chart.values[0].value;
    const int pixels = chart.values[0].at - chart.values[1].at;
    std::set<QString> written;
    for (std::size_t i = 0; i < chart.values.size(); ++i) {
        EXPECT_TRUE(written.insert(chart.values[i].text).second)
            << "written twice: " << chart.values[i].text.toStdString();
        if (i == 0) continue;
        EXPECT_DOUBLE_EQ(chart.values[i].value - chart.values[i - 1].value, step);
        EXPECT_NEAR(chart.values[i - 1].at - chart.values[i].at, pixels, 1);
    }
    ASSERT_FALSE(chart.years.empty());
    EXPECT_EQ(chart.years.front().at, plot.left());
    EXPECT_EQ(chart.years.front().text, "0");
    for (const ChartLayout::Tick& year : chart.years)
        EXPECT_LE(year.at, plot.right());

    for (const ChartLayout::Line& line : chart.lines) {
        SCOPED_TRACE("player " + std::to_string(line.player));
        for (const QPointF& p : line.points) {
            EXPECT_GE(p.x(), plot.left() - 0.5);
            EXPECT_LE(p.x(), plot.right() + 0.5);
            EXPECT_GE(p.y(), plot.top() - 0.5);
            EXPECT_LE(p.y(), plot.bottom() + 0.5);
        }
        EXPECT_GT(line.lastAt.left(), plot.right());
        const int at = line.lastAt.top() + line.lastAt.height() / 2;
        EXPECT_GE(at, plot.top());
        EXPECT_LE(at, plot.bottom());
    }
    // The first last value where its line ends; the other clear of it.
    if (!chart.lines.empty()) {
        const ChartLayout::Line& first = chart.lines.front();
        EXPECT_EQ(first.lastAt.top() + first.lastAt.height() / 2,
                  std::lround(first.points.back().y()));
    }
    if (chart.lines.size() == 2) {
        EXPECT_FALSE(chart.lines[0].lastAt.intersects(chart.lines[1].lastAt));
    }
}

// Each point of `player` that has a number on `chart` stands on the line of
// its year and on the line of its value, where the scales write them.
void expectOnTheScales(const ChartLayout& chart, const game::History::Player& player,
                       std::string game::History::Point::*figure, int number) {
    const auto line = std::find_if(chart.lines.begin(), chart.lines.end(),
                                   [&](const ChartLayout::Line& l) { return l.player == number; });
    ASSERT_NE(line, chart.lines.end());
    std::size_t at = 0;
    for (const game::History::Point& point : player.points) {
        if (!game::parseNumber(point.*figure)) continue;
        ASSERT_LT(at, line->points.size());
        const QPointF placed = line->points[at++];
        for (const ChartLayout::Tick& year : chart.years)
            if (year.value == point.year) {
                EXPECT_NEAR(placed.x(), year.at, 0.5);
            }
        for (const ChartLayout::Tick& value : chart.values)
            if (value.text.toStdString() == point.*figure) {
                EXPECT_NEAR(placed.y(), value.at, 0.5);
            }
    }
    EXPECT_EQ(at, line->points.size());
}

struct LayoutCase {
    const char* what;
    game::HistoryLines players;
    std::size_t chart;  // 0 money, 1 territory, 2 strength
    std::vector<std::string> values;
    std::vector<std::string> years;
    std::vector<std::string> lasts;  // the last values written, player 1's first
    bool dots;                       // player 1's points marked
};

std::vector<Shown> years(int count, const std::function<Shown(int)>& shown) {
    std::vector<Shown> all;
    for (int year = 0; year < count; ++year)
        all.push_back(shown(year));
    return all;
}

TEST(HistoryChart, ScalesPointsAndLastValuesOfHistoriesOfEveryShape) {
    const auto manyYears = years(60, [](int y) {
        return Shown{double(y), std::to_string(100 * y), "200", "15"};
    });
    const LayoutCase cases[] = {
        {"three years, money below zero",
         {playerOf(
              "Čechy",
              {{0, "3370", "200", "6910"}, {1, "-10", "200", "6910"}, {2, "-3390", "200", "6910"}}),
          playerOf("Morava", {{0, "50", "500", "15"}, {1, "125", "500", "15"}})},
         0,
         {"-4000", "-2000", "0", "2000", "4000"},
         {"0", "1", "2"},
         {"-3390", "125"},
         true},
        {"one year: a scale of one year, every point at its start",
         {playerOf("Čechy", {{0, "50", "200", "10"}}),
          playerOf("Morava", {{0, "125", "500", "15"}})},
         0,
         {"0", "50", "100", "150"},
         {"0", "1"},
         {"50", "125"},
         true},
        {"sixty years: the years by tens, no room for a mark on each point",
         {playerOf("Čechy", manyYears), playerOf("Morava", {{0, "50", "500", "15"}})},
         0,
         {"0", "2000", "4000", "6000"},
         {"0", "10", "20", "30", "40", "50"},
         {"5900", "50"},
         false},
        {"equal values: both lines on one, their last values one under the other",
         {playerOf("Čechy", {{0, "50", "200", "0"}, {1, "60", "200", "0"}}),
          playerOf("Morava", {{0, "50", "200", "0"}, {1, "60", "200", "0"}})},
         1,
         {"0", "50", "100", "150", "200"},
         {"0", "1"},
         {"200", "200"},
         true},
        {"nothing but zeros: a scale of whole numbers, each written once",
         {playerOf("Čechy", {{0, "50", "200", "0"}, {1, "60", "200", "0"}}),
          playerOf("Morava", {{0, "50", "200", "0"}, {1, "60", "200", "0"}})},
         2,
         {"0", "1"},
         {"0", "1"},
         {"0", "0"},
         true},
        {"money below zero only: the scale reaches zero",
         {playerOf("Čechy", {{0, "-5", "200", "10"}, {1, "-3", "200", "10"}}),
          playerOf("Morava", {{0, "-1", "500", "15"}})},
         0,
         {"-6", "-4", "-2", "0", "2"},
         {"0", "1"},
         {"-3", "-1"},
         true},
        {"a player with no points (the tutorial's): his line nowhere",
         {playerOf("Čechy", {{0, "50", "200", "10"}, {1, "60", "210", "12.5"}}), playerOf("", {})},
         2,
         {"0", "5", "10", "15"},
         {"0", "1"},
         {"12.5"},
         true},
        {"a figure the window showed as no number: that point left out",
         {playerOf("Čechy", {{0, "50", "200", "10"}, {1, "60", "210", "10"}}),
          playerOf("", {{0, "400", "500", "15"}, {1, "", "500", "15"}})},
         0,
         {"0", "100", "200", "300", "400"},
         {"0", "1"},
         {"60", "400"},
         true},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        const front::HistoryLayout layout = front::layoutHistory(kArea, kHeights, c.players);
        const ChartLayout& chart = layout.charts[c.chart];
        EXPECT_EQ(textsOf(chart.values), c.values);
        EXPECT_EQ(textsOf(chart.years), c.years);
        std::vector<std::string> lasts;
        for (const ChartLayout::Line& line : chart.lines)
            lasts.push_back(line.last.toStdString());
        EXPECT_EQ(lasts, c.lasts);
        ASSERT_FALSE(chart.lines.empty());
        EXPECT_EQ(chart.lines.front().dots, c.dots);
        // Who is named over the charts: who has a point, by his country
        // or as "Hráč N".
        std::vector<std::string> names;
        for (int p = 1; p <= 2; ++p) {
            const game::History::Player& player = c.players[static_cast<std::size_t>(p - 1)];
            if (player.points.empty()) continue;
            names.push_back(player.country.empty() ? "Hráč " + std::to_string(p) : player.country);
        }
        std::vector<std::string> named;
        for (const front::HistoryLayout::Name& name : layout.names)
            named.push_back(name.text.toStdString());
        EXPECT_EQ(named, names);
        // The three charts one under the other, inside the area.
        for (std::size_t i = 0; i < layout.charts.size(); ++i) {
            expectSound(layout.charts[i]);
            EXPECT_TRUE(kArea.contains(layout.charts[i].area));
            if (i > 0) {
                EXPECT_GT(layout.charts[i].area.top(), layout.charts[i - 1].area.bottom());
            }
        }
        std::string game::History::Point::*const figures[] = {&game::History::Point::money,
                                                              &game::History::Point::territory,
                                                              &game::History::Point::strength};
        for (int p = 1; p <= 2; ++p) {
            const game::History::Player& player = c.players[static_cast<std::size_t>(p - 1)];
            if (!player.points.empty()) expectOnTheScales(chart, player, figures[c.chart], p);
        }
    }
    // Where there is no room for a plot, the titles alone.
    const front::HistoryLayout cramped =
        front::layoutHistory(QRect(0, 0, 100, 60), kHeights, cases[0].players);
    for (const ChartLayout& chart : cramped.charts) {
        EXPECT_FALSE(chart.title.isEmpty());
        EXPECT_TRUE(chart.values.empty() && chart.years.empty() && chart.lines.empty());
    }
}

// ---------------------------------------------------------------- window --

// Counts the times a widget is painted.
class Paints : public QObject {
  public:
    explicit Paints(QWidget& widget) { widget.installEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

QWidget& windowOf(Session& s, const char* form) {
    return *s.binder->window(s.game.form(form));
}

// The person clicks a button of a window with the mouse.
void press(Session& s, const char* form, const char* button) {
    QWidget& widget = s.widget(form, button);
    qttest::clickAt(widget, widget.rect().center());
    s.settle();
}

// A game won: "Průběh hry" opens the history in front of the winner window
// (its window belongs to it, on the screen, with the keys), its chart of
// the picture's size drawing the game's history, and drawn anew only when
// the history changed; its OK, Return, Escape and close box close it, and
// the winner window stays.
TEST(HistoryWindow, OpensInFrontOfTheWinnerWindowFollowsTheGameAndClosesByItsOkAndKeys) {
    Session s;
    s.newGame("animalite", "alieni");
    s.wait(1000);
    s.click("frmMsg", "Command1");
    s.click("p1", "Command1");  // a turn of player 1: a point of his
    game::DeclareWinner(s.game, 2);
    s.settle();
    QWidget& winner = windowOf(s, "frmWiner");
    ASSERT_TRUE(winner.isVisible());

    press(s, "frmWiner", "cmdPrubeh");
    const auto& form = s.game.window<game::HistoryForm>();
    ASSERT_TRUE(form.visible());
    QWidget& history = windowOf(s, "frmPrubeh");
    ASSERT_TRUE(history.isVisible());
    EXPECT_EQ(history.windowHandle()->transientParent(), winner.windowHandle());
    EXPECT_EQ(QGuiApplication::focusWindow(), history.windowHandle());
    EXPECT_TRUE(history.screen()->availableGeometry().contains(history.frameGeometry()));
    EXPECT_EQ(history.windowTitle(), QString::fromUtf8("Průběh hry — Zarvokan"));

    auto* chart = history.findChild<front::HistoryChart*>();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->size(), front::historyImage(form.lines()).size());
    EXPECT_EQ(form.lines(), s.game.history().players());
    EXPECT_EQ(form.lines()[0].points.size(), 2u);

    // A second of the game with nothing new: not drawn again. The winner
    // window's table written anew (as the beaten player's tick writes it):
    // the chart follows within the second.
    Paints paints(*chart);
    s.wait(1000);
    EXPECT_EQ(paints.count, 0);
    s.game.form("frmWiner").label("lblUzemi1").setText("77");
    s.wait(1000);
    EXPECT_EQ(form.lines()[0].points.back().territory, "77");
    EXPECT_GT(paints.count, 0);

    QWindow* handle = history.windowHandle();
    const std::pair<const char*, std::function<void()>> closes[] = {
        {"OK", [&] { press(s, "frmPrubeh", "Command1"); }},
        {"Return", [&] { QTest::keyClick(handle, Qt::Key_Return); }},
        {"Escape", [&] { QTest::keyClick(handle, Qt::Key_Escape); }},
        {"the close box", [&] { handle->close(); }},
    };
    for (const auto& [how, close] : closes) {
        SCOPED_TRACE(how);
        close();
        s.settle();
        EXPECT_FALSE(form.visible());
        EXPECT_FALSE(history.isVisible());
        EXPECT_TRUE(winner.isVisible());
        EXPECT_FALSE(s.game.ended());
        press(s, "frmWiner", "cmdPrubeh");
        ASSERT_TRUE(history.isVisible());
        EXPECT_EQ(QGuiApplication::focusWindow(), handle);
    }
}

// ------------------------------------------------------------ --chart --

struct Ran {
    int status;
    std::string err;
};

Ran chart(const QStringList& arguments) {
    QProcess zarvokan;
    zarvokan.start(QStringLiteral(ZARVOKAN_TEST_PROGRAM_DIR "/zarvokan"),
                   QStringList{"--chart"} + arguments);
    EXPECT_TRUE(zarvokan.waitForFinished(60000));
    return {zarvokan.exitCode(), zarvokan.readAllStandardError().toStdString()};
}

// How many pixels of the picture are of the colour, give or take the
// blending of a line's edge.
int pixelsOf(const QImage& image, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                    std::abs(c.blue() - colour.blue()) <
                24)
                ++count;
        }
    return count;
}

// A game played with its journal kept: the journal in, the picture of its
// history out, of the window's chart's size, in both players' colours, with
// the scales and last values of that game. What holds no game is refused,
// and said why.
TEST(HistoryChart, ZarvokanChartDrawsTheHistoryOfAJournalAndRefusesWhatHoldsNoGame) {
    testfiles::TempFolder home("zarvokan-chart");
    const fs::path scenario = fs::path(ZARVOKAN_SCENARIOS_DIR) / "defeat_money.scenario";
    std::ostringstream out;
    script::RunOptions options;
    options.programDir = ZARVOKAN_TEST_PROGRAM_DIR;
    options.out = &out;
    script::Driver headless;
    {
        script::JournalFolder journals(home.path / "data");
        ASSERT_EQ(script::playScript(scenario, options, headless, &journals, false, false), 0)
            << out.str();
    }
    const fs::path journal = home.path / "data" / "journal.scenario";
    const auto q = [](const fs::path& path) { return QString::fromStdString(path.string()); };

    const Ran drawn = chart({q(journal), q(home.path / "chart.png")});
    ASSERT_EQ(drawn.status, 0) << drawn.err;
    EXPECT_EQ(drawn.err.find("zarvokan:"), std::string::npos) << drawn.err;
    const QImage picture(q(home.path / "chart.png"));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), front::historyImage({}).size());
    EXPECT_GT(pixelsOf(picture, front::accentOf(1)), 0);
    EXPECT_GT(pixelsOf(picture, front::accentOf(2)), 0);
    // What it drew: the game's money from 4000 down to -4000 over two
    // years, ending at -3390 and 125.
    std::string why;
    const auto players = script::historyOf(journal, options, &why);
    ASSERT_TRUE(players) << why;
    const QRect whole(QPoint(), picture.size());
    const ChartLayout money = front::layoutHistory(whole, kHeights, *players).charts[0];
    EXPECT_EQ(textsOf(money.values),
              (std::vector<std::string>{"-4000", "-2000", "0", "2000", "4000"}));
    EXPECT_EQ(textsOf(money.years), (std::vector<std::string>{"0", "1", "2"}));
    ASSERT_EQ(money.lines.size(), 2u);
    EXPECT_EQ(money.lines[0].last, "-3390");
    EXPECT_EQ(money.lines[1].last, "125");

    const fs::path noGame = home.path / "no-game.txt";
    std::ofstream(noGame) << "this is no game\n";
    const fs::path empty = home.path / "empty.scenario";
    std::ofstream{empty};
    struct Refusal {
        const char* what;
        QStringList arguments;
        std::string says;
    };
    const Refusal refusals[] = {
        {"no such file",
         {q(home.path / "none.scenario"), q(home.path / "none.png")},
         "zarvokan: cannot read " + (home.path / "none.scenario").string() + "\n"},
        {"a file that is no journal",
         {q(noGame), q(home.path / "no-game.png")},
         "zarvokan: " + noGame.string() + ":1: unknown command this\n"},
        {"an empty file",
         {q(empty), q(home.path / "empty.png")},
         "zarvokan: " + empty.string() + " holds no game\n"},
        {"a picture where no folder is",
         {q(journal), q(home.path / "none" / "chart.png")},
         "zarvokan: cannot write " + (home.path / "none" / "chart.png").string() + "\n"},
        {"no picture named", {q(journal)}, "usage: zarvokan"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        const Ran run = chart(r.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(r.says), std::string::npos) << run.err;
        if (r.arguments.size() == 2) {
            EXPECT_FALSE(fs::exists(r.arguments[1].toStdString()));
        }
    }
}

}  // namespace
