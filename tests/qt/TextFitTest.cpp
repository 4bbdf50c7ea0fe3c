// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text of every window whole, in Czech and in English, on a laptop's
// screen and a desktop's (CTest runs the test on each): each label, button,
// check box, group box's title and window title a window shows has the room
// its letters take, and each window fits on the screen. A label its view
// marks "elide" cuts a long text by design: what it shows fits, and its
// tooltip holds the whole text.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Session.h"
#include "TextFit.h"
#include "app/NewGame.h"
#include "app/Winner.h"
#include "combat/BattleScreen.h"
#include "i18n/Language.h"
#include "qt/Look.h"
#include "qt/QtPlatform.h"

namespace {

using qttest::Session;

// Checks every window on the screen; called after each step of the walk.
using Check = std::function<void(const std::string& what)>;

// One stop of the walk: `what` names it in a failure, and `act` drives the session there and may
// check windows it passes on the way; the test checks every window once more after each `act`
// returns.
struct Step {
    const char* what;
    std::function<void(Session&, const Check&)> act;
};

// Settles three times after the click, as the test's check does, so that what the click opens has
// shown before anything looks at it.
void clickThen(Session& s, const std::string& form, const std::string& button) {
    s.click(form, button);
    for (int n = 0; n < 3; ++n)
        s.settle();
}

// Each item of a list chosen in turn, the windows checked at each.
void chooseEach(Session& s, const std::string& form, const std::string& list, const Check& check) {
    // The control must be a list box. The count is read again on each round, so a list that
    // changes as its items are chosen bounds the loop by its current length.
    auto& box = static_cast<forms::ListBox&>(s.control(form, list));
    for (int i = 0; i < static_cast<int>(box.items().size()); ++i) {
        // Chosen through the game's person, as a player would choose it, so the form reacts to the
        // choice.
        s.game.person().choose(box, i);
        s.settle();
        check(form + "." + list + " item " + std::to_string(i));
    }
}

// An encyclopedia from the menu: each race, and each entry of each race.
void everyEntry(Session& s, const std::string& button, const std::string& form,
                const Check& check) {
    // The encyclopedia opens from the menu's button; its List1 holds the races.
    clickThen(s, "frmMain", button);
    auto& races = static_cast<forms::ListBox&>(s.control(form, "List1"));
    for (int race = 0; race < static_cast<int>(races.items().size()); ++race) {
        s.game.person().choose(races, race);
        s.settle();
        // Only a form that has a List2 also walks every entry of the chosen race, checking at
        // each, before the race itself is checked.
        if (s.game.form(form).find("List2")) chooseEach(s, form, "List2", check);
        check(form + " race " + std::to_string(race));
    }
}

// The windows before a game: the splash, the menu and all it opens.
void windowsOfTheMenu(std::vector<Step>& steps) {
    // Nothing to do: the session opens on the splash, and the check after the step sees it.
    steps.push_back({"the splash", [](Session&, const Check&) {}});
    // The menu takes the splash's place once the game's clock has run 3000 ms.
    steps.push_back({"the main menu", [](Session& s, const Check&) { s.wait(3000); }});
    steps.push_back({"the unit encyclopedia", [](Session& s, const Check& check) {
                         everyEntry(s, "Command2", "frmUnits", check);
                     }});
    steps.push_back({"the building encyclopedia", [](Session& s, const Check& check) {
                         everyEntry(s, "Command3", "frmBuildings", check);
                     }});
    steps.push_back({"the race encyclopedia", [](Session& s, const Check& check) {
                         everyEntry(s, "Command4", "frmRasy", check);
                     }});
    steps.push_back(
        {"the credits", [](Session& s, const Check&) { clickThen(s, "frmMain", "Command5"); }});
    steps.push_back(
        {"the quiz", [](Session& s, const Check&) { clickThen(s, "frmCredits", "Label2"); }});
    steps.push_back({"the exit confirmation",
                     [](Session& s, const Check&) { clickThen(s, "frmMain", "Command6"); }});
    steps.push_back({"the pause", [](Session& s, const Check& check) {
                         // The exit confirmation is left by its Command2 before the pause is
                         // turned on by the menu's Option1 and off again by the pause window's
                         // Image1 and Option1.
                         clickThen(s, "frmExit", "Command2");
                         clickThen(s, "frmMain", "Option1");
                         s.wait(600);  // its word shows
                         // The pause's word shows only after a while, so it gets its own check
                         // before the pause is ended.
                         check("the pause's word");
                         clickThen(s, "frmBack", "Image1");
                         clickThen(s, "frmMain", "Option1");
                     }});
    steps.push_back({"the tutorial", [](Session& s, const Check& check) {
                         // The introduction is checked first; its Command1 goes on to the
                         // tutorial, which gets 2000 ms before its buttons are walked.
                         clickThen(s, "frmMain", "Command8");
                         check("the introduction");
                         clickThen(s, "frmUvod", "Command1");
                         s.wait(2000);
                         for (const char* button : {"Command2", "Command10", "Command7", "Command4",
                                                    "Command12", "Command8", "Command9"}) {
                             clickThen(s, "frmTut", button);
                             check(std::string("frmTut.") + button);
                         }
                         // Command13 ends the tutorial, so the steps after it start from the menu.
                         clickThen(s, "frmTut", "Command13");
                     }});
    steps.push_back({"the new game, its message", [](Session& s, const Check& check) {
                         // The menu's Command1 opens the new game; its own Command1, pressed with
                         // nothing filled in, brings the message the next step answers.
                         clickThen(s, "frmMain", "Command1");
                         check("the new game");
                         clickThen(s, "frmNewGame", "Command1");
                     }});
}

// A player's panel and each window his buttons open.
void playersWindows(std::vector<Step>& steps, const std::string& p) {
    // The panel's buttons, in the order they are clicked; each window they open is checked while
    // the ones before it may still be up.
    const char* const buttons[] = {"Command2", "Command4",  "Command5", "Command6", "Command10",
                                   "Command7", "Command12", "Command8", "Command11"};
    // `p` and the array are captured by value: the step runs after this function has returned.
    steps.push_back({"a player's windows", [p, buttons](Session& s, const Check& check) {
                         for (const char* button : buttons) {
                             clickThen(s, p, button);
                             check(p + "." + button);
                         }
                         // The spy window is shown through its form, with no button of the panel,
                         // and is seen by the check that follows the step.
                         s.game.form(p + "Spionaz").show();
                         s.settle();
                     }});
}

// The windows of a game: both players', the cheats, a battle with a long
// log, the guide, the winner and the game's history.
void windowsOfAGame(std::vector<Step>& steps, int race1, int race2, std::string country1,
                    std::string country2) {
    // Captures by value, so the races and the countries' names stay with the step after
    // `windowsOfAGame` returns.
    steps.push_back({"player 1's panel", [=](Session& s, const Check&) {
                         clickThen(s, "frmMsg", "Command1");
                         // Races are chosen by their place in the new game's lists; the names are
                         // typed as a player would type them, a long one in some cases.
                         fillNewGame(s.game, race1, race2);
                         auto& names = s.game.window<game::NewGameForm>();
                         s.game.person().type(names.txtName1, country1);
                         s.game.person().type(names.txtName2, country2);
                         clickThen(s, "frmNewGame", "Command1");
                         s.wait(1000);
                     }});
    steps.push_back(
        {"the welcome", [](Session& s, const Check&) { clickThen(s, "frmMsg", "Command1"); }});
    playersWindows(steps, "p1");
    steps.push_back({"the cheats", [](Session& s, const Check&) {
                         // The answer is queued before the click, since clicking the money asks
                         // for input and the recording platform gives the queued answer.
                         s.platform.queueAnswer("zubri73");
                         clickThen(s, "p1", "lblpenez");
                     }});
    steps.push_back(
        {"player 2's panel", [](Session& s, const Check&) { clickThen(s, "p1", "Command1"); }});
    playersWindows(steps, "p2");
    steps.push_back({"the battle, with a long log", [](Session& s, const Check&) {
                         // Player 2 hands the turn back, and player 1's Command3 then brings the
                         // battle window.
                         clickThen(s, "p2", "Command1");
                         s.wait(1000);
                         clickThen(s, "p1", "Command3");
                         s.wait(600);
                         auto& log = s.game.window<game::BattleScreen>().lstLog();
                         // 200 lines, far more than the log's height can show, so the battle
                         // window is checked with its list overflowing.
                         for (int line = 0; line < 200; ++line)
                             log.addItem("Útok " + std::to_string(line) + ": jednotky útočí");
                         s.wait(100);
                     }});
    steps.push_back({"the guide", [](Session& s, const Check&) {
                         // F1 goes to the battle window's own window handle, since the guide is
                         // opened from there.
                         QWidget* battle = s.binder->window(s.game.form("Form1"));
                         QTest::keyClick(battle->windowHandle(), Qt::Key_F1);
                         s.settle();
                     }});
    steps.push_back({"the winner window", [](Session& s, const Check&) {
                         game::DeclareWinner(s.game, 2);
                         s.settle();
                     }});
    steps.push_back({"the history", [](Session& s, const Check&) {
                         // Clicked at the button's centre through the widget itself, not through
                         // the form.
                         QWidget& button = s.widget("frmWiner", "cmdPrubeh");
                         qttest::clickAt(button, button.rect().center());
                         s.settle();
                     }});
}

// The check itself, on a window of a few widgets each made to fit or not.
struct Fixture {
    const char* what;
    std::function<void(QWidget& window)> make;
    bool cut;
};

// Also the whole text the check is given for every widget, which is what the eliding fixture's
// tooltip must hold.
const char* const kLong = "Jednotky hráče útočí na jednotky nepřítele a zabíjejí jich mnoho";

QLabel& labelIn(QWidget& parent, const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text), &parent);
    label->setObjectName("shown");
    return *label;
}

