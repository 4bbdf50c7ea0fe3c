// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/GuideWindow.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include "i18n/Language.h"

namespace front {

namespace {

// The guide's window: Escape closes it, as its "Zavřít" does, when it has
// the keyboard (a shortcut would take Escape from the game's windows too).
class GuideFrame : public QWidget {
  public:
    GuideFrame() : QWidget(nullptr, Qt::Window) {}

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape) {
            hide();
            return;
        }
        QWidget::keyPressEvent(event);
    }
};

}  // namespace

GuideWindow::GuideWindow(std::filesystem::path programDir, QString language)
    : programDir_(std::move(programDir)), language_(std::move(language)) {}

GuideWindow::~GuideWindow() = default;

void GuideWindow::open(const QWidget* near) {
    if (!window_) {
        window_ = std::make_unique<GuideFrame>();
        window_->setObjectName(QStringLiteral("_guide"));
        window_->setWindowTitle(QCoreApplication::translate("GuideWindow", "Průvodce hrou"));
        auto* layout = new QVBoxLayout(window_.get());
        browser_ = new QTextBrowser(window_.get());
        // The guide's links between its own pages and sections stay here;
        // a link out of it is not followed.
        browser_->setOpenExternalLinks(false);
        browser_->setOpenLinks(true);
        browser_->setSearchPaths({QString::fromStdString(programDir_.string())});
        if (const std::string page = i18n::guidePage(programDir_, language_.toStdString());
            !page.empty())
            browser_->setSource(QUrl(QString::fromStdString(page)));
        if (browser_->toPlainText().isEmpty())
            browser_->setPlainText(QCoreApplication::translate(
                "GuideWindow", "Průvodce hrou (zarvokan.html) se v adresáři hry nenašel."));
        layout->addWidget(browser_);
        auto* buttons = new QDialogButtonBox(window_.get());
        QPushButton* close = buttons->addButton(
            QCoreApplication::translate("GuideWindow", "Zavřít"), QDialogButtonBox::RejectRole);
        QObject::connect(close, &QPushButton::clicked, window_.get(), &QWidget::hide);
        layout->addWidget(buttons);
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
