// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/Binder.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <new>
#include <stdexcept>
#include <vector>

#include "app/Game.h"
#include "model/Numbers.h"
#include "qt/FormWindow.h"
#include "qt/Look.h"
#include "qt/Pictures.h"
#include "qt/Views.h"

namespace front {

using forms::Control;
using forms::Kind;
using forms::Prop;

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

bool isFrameOf(const QWidget& widget, std::initializer_list<QFrame::Shape> shapes) {
    if (widget.metaObject() != &QFrame::staticMetaObject) return false;
    const QFrame::Shape shape = static_cast<const QFrame&>(widget).frameShape();
    for (QFrame::Shape s : shapes)
        if (shape == s) return true;
    return false;
}

// Which widget shows which kind of control.
bool fits(Kind kind, const QWidget& w) {
    switch (kind) {
        case Kind::Label:
        case Kind::Image:
            return w.metaObject() == &QLabel::staticMetaObject;
        case Kind::Button:
            return qobject_cast<const QPushButton*>(&w) != nullptr;
        case Kind::TextBox:
            return qobject_cast<const QLineEdit*>(&w) != nullptr;
        case Kind::ListBox:
            return qobject_cast<const QListWidget*>(&w) != nullptr;
        case Kind::CheckBox:
            return qobject_cast<const QCheckBox*>(&w) != nullptr;
        case Kind::Shape:
            return isFrameOf(w, {QFrame::Box, QFrame::Panel, QFrame::StyledPanel});
        case Kind::Line:
            return isFrameOf(w, {QFrame::HLine, QFrame::VLine});
        case Kind::Frame:
            return qobject_cast<const QGroupBox*>(&w) != nullptr;
        case Kind::Timer:
            return false;
    }
    return false;
}

// The one place a control's widget is looked up: by the control's name.
QWidget& lookUp(QWidget& view, const forms::Form& form, const Control& control) {
    QWidget* w = view.findChild<QWidget*>(qs(control.name()));
    if (!w)
        throw std::logic_error("the view of " + form.name() + " has no widget " + control.name());
    if (!fits(control.kind(), *w))
        throw std::logic_error("the widget " + form.name() + "." + control.name() + " is a " +
                               w->metaObject()->className() + ", unfit for a " +
                               forms::kindName(control.kind()));
    return *w;
}

// The size an image control shows its picture at.
QSize imageBox(const QWidget& widget) {
    const QSize fixed = widget.minimumSize();
    return fixed.isEmpty() ? widget.size() : fixed;
}

// A window's title: its own name, then the game's ("Bitva — Zarvokan").
QString titleOf(const forms::Form& form) {
    const QString caption = qs(form.caption());
    const QString game = QString::fromUtf8(game::kAppTitle);
    return caption == game ? caption : caption + QString::fromUtf8(" — ") + game;
}

// A style that depends on a widget's dynamic property is applied anew.
void restyle(QWidget& widget) {
    widget.style()->unpolish(&widget);
    widget.style()->polish(&widget);
    widget.update();
}

// The room kept free beside a panel for the window that opens there.
constexpr int kSatelliteRoom = 660;
constexpr int kGap = 12;
constexpr int kCascade = 26;

// Kinds whose click is a press and release of the left button on the widget;
// buttons, check boxes and lists report theirs by their own signals.
bool clickedByMouse(Kind kind) {
    return kind == Kind::Label || kind == Kind::Image || kind == Kind::TextBox ||
           kind == Kind::Frame;
}

}  // namespace

Binder::Binder(game::Game& game) : game_(game) {
    game_.setOnFormCreated([this](forms::Form& form) { bind(form); });
    for (const std::string& name : game::Game::formNames())
        if (forms::Form* form = game_.existing(name)) bind(*form);
}

Binder::~Binder() {
    game_.setOnFormCreated(nullptr);
    endDrag({}, false);
    keyReset();
    // The windows go while the binder is whole, taking no more events; each
    // by itself, not with the panel it belongs to.
    closing_ = true;
    for (auto& [form, window] : windows_)
        if (window->parentWidget()) window->setParent(nullptr, window->windowFlags());
    for (auto& [form, window] : windows_)
        if (form->observer() == this) const_cast<forms::Form*>(form)->setObserver(nullptr);
    windows_.clear();
}

Binder* Binder::of(const forms::Form& form) {
    return dynamic_cast<Binder*>(form.observer());
}