// Pairs around each edge: a text at exactly its room is whole, and a pixel, a margin, a line or a
// parent less is cut.
const Fixture kFixtures[] = {
    {"a label at the width of its text",
     [](QWidget& w) {
         QLabel& label = labelIn(w, kLong);
         label.resize(label.sizeHint());
     },
     false},
    {"a label narrowed by a pixel",
     [](QWidget& w) {
         QLabel& label = labelIn(w, kLong);
         label.resize(label.sizeHint() - QSize(1, 0));
     },
     true},
    {"a label with a margin in the width of its text",
     [](QWidget& w) {
         QLabel& label = labelIn(w, "Zarvokan");
         label.resize(label.sizeHint());
         // The margin comes after the resize: the size still fits the bare text, and the 4 pixels
         // on each side leave the text 8 pixels too narrow.
         label.setMargin(4);
     },
     true},
    {"a wrapped label at its height for its width",
     [](QWidget& w) {
         QLabel& label = labelIn(w, kLong);
         label.setWordWrap(true);
         // At 120 pixels the wrapped text takes heightForWidth(120); one font line less cuts its
         // last line.
         label.resize(120, label.heightForWidth(120));
     },
     false},
    {"a wrapped label a line too low",
     [](QWidget& w) {
         QLabel& label = labelIn(w, kLong);
         label.setWordWrap(true);
         label.resize(120, label.heightForWidth(120) - label.fontMetrics().height());
     },
     true},
    {"a label reaching out of the frame around it",
     [](QWidget& w) {
         auto* frame = new QWidget(&w);
         frame->setGeometry(0, 0, 60, 40);
         // The label itself is 200 pixels wide, but it starts at 20 inside a 60-pixel frame, so
         // only 40 of its pixels are seen.
         labelIn(*frame, "Zarvokan").setGeometry(20, 0, 200, 20);
     },
     true},
    {"a button at its size",
     [](QWidget& w) {
         auto* button = new QPushButton(QString::fromUtf8(kLong), &w);
         button->resize(button->sizeHint());
     },
     false},
    {"a button narrower than its text",
     [](QWidget& w) { (new QPushButton(QString::fromUtf8(kLong), &w))->resize(200, 30); }, true},
    {"a check box narrower than its text",
     [](QWidget& w) {
         auto* box = new QCheckBox(QString::fromUtf8(kLong), &w);
         box->resize(box->sizeHint() - QSize(10, 0));
     },
     true},
    {"a group box narrower than its title",
     [](QWidget& w) { (new QGroupBox(QString::fromUtf8(kLong), &w))->resize(100, 60); }, true},
    {"a window narrower than its title",
     [](QWidget& w) {
         w.setWindowTitle(QString::fromUtf8(kLong));
         w.resize(300, 200);
     },
     true},
    {"an eliding label, the whole text in its tooltip",
     [](QWidget& w) {
         // The label shows a text already cut; it fits its size, so it counts as whole only if its
         // tooltip holds the whole text, which the next fixture leaves out.
         QLabel& label = labelIn(w, "Jednotky…");
         label.setProperty("elide", true);
         label.resize(label.sizeHint());
         label.setToolTip(QString::fromUtf8(kLong));
     },
     false},
    {"an eliding label without the whole text",
     [](QWidget& w) {
         QLabel& label = labelIn(w, "Jednotky…");
         label.setProperty("elide", true);
         label.resize(label.sizeHint());
     },
     true},
};

