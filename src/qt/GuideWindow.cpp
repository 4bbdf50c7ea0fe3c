// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/GuideWindow.h"

#include <QDialogButtonBox>
#include <QKeySequence>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

namespace front {

GuideWindow::GuideWindow(std::filesystem::path programDir) : programDir_(std::move(programDir)) {}

GuideWindow::~GuideWindow() = default;

void GuideWindow::open(const QWidget* near) {
    if (!window_) {
        window_ = std::make_unique<QWidget>(nullptr, Qt::Window);
        window_->setObjectName(QStringLiteral("_guide"));
        window_->setWindowTitle(QStringLiteral("Průvodce hrou"));
        auto* layout = new QVBoxLayout(window_.get());
        browser_ = new QTextBrowser(window_.get());
        // The guide's links between its own pages and sections stay here;
        // a link out of it is not followed.
        browser_->setOpenExternalLinks(false);
        browser_->setOpenLinks(true);
        browser_->setSearchPaths({QString::fromStdString(programDir_.string())});
        browser_->setSource(QUrl(QStringLiteral("zarvokan.html")));
        if (browser_->toPlainText().isEmpty())
            browser_->setPlainText(
                QStringLiteral("Průvodce hrou (zarvokan.html) se v adresáři "
                               "hry nenašel."));
        layout->addWidget(browser_);
        auto* buttons = new QDialogButtonBox(window_.get());
        QPushButton* close =
            buttons->addButton(QStringLiteral("Zavřít"), QDialogButtonBox::RejectRole);
        QObject::connect(close, &QPushButton::clicked, window_.get(), &QWidget::hide);
        layout->addWidget(buttons);
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window_.get());
        QObject::connect(escape, &QShortcut::activated, window_.get(), &QWidget::hide);
        // Two thirds of the screen it opens on, at most.
        const QScreen* screen = near ? near->screen() : window_->screen();
        const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
        window_->resize(std::min(760, room.width() * 2 / 3), room.height() * 2 / 3);
        window_->move(room.center() - window_->rect().center());
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
    browser_->setFocus();
}

bool GuideWindow::shown() const {
    return window_ && window_->isVisible();
}

QTextBrowser* GuideWindow::browser() const {
    return browser_;
}

}  // namespace front