QWidget* Binder::window(const forms::Form& form) const {
    auto it = windows_.find(&form);
    return it == windows_.end() ? nullptr : it->second.get();
}

QWidget* Binder::widget(const Control& control) const {
    auto it = widgets_.find(&control);
    return it == widgets_.end() ? nullptr : it->second;
}

void Binder::bind(forms::Form& form) {
    if (windows_.count(&form)) return;
    // Every widget is found before anything is kept, so a view that lacks
    // one leaves nothing half bound.
    std::unique_ptr<FormWindow> window;
    std::vector<std::pair<Control*, QWidget*>> found;
    try {
        window = std::make_unique<FormWindow>(makeView(form));
        for (Control* control : form.controls())
            if (control->kind() != Kind::Timer)
                found.emplace_back(control, &lookUp(*window->view(), form, *control));
    } catch (const std::logic_error& error) {
        // Said here too, since a handler that opened the window may catch it.
        qCritical("%s", error.what());
        throw;
    }

    window->setObjectName(qs("_" + form.name()));
    window->setWindowTitle(titleOf(form));
    // A player's windows wear his colour.
    const int owner = game::Game::ownerOf(form.name());
    window->setProperty("player", owner);
    if (owner) window->setAccent(accentOf(owner));
    window->onCloseBox = [this, &form] { game_.person().pressCloseBox(form); };
    window->installEventFilter(this);
    windowForms_[window.get()] = &form;
    for (auto [control, w] : found) {
        widgets_[control] = w;
        inputs_[w] = control;
        prepare(*control, *w);
        for (Prop prop : {Prop::Text, Prop::Items, Prop::Selected, Prop::Checked, Prop::Picture,
                          Prop::Draggable, Prop::Tooltip, Prop::Enabled, Prop::Visible})
            display(*control, prop);
    }
    // A window opens with its default button ready for Return.
    if (forms::Button* button = form.defaultButton())
        if (QWidget* w = widget(*button)) w->setFocus(Qt::OtherFocusReason);
    FormWindow& ref = *window;
    windows_.emplace(&form, std::move(window));
    form.setObserver(this);
    ref.adjustSize();
    if (form.visible()) present(form);
}

// Hooks up the widget of a control: how it looks and what it reports.
void Binder::prepare(Control& control, QWidget& widget) {
    // Like the game's windows, a hidden control leaves its place empty.
    QSizePolicy policy = widget.sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget.setSizePolicy(policy);
    widget.setMouseTracking(true);
    widget.installEventFilter(this);

    switch (control.kind()) {
        case Kind::Label:
        case Kind::Image:
            static_cast<QLabel&>(widget).setTextFormat(Qt::PlainText);
            break;
        case Kind::Button: {
            auto* button = static_cast<QPushButton*>(&widget);
            // The window's default button, which Return presses, is marked
            // as such. (Not "auto default": outside dialogs the focus would
            // move the mark from button to button.)
            button->setAutoDefault(false);
            button->setDefault(control.form().defaultButton() == &control);
            connect(button, &QPushButton::clicked, this,
                    [this, &control] { game_.person().click(control); });
            break;
        }
        case Kind::CheckBox: {
            auto& box = static_cast<forms::CheckBox&>(control);
            // The widget has toggled itself; the control toggles once and the
            // widget then shows what the control holds.
            connect(static_cast<QCheckBox*>(&widget), &QCheckBox::clicked, this, [this, &box] {
                game_.person().click(box);
                display(box, Prop::Checked);
            });
            break;
        }
        case Kind::TextBox: {
            auto& box = static_cast<forms::TextBox&>(control);
            connect(static_cast<QLineEdit*>(&widget), &QLineEdit::textEdited, this,
                    [this, &box](const QString& text) {
                        game_.person().type(box, text.toStdString());
                        display(box, Prop::Text);
                    });
            break;
        }
        case Kind::ListBox: {
            auto& list = static_cast<forms::ListBox&>(control);
            auto* view = static_cast<QListWidget*>(&widget);
            view->viewport()->setMouseTracking(true);
            view->viewport()->installEventFilter(this);
            inputs_[view->viewport()] = &control;
            connect(view, &QListWidget::itemClicked, this,
                    [this, &list, view](QListWidgetItem* item) {
                        game_.person().choose(list, view->row(item));
                        displaySelection(list);
                    });
            // Moving through the list with the keys chooses as clicking does.
            connect(view, &QListWidget::currentRowChanged, this, [this, &list](int row) {
                if (keyboardList_ == &list && row >= 0) game_.person().choose(list, row);
            });
            break;
        }
        case Kind::Shape:
        case Kind::Line:
        case Kind::Frame:
        case Kind::Timer:
            break;
    }
}