TEST(TextFit, FindsATextWithoutItsRoom) {
    for (const Fixture& f : kFixtures) {
        SCOPED_TRACE(f.what);
        QWidget window;
        // A name starting with '_' marks a widget as the program's own rather than a control's.
        window.setObjectName("_window");
        window.resize(900, 200);
        f.make(window);
        // Shown before the check, so the style has polished every widget and each has its real
        // geometry.
        window.show();
        const auto whole = [](const QWidget&) { return QString::fromUtf8(kLong); };
        const std::vector<std::string> cut = qttest::textsCut(window, whole);
        // On a mismatch the first report line, if there is one, says which text and which room.
        EXPECT_EQ(!cut.empty(), f.cut) << (cut.empty() ? "" : cut.front());
    }
}

struct Case {
    const char* language;  // of the game's command line
    int race1, race2;      // by their place in the new game's lists
    const char* country1;  // as the players name them: short, and as long
    const char* country2;  // as a name a label cuts
};

const char* const kLongName = "Spojené knížectví Horní a Dolní Zarvokánie";

// Each language twice, with different races and the long name given once to player 1 and once to
// player 2.
const Case kCases[] = {
    {"cs", 0, 1, "Čechy", "Morava"},
    {"cs", 2, 3, kLongName, "Slezsko"},
    {"en", 0, 1, "Bohemia", "Moravia"},
    {"en", 2, 3, "Silesia", kLongName},
};

