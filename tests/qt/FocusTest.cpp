// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// No stray key ends a turn or the game: a panel opens every turn with the
// focus on its first purchase; a control that leaves with the focus gives it
// to the window's harmless default button; a held Return acts once. No key
// is dead: a list with nothing chosen chooses its first item, F1 opens the
// guide anywhere, and a check box drawn as a button reacts on all of it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "Session.h"
#include "app/Messages.h"
#include "qt/GuideWindow.h"
#include "qt/Look.h"

namespace {

using qttest::Session;

std::unique_ptr<Session> firstTurn(std::filesystem::path programDir = {}) {
    auto s = std::make_unique<Session>(std::move(programDir));
    s->newGame("animalite", "alieni");
    s->wait(1000);
    s->click("frmMsg", "Command1");
    return s;
}

QWidget* focusOf(Session& s, const std::string& form) {
    return s.binder->window(s.game.form(form))->focusWidget();
}

TEST(Focus, APanelOpensEveryTurnWithTheFocusOnItsFirstPurchase) {
    auto s = firstTurn();
    EXPECT_EQ(focusOf(*s, "p1"), &s->widget("p1", "Command2"));
    // Whatever had the focus when the turn ended ("Nový tah", clicked).
    s->widget("p1", "Command1").setFocus(Qt::MouseFocusReason);
    s->click("p1", "Command1");
    EXPECT_EQ(focusOf(*s, "p2"), &s->widget("p2", "Command2"));
    s->click("p2", "Command1");
    ASSERT_TRUE(s->game.form("p1").visible());
    EXPECT_EQ(focusOf(*s, "p1"), &s->widget("p1", "Command2"));
}

// The buttons that answer an offer go when it is answered; the focus they
// had goes to the window's OK, not to "Zrušit nabídku míru" next in line.
TEST(Focus, AControlThatLeavesWithTheFocusGivesItToTheDefaultButton) {
    auto s = firstTurn();
    s->click("p1", "Command7");
    forms::Form& diplomacy = s->game.form("p1Diplomacie");
    forms::Control& agree = diplomacy.control("cmdSouhl");
    for (bool hide : {true, false}) {
        SCOPED_TRACE(hide ? "hidden" : "disabled");
        agree.setVisible(true);
        agree.setEnabled(true);
        s->settle();
        ASSERT_TRUE(s->tabTo("p1Diplomacie", "cmdSouhl"));
        if (hide)
            agree.setVisible(false);
        else
            agree.setEnabled(false);
        s->settle();
        EXPECT_EQ(focusOf(*s, "p1Diplomacie"), &s->widget("p1Diplomacie", "Command3"));
    }
}

// A held Return presses once: its repeats reach no window.
TEST(Focus, AHeldReturnActsOnce) {
    auto s = firstTurn();
    QWidget& panel = *s->binder->window(s->game.form("p1"));
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
    QApplication::sendEvent(&panel, &repeat);
    s->settle();
    EXPECT_FALSE(s->game.form("p1Units").visible());
    QTest::keyClick(panel.windowHandle(), Qt::Key_Return);
    s->settle();
    EXPECT_TRUE(s->game.form("p1Units").visible());
    EXPECT_TRUE(s->game.form("p1").visible());
}

// With no race chosen, the keys that move or pick choose the first race;
// after that they move as usual.
TEST(Keys, ARaceListWithNothingChosenChoosesTheFirstRaceOnTheKeysThatMoveOrPick) {
    for (int key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        Session s;
        s.wait(3000);
        s.click("frmMain", "Command1");
        forms::ListBox& races = s.game.form("frmNewGame").listBox("List1");
        ASSERT_EQ(races.selected(), -1);
        QWidget& list = s.widget("frmNewGame", "List1");
        list.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&list, static_cast<Qt::Key>(key));
        s.settle();
        EXPECT_EQ(races.selected(), 0);
        QTest::keyClick(&list, Qt::Key_Down);
        s.settle();
        EXPECT_EQ(races.selected(), 1);
    }
}

// F1 opens the players' guide from any window.
TEST(Keys, F1OpensTheGuideFromEveryWindow) {
    for (const char* form : {"p1", "frmMsg"}) {
        SCOPED_TRACE(form);
        auto s = firstTurn(ZARVOKAN_TEST_PROGRAM_DIR);
        if (std::string(form) == "frmMsg") game::ShowMsg(s->game, "Zkouška");
        s->settle();
        const std::size_t boxes = s->platform.boxes().size();
        QTest::keyClick(s->binder->window(s->game.form(form))->windowHandle(), Qt::Key_F1);
        s->settle();
        // The guide's own pages in a window of the game: no outside program,
        // no box of the game, nothing the game holds changed.
        const front::GuideWindow& guide = s->binder->guide();
        ASSERT_TRUE(guide.shown());
        EXPECT_NE(
            guide.browser()->toPlainText().indexOf(QStringLiteral("Zarvokan – průvodce hrou")), -1);
        EXPECT_FALSE(s->platform.lastLaunch().has_value());
        EXPECT_EQ(s->platform.boxes().size(), boxes);
        // Escape closes it.
        QTest::keyClick(guide.window()->windowHandle(), Qt::Key_Escape);
        s->settle();
        EXPECT_FALSE(guide.shown());
    }
}