// Shows one property of a control on its widget.
void Binder::display(const Control& control, Prop prop) {
    QWidget* w = widget(control);
    if (!w) return;
    const QString text = qs(control.text());
    switch (prop) {
        case Prop::Visible:
            w->setHidden(!control.visible());
            break;
        case Prop::Enabled:
            w->setEnabled(control.enabled());
            break;
        case Prop::Tooltip:
            w->setToolTip(qs(control.tooltip()));
            if (w->property("countBadge").toBool()) displayBadge(*w, control.tooltip());
            break;
        case Prop::Text:
            switch (control.kind()) {
                case Kind::Label:
                    static_cast<QLabel*>(w)->setText(text);
                    break;
                case Kind::Button:
                case Kind::CheckBox:
                    static_cast<QAbstractButton*>(w)->setText(text);
                    break;
                case Kind::TextBox: {
                    auto* edit = static_cast<QLineEdit*>(w);
                    if (edit->text() != text) edit->setText(text);
                    break;
                }
                case Kind::Frame:
                    static_cast<QGroupBox*>(w)->setTitle(text);
                    break;
                default:
                    break;
            }
            break;
        case Prop::Picture:
            if (control.kind() == Kind::Image) {
                // A picture whose image cannot be decoded (no memory for it)
                // shows nothing, like a missing one; the game goes on.
                QPixmap pixmap;
                try {
                    pixmap = pixmapFor(static_cast<const forms::Image&>(control).picture(),
                                       imageBox(*w), w->devicePixelRatioF());
                } catch (const std::bad_alloc&) {
                    pixmap = QPixmap();
                }
                if (pixmap.isNull())
                    static_cast<QLabel*>(w)->clear();
                else
                    static_cast<QLabel*>(w)->setPixmap(pixmap);
            }
            break;
        case Prop::Items:
            if (control.kind() == Kind::ListBox) {
                const auto& list = static_cast<const forms::ListBox&>(control);
                auto* view = static_cast<QListWidget*>(w);
                {
                    const QSignalBlocker quiet(view);
                    view->clear();
                    for (const std::string& item : list.items())
                        view->addItem(qs(item));
                }
                displaySelection(list);
            }
            break;
        case Prop::Selected:
            if (control.kind() == Kind::ListBox)
                displaySelection(static_cast<const forms::ListBox&>(control));
            break;
        case Prop::Checked:
            if (control.kind() == Kind::CheckBox) {
                auto* box = static_cast<QCheckBox*>(w);
                const QSignalBlocker quiet(box);
                box->setChecked(static_cast<const forms::CheckBox&>(control).checked());
            }
            break;
        case Prop::Draggable:
            // The open hand over what can be dragged; the pointer of the
            // view's design elsewhere. The look may mark it too (the side on
            // turn in a battle).
            if (control.draggable())
                w->setCursor(Qt::OpenHandCursor);
            else if (w->testAttribute(Qt::WA_SetCursor) &&
                     w->cursor().shape() == Qt::OpenHandCursor)
                w->unsetCursor();
            if (w->property("draggable").toBool() != control.draggable()) {
                w->setProperty("draggable", control.draggable());
                restyle(*w);
            }
            break;
    }
    if (prop == Prop::Text || prop == Prop::Items || prop == Prop::Picture)
        fitLater(control.form());
    if ((prop == Prop::Visible || prop == Prop::Draggable || prop == Prop::Enabled) &&
        keys_.form == &control.form())
        keyRefresh();
}

