// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/Arrangement.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "app/Game.h"
#include "qt/FormWindow.h"

namespace front {

namespace {

// The room kept free beside a panel for the window that opens there.
constexpr int kSatelliteRoom = 660;
constexpr int kGap = 12;
constexpr int kCascade = 26;

// The part of the screen a window may take, with a plain screen's where
// there is none.
QRect areaOf(const QWidget& widget) {
    return widget.screen() ? widget.screen()->availableGeometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

Arrangement::Arrangement(const game::Game& game, const Windows& windows)
    : game_(game), windows_(windows) {}

// ------------------------------------------------------------- stacking --

// The window in front. A window that covers the game stays above the game's
// windows while it is up; a window the game brings to the front meanwhile
// (the main menu, on a click on the pause screen's logo) goes above it, and
// back among the others when the cover goes. Windows kept on top for good
// stay above all of these.
void Arrangement::present(const forms::Form& form) {
    FormWindow& window = *windows_.at(&form);
    // Its size first: where it goes depends on it.
    window.fit();
    adopt(form, window);
    // Kept on top before it was first shown.
    if (topmost_.count(&form)) window.setOnTop(true);
    if (window.covers()) {
        cover_ = &form;
        window.place(coverPlace(window));
        window.setOnTop(true);
    } else if (cover_ && !topmost_.count(&form)) {
        lifted_.insert(&form);
        window.setOnTop(true);
    }
    window.present();
    entrust();
    // Among the windows on top the last one shown is in front; the windows
    // kept on top for good go back in front of it.
    if (cover_ && !topmost_.count(&form))
        for (const forms::Form* top : topmost_)
            if (auto it = windows_.find(top); it != windows_.end() && top->visible())
                it->second->raise();
    // A box that waits stays in front of whatever the game shows meanwhile.
    if (QWidget* box = QApplication::activeModalWidget()) {
        if (topmost_.count(&form)) admitToBox();
        box->raise();
    }
}

void Arrangement::withdraw(const forms::Form& form) {
    FormWindow& window = *windows_.at(&form);
    window.hide();
    entrust();
    if (&form == cover_) {
        cover_ = nullptr;
        for (const forms::Form* lifted : lifted_)
            windows_.at(lifted)->setOnTop(false);
        lifted_.clear();
    } else if (lifted_.erase(&form)) {
        window.setOnTop(false);
    }
}

void Arrangement::keepOnTop(const forms::Form& form) {
    topmost_.insert(&form);
    lifted_.erase(&form);
    auto it = windows_.find(&form);
    if (it == windows_.end()) return;  // from its first showing on
    it->second->setOnTop(true);
    it->second->raise();
    if (QWidget* box = QApplication::activeModalWidget()) {
        admitToBox();
        box->raise();
    }
}

// The message window, shown before a box, stays usable beside it.
void Arrangement::blocked(const forms::Form& form) {
    if (topmost_.count(&form)) admitToBox();
}

// The window that stands for the game among the desktop's windows (its one
// entry in the taskbar): the panel on the screen, else the main menu, else
// the winner window or the splash. Null while none of them is up, and for
// that window itself.
QWindow* Arrangement::gameWindow(const forms::Form& other) const {
    for (const char* name : {"p1", "p2", "frmTut", "frmMain", "frmWiner", "frmSplash"}) {
        const forms::Form* form = game_.existing(name);
        if (!form || !form->visible()) continue;
        auto it = windows_.find(form);
        if (it == windows_.end()) continue;
        return form == &other ? nullptr : it->second->windowHandle();
    }
    return nullptr;
}

// Every other window on the screen belongs to the game's window, so the
// desktop lists the game once. A player's own windows belong to his panel
// already, and the windows kept on top to a box while one waits.
void Arrangement::entrust() {
    const bool boxWaits = QApplication::activeModalWidget() != nullptr;
    for (const auto& [form, window] : windows_) {
        if (!form->visible() || window->parentWidget()) continue;
        if (boxWaits && topmost_.count(form)) continue;
        QWindow* handle = window->windowHandle();
        if (!handle) continue;
        QWindow* owner = gameWindow(*form);
        if (handle->transientParent() != owner) handle->setTransientParent(owner);
    }
}

// ---------------------------------------------------------------- places --

// The panel a player's own window belongs to: the one on the screen (his
// game panel, or the tutorial's), else the one that exists.
FormWindow* Arrangement::panelWindowOf(const forms::Form& form) const {
    const int owner = game::Game::ownerOf(form.name());
    if (owner == 0 || game::Game::isPanel(form.name())) return nullptr;
    FormWindow* found = nullptr;
    for (const std::string& name : game::Game::formNames()) {
        if (!game::Game::isPanel(name) || game::Game::ownerOf(name) != owner) continue;
        const forms::Form* panel = game_.existing(name);
        auto it = panel ? windows_.find(panel) : windows_.end();
        if (it == windows_.end()) continue;
        if (panel->visible()) return it->second.get();
        if (!found) found = it->second.get();
    }
    return found;
}

// A player's window stays above his panel and has no place of its own among
// the desktop's windows; it first opens beside the panel. Panels first open
// where their windows have room beside them.
void Arrangement::adopt(const forms::Form& form, FormWindow& window) {
    if (game::Game::isPanel(form.name())) {
        if (!window.placed()) window.place(panelPlace(form, window));
        return;
    }
    FormWindow* panel = panelWindowOf(form);
    if (!panel) return;
    if (window.parentWidget() != panel && !window.isVisible())
        window.setParent(panel, (window.windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    if (!window.placed()) window.place(besidePanel(*panel, window));
}

// Right of the panel, else below it, else left of it; where another of the
// panel's windows opened already, a step further down and across. Where
// none fits, over the panel's right edge as little as the screen allows.
QPoint Arrangement::besidePanel(FormWindow& panel, const FormWindow& window) const {
    const QRect area = areaOf(panel);
    const QRect p = panel.frameGeometry();
    const QSize frame = panel.frameGeometry().size() - panel.size();
    const QSize size = window.size() + frame;
    std::vector<QPoint> taken;
    for (const auto& [form, other] : windows_)
        if (other.get() != &window && other->parentWidget() == &panel && other->placed())
            taken.push_back(other->pos());
    auto free = [&](QPoint spot) {
        return std::none_of(taken.begin(), taken.end(),
                            [&](QPoint at) { return (at - spot).manhattanLength() < kCascade; });
    };
    constexpr int kSteps = 8;
    for (int step = 0; step < kSteps; ++step) {
        const int offset = step * kCascade;
        const QPoint spots[] = {
            {p.right() + 1 + kGap + offset, p.top() + offset},
            {p.left() + offset, p.bottom() + 1 + kGap + offset},
            {p.left() - kGap - size.width() - offset, p.top() + offset},
        };
        for (QPoint spot : spots)
            if (area.contains(QRect(spot, size)) && free(spot)) return spot;
    }
    const int offset = kCascade * static_cast<int>(taken.size() % kSteps);
    const int x =
        std::max(area.left(), std::min(p.right() + 1 + kGap, area.right() - size.width()));
    const int y = std::max(area.top(), std::min(p.top() + offset, area.bottom() - size.height()));
    return {x, y};
}

// Where a panel first opens: where the other panel did; else so that the
// panel and a window beside it are centred on the screen, or, on a screen
// too narrow for both, at the top with room below it.
QPoint Arrangement::panelPlace(const forms::Form& form, const FormWindow& window) const {
    for (const std::string& name : game::Game::formNames()) {
        if (!game::Game::isPanel(name) || name == form.name()) continue;
        const forms::Form* other = game_.existing(name);
        auto it = other ? windows_.find(other) : windows_.end();
        if (it != windows_.end() && it->second->placed()) return it->second->pos();
    }
    const QRect area = areaOf(window);
    const int pair = window.width() + kGap + kSatelliteRoom;
    if (area.width() >= pair + 2 * kGap)
        return {area.left() + (area.width() - pair) / 2,
                area.top() + std::max(kGap, (area.height() - window.height()) / 2)};
    return {area.left() + std::max(0, (area.width() - window.width()) / 2), area.top() + kGap};
}

// A window that covers the game is centred on the panel on the screen, as
// far as the screen allows; without one, on the screen.
QPoint Arrangement::coverPlace(const FormWindow& cover) const {
    const QRect area = areaOf(cover);
    QPoint centre = area.center();
    for (const std::string& name : game::Game::formNames()) {
        const forms::Form* panel = game::Game::isPanel(name) ? game_.existing(name) : nullptr;
        if (panel && panel->visible()) centre = windows_.at(panel)->frameGeometry().center();
    }
    auto within = [](int at, int size, int low, int high) {
        if (size >= high - low + 1) return low + (high - low + 1 - size) / 2;
        return std::clamp(at, low, high + 1 - size);
    };
    return {within(centre.x() - cover.width() / 2, cover.width(), area.left(), area.right()),
            within(centre.y() - cover.height() / 2, cover.height(), area.top(), area.bottom())};
}

// ------------------------------------------------------------------ boxes --

// A box that waits blocks every window of the game, but the windows kept on
// top are its own while it waits: they stay usable, and are moved out of its
// way if they would cover it. When no box waits they belong to nobody.
void Arrangement::admitToBox() {
    QWidget* box = QApplication::activeModalWidget();
    if (box) watchBox(*box);
    for (const forms::Form* form : topmost_) {
        auto it = windows_.find(form);
        if (it == windows_.end()) continue;
        FormWindow& window = *it->second;
        QWindow* handle = window.windowHandle();
        if (!handle) continue;
        QWindow* owner = box && form->visible() ? box->windowHandle() : gameWindow(*form);
        if (handle->transientParent() != owner) handle->setTransientParent(owner);
        if (!box || !form->visible()) continue;
        // Out of the box's way: above or below it, else beside it.
        const QRect b = box->frameGeometry();
        const QRect w = window.frameGeometry();
        if (!b.intersects(w)) continue;
        const QRect area = areaOf(*box);
        const QPoint spots[] = {
            {b.center().x() - w.width() / 2, b.top() - kGap - w.height()},
            {b.center().x() - w.width() / 2, b.bottom() + 1 + kGap},
            {b.right() + 1 + kGap, b.top()},
            {b.left() - kGap - w.width(), b.top()},
        };
        for (QPoint spot : spots)
            if (area.contains(QRect(spot, w.size()))) {
                window.move(spot);
                break;
            }
    }
}

void Arrangement::watchBox(QWidget& box) {
    if (!boxes_.insert(&box).second) return;
    box.installEventFilter(this);
    connect(&box, &QObject::destroyed, this, [this, &box] {
        boxes_.erase(&box);
        QTimer::singleShot(0, this, [this] { admitToBox(); });
    });
}

// A box done: the windows it held go back to nobody.
bool Arrangement::eventFilter(QObject* watched, QEvent* event) {
    if (boxes_.count(watched) && event->type() == QEvent::Hide)
        QTimer::singleShot(0, this, [this] { admitToBox(); });
    return false;
}

}  // namespace front
