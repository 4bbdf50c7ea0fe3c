// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/Look.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPalette>
#include <QStyleFactory>
#include <QTranslator>
#include <QWidget>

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

bool installCzech(QApplication& app) {
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    auto* qt = new QTranslator(&app);
    if (!qt->load(QLocale(QLocale::Czech), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qt;
        return false;
    }
    return QCoreApplication::installTranslator(qt);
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

void paintWindowFrame(QWidget& window, QPainter& painter, const QColor& colour) {
    // A player's windows wear a wider line of his colour.
    const int width = colour == QColor(Qt::white) ? 1 : 2;
    constexpr int kInset = 3;
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    const QRectF box = QRectF(window.rect())
                           .adjusted(kInset + width / 2.0, kInset + width / 2.0,
                                     -kInset - width / 2.0, -kInset - width / 2.0);
    painter.drawRect(box);
}

void installLook(QApplication& app) {
    loadResources();
    installCzech(app);
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(fusion);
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

    QFile sheet(QStringLiteral(":/ui/look.qss"));
    if (sheet.open(QIODevice::ReadOnly)) app.setStyleSheet(QString::fromUtf8(sheet.readAll()));
    app.setWindowIcon(QIcon(QStringLiteral(":/ui/logo.png")));
}

}  // namespace front
