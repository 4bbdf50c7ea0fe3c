// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the Qt platform does to the game's windows: the message window kept
// above the others, message boxes above everything, the game's browser
// request carried out by the person's own browser, and the end of the
// program.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <optional>

#include "Session.h"
#include "app/Credits.h"
#include "app/Messages.h"
#include "qt/Arrangement.h"
#include "qt/Look.h"
#include "qt/QtPlatform.h"

// Takes the addresses the desktop is asked to open, in place of a browser.
class Browser : public QObject {
    Q_OBJECT
  public:
    Browser() {
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~Browser() override {
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::unsetUrlHandler(scheme);
    }
    std::optional<QUrl> opened;

  public slots:
    void open(const QUrl& url) { opened = url; }
};

namespace {

TEST(QtPlatform, TheMessageWindowStaysOnTopAndOnTheScreen) {
    qttest::Session s;
    front::QtPlatform platform("");
    game::ShowMsg(s.game, "Zkouška");
    forms::Form& message = s.game.form("frmMsg");
    QWidget* window = s.binder->window(message);
    ASSERT_TRUE(window->isVisible());
    for (int twice = 0; twice < 2; ++twice) {
        platform.makeTopmost(message);
        EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_TRUE(window->isVisible());
    }
}

// The credits ask for Internet Explorer at its Windows place with the guide's
// page; here the person's browser opens the page beside the program.
TEST(QtPlatform, TheCreditsLinkOpensTheGuideBesideTheProgramInTheDefaultBrowser) {
    Browser browser;
    front::QtPlatform platform("");
    forms::Scheduler clock;
    game::Game game(platform, clock);
    game.start();
    clock.advance(3000);
    click(game, game.window<game::MainMenuForm>().Command5);
    click(game, game.window<game::CreditsForm>().Label4);
    const QString guide = QDir(QCoreApplication::applicationDirPath()).filePath("zarvokan.html");
    ASSERT_TRUE(QFileInfo(guide).isFile()) << "the build puts the guide beside the program";
    ASSERT_TRUE(browser.opened.has_value());
    EXPECT_EQ(*browser.opened, QUrl::fromLocalFile(guide));
}

TEST(QtPlatform, ABrowserRequestOpensAnAddressOrFailsWithNothingOpened) {
    const struct {
        const char* what;
        const char* program;
        const char* commandLine;
        const char* opens;  // nullptr: fails, opening nothing
    } cases[] = {
        {"a web address", "C:\\Program Files\\Internet Explorer\\iexplore.EXE",
         "https://example.org/zarvokan", "https://example.org/zarvokan"},
        {"a page missing from the program's folder", game::kBrowserPath, "chybi.html", nullptr},
        {"another program that is not there", "C:\\Hry\\prohlizec.exe", "zarvokan.html", nullptr},
    };
    front::QtPlatform platform("");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Browser browser;
        EXPECT_EQ(platform.launch(c.program, c.commandLine), c.opens != nullptr);
        if (c.opens) {
            ASSERT_TRUE(browser.opened.has_value());
            EXPECT_EQ(*browser.opened, QUrl(c.opens));
        } else {
            EXPECT_FALSE(browser.opened.has_value());
        }
    }
}

bool centredOver(const QRect& box, const QRect& window) {
    return (box.center() - window.center()).manhattanLength() <= 2;
}

// A box waits for the players: it comes above the windows kept on top, with
// a close button only, in the middle of the window that raised it. Both
// kinds of box.
TEST(QtPlatform, ABoxComesAboveEveryWindowCentredOnTheWindowThatRaisedIt) {
    front::QtPlatform platform("");
    QWidget raiser;
    raiser.setGeometry(300, 200, 400, 300);
    raiser.show();
    for (bool input : {false, true}) {
        SCOPED_TRACE(input ? "input box" : "message box");
        raiser.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&raiser));
        bool seen = false;
        bool onTop = false;
        bool closeOnly = false;
        bool centred = false;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            seen = box != nullptr;
            if (!box) return;
            const Qt::WindowFlags flags = box->windowFlags();
            onTop = flags.testFlag(Qt::WindowStaysOnTopHint);
            closeOnly = flags.testFlag(Qt::WindowCloseButtonHint) &&
                        flags.testFlag(Qt::CustomizeWindowHint) &&
                        !flags.testFlag(Qt::WindowMinimizeButtonHint) &&
                        !flags.testFlag(Qt::WindowMaximizeButtonHint);
            centred = centredOver(box->frameGeometry(), raiser.frameGeometry());
            box->close();
        });
        if (input)
            platform.inputBox("Heslo:", "Zarvokan", "");
        else
            platform.messageBox("Zkouška", "Zarvokan");
        EXPECT_TRUE(seen);
        EXPECT_TRUE(onTop);
        EXPECT_TRUE(closeOnly);
        EXPECT_TRUE(centred);
    }
}