// A count on a badge at the corner of its picture, rounded to a whole
// number; the exact count stays in the tooltip. Nothing for no count.
void Binder::displayBadge(QWidget& widget, const std::string& count) {
    auto* badge = widget.findChild<QLabel*>(QStringLiteral("_badge"), Qt::FindDirectChildrenOnly);
    const auto value = game::parseNumber(count);
    if (!value || !(*value > 0)) {
        if (badge) badge->hide();
        return;
    }
    if (!badge) {
        badge = new QLabel(&widget);
        badge->setObjectName(QStringLiteral("_badge"));
        badge->setAttribute(Qt::WA_TransparentForMouseEvents);
        badge->setAlignment(Qt::AlignCenter);
    }
    const double rounded = game::roundHalfEven(*value);
    badge->setText(rounded < 1 ? QStringLiteral("<1") : qs(game::text(rounded)));
    badge->adjustSize();
    const QSize box = imageBox(widget);
    const QSize size = badge->size().boundedTo(box);
    badge->setGeometry(box.width() - size.width(), box.height() - size.height(), size.width(),
                       size.height());
    badge->show();
}

void Binder::displaySelection(const forms::ListBox& list) {
    auto* view = static_cast<QListWidget*>(widget(list));
    const QSignalBlocker quiet(view);
    if (list.selected() < 0) {
        view->clearSelection();
        view->setCurrentRow(-1);
    } else {
        view->setCurrentRow(list.selected(), QItemSelectionModel::ClearAndSelect);
    }
}

// Windows grow with their texts; once per pass of the event loop at most.
void Binder::fitLater(const forms::Form& form) {
    if (!windows_.count(&form)) return;
    if (unfitted_.empty())
        QTimer::singleShot(0, this, [this] {
            for (const forms::Form* f : unfitted_)
                windows_.at(f)->fit();
            unfitted_.clear();
        });
    unfitted_.insert(&form);
}

void Binder::controlChanged(Control& control, Prop prop) {
    display(control, prop);
}

void Binder::formVisibilityChanged(forms::Form& form) {
    auto it = windows_.find(&form);
    if (it == windows_.end()) return;
    it->second->setWindowTitle(titleOf(form));
    if (form.visible())
        present(form);
    else
        withdraw(form);
}

void Binder::formRaised(forms::Form& form) {
    if (windows_.count(&form) && form.visible()) present(form);
}

// The window in front. A window that covers the game stays above the game's
// windows while it is up; a window the game brings to the front meanwhile
// (the main menu, on a click on the pause screen's logo) goes above it, and
// back among the others when the cover goes. Windows kept on top for good
// stay above all of these.
void Binder::present(const forms::Form& form) {
    FormWindow& window = *windows_.at(&form);
    // A window that asks for text opens ready to be typed into.
    if (!window.isVisible())
        if (QWidget* w = firstTextBox(form)) w->setFocus(Qt::OtherFocusReason);
    adopt(form, window);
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
            if (top->visible()) windows_.at(top)->raise();
    // A box that waits stays in front of whatever the game shows meanwhile.
    if (QWidget* box = QApplication::activeModalWidget()) {
        if (topmost_.count(&form)) admitToBox();
        box->raise();
    }
}

