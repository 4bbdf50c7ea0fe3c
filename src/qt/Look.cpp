// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/Look.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPalette>
#include <QThreadPool>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "i18n/Language.h"
#include "qt/LookStyle.h"
#include "qt/Pictures.h"

// The resources live in a static library: they are registered by hand.
// Texts the views set in Courier New (the pause screen's) keep a typewriter
// face where that font is missing.
static void registerResources() {
    Q_INIT_RESOURCE(resources);
    QFont::insertSubstitutions(QStringLiteral("Courier New"),
                               {QStringLiteral("Liberation Mono"),
                                QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Monospace")});
}

namespace front {

void loadResources() {
    static const bool loaded = (registerResources(), true);
    (void)loaded;
}

namespace {

// Qt's own Czech texts, loaded once and given to the application while the
// game speaks Czech.
QTranslator* qtCzech(QApplication& app) {
    static QTranslator* loaded = [&app]() -> QTranslator* {
        auto* qt = new QTranslator(&app);
        if (qt->load(QLocale(QLocale::Czech), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            return qt;
        delete qt;
        return nullptr;
    }();
    return loaded;
}

// The application speaks the game's language: Czech with Qt's Czech texts, or
// the game's translation with Qt's own English.
void speak(QApplication& app) {
    if (QTranslator* czech = qtCzech(app)) QCoreApplication::removeTranslator(czech);
    if (QTranslator* game = i18n::translator()) {
        QLocale::setDefault(QLocale(QString::fromStdString(i18n::language())));
        QCoreApplication::installTranslator(game);
        return;
    }
    installCzech(app);
}

}  // namespace

bool installCzech(QApplication& app) {
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    QTranslator* qt = qtCzech(app);
    return qt && QCoreApplication::installTranslator(qt);
}

void followLanguage(QApplication& app) {
    speak(app);
    i18n::setOnChange([&app] { speak(app); });
}

QVariant viewProperty(const QObject& object, const char* name) {
    const QList<QByteArray> added = object.dynamicPropertyNames();
    for (const QByteArray& own : added)
        if (own == name) return object.property(name);
    return {};
}

QColor accentOf(int player) {
    switch (player) {
        case 1:
            return QColor(0x5f, 0xb0, 0xff);  // sky blue
        case 2:
            return QColor(0xff, 0x7a, 0x5c);  // coral
        default:
            return QColor(Qt::white);
    }
}

// Measured once for each title: a window's title is set each time it shows.
int widthForTitle(const QString& title) {
    static QFont measuredIn;
    static QHash<QString, int> widths;
    const QFont appFont = QApplication::font();
    if (appFont != measuredIn) {
        widths.clear();
        measuredIn = appFont;
    }
    if (auto known = widths.constFind(title); known != widths.constEnd()) return *known;
    QFont font = appFont;
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.3);
    constexpr int kBarButtons = 160;
    constexpr int kNarrowest = 280;
    const int width =
        std::max(kNarrowest, QFontMetrics(font).horizontalAdvance(title) + kBarButtons);
    widths.insert(title, width);
    return width;
}

namespace {

void giveTextColour(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, colour);
    widget.setPalette(palette);
}

}  // namespace

void wearAccent(QWidget& window, int owner) {
    for (QLabel* label : window.findChildren<QLabel*>()) {
        const int player = viewProperty(*label, "player").toInt();
        if (player == 1 || player == 2)
            giveTextColour(*label, accentOf(player));
        else if (owner != 0 && label->objectName() == QLatin1String("lblNazevZeme"))
            giveTextColour(*label, accentOf(owner));
    }
}

void drawSolidLine(QPainter& painter, const QRect& r, const QColor& colour, int width) {
    painter.fillRect(r.x(), r.y(), r.width(), width, colour);
    painter.fillRect(r.x(), r.bottom() - width + 1, r.width(), width, colour);
    painter.fillRect(r.x(), r.y(), width, r.height(), colour);
    painter.fillRect(r.right() - width + 1, r.y(), width, r.height(), colour);
}

void paintWindowFrame(QWidget& window, QPainter& painter, const QColor& colour) {
    // A player's windows wear a wider line of his colour.
    const int width = colour == QColor(Qt::white) ? 1 : 2;
    constexpr int kInset = 3;
    drawSolidLine(painter, window.rect().adjusted(kInset, kInset, -kInset, -kInset), colour, width);
}

namespace {

// The font of a kind of text; only what it gives differs from the
// application's font (DejaVu Sans 9).
struct Font {
    const char* family = nullptr;
    int points = 0;
    bool bold = false;
    bool underline = false;
};

// How a kind of widget looks. An empty size is none: the widget keeps the
// size its contents ask for.
struct Role {
    std::string_view word;
    std::optional<Font> font;
    QSize minimum;
    QSize maximum;
    QColor text;
};

constexpr int kButton = 28;  // the height of a button
constexpr int kNoLimit = QWIDGETSIZE_MAX;

const Role kRoles[] = {
    // Texts.
    {"title", Font{nullptr, 16, true}, {}, {}, {}},          // a panel's country
    {"tutorialTitle", Font{nullptr, 13, true}, {}, {}, {}},  // beside the tutorial's hint
    {"winner", Font{nullptr, 14, true}, {}, {}, {}},         // the winning country
    {"announcement", Font{nullptr, 11, true}, {}, {}, {}},   // NOVÁ ZPRÁVA, the authors
    {"heading", Font{nullptr, 10, true}, {}, {}, {}},        // a group of buttons, a question
    {"bold", Font{nullptr, 9, true}, {}, {}, {}},            // what a value is
    {"link", Font{nullptr, 0, false, true}, {}, {}, {}},     // a web page
    {"typewriter", Font{"Courier New", 40, true}, {}, {}, QColor(0x00, 0xff, 0x00)},
    {"badge", Font{nullptr, 7, true}, {}, {}, QColor(Qt::white)},  // a stack's count
    // Buttons.
    {"button", {}, {90, kButton}, {}, {}},  // OK, Zrušit, ...
    {"actionButton", {}, {120, kButton}, {}, {}},
    {"answerButton", {}, {110, kButton}, {}, {}},
    {"cheatButton", {}, {190, kButton}, {}, {}},
    {"generalButton", {}, {140, kButton}, {}, {}},
    {"menuButton", {}, {240, 30}, {}, {}},
    {"offerButton", {}, {170, kButton}, {}, {}},
    {"panelButton", {}, {150, kButton}, {}, {}},
    {"rowButton", {}, {80, 26}, {}, {}},  // Koupit in a row
    {"turnButton", {}, {140, 32}, {}, {}},
    {"upgradeButton", {}, {180, kButton}, {}, {}},
    {"wideButton", {}, {0, kButton}, {}, {}},
    // Columns of text.
    {"number", {}, {60, 0}, {}, {}},
    {"year", {}, {40, 0}, {}, {}},
    {"value", {}, {80, 0}, {}, {}},
    {"name", {}, {120, 0}, {}, {}},
    {"unitName", {}, {150, 0}, {}, {}},
    {"report", {}, {140, 0}, {}, {}},  // what the spy found
    {"record", {}, {170, 0}, {}, {}},  // of a general
    {"description", {}, {230, 0}, {}, {}},
    {"question", {}, {250, 0}, {}, {}},
    {"message", {}, {260, 0}, {}, {}},
    {"verdict", {}, {360, 0}, {}, {}},
    {"introduction", {}, {520, 0}, {}, {}},
    {"notice", {}, {320, 48}, {}, {}},  // the message window's text
    {"detail", Font{nullptr, 8, false}, {400, 0}, {400, kNoLimit}, {}},  // more about it
    {"battleLog", Font{nullptr, 8, false}, {360, 0}, {360, kNoLimit}, {}},
    {"article", {}, {340, 150}, {}, {}},
    {"rowHeading", {}, {}, {130, kNoLimit}, {}},
    {"country", {}, {}, {220, kNoLimit}, {}},
    // Text boxes and lists.
    {"quantity", {}, {64, 24}, {64, 24}, {}},
    {"roundsEntry", {}, {50, 0}, {}, {}},
    {"moneyEntry", {}, {70, 0}, {}, {}},
    {"landEntry", {}, {90, 0}, {}, {}},
    {"answer", {}, {180, 0}, {}, {}},
    {"nameEntry", {}, {200, 0}, {}, {}},
    {"choiceList", {}, {0, 110}, {}, {}},
    {"raceList", {}, {180, 84}, {180, 84}, {}},
    {"entryList", {}, {180, 104}, {180, 104}, {}},
    // Pictures and drawings.
    {"icon", {}, {32, 32}, {32, 32}, {}},  // a unit type
    {"portrait", {}, {96, 96}, {96, 96}, {}},
    {"emblem", {}, {256, 256}, {256, 256}, {}},
    {"titlePicture", {}, {420, 420}, {420, 420}, {}},
    {"cover", {}, {}, {}, {}},  // over the whole screen, as large as it is
    {"arrowHead", {}, {9, 8}, {9, 8}, {}},
    {"arrowShaft", {}, {60, 2}, {}, {}},
};

const Role& roleOf(std::string_view word) {
    for (const Role& role : kRoles)
        if (role.word == word) return role;
    throw std::logic_error("the look has nothing for \"" + std::string(word) + "\"");
}

QFont fontOf(const Font& look) {
    QFont font;
    if (look.family) font.setFamilies({QString::fromLatin1(look.family)});
    if (look.points) font.setPointSize(look.points);
    if (look.bold) font.setBold(true);
    if (look.underline) font.setUnderline(true);
    return font;
}

void give(QWidget& widget, const Role& role) {
    if (role.font) widget.setFont(fontOf(*role.font));
    if (role.minimum.isValid()) widget.setMinimumSize(role.minimum);
    if (role.maximum.isValid()) widget.setMaximumSize(role.maximum);
    if (role.text.isValid()) giveTextColour(widget, role.text);
}

void giveLook(QWidget& widget) {
    const QString look = viewProperty(widget, "look").toString();
    for (const QString& word : look.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        give(widget, roleOf(word.toStdString()));
}

}  // namespace

void applyLook(QWidget& view) {
    giveLook(view);
    for (QWidget* widget : view.findChildren<QWidget*>())
        giveLook(*widget);
}

void dressBadge(QWidget& badge) {
    give(badge, roleOf("badge"));
    badge.setContentsMargins(3, 1, 3, 1);  // its line and a little room
}

namespace {

// Every font of the game's family the look gives a text, the application's
// own among them, plain and bold (a label may be made bold by its view); not
// the pause screen's typewriter, a font of another family: the pause's
// window, built ahead while the menu waits for a click (Ahead.h), seeks it
// among the system's fonts and draws its letters, and a game that never
// pauses never loads it.
QList<QFont> fontsOfTheLook() {
    QList<QFont> fonts;
    const auto add = [&fonts](const QFont& font) {
        if (!fonts.contains(font)) fonts.append(font);
    };
    QFont base = QApplication::font();
    add(base);
    base.setBold(true);
    add(base);
    for (const Role& role : kRoles) {
        if (role.font && !role.font->family) add(fontOf(*role.font));
    }
    return fonts;
}

// Loads each font and draws the letters of the game's texts in it once, into
// an image that is thrown away: what stays are the font's engine and its
// letters, which every later text in that font uses.
void warmFonts() {
    static const QString letters = QString::fromUtf8(
        "abcdefghijklmnopqrstuvwxyzáčďéěíňóřšťúůýž"
        "ABCDEFGHIJKLMNOPQRSTUVWXYZÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ0123456789 .,:;!?()-+%/<>");
    QImage scratch(8, 8, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    // A letter is drawn anew for each quarter of a pixel it may start at.
    // The small fonts of the texts that change as the game goes (numbers,
    // names, the battle's log) are drawn at every quarter; the large ones of
    // titles, which a window built ahead draws for itself (Ahead.h), once.
    constexpr int kLargest = 9;  // points
    for (const QFont& font : fontsOfTheLook()) {
        painter.setFont(font);
        if (font.pointSize() > kLargest) {
            painter.drawText(QPointF(0, 4), letters);
            continue;
        }
        for (const qreal x : {0.0, 0.25, 0.5, 0.75})
            painter.drawText(QPointF(x, 4), letters);
    }
}

}  // namespace

void lookPainted() {
    static bool warmed = false;
    if (warmed) return;
    warmed = true;
    // Once the window is on the screen: a tenth of a second later, sooner than
    // a player clicks, later than a program that only came to show a window
    // and end (a test) has ended.
    constexpr int kAfterPainting = 100;  // ms
    QTimer::singleShot(kAfterPainting, qApp, warmFonts);
}

void installLook(QApplication& app) {
    loadResources();
    followLanguage(app);
    app.setStyle(new LookStyle);
    app.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));

    const QColor white(Qt::white), black(Qt::black), dim(0x77, 0x77, 0x77);
    QPalette palette;
    for (QPalette::ColorRole role :
         {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::ToolTipBase})
        palette.setColor(role, black);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                     QPalette::ToolTipText, QPalette::BrightText})
        palette.setColor(role, white);
    palette.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
    palette.setColor(QPalette::Highlight, QColor(0x60, 0x60, 0x60));
    palette.setColor(QPalette::HighlightedText, white);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, dim);
    app.setPalette(palette);
    app.setWindowIcon(windowIcon());
    // Qt lends threads of a pool of its own to the scaling of a large
    // picture (the splash's title), a few times as the game starts and
    // seldom after. Each holds a stack and memory of its own while it
    // waits for more; they go a second after their work instead of half a
    // minute.
    constexpr int kLentThreadsWaitMs = 1000;
    QThreadPool::globalInstance()->setExpiryTimeout(kLentThreadsWaitMs);
}

// The window system gets the icon with every window it shows, converted at
// each of its sizes: a few small pictures, not the logo's 256 × 256 pixels.
QIcon windowIcon() {
    loadResources();
    QIcon icon;
    const QDir sizes(QStringLiteral(":/ui/window-icon"));
    for (const QString& file : sizes.entryList(QDir::Files))
        icon.addPixmap(QPixmap::fromImage(readPng(sizes.filePath(file))));
    return icon;
}

}  // namespace front
