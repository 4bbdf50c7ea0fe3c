// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/TurnCover.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "app/Game.h"
#include "qt/FormWindow.h"
#include "qt/Views.h"

namespace front {

namespace {

// The pause screen's line of text, and its logo, which here takes no click.
constexpr const char* kLine = "lblP";
constexpr const char* kLogo = "Image1";

}  // namespace

TurnCover::TurnCover() = default;
TurnCover::~TurnCover() = default;

void TurnCover::show(const std::string& text, const QWidget* near) {
    if (!window_) {
        window_ = std::make_unique<FormWindow>(makeView("PauseScreen"));
        window_->setObjectName(QStringLiteral("_turnCover"));
        window_->setWindowTitle(QString::fromUtf8(game::kAppTitle));
        // It takes no keys: a window manager would put a focused window of the
        // screen's size above the boxes that come up over it.
        window_->setAttribute(Qt::WA_ShowWithoutActivating);
        window_->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
        if (auto* logo = window_->findChild<QWidget*>(QString::fromLatin1(kLogo)))
            logo->unsetCursor();
    }
    auto* line = window_->findChild<QLabel*>(QString::fromLatin1(kLine));
    line->setText(QString::fromStdString(text));
    if (window_->isVisible()) return;
    QScreen* screen = near && near->screen() ? near->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->geometry();
    window_->setFixedSize(area.size());
    window_->place(area.topLeft());
    window_->show();
    window_->raise();
    since_.start();
}

void TurnCover::hide() {
    if (window_ && window_->isVisible()) window_->hide();
    since_.invalidate();
}

bool TurnCover::shown() const {
    return window_ && window_->isVisible();
}

int TurnCover::shownFor() const {
    return shown() && since_.isValid() ? static_cast<int>(since_.elapsed()) : 0;
}

std::string TurnCover::text() const {
    if (!window_) return {};
    const auto* line = window_->findChild<QLabel*>(QString::fromLatin1(kLine));
    return line->text().toStdString();
}

}  // namespace front