void Binder::withdraw(const forms::Form& form) {
    FormWindow& window = *windows_.at(&form);
    if (keys_.form == &form) keyReset();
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

void Binder::keepOnTop(const forms::Form& form) {
    auto it = windows_.find(&form);
    if (it == windows_.end()) return;
    topmost_.insert(&form);
    lifted_.erase(&form);
    it->second->setOnTop(true);
    it->second->raise();
    if (QWidget* box = QApplication::activeModalWidget()) {
        admitToBox();
        box->raise();
    }
}

// ------------------------------------------------------------- the game --

// The window that stands for the game among the desktop's windows (its one
// entry in the taskbar): the panel on the screen, else the main menu, else
// the winner window or the splash. Null while none of them is up, and for
// that window itself.
QWindow* Binder::gameWindow(const forms::Form& other) const {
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
void Binder::entrust() {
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
FormWindow* Binder::panelWindowOf(const forms::Form& form) const {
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
void Binder::adopt(const forms::Form& form, FormWindow& window) {
    if (game::Game::isPanel(form.name())) {
        if (!window.placed()) window.place(panelPlace(form, window));
        return;
    }
    FormWindow* panel = panelWindowOf(form);
    if (!panel) return;
    if (window.parentWidget() != panel && !window.isVisible())
        window.setParent(panel, (window.windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    if (!window.placed()) {
        window.fit();
        window.place(besidePanel(*panel, window));
    }
}

// Right of the panel, else below it, else left of it; where another of the
// panel's windows opened already, a step further down and across. Where
// none fits, over the panel's right edge as little as the screen allows.
QPoint Binder::besidePanel(FormWindow& panel, const FormWindow& window) {
    const QRect area =
        panel.screen() ? panel.screen()->availableGeometry() : QRect(0, 0, 1024, 768);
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
QPoint Binder::panelPlace(const forms::Form& form, const FormWindow& window) const {
    for (const std::string& name : game::Game::formNames()) {
        if (!game::Game::isPanel(name) || name == form.name()) continue;
        const forms::Form* other = game_.existing(name);
        auto it = other ? windows_.find(other) : windows_.end();
        if (it != windows_.end() && it->second->placed()) return it->second->pos();
    }
    const QRect area =
        window.screen() ? window.screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    const int pair = window.width() + kGap + kSatelliteRoom;
    if (area.width() >= pair + 2 * kGap)
        return {area.left() + (area.width() - pair) / 2,
                area.top() + std::max(kGap, (area.height() - window.height()) / 2)};
    return {area.left() + std::max(0, (area.width() - window.width()) / 2), area.top() + kGap};
}

// A window that covers the game is centred on the panel on the screen, as
// far as the screen allows; without one, on the screen.
QPoint Binder::coverPlace(const FormWindow& cover) const {
    const QRect area =
        cover.screen() ? cover.screen()->availableGeometry() : QRect(0, 0, 1024, 768);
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
void Binder::admitToBox() {
    QWidget* box = QApplication::activeModalWidget();
    if (box) watchBox(*box);
    for (const forms::Form* form : topmost_) {
        FormWindow& window = *windows_.at(form);
        QWindow* handle = window.windowHandle();
        if (!handle) continue;
        QWindow* owner = box && form->visible() ? box->windowHandle() : gameWindow(*form);
        if (handle->transientParent() != owner) handle->setTransientParent(owner);
        if (!box || !form->visible()) continue;
        // Out of the box's way: above or below it, else beside it.
        const QRect b = box->frameGeometry();
        const QRect w = window.frameGeometry();
        if (!b.intersects(w)) continue;
        const QRect area =
            box->screen() ? box->screen()->availableGeometry() : QRect(0, 0, 1024, 768);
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

void Binder::watchBox(QWidget& box) {
    if (!boxes_.insert(&box).second) return;
    box.installEventFilter(this);
    connect(&box, &QObject::destroyed, this, [this, &box] {
        boxes_.erase(&box);
        QTimer::singleShot(0, this, [this] { admitToBox(); });
    });
}

bool Binder::isBox(const QObject* object) const {
    return boxes_.count(object) != 0;
}

// ------------------------------------------------------------------ input --

bool Binder::eventFilter(QObject* watched, QEvent* event) {
    if (closing_) return false;
    if (auto window = windowForms_.find(watched); window != windowForms_.end())
        return windowEvent(*window->second, event);
    if (isBox(watched)) {
        // A box done: the windows it held go back to nobody.
        if (event->type() == QEvent::Hide) QTimer::singleShot(0, this, [this] { admitToBox(); });
        return false;
    }
    auto it = inputs_.find(watched);
    if (it == inputs_.end()) return false;
    Control& control = *it->second;
    auto* w = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::Paint && control.kind() == Kind::Line) return paintSlantedLine(*w);
    if (dragEvent(control, *w, event)) return true;
    if (controlHelp(control, *w, event)) return true;

    switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) pressed_ = watched;
            break;
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) break;
            const bool inside =
                pressed_ == watched && w->rect().contains(mouse->position().toPoint());
            pressed_ = nullptr;
            if (inside && clickedByMouse(control.kind())) game_.person().click(control);
            // A press on one item and a release elsewhere chooses nothing:
            // the list shows again what its control holds.
            if (control.kind() == Kind::ListBox) {
                auto& list = static_cast<forms::ListBox&>(control);
                QTimer::singleShot(0, this, [this, &list] { displaySelection(list); });
            }
            break;
        }
        case QEvent::MouseMove:
            game_.person().hover(control);
            break;
        case QEvent::KeyPress:
            if (control.kind() == Kind::ListBox && watched == widget(control))
                return listKeyPress(static_cast<forms::ListBox&>(control), watched, event);
            break;
        default:
            break;
    }
    return false;
}

// Help on a control: a disabled control without a tooltip of its own says
// why the rules keep it disabled. A text box, when it gets the focus,
// selects its text, so that typing replaces it.
bool Binder::controlHelp(Control& control, QWidget& widget, QEvent* event) {
    if (event->type() == QEvent::ToolTip && control.tooltip().empty()) {
        const std::string why = control.pointerHelp();
        if (why.empty()) return false;
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), qs(why), &widget);
        return true;
    }
    if (event->type() == QEvent::FocusIn && control.kind() == Kind::TextBox) {
        QPointer<QLineEdit> edit = static_cast<QLineEdit*>(&widget);
        // After the press that gave the focus has placed the cursor.
        QTimer::singleShot(0, this, [edit] {
            if (edit && edit->hasFocus()) edit->selectAll();
        });
    }
    return false;
}

// ------------------------------------------------------------------- keys --

bool Binder::windowEvent(forms::Form& form, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            return keyPress(form, *static_cast<QKeyEvent*>(event));
        case QEvent::WindowBlocked:
            // The message window, shown before a box, stays usable beside it.
            if (topmost_.count(&form)) admitToBox();
            return false;
        default:
            return false;
    }
}

// The keys that reach a window (the control with the focus did not take
// them): the keys that quit ask first; Return presses the button with the
// focus, or the button of the text box with the focus, else the window's
// default button; Escape does the
// window's cancel; the arrows, Return and Escape drag by keys where the
// window has something to drag.
QWidget* Binder::firstTextBox(const forms::Form& form) {
    for (const Control* control : form.controls()) {
        if (control->kind() != Kind::TextBox || !control->usable()) continue;
        // Only where Return there still does what the window's Return does.
        const auto* box = static_cast<const forms::TextBox*>(control);
        if (!box->submits || box->submits == form.defaultButton()) return widget(*control);
    }
    return nullptr;
}

bool Binder::keyPress(forms::Form& form, QKeyEvent& key) {
    if (key.matches(QKeySequence::Quit) ||
        (key.key() == Qt::Key_Q && key.modifiers() == Qt::ControlModifier)) {
        game_.person().pressQuit(form);
        return true;
    }
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    switch (key.key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            return keyMove(form, -1);
        case Qt::Key_Down:
        case Qt::Key_Right:
            return keyMove(form, +1);
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            if (keyPick(form)) return true;
            forms::Button* button = nullptr;
            auto focus = inputs_.find(windows_.at(&form)->focusWidget());
            if (focus != inputs_.end() && focus->second->kind() == Kind::Button)
                button = static_cast<forms::Button*>(focus->second);
            else if (focus != inputs_.end() && focus->second->kind() == Kind::TextBox)
                button = static_cast<forms::TextBox*>(focus->second)->submits;
            if (button)
                game_.person().click(*button);
            else
                game_.person().pressReturn(form);
            return true;
        }
        case Qt::Key_Escape:
            if (keyBack(form)) return true;
            game_.person().pressEscape(form);
            return true;
        default:
            return false;
    }
}

// What the mark moves over: before a pick, the images that can be dragged
// now; after it, the other images on the screen that cannot (the enemy's
// stacks in a battle). Column by column, from the top.
std::vector<forms::Image*> Binder::keyCandidates(const forms::Form& form) const {
    std::vector<std::pair<QPoint, forms::Image*>> found;
    for (Control* control : form.controls()) {
        if (control->kind() != Kind::Image || !control->usable()) continue;
        if (keys_.source ? control == keys_.source || control->draggable() : !control->draggable())
            continue;
        QWidget* w = widget(*control);
        if (!w || !w->isVisible()) continue;
        found.emplace_back(w->mapTo(w->window(), QPoint(0, 0)),
                           static_cast<forms::Image*>(control));
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.first.x() != b.first.x() ? a.first.x() < b.first.x() : a.first.y() < b.first.y();
    });
    std::vector<forms::Image*> images;
    images.reserve(found.size());
    for (const auto& [at, image] : found)
        images.push_back(image);
    return images;
}