// The look the game's windows wear in the program, the whole test long.
class WithTheLook {
  public:
    // Saves the application's style, font and palette before putting on the game's look; the
    // destructor puts them back and drops the language-change callback, so tests run after this
    // one see the application as it was.
    WithTheLook()
        : style_(QApplication::style()->name()),
          font_(QApplication::font()),
          palette_(QApplication::palette()) {
        front::installLook(*qApp);
    }
    ~WithTheLook() {
        i18n::setOnChange({});
        QApplication::setStyle(style_);
        QApplication::setFont(font_);
        QApplication::setPalette(palette_);
    }
    // Not copyable: a copy would restore the saved look a second time.
    WithTheLook(const WithTheLook&) = delete;
    WithTheLook& operator=(const WithTheLook&) = delete;

  private:
    QString style_;
    QFont font_;
    QPalette palette_;
};

TEST(TextFit, EveryTextOfEveryWindowHasItsRoom) {
    // The screen CTest set up, written as width "x" height, e.g. "1366x768" for a screen 1366 wide
    // and 768 high; the test skips without it and fails on any other screen.
    const char* expected = std::getenv("ZARVOKAN_TEST_SCREEN");
    if (!expected) GTEST_SKIP() << "run on a laptop's and a desktop's screen by CTest";
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_EQ(
        QString::number(screen->size().width()) + "x" + QString::number(screen->size().height()),
        expected);
    // The translations where the game looks for them, in a folder of its own.
    QTemporaryDir folder;
    // A folder of its own stands for the program's folder, with the English translation copied to
    // where the game looks.
    ASSERT_TRUE(QDir(folder.path()).mkpath("translations"));
    ASSERT_TRUE(QFile::copy(ZARVOKAN_TEST_PROGRAM_DIR "/translations/zarvokan_en.qm",
                            folder.filePath("translations/zarvokan_en.qm")));
    WithTheLook look;

    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.race1) + "-" +
                     std::to_string(c.race2));
        // Steps are built anew for each case, since they capture that case's races and names.
        std::vector<Step> steps;
        windowsOfTheMenu(steps);
        windowsOfAGame(steps, c.race1, c.race2, c.country1, c.country2);
        // Started with the case's language on its command line; the next line proves the language
        // was taken.
        Session session(folder.path().toStdString(), true, std::string("--language ") + c.language);
        ASSERT_EQ(i18n::language(), c.language);
        // Kept for the whole case, so a text cut in many windows or at many stops fails only once.
        std::set<std::string> faults;
        const Check check = [&](const std::string& what) {
            for (int n = 0; n < 3; ++n)
                session.settle();
            // Every window of the game on the screen, and any larger than the screen's available
            // part.
            for (const std::string& fault : qttest::textsCut(session.game, *screen))
                if (faults.insert(fault).second) ADD_FAILURE() << what << ": " << fault;
        };
        // The boxes the walk raised, shown as the program shows them.
        std::vector<script::BoxRecord> boxes;
        // Boxes raised during the walk are only recorded; after the walk each is shown for real by
        // a QtPlatform and checked like a window.
        session.platform.setOnBox([&boxes](const script::BoxRecord& box) { boxes.push_back(box); });
        for (const Step& step : steps) {
            step.act(session, check);
            check(step.what);
        }
        // The walk must have raised at least one box, such as the new game's message.
        EXPECT_FALSE(boxes.empty());
        front::QtPlatform platform(std::string("--language ") + c.language);
        for (const script::BoxRecord& box : boxes) {
            // Queued before the box opens: messageBox runs a modal loop, where the timer fires,
            // finds the box as the active modal widget, checks it and closes it, letting
            // messageBox return.
            QTimer::singleShot(0, [&] {
                QWidget* shown = QApplication::activeModalWidget();
                ASSERT_NE(shown, nullptr);
                for (const std::string& fault : qttest::textsCut(*shown))
                    if (faults.insert(fault).second) ADD_FAILURE() << "a box: " << fault;
                shown->close();
            });
            platform.messageBox(box.text, box.title);
        }
    }
}

}  // namespace
