// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/GuideWindow.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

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

// The guide's page for `language` in `dir`, by name: its translation for the
// language and country ("zarvokan.en_GB.html"), else for the language alone
// ("zarvokan.en.html"), else the guide's own Czech page; empty when not even
// that is there. A code is letters, with a country after "_" or "-";
// anything else names no page.
QString pageIn(const std::filesystem::path& dir, const QString& language) {
    static const QRegularExpression code(QStringLiteral("^([A-Za-z]+)([_-][A-Za-z0-9]+)?$"));
    QStringList names;
    if (const QRegularExpressionMatch match = code.match(language); match.hasMatch()) {
        names << QStringLiteral("zarvokan.%1.html").arg(language);
        if (match.hasCaptured(2))
            names << QStringLiteral("zarvokan.%1.html").arg(match.captured(1));
    }
    names << QStringLiteral("zarvokan.html");
    for (const QString& name : names)
        if (std::filesystem::is_regular_file(dir / name.toStdString())) return name;
    return {};
}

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
        if (const QString page = pageIn(programDir_, language_); !page.isEmpty())
            browser_->setSource(QUrl(page));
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