bool Binder::keyMove(forms::Form& form, int step) {
    if (keys_.form != &form) keyReset();
    keys_.form = &form;
    keyRefresh();
    const std::vector<forms::Image*> images = keyCandidates(form);
    if (images.empty()) {
        if (!keys_.source) keys_.form = nullptr;
        return keys_.source != nullptr;
    }
    const auto n = static_cast<long>(images.size());
    auto at = std::find(images.begin(), images.end(), keys_.mark);
    long index = at == images.end() ? (step > 0 ? 0 : n - 1) : (at - images.begin() + step + n) % n;
    forms::Image& mark = *images[static_cast<std::size_t>(index)];
    keys_.mark = &mark;
    // As the pointer would: the mark shows what is under it.
    if (keys_.source)
        game_.person().dragOver(*keys_.source, mark);
    else
        game_.person().hover(mark);
    showKeyMarks();
    return true;
}

// Return: the marked image is picked up, or the picked one dropped on the
// marked image, as a drag with the mouse drops it.
bool Binder::keyPick(forms::Form& form) {
    if (keys_.form != &form) return false;
    keyRefresh();
    if (!keys_.mark) return keys_.source != nullptr;
    if (!keys_.source) {
        keys_.source = keys_.mark;
        keys_.mark = nullptr;
        // The mark starts on the image level with the picked one.
        const int level =
            widget(*keys_.source)->mapTo(widget(*keys_.source)->window(), QPoint()).y();
        int best = -1;
        for (forms::Image* image : keyCandidates(form)) {
            const int distance =
                std::abs(widget(*image)->mapTo(widget(*image)->window(), QPoint()).y() - level);
            if (best < 0 || distance < best) {
                best = distance;
                keys_.mark = image;
            }
        }
        if (keys_.mark) game_.person().dragOver(*keys_.source, *keys_.mark);
        showKeyMarks();
        return true;
    }
    auto& target = static_cast<forms::Image&>(*keys_.mark);
    Control& source = *keys_.source;
    keyReset();
    game_.person().drag(source, target);
    return true;
}

