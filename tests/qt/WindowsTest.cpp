// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows on the screen: a box that waits is never left under the
// message window, which stays usable beside it; a player's own windows
// belong to his panel, open beside it, keep their size, and leave the
// screen with his turn.
#include <gtest/gtest.h>
#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "Session.h"
#include "app/Messages.h"
#include "app/Winner.h"
#include "combat/BattleScreen.h"
#include "qt/QtPlatform.h"
#include "qt/ScriptDriver.h"
#include "scenario/Scenario.h"

namespace {

using qttest::centreOf;
using qttest::clickAt;
using qttest::Session;

// The game with the real boxes of the app.
struct AppGame {
    front::QtPlatform platform{""};
    forms::Scheduler clock;
    game::Game game{platform, clock};
    front::Binder binder{game};

    AppGame() {
        game.start();
        clock.advance(3000);
        startNewGame(game, 0, 1);
        QCoreApplication::processEvents();
    }
    QWidget& widget(const std::string& form, const std::string& name) {
        return *binder.widget(game.form(form).control(name));
    }
    QWidget& window(const std::string& form) { return *binder.window(game.form(form)); }
};

// What was seen while the hand-over box waited.
struct WhileTheBoxWaits {
    QString text;
    bool onTop = false;
    bool wideForItsTitle = false;
    bool messageWindowBeside = true;
    bool okClicked = false;
    bool returnPressed = false;
    bool escapePressed = false;
    bool stillWaiting = false;
};

// The message window is up (the new game's hint) when "Nový tah" brings the
// box "Hraje hráč 2": the box is not under it, and the message window's OK,
// Return and Escape work while the box waits, also for a message that comes
// meanwhile. Then Return answers the box and the game goes on.
TEST(Boxes, TheMessageWindowStaysUsableWhileTheHandOverBoxWaits) {
    AppGame app;
    forms::Form& message = app.game.form("frmMsg");
    QWidget& messageWindow = app.window("frmMsg");
    ASSERT_TRUE(message.visible());
    ASSERT_TRUE(messageWindow.isVisible());

    WhileTheBoxWaits seen;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        seen.text = box->text();
        seen.onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        seen.wideForItsTitle =
            box->width() > box->fontMetrics().horizontalAdvance(box->windowTitle()) + 120;
        auto beside = [&] {
            QCoreApplication::processEvents();
            seen.messageWindowBeside =
                seen.messageWindowBeside &&
                !box->frameGeometry().intersects(messageWindow.frameGeometry());
        };
        beside();
        QWidget& ok = app.widget("frmMsg", "Command1");
        QTest::mouseClick(messageWindow.windowHandle(), Qt::LeftButton, {}, centreOf(ok));
        seen.okClicked = !message.visible();
        // A message that comes while the box waits, as a timer may bring.
        game::ShowMsg(app.game, "Chyba");
        beside();
        QTest::keyClick(messageWindow.windowHandle(), Qt::Key_Return);
        seen.returnPressed = !message.visible();
        game::ShowMsg(app.game, "Chyba");
        beside();
        QTest::keyClick(messageWindow.windowHandle(), Qt::Key_Escape);
        seen.escapePressed = !message.visible();
        seen.stillWaiting = QApplication::activeModalWidget() == box;
        QTest::keyClick(box->windowHandle(), Qt::Key_Return);
    });
    // Should the box not go, the run fails rather than hangs.
    QTimer::singleShot(5000, [] {
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    QWidget& newTurn = app.widget("p1", "Command1");
    QTest::mouseClick(app.window("p1").windowHandle(), Qt::LeftButton, {}, centreOf(newTurn));

    EXPECT_EQ(seen.text, "Hraje hráč 2");
    EXPECT_TRUE(seen.onTop);
    EXPECT_TRUE(seen.wideForItsTitle);
    EXPECT_TRUE(seen.messageWindowBeside);
    EXPECT_TRUE(seen.okClicked);
    EXPECT_TRUE(seen.returnPressed);
    EXPECT_TRUE(seen.escapePressed);
    EXPECT_TRUE(seen.stillWaiting);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(app.game.form("p2").visible());
    EXPECT_TRUE(app.window("p2").isVisible());
    // Without a box the message window is the game's again: the panel's.
    game::ShowMsg(app.game, "Zkouška");
    QCoreApplication::processEvents();
    EXPECT_EQ(messageWindow.windowHandle()->transientParent(), app.window("p2").windowHandle());
}

// The battle's result, then the winner window: the message keeps the keys
// and stands beside the winner window, whose table stays readable.
TEST(Boxes, TheMessageInFrontKeepsTheKeysAndLeavesTheWinnerWindowFree) {
    AppGame app;
    game::ShowMsg(app.game, "Hráč 1 vítězí!!!");
    QCoreApplication::processEvents();
    QWidget& message = app.window("frmMsg");
    ASSERT_EQ(QGuiApplication::focusWindow(), message.windowHandle());
    game::DeclareWinner(app.game, 1);
    QCoreApplication::processEvents();
    QWidget& winner = app.window("frmWiner");
    ASSERT_TRUE(winner.isVisible());
    ASSERT_TRUE(message.isVisible());
    EXPECT_FALSE(message.frameGeometry().intersects(winner.frameGeometry()));
    EXPECT_EQ(QGuiApplication::focusWindow(), message.windowHandle());
    // Return answers the message; the game goes on to its end only by the
    // winner window's own button.
    QTest::keyClick(message.windowHandle(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(app.game.form("frmMsg").visible());
    EXPECT_FALSE(app.game.ended());
    EXPECT_TRUE(winner.isVisible());
}

// ---------------------------------------------------------------- players --

TEST(PlayersWindows, BelongToHisPanelOpenBesideItAndLeaveAndComeBackWithHisTurn) {
    Session s;
    s.newGame("animalite", "alieni");
    s.wait(1000);
    s.click("frmMsg", "Command1");
    const char* const buttons[] = {"Command2", "Command4", "Command7"};
    const char* const own[] = {"p1Units", "p1Doly", "p1Diplomacie"};
    for (const char* button : buttons)
        clickAt(s.widget("p1", button), s.widget("p1", button).rect().center());
    s.click("p1", "Command11");  // the race encyclopedia, shared
    s.settle();

    QWidget* panel = s.binder->window(s.game.form("p1"));
    std::set<std::pair<int, int>> corners;
    std::map<std::string, QRect> places;
    for (const char* name : own) {
        SCOPED_TRACE(name);
        QWidget* window = s.binder->window(s.game.form(name));
        ASSERT_TRUE(window->isVisible());
        EXPECT_EQ(window->parentWidget(), panel);
        EXPECT_EQ(window->windowType(), Qt::Dialog);
        EXPECT_EQ(window->windowHandle()->transientParent(), panel->windowHandle());
        EXPECT_FALSE(window->frameGeometry().intersects(panel->frameGeometry()));
        EXPECT_EQ(window->minimumSize(), window->maximumSize());
        corners.insert({window->x(), window->y()});
        places[name] = window->geometry();
    }
    EXPECT_EQ(corners.size(), 3u) << "cascaded, not one over the other";
    EXPECT_EQ(s.binder->window(s.game.form("frmRasy"))->parentWidget(), nullptr);
    EXPECT_EQ(panel->minimumSize(), panel->maximumSize());

    int boxes = 0;
    s.platform.setOnBox([&](const script::BoxRecord& box) {
        ++boxes;
        s.settle();
        for (const char* name : own)
            EXPECT_FALSE(s.binder->window(s.game.form(name))->isVisible())
                << name << " during " << box.text;
        EXPECT_TRUE(s.binder->window(s.game.form("frmRasy"))->isVisible());
    });
    clickAt(s.widget("p1", "Command1"), s.widget("p1", "Command1").rect().center());
    ASSERT_EQ(boxes, 1);
    for (const char* name : own)
        EXPECT_FALSE(s.binder->window(s.game.form(name))->isVisible()) << name;

    // Player 2's own window is his panel's.
    clickAt(s.widget("p2", "Command5"), s.widget("p2", "Command5").rect().center());
    QWidget* land = s.binder->window(s.game.form("p2Uzemi"));
    EXPECT_EQ(land->parentWidget(), s.binder->window(s.game.form("p2")));

    clickAt(s.widget("p2", "Command1"), s.widget("p2", "Command1").rect().center());
    s.settle();
    EXPECT_FALSE(land->isVisible());
    for (const char* name : own) {
        QWidget* window = s.binder->window(s.game.form(name));
        EXPECT_TRUE(window->isVisible()) << name;
        EXPECT_EQ(window->geometry(), places[name]) << name;
    }
}

// The desktop lists the game once: every other window on the screen belongs
// to the window that stands for the game, the menu before a game, the panel
// on turn during one (also the menu brought back over it), and follows it
// from panel to panel.
// A window that cannot change its size offers no maximise button, nor tells
// the window system it has one: the menu, the panel, a player's windows
// (made his panel's on their first showing) and the shared ones.
// A list shows what its control holds, in order, however it changed; the
// items it showed first stay its own as it grows.
TEST(GameWindow, AListShowsItsItemsAndKeepsThoseItShowedAsItGrows) {
    Session s;
    s.newGame("animalite", "alieni");
    s.battle();
    forms::ListBox& log = s.game.window<game::BattleScreen>().lstLog();
    auto* view = qobject_cast<QListWidget*>(&s.widget("Form1", "lstLog"));
    ASSERT_NE(view, nullptr);
    auto shown = [view] {
        std::vector<std::string> items;
        for (int row = 0; row < view->count(); ++row)
            items.push_back(view->item(row)->text().toStdString());
        return items;
    };
    using Items = std::vector<std::string>;
    log.clear();
    for (const char* item : {"první", "druhý"})
        log.addItem(item);
    s.settle();
    ASSERT_EQ(shown(), (Items{"první", "druhý"}));
    QListWidgetItem* first = view->item(0);

    log.addItem("třetí");
    EXPECT_EQ(shown(), (Items{"první", "druhý", "třetí"}));
    EXPECT_EQ(view->item(0), first);
    // Changed in the middle, then emptied, then filled with others.
    log.clear();
    for (const char* item : {"první", "jiný"})
        log.addItem(item);
    EXPECT_EQ(shown(), (Items{"první", "jiný"}));
    log.clear();
    EXPECT_EQ(view->count(), 0);
    log.addItem("nový");
    EXPECT_EQ(shown(), (Items{"nový"}));
}

TEST(GameWindow, AWindowOfFixedSizeOffersNoMaximiseButton) {
    Session s;
    s.wait(3000);
    s.click("frmMain", "Command5");  // the credits
    s.newGame("animalite", "alieni");
    s.wait(1000);
    s.click("frmMsg", "Command1");
    for (const char* button : {"Command2", "Command4", "Command7", "Command11"})
        s.click("p1", button);
    for (const char* name :
         {"frmMain", "frmCredits", "p1", "p1Units", "p1Doly", "p1Diplomacie", "frmRasy"}) {
        SCOPED_TRACE(name);
        QWidget& window = *s.binder->window(s.game.form(name));
        ASSERT_EQ(window.minimumSize(), window.maximumSize());
        const Qt::WindowFlags flags = window.windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    }
}

TEST(GameWindow, EveryOtherWindowBelongsToTheOneThatStandsForTheGame) {
    Session s;
    s.wait(3000);
    auto handle = [&](const char* form) {
        return s.binder->window(s.game.form(form))->windowHandle();
    };
    auto owner = [&](const char* form) { return handle(form)->transientParent(); };
    s.click("frmMain", "Command2");  // the unit encyclopedia, before any game
    s.settle();
    EXPECT_EQ(owner("frmMain"), nullptr);
    EXPECT_EQ(owner("frmUnits"), handle("frmMain"));

    s.newGame("animalite", "alieni");
    s.wait(1000);
    EXPECT_EQ(owner("p1"), nullptr);
    EXPECT_EQ(owner("frmUnits"), handle("p1"));
    EXPECT_EQ(owner("frmMsg"), handle("p1"));
    s.click("p1", "lblNazevZeme");  // the menu over the game
    s.settle();
    EXPECT_EQ(owner("frmMain"), handle("p1"));
    s.click("frmMain", "Command1");  // "Resume"

    s.click("p1", "Command1");  // player 2's turn
    s.settle();
    EXPECT_EQ(owner("p2"), nullptr);
    EXPECT_EQ(owner("frmUnits"), handle("p2"));
    EXPECT_EQ(owner("frmMsg"), handle("p2"));
}

// What the window system has of a window: the pixels of its backing store.
// Only the offscreen screen gives them back as they are: a real one gives
// what is seen at the window's place, windows over it included.
bool screenShowsBackingStores() {
    return QGuiApplication::platformName() == "offscreen";
}
QImage onScreen(QWidget& window) {
    return window.screen()
        ->grabWindow(window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}
QImage drawnAfresh(QWidget& window) {
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A window gets its widgets the first time it is shown: the windows a new
// game makes ready for later (the other panel, the players' own windows)
// have none until then, while their forms run as ever, and then show what
// their forms hold.
TEST(PlayersWindows, AWindowGetsItsWidgetsWhenItIsFirstShown) {
    Session s;
    s.newGame("animalite", "alieni");
    const char* const own[] = {"p2", "p1Units", "p2Units", "p1Budovy", "p2Diplomacie"};
    for (const char* name : own) {
        SCOPED_TRACE(name);
        const forms::Form* form = s.game.existing(name);
        ASSERT_NE(form, nullptr) << "the new game makes it ready";
        EXPECT_FALSE(form->visible());
        EXPECT_EQ(s.binder->window(*form), nullptr);
        for (const forms::Control* control : form->controls())
            EXPECT_EQ(s.binder->widget(*control), nullptr) << control->name();
    }

    clickAt(s.widget("p1", "Command2"), s.widget("p1", "Command2").rect().center());
    const forms::Form& units = s.game.form("p1Units");
    ASSERT_TRUE(units.visible());
    QWidget* window = s.binder->window(units);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "sized to its contents";
    for (const forms::Control* control : units.controls()) {
        if (control->kind() != forms::Kind::Label) continue;
        SCOPED_TRACE(control->name());
        auto* label = qobject_cast<QLabel*>(s.binder->widget(*control));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text().toStdString(), control->text());
        EXPECT_EQ(label->isHidden(), !control->visible());
    }
    // The other player's stay as they were.
    EXPECT_EQ(s.binder->window(s.game.form("p2Units")), nullptr);
}

// The splash is shown once, at the start: as it hides, its window and
// widgets go, the title picture drawn for the screen with them, while the
// windows that come back keep theirs. Should the game show it again, it is
// made and bound anew, the picture drawn again.
TEST(GameWindow, TheSplashLetsItsWidgetsGoAsItHidesAndIsMadeAnewShouldItShowAgain) {
    Session s;
    forms::Form& splash = s.game.form("frmSplash");
    QPointer<QWidget> first = s.binder->window(splash);
    ASSERT_FALSE(first.isNull());
    ASSERT_TRUE(first->isVisible());
    QPointer<QLabel> title = first->findChild<QLabel*>(QStringLiteral("_title"));
    ASSERT_FALSE(title.isNull());

    s.wait(3000);  // the main menu takes its place
    ASSERT_FALSE(splash.visible());
    ASSERT_TRUE(s.game.form("frmMain").visible());
    EXPECT_EQ(s.binder->window(splash), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull()) << "the window is deleted";
    EXPECT_TRUE(title.isNull());

    QWidget* menu = s.binder->window(s.game.form("frmMain"));
    s.newGame("animalite", "alieni");
    ASSERT_FALSE(s.game.form("frmMain").visible());
    EXPECT_EQ(s.binder->window(s.game.form("frmMain")), menu) << "a window shown often stays";

    splash.show();
    s.settle();
    QWidget* again = s.binder->window(splash);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
    const auto* picture = again->findChild<QLabel*>(QStringLiteral("_title"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->pixmap().size(),
              (QSizeF(picture->size()) * picture->devicePixelRatioF()).toSize());
    splash.hide();
    s.settle();
    EXPECT_EQ(s.binder->window(splash), nullptr);
}

// Played through the widgets (zarvokan --script, the bench), the steps are
// handled outside any event loop; between them the driver deletes what the
// windows let go, as the app's own loop does once an event is handled: the
// splash is gone from the screen's windows once it has hidden.
TEST(GameWindow, PlayedThroughTheWidgetsTheSplashIsDeletedOnceItHides) {
    struct Watching : script::Driver {
        front::ScriptDriver widgets{std::nullopt};
        const game::Game* played = nullptr;
        int settledAfterItHid = 0;
        int splashesKept = 0;

        void attach(game::Game& game, script::RecordingPlatform& platform) override {
            widgets.attach(game, platform);
            played = &game;
        }
        void act(forms::Person& person, const forms::Action& action) override {
            widgets.act(person, action);
        }
        void settle() override {
            widgets.settle();
            const forms::Form* splash = played ? played->existing("frmSplash") : nullptr;
            if (!splash || splash->visible()) return;
            ++settledAfterItHid;
            for (const QWidget* window : QApplication::topLevelWidgets())
                if (window->objectName() == QLatin1String("_frmSplash")) ++splashesKept;
        }
        void detach() override {
            played = nullptr;
            widgets.detach();
        }
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::filesystem::path file =
        dir.filePath(QStringLiteral("splash.scenario")).toStdString();
    std::ofstream(file) << "start\nwait 3000\nwait 1000\n";
    std::ostringstream out;
    script::RunOptions options;
    options.programDir = dir.path().toStdString();
    options.out = &out;
    Watching driver;
    ASSERT_EQ(script::runScenarioFiles({file}, options, driver), 0) << out.str();
    EXPECT_GT(driver.settledAfterItHid, 0);
    EXPECT_EQ(driver.splashesKept, 0);
}

// A window off the screen holds no pixels: the player's own windows that
// leave with his turn and a window closed by its button give their backing
// store back, and each is painted whole when it comes back.
TEST(PlayersWindows, AHiddenWindowKeepsNoPixelsAndComesBackPaintedWhole) {
    Session s;
    s.newGame("animalite", "alieni");
    s.wait(1000);
    s.click("frmMsg", "Command1");
    s.click("p1", "Command2");   // his units
    s.click("p1", "Command11");  // the race encyclopedia
    s.settle();
    QWidget& units = *s.binder->window(s.game.form("p1Units"));
    QWidget& races = *s.binder->window(s.game.form("frmRasy"));
    for (QWidget* window : {&units, &races}) {
        ASSERT_TRUE(window->isVisible());
        EXPECT_EQ(window->backingStore()->size(), window->size());
        if (screenShowsBackingStores()) {
            EXPECT_EQ(onScreen(*window), drawnAfresh(*window));
        }
    }
    auto pixelsKept = [](QWidget& window) {
        const QSize kept = window.backingStore()->size();
        return kept.width() * kept.height();
    };

    s.click("frmRasy", "Command1");  // "OK"
    s.click("p1", "Command1");       // player 2's turn
    s.settle();
    ASSERT_FALSE(units.isVisible());
    ASSERT_FALSE(races.isVisible());
    EXPECT_LE(pixelsKept(units), 1);
    EXPECT_LE(pixelsKept(races), 1);

    s.click("p2", "Command1");  // player 1 again, his units with him
    s.click("p1", "Command11");
    s.settle();
    for (QWidget* window : {&units, &races}) {
        ASSERT_TRUE(window->isVisible());
        EXPECT_EQ(window->backingStore()->size(), window->size());
        if (!screenShowsBackingStores()) continue;
        const QImage shown = onScreen(*window);
        EXPECT_EQ(shown, drawnAfresh(*window));
        EXPECT_NE(shown.copy(0, 0, 1, 1).scaled(shown.size()), shown)
            << "the window's contents, not one colour";
    }
}

}  // namespace