// A box raised right after another one closed, while no window has the
// keys (the warning after the access word), opens over the same window,
// centred with the size its text gives it.
TEST(QtPlatform, ABoxRightAfterAnotherOpensCentredOnTheSameWindow) {
    front::QtPlatform platform("");
    QWidget raiser;
    raiser.setGeometry(20, 20, 300, 200);
    raiser.show();
    raiser.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&raiser));
    QRect seen;
    auto closeAndSee = [&seen] {
        QTimer::singleShot(0, [&seen] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box) return;
            seen = box->frameGeometry();
            box->close();
        });
    };
    closeAndSee();
    platform.inputBox("", "Zarvokan", "");
    EXPECT_FALSE(seen.isEmpty());
    EXPECT_TRUE(centredOver(seen, raiser.frameGeometry()));
    {
        // Whatever had the keys is gone: none has them now.
        QWidget passing;
        passing.show();
        passing.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&passing));
    }
    QCoreApplication::processEvents();
    ASSERT_EQ(QGuiApplication::focusWindow(), nullptr);
    seen = QRect();
    closeAndSee();
    platform.messageBox(
        "Použití cheatů není morální vůči spoluhráči,a navíc může poškodit vaši pozici a "
        "může způsobit kolaps hry.",
        "Zarvokan");
    ASSERT_FALSE(seen.isEmpty());
    // Wider than the window in the screen's corner: over its middle as far as
    // the screen lets it be.
    const QRect area = raiser.screen()->availableGeometry();
    EXPECT_GT(seen.width(), raiser.frameGeometry().width());
    EXPECT_EQ(seen.topLeft(), front::centredOn(raiser.frameGeometry(), seen.size(), area));
    EXPECT_LE(std::abs(seen.center().y() - raiser.frameGeometry().center().y()), 1);
}

// Where a box opens over a window on a laptop's screen: in its middle, moved
// onto the screen where the window stands partly off it or is smaller than
// the box.
TEST(QtPlatform, ABoxOpensCentredOnItsWindowAndOnTheScreen) {
    const QRect screen(0, 0, 1366, 768);
    const QSize box(300, 150);
    const struct {
        const char* what;
        QRect window;
        QPoint expected;
    } cases[] = {
        {"in the middle of the screen", {483, 234, 400, 300}, {533, 309}},
        {"the whole screen", {0, 0, 1366, 768}, {533, 309}},
        {"a small window in the top left corner", {0, 0, 100, 60}, {0, 0}},
        {"partly off the right and bottom edges", {1200, 700, 400, 300}, {1066, 618}},
        {"partly off the left edge", {-300, 100, 400, 300}, {0, 175}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QPoint at = front::centredOn(c.window, box, screen);
        EXPECT_EQ(at, c.expected);
        EXPECT_TRUE(screen.contains(QRect(at, box)));
    }
}

// A box raised while another waits (the hand-over while the battle's result
// is read) comes up only once that one is answered: one box at a time, in
// the order they were raised, each answered as the person answered it.
TEST(QtPlatform, ABoxRaisedWhileAnotherWaitsComesUpOnceThatOneIsAnswered) {
    front::QtPlatform platform("");
    QWidget raiser;
    raiser.setGeometry(200, 150, 500, 400);
    raiser.show();
    raiser.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&raiser));
    std::vector<std::string> order;
    std::vector<int> boxesUp;  // top-level boxes on the screen as each was answered
    std::vector<bool> centred;
    std::optional<std::string> typed = "nic";
    auto boxes = [] {
        int n = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && qobject_cast<QDialog*>(top)) ++n;
        return n;
    };
    QTimer answering;
    QObject::connect(&answering, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || !box->isVisible()) return;
        boxesUp.push_back(boxes());
        centred.push_back(centredOver(box->frameGeometry(), raiser.frameGeometry()));
        if (auto* message = qobject_cast<QMessageBox*>(box)) {
            order.push_back(message->text().toStdString());
            message->accept();
        } else if (auto* input = qobject_cast<QInputDialog*>(box)) {
            order.push_back(input->labelText().toStdString());
            input->setTextValue(QStringLiteral("heslo"));
            input->accept();
        }
    });
    // While the first box waits the game raises a second, and while that one
    // waits for its turn a third; then the person answers them.
    QTimer::singleShot(20, [&] {
        QTimer::singleShot(20, [&] { platform.messageBox("Hraje hráč 1", "Zarvokan"); });
        typed = platform.inputBox("Heslo:", "Zarvokan", "");
    });
    QTimer::singleShot(100, [&] { answering.start(5); });
    platform.messageBox("Útočník zvítězil", "Zarvokan");
    EXPECT_EQ(order, std::vector<std::string>({"Útočník zvítězil", "Heslo:", "Hraje hráč 1"}));
    EXPECT_EQ(boxesUp, std::vector<int>({1, 1, 1}));
    EXPECT_EQ(centred, std::vector<bool>({true, true, true}));
    EXPECT_EQ(typed, std::optional<std::string>("heslo"));
}