// The guide speaks the game's language: its English page for "en" (and for
// an English of a country, which has no page of its own), the Czech page for
// "cs", and for a language it has no page in, or where the English page is
// not installed, the Czech page rather than nothing.
TEST(Keys, TheGuideShowsThePageOfTheGamesLanguage) {
    const QString czech = QStringLiteral("Zarvokan – průvodce hrou");
    const QString english = QStringLiteral("Zarvokan – players' guide");
    // A program's folder with the Czech page only, and one with no page.
    QTemporaryDir czechOnly;
    QTemporaryDir none;
    ASSERT_TRUE(czechOnly.isValid() && none.isValid());
    const std::filesystem::path built = ZARVOKAN_TEST_PROGRAM_DIR;
    std::filesystem::copy_file(
        built / "zarvokan.html",
        std::filesystem::path(czechOnly.path().toStdString()) / "zarvokan.html");
    const struct {
        const char* what;
        const char* language;
        std::filesystem::path folder;
        QString title;  // empty: no page, the window says so
    } cases[] = {
        {"Czech", "cs", built, czech},
        {"English", "en", built, english},
        {"English of a country", "en_GB", built, english},
        {"a language with no page", "de", built, czech},
        {"no language", "", built, czech},
        {"English not installed", "en", czechOnly.path().toStdString(), czech},
        {"no guide at all", "en", none.path().toStdString(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        front::GuideWindow guide(c.folder, QString::fromUtf8(c.language));
        guide.open(nullptr);
        ASSERT_TRUE(guide.shown());
        EXPECT_EQ(guide.browser()->documentTitle().toStdString(), c.title.toStdString());
        const QString text = guide.browser()->toPlainText();
        if (c.title.isEmpty())
            EXPECT_TRUE(text.contains(QStringLiteral("zarvokan.html"))) << text.toStdString();
        else
            EXPECT_TRUE(text.startsWith(c.title)) << text.left(80).toStdString();
    }
}

// The menu's "Pauza", drawn as a button, reacts on the whole of its face.
TEST(Keys, TheMenusPauseBoxReactsOnItsWholeFace) {
    auto s = firstTurn();
    s->click("p1", "lblNazevZeme");
    QWidget& box = s->widget("frmMain", "Option1");
    const auto& pause = s->game.form("frmMain").checkBox("Option1");
    ASSERT_FALSE(pause.checked());
    qttest::clickAt(box, QPoint(box.width() - 3, box.height() / 2));
    s->settle();
    EXPECT_TRUE(pause.checked());
    EXPECT_TRUE(s->game.form("frmBack").visible());
}

// Every window with a title bar is wide enough for its whole title.
TEST(Keys, EveryWindowIsWideEnoughForItsTitle) {
    Session s({}, false);
    front::Binder binder(s.game);
    for (const std::string& name : game::Game::formNames()) {
        SCOPED_TRACE(name);
        forms::Form& form = *s.game.inspect(name);
        binder.bind(form);
        QWidget& window = *binder.window(form);
        if (window.windowFlags().testFlag(Qt::FramelessWindowHint)) continue;
        EXPECT_GE(window.minimumWidth(), front::widthForTitle(window.windowTitle()));
    }
}

// Escape after Escape steps back through a player's windows to his panel,
// the keys going each time to the window shown last of those still up.
TEST(Focus, EscapeStepsBackThroughThePlayersWindowsToHisPanel) {
    auto s = firstTurn();
    s->click("p1", "Command2");
    s->click("p1", "Command4");
    s->settle();
    auto handle = [&](const char* form) {
        return s->binder->window(s->game.form(form))->windowHandle();
    };
    ASSERT_EQ(QGuiApplication::focusWindow(), handle("p1Doly"));
    QTest::keyClick(handle("p1Doly"), Qt::Key_Escape);
    s->settle();
    EXPECT_FALSE(s->game.form("p1Doly").visible());
    EXPECT_EQ(QGuiApplication::focusWindow(), handle("p1Units"));
    QTest::keyClick(handle("p1Units"), Qt::Key_Escape);
    s->settle();
    EXPECT_FALSE(s->game.form("p1Units").visible());
    EXPECT_EQ(QGuiApplication::focusWindow(), handle("p1"));
}

}  // namespace