// Escape: the picked image is put back, or the mark goes.
bool Binder::keyBack(forms::Form& form) {
    if (keys_.form != &form || (!keys_.mark && !keys_.source)) return false;
    if (keys_.source) {
        keys_.mark = keys_.source;
        keys_.source = nullptr;
    } else {
        keys_.mark = nullptr;
    }
    keyRefresh();
    showKeyMarks();
    return true;
}

// What the game changed meanwhile: a picked image that can no longer be
// dragged is put back, a mark on an image that is no longer a choice goes.
void Binder::keyRefresh() {
    if (!keys_.form) return;
    if (keys_.source && !forms::Person::canDrag(*keys_.source)) {
        keys_.source = nullptr;
        keys_.mark = nullptr;
    }
    if (keys_.mark) {
        const auto images = keyCandidates(*keys_.form);
        if (std::find(images.begin(), images.end(), keys_.mark) == images.end())
            keys_.mark = nullptr;
    }
    showKeyMarks();
}

void Binder::keyReset() {
    keys_.form = nullptr;
    keys_.mark = nullptr;
    keys_.source = nullptr;
    showKeyMarks();
}

void Binder::showKeyMarks() {
    placeKeyMark(keys_.markFrame, keys_.mark, "_keyMark");
    placeKeyMark(keys_.sourceFrame, keys_.source, "_keySource");
}

