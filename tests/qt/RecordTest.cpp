// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A game played through the real widgets and recorded replays headless to
// the same end: the app's own pieces (its platform's boxes, its clock on the
// wall time) with real mouse and key input, and a scenario played through
// the widgets as `zarvokan --script FILE --record OUT` plays it.
#include <gtest/gtest.h>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <fstream>
#include <sstream>

#include "Session.h"
#include "qt/QtPlatform.h"
#include "qt/RealTimeClock.h"
#include "qt/ScriptDriver.h"
#include "scenario/Recorder.h"
#include "scenario/Scenario.h"

namespace {

namespace fs = std::filesystem;
using qttest::centreOf;
using qttest::clickAt;
using qttest::handleOf;

std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Replays a file headless from the app's own folder; the status, the output.
int replay(const fs::path& file, std::string& out) {
    std::ostringstream text;
    script::RunOptions options;
    options.programDir = front::programFolder();
    options.out = &text;
    script::Driver headless;
    const int status = script::runScenarioFiles({file}, options, headless);
    out = text.str();
    return status;
}

// The app as main() makes it, on a wall clock the test moves.
class App {
  public:
    explicit App(const fs::path& file)
        : platform(""),
          game(platform, scheduler),
          recorder(game, file),
          binder(game),
          clock(scheduler, [this] { return wall; }) {
        QObject::connect(&poll_, &QTimer::timeout, &poll_, [this] { answerBox(); });
        game.start();
        settle();
    }
    static void settle() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    // Time passes on the wall clock, and the game's clock follows it.
    void pass(int ms) {
        wall += ms;
        clock.catchUp();
        settle();
    }
    QWidget& widget(const std::string& form, const std::string& control) {
        return *binder.widget(game.form(form).control(control));
    }
    void click(const std::string& form, const std::string& control) {
        QWidget& w = widget(form, control);
        clickAt(w, w.rect().center());
        settle();
    }
    // Types as the keys do, letter by letter.
    void typeInto(QWidget& w, const QString& text) {
        w.setFocus(Qt::MouseFocusReason);
        for (const char32_t c : text.toUcs4()) {
            const QString one = QString::fromUcs4(&c, 1);
            const int key = static_cast<int>(one.toUpper().toUcs4().value(0));
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, one);
            QCoreApplication::sendEvent(&w, &press);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, one);
            QCoreApplication::sendEvent(&w, &release);
        }
        settle();
    }
    void chooseItem(const std::string& form, const std::string& list, int row) {
        auto& view = static_cast<QListWidget&>(widget(form, list));
        clickAt(*view.viewport(), view.visualItemRect(view.item(row)).center());
        settle();
    }
    void key(const std::string& form, Qt::Key key) {
        QTest::keyClick(binder.window(game.form(form))->windowHandle(), key);
        settle();
    }
    // The next box stays open `ms` of wall time; an input box gets `typed`
    // first. The person answers with Return. Boxes are answered in turn.
    void answerNextBox(int ms, const QString& typed = {}) {
        answers_.push_back({ms, typed});
        if (poll_.isActive()) return;
        poll_.start(5);
    }

  private:
    struct Answer {
        int ms;
        QString typed;
    };
    void answerBox() {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || box == answered_ || answers_.empty()) return;
        const Answer answer = answers_.front();
        answers_.pop_front();
        if (answers_.empty()) poll_.stop();
        answered_ = box;
        if (auto* input = qobject_cast<QInputDialog*>(box))
            typeInto(*input->findChild<QLineEdit*>(), answer.typed);
        wall += answer.ms;
        QTest::keyClick(box, Qt::Key_Return);
    }
    std::deque<Answer> answers_;
    QTimer poll_;
    QPointer<QWidget> answered_;

  public:
    std::int64_t wall = 0;
    forms::Scheduler scheduler;
    front::QtPlatform platform;
    game::Game game;
    script::Recorder recorder;
    front::Binder binder;
    front::RealTimeClock clock;
};