// Where a box opens near a window on a laptop's screen: beside it, where the
// screen has room, else below or above, else in the far corner.
TEST(QtPlatform, ABoxOpensNearItsWindowAndOnTheScreen) {
    const QRect screen(0, 0, 1366, 768);
    const QSize box(300, 150);
    const struct {
        const char* what;
        QRect window;
        QPoint expected;
    } cases[] = {
        {"room on the right", {100, 100, 400, 300}, {512, 174}},
        {"room on the left only", {900, 100, 466, 300}, {588, 174}},
        {"as wide as the screen: below", {0, 100, 1366, 300}, {532, 412}},
        {"as wide, at the bottom: above", {0, 450, 1366, 318}, {532, 288}},
        {"the whole screen: the far corner", {0, 0, 1366, 768}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QPoint at = front::nearWindow(c.window, box, screen);
        EXPECT_EQ(at, c.expected);
        EXPECT_TRUE(screen.contains(QRect(at, box)));
    }
}

// The input box of the access word and the message boxes speak Czech in
// Qt's own buttons too.
TEST(QtPlatform, QtsOwnDialogButtonsSpeakCzech) {
    ASSERT_TRUE(front::installCzech(*qApp));
    QInputDialog input;
    input.show();  // it makes its buttons when first shown
    auto* buttons = input.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Zrušit"));
    QMessageBox box(QMessageBox::NoIcon, "Zarvokan", "Hraje hráč 2",
                    QMessageBox::Ok | QMessageBox::Close);
    EXPECT_EQ(box.button(QMessageBox::Close)->text(), QStringLiteral("Zavřít"));
}

// The general file stays beside the program where the game may write there
// (a build or an unpacked copy), else, and always for an installed game, it
// goes to the user's own data folder,
// named after the game whatever the program that runs it is called.
TEST(QtPlatform, TheDataFolderIsTheProgramsWhereItMayBeWrittenElseTheUsers) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const std::filesystem::path root = temp.path().toStdString();
    const std::filesystem::path withData = root / "unpacked";
    const std::filesystem::path withoutData = root / "share" / "zarvokan";
    std::filesystem::create_directories(withData / "Data");
    std::filesystem::create_directories(withoutData);
    const QByteArray oldHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", (temp.path() + "/home-data").toUtf8());
    const QString oldName = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName("another-name");
    const std::filesystem::path user = root / "home-data" / "zarvokan" / "Data";

    const struct {
        std::filesystem::path program;
        std::filesystem::path writableOne;  // the one folder the game may write in
        std::filesystem::path expected;
    } cases[] = {
        {withData, withData / "Data", withData / "Data"},
        {withData, withData, user},        // its Data/ is read-only
        {withoutData, withoutData, user},  // installed: even root keeps his own generals
        {withoutData, root, user},         // an installed game's folder
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program.string() + " writable " + c.writableOne.string());
        const auto writable = [&](const std::filesystem::path& f) { return f == c.writableOne; };
        EXPECT_EQ(front::dataFolder(c.program, writable), c.expected);
    }
    EXPECT_EQ(front::dataFolder(withData), withData / "Data");

    QCoreApplication::setApplicationName(oldName);
    if (oldHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", oldHome);
}

// The end leaves the application's event loop for good, so it is watched in
// a process of its own.
TEST(QtPlatformDeathTest, TheEndOfTheProgramClosesEveryWindowAndLeavesTheEventLoop) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto run = [] {
        qttest::Session s;
        front::QtPlatform platform("");
        QWidget* splash = s.binder->window(s.game.form("frmSplash"));
        if (!splash->isVisible()) std::exit(3);
        QTimer::singleShot(0, [&] { platform.exitProgram(); });
        // Should the loop not end, the run fails rather than hangs.
        QTimer::singleShot(5000, [] { QCoreApplication::exit(2); });
        const int status = QCoreApplication::exec();
        std::exit(status != 0 ? status : splash->isVisible() ? 4 : 0);
    };
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(0), "");
}

}  // namespace

#include "QtPlatformTest.moc"