// A frame around the image, drawn over its neighbours, taking no clicks.
void Binder::placeKeyMark(QPointer<QFrame>& frame, const Control* on, const char* name) {
    QWidget* w = on ? widget(*on) : nullptr;
    if (!w || !w->parentWidget()) {
        if (frame) frame->hide();
        return;
    }
    if (!frame || frame->parentWidget() != w->parentWidget()) {
        delete frame.data();
        frame = new QFrame(w->parentWidget());
        frame->setObjectName(QString::fromLatin1(name));
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    frame->setGeometry(w->geometry().adjusted(-4, -4, 4, 4));
    frame->show();
    frame->raise();
}

// A line whose view gives it the property "slant" ("down": from the top left
// to the bottom right, "up": from the bottom left to the top right) is drawn
// across its box, as the game's windows draw slanting lines; any other line
// draws itself.
bool Binder::paintSlantedLine(QWidget& line) {
    const QString slant = line.property("slant").toString();
    if (slant != QLatin1String("down") && slant != QLatin1String("up")) return false;
    QPainter painter(&line);
    painter.setRenderHint(QPainter::Antialiasing);
    auto* frame = static_cast<QFrame*>(&line);
    painter.setPen(QPen(line.palette().color(QPalette::WindowText), frame->lineWidth()));
    const QRectF box = QRectF(line.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (slant == QLatin1String("down"))
        painter.drawLine(box.topLeft(), box.bottomRight());
    else
        painter.drawLine(box.bottomLeft(), box.topRight());
    return true;
}

// The list handles the key itself; a move to another item it makes meanwhile
// is the person's choice. A key the list leaves (Return, Escape) goes on to
// the window.
bool Binder::listKeyPress(forms::ListBox& list, QObject* widget, QEvent* event) {
    const QScopedValueRollback<forms::ListBox*> choosing(keyboardList_, &list);
    widget->event(event);
    displaySelection(list);
    return event->isAccepted();
}

// ------------------------------------------------------------ drag & drop --

// A press on a draggable control that is then moved further than the start
// distance drags it: its icon (an image's drag picture, else a picture of the
// control) follows the pointer, the images passed over are told, and the
// image it is released on gets the drop. The pressed widget holds the mouse
// meanwhile, so every move and the release come to it.
bool Binder::dragEvent(Control& control, QWidget& widget, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Hide && drag_.active && &widget == drag_.widget) {
        endDrag({}, false);
        return false;
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint global = mouse->globalPosition().toPoint();

    if (drag_.active) {
        if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton)
            endDrag(global, true);
        else if (type == QEvent::MouseMove && !(mouse->buttons() & Qt::LeftButton))
            endDrag(global, false);  // the release went elsewhere
        else if (type == QEvent::MouseMove)
            moveDrag(global);
        return true;
    }
    if (type == QEvent::MouseButtonPress) {
        drag_.source = nullptr;
        if (mouse->button() == Qt::LeftButton && forms::Person::canDrag(control)) {
            drag_.source = &control;
            drag_.widget = &widget;
            drag_.origin = global;
        }
        return false;
    }
    if (type == QEvent::MouseButtonRelease) {
        drag_.source = nullptr;
        return false;
    }
    if (drag_.source && drag_.widget == &widget && (mouse->buttons() & Qt::LeftButton) &&
        (global - drag_.origin).manhattanLength() >= QApplication::startDragDistance()) {
        if (forms::Person::canDrag(*drag_.source)) {
            startDrag(global);
            return true;
        }
        drag_.source = nullptr;
    }
    return false;
}

void Binder::startDrag(QPoint global) {
    drag_.active = true;
    pressed_ = nullptr;
    drag_.widget->grabMouse(Qt::ClosedHandCursor);
    QPixmap icon;
    if (drag_.source->kind() == Kind::Image) {
        const auto& source = static_cast<const forms::Image&>(*drag_.source);
        icon = pixmapFor(source.dragIcon() ? source.dragIcon() : source.picture(),
                         imageBox(*drag_.widget), drag_.widget->devicePixelRatioF());
    } else {
        icon = drag_.widget->grab();
    }
    if (!icon.isNull()) {
        drag_.image = std::make_unique<QLabel>(nullptr, Qt::ToolTip | Qt::FramelessWindowHint |
                                                            Qt::WindowTransparentForInput |
                                                            Qt::WindowDoesNotAcceptFocus);
        drag_.image->setObjectName(QStringLiteral("_dragImage"));
        drag_.image->setAttribute(Qt::WA_TransparentForMouseEvents);
        drag_.image->setAttribute(Qt::WA_ShowWithoutActivating);
        drag_.image->setPixmap(icon);
        drag_.image->resize(icon.size());
    }
    moveDrag(global);
}

void Binder::moveDrag(QPoint global) {
    if (drag_.image) {
        drag_.image->move(global - QPoint(drag_.image->width() / 2, drag_.image->height() / 2));
        drag_.image->show();
    }
    if (forms::Image* target = imageAt(drag_.source->form(), global))
        game_.person().dragOver(*drag_.source, *target);
}

void Binder::endDrag(QPoint global, bool drop) {
    if (!drag_.active) {
        drag_.source = nullptr;
        return;
    }
    forms::Control* source = drag_.source;
    if (drag_.widget && QWidget::mouseGrabber() == drag_.widget) drag_.widget->releaseMouse();
    drag_ = Drag{};
    if (!drop) return;
    if (forms::Image* target = imageAt(source->form(), global))
        game_.person().drag(*source, *target);
}

forms::Image* Binder::imageAt(const forms::Form& form, QPoint global) const {
    for (Control* control : form.controls()) {
        if (control->kind() != Kind::Image || !control->shown()) continue;
        QWidget* w = widget(*control);
        if (w && w->isVisible() && w->rect().contains(w->mapFromGlobal(global)))
            return static_cast<forms::Image*>(control);
    }
    return nullptr;
}

}  // namespace front