// New game, a unit bought, both turns ended with the boxes held open, the
// access word typed into the input box, a battle fought with the keys and a
// pointer's move over a stack.
TEST(Record, AGamePlayedOnTheAppsWallClockReplaysHeadlessToTheSameEnd) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const fs::path file = dir.filePath(QStringLiteral("game.scenario")).toStdString();
    {
        App app(file);
        app.pass(3150);
        app.click("frmMain", "Command1");
        app.typeInto(app.widget("frmNewGame", "txtName1"), QStringLiteral("Čechy"));
        app.typeInto(app.widget("frmNewGame", "txtName2"), QStringLiteral("Morava"));
        app.chooseItem("frmNewGame", "List1", 0);
        app.chooseItem("frmNewGame", "List2", 1);
        app.pass(420);
        app.click("frmNewGame", "Command1");
        app.pass(1500);
        app.click("frmMsg", "Command1");
        app.click("p1", "Command2");
        app.pass(800);
        app.click("p1Units", "Command1");
        app.click("p1Units", "Command6");
        app.pass(300);
        app.answerNextBox(900);
        app.click("p1", "Command1");
        app.pass(1000);
        app.answerNextBox(650);
        app.click("p2", "Command1");
        app.pass(1200);
        app.answerNextBox(500, QStringLiteral("zubri73"));
        app.answerNextBox(350);
        app.click("p1", "lblpenez");
        app.click("frmCH", "Command9");
        app.click("p1", "Command3");
        app.pass(600);
        QWidget& enemy = app.widget("Form1", "Image6");
        QTest::mouseMove(handleOf(enemy), centreOf(enemy));
        app.settle();
        app.pass(200);
        // The mark on the lowest stack, the one with the units, picked up;
        // on to the enemy's top stack, and dropped.
        app.key("Form1", Qt::Key_Up);
        app.key("Form1", Qt::Key_Return);
        app.pass(150);
        app.key("Form1", Qt::Key_Down);
        app.key("Form1", Qt::Key_Return);
        app.pass(1500);
        app.recorder.finish();
        EXPECT_FALSE(app.recorder.failed());
    }
    const std::string recorded = read(file);
    for (const char* line :
         {"wait 3150\nclick frmMain.Command1\n", "type frmNewGame.txtName1 \"Čechy\"\n",
          "select frmNewGame.List2 1\n", "wait 800\nclick p1Units.Command1\n",
          "hold 900\nwait 300\nclick p1.Command1\n", "answer \"zubri73\"\nhold 500\nhold 350\n",
          "hover Form1.Image6\n",
          // The mark's keys as they were pressed: a replay brings the mark back.
          "key Form1 Up\nkey Form1 Return\nwait 150\nkey Form1 Down\nkey Form1 Return\n",
          "expect-state p1.UnitsOwned1 ", "expect-no-box\n"})
        EXPECT_NE(recorded.find(line), std::string::npos) << line << "\nin\n" << recorded;
    std::string out;
    EXPECT_EQ(replay(file, out), 0) << out << recorded;
    EXPECT_NE(out.find(" passed, 0 failed"), std::string::npos) << out;
}

// A scenario played through the widgets, recorded, replays headless to the
// same end, and passes its own checks on the way.
TEST(Record, AScenarioPlayedThroughTheWidgetsIsRecordedAsItsPeoplesActions) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const fs::path scenario = dir.filePath(QStringLiteral("played.scenario")).toStdString();
    const fs::path file = dir.filePath(QStringLiteral("recorded.scenario")).toStdString();
    std::ofstream(scenario) << "start\n"
                               "wait 3000\n"
                               "click frmMain.Command1\n"
                               "type frmNewGame.txtName1 Čechy\n"
                               "type frmNewGame.txtName2 Morava\n"
                               "select frmNewGame.List1 0\n"
                               "select frmNewGame.List2 1\n"
                               "click frmNewGame.Command1\n"
                               "wait 1000\n"
                               "click p1.Command2\n"
                               "click p1Units.Command1\n"
                               "click p1Units.Command6\n"
                               "hold 700\n"
                               "click p1.Command1\n"
                               "click p2.Command1\n"
                               "wait 1000\n"
                               "click p1.Command3\n"
                               "wait 600\n"
                               "drag Form1.Image1 Form1.Image6\n"
                               "wait 1500\n"
                               "expect Form1 visible false\n";
    std::ostringstream out;
    script::RunOptions options;
    options.programDir = front::programFolder();
    options.out = &out;
    front::ScriptDriver widgets(std::nullopt);
    script::RecordingDriver recording(widgets, file);
    EXPECT_EQ(script::runScenarioFiles({scenario}, options, recording), 0) << out.str();
    EXPECT_FALSE(recording.failed());
    const std::string recorded = read(file);
    for (const char* line : {"click p1Units.Command1\n", "hold 700\nclick p1.Command1\n",
                             "drag Form1.Image1 Form1.Image6\n", "wait 1500\n# What the game"})
        EXPECT_NE(recorded.find(line), std::string::npos) << line << "\nin\n" << recorded;
    std::string replayed;
    EXPECT_EQ(replay(file, replayed), 0) << replayed << recorded;
    EXPECT_NE(replayed.find(" passed, 0 failed"), std::string::npos) << replayed;
}

}  // namespace
