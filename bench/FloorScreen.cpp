// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FloorScreen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <charconv>

#include "qt/AttackShow.h"
#include "qt/FormWindow.h"
#include "qt/Hands.h"
#include "qt/Look.h"
#include "qt/PointerDrag.h"
#include "qt/Views.h"
#include "qt/WidgetDisplay.h"

namespace bench {

namespace {

struct Arity {
    const char* kind;
    std::size_t least;
    bool more;  // any number of fields after the least
};

constexpr Arity kArities[] = {
    {"view", 5, false},   {"before", 2, false}, {"action", 2, false},   {"end", 1, false},
    {"window", 8, false}, {"label", 5, false},  {"button", 6, false},   {"edit", 7, false},
    {"frame", 5, false},  {"check", 6, false},  {"image", 9, false},    {"list", 5, true},
    {"shape", 4, false},  {"focus", 2, false},  {"input", 7, false},    {"active", 1, false},
    {"hidden", 3, false}, {"over", 1, false},   {"released", 1, false}, {"icon", 6, false},
    {"attack", 4, false},
};

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

int whole(const Record& record, std::size_t at) {
    const std::string& text = record.fields[at];
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw TraceError(record.number, "not a whole number: \"" + text + "\"");
    return value;
}

bool flag(const Record& record, std::size_t at) {
    const std::string& text = record.fields[at];
    if (text != "0" && text != "1") throw TraceError(record.number, "not a flag: \"" + text + "\"");
    return text == "1";
}

// Whether the field `at` differs from what was applied before (`before`
// empty: nothing was).
bool changed(const std::vector<std::string>& before, const Record& record, std::size_t at) {
    return before.size() <= at || before[at] != record.fields[at];
}

// The widget of a record as the class its kind needs, else a TraceError.
template <class W>
W& as(QWidget& w, const Record& record) {
    auto* fit = qobject_cast<W*>(&w);
    if (!fit)
        throw TraceError(record.number, record.fields[1] + " is a " + w.metaObject()->className() +
                                            ", no " + record.fields[0]);
    return *fit;
}

void showList(QListWidget& list, const std::vector<std::string>& before, const Record& record) {
    const QSignalBlocker quiet(list);
    const auto& fields = record.fields;
    const bool sameItems = before.size() == fields.size() &&
                           std::equal(fields.begin() + 5, fields.end(), before.begin() + 5);
    if (!sameItems) {
        list.clear();
        QStringList items;
        for (auto item = fields.begin() + 5; item != fields.end(); ++item)
            items.append(qs(*item));
        list.addItems(items);
    }
    const int row = whole(record, 4);
    // Chosen by the person's click already, or chosen now.
    const bool chosen =
        row >= 0 && row < list.count() && list.currentRow() == row && list.item(row)->isSelected();
    if ((!sameItems || changed(before, record, 4)) && !chosen) {
        if (row < 0 || row >= list.count()) {
            list.clearSelection();
            list.setCurrentRow(-1);
        } else {
            list.setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
        }
    }
}

// A picture, the hand over what can be dragged (the look marks it too), the
// count on its badge.
void showImage(QLabel& label, PictureFiles& pictures, const std::vector<std::string>& before,
               const Record& record) {
    if (changed(before, record, 4) || changed(before, record, 5) || changed(before, record, 6)) {
        const std::string& file = record.fields[4];
        const QSize size(whole(record, 5), whole(record, 6));
        if (file.empty() || size.isEmpty())
            label.clear();
        else
            label.setPixmap(pictures.pixmap(file, size));
    }
    if (changed(before, record, 7)) {
        const bool draggable = flag(record, 7);
        if (draggable)
            label.setCursor(Qt::OpenHandCursor);
        else
            label.unsetCursor();
        label.setProperty("draggable", draggable);
        label.update();
    }
    if (changed(before, record, 8) && front::viewProperty(label, "countBadge").toBool())
        front::showBadge(label, record.fields[8]);
}

}  // namespace

void checkArity(const Record& record) {
    const std::string& kind = record.fields[0];
    for (const Arity& arity : kArities) {
        if (kind != arity.kind) continue;
        const std::size_t n = record.fields.size();
        if (n < arity.least || (!arity.more && n > arity.least))
            throw TraceError(record.number,
                             "the record \"" + kind + "\" has " + std::to_string(n) + " fields");
        return;
    }
    throw TraceError(record.number, "an unknown record \"" + kind + "\"");
}

QPixmap PictureFiles::pixmap(const std::string& file, QSize size) {
    const std::string key =
        file + '@' + std::to_string(size.width()) + 'x' + std::to_string(size.height());
    if (auto it = read_.find(key); it != read_.end()) return it->second;
    QImageReader reader(qs((dir_ / file).string()));
    int best = -1;
    QSize bestSize;
    for (int i = 0; i < std::max(1, reader.imageCount()); ++i) {
        if (!reader.jumpToImage(i) && i > 0) break;
        const QSize s = reader.size();
        if (s == size || best < 0 ||
            s.width() * s.height() > bestSize.width() * bestSize.height()) {
            best = i;
            bestSize = s;
        }
        if (s == size) break;
    }
    reader.jumpToImage(best);
    QImage image = reader.read();
    if (image.isNull()) return {};
    if (image.size() != size)
        image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return read_[key] = QPixmap::fromImage(image);
}

// The icon under the pointer in a drag is a window of its own, as the
// game's is, made once.
FloorScreen::FloorScreen(std::filesystem::path programDir)
    : pictures_(std::move(programDir)), icon_(front::makeDragIcon()) {}

FloorScreen::~FloorScreen() = default;

std::vector<Change> FloorScreen::changes(const std::vector<Record>& records) {
    std::vector<Change> out;
    std::string form;
    for (const Record& record : records) {
        const std::string& kind = record.fields[0];
        if (kind == "window" || kind == "hidden") form = record.fields[1];
        if (kind == "before") form.clear();
        // A view built anew has widgets that show nothing yet.
        if (kind == "view") forget(builtName(record));
        const bool shows = kind != "view" && kind != "before" && kind != "window" &&
                           kind != "hidden" && kind != "end" && kind != "active" &&
                           kind != "input" && kind != "icon" && kind != "attack";
        if (!shows) {
            out.push_back({&record, {}});
            continue;
        }
        const std::string name = kind == "focus" ? "focus\t" : record.fields[1];
        if (std::optional<Change> change = changeOf(form, name, record)) out.push_back(*change);
    }
    return out;
}

std::optional<Change> FloorScreen::changeOf(const std::string& form, const std::string& name,
                                            const Record& record) {
    std::vector<std::string>& last = shown_[{form, name}];
    if (last == record.fields) return std::nullopt;
    Change change{&record, last};
    last = record.fields;
    return change;
}

void FloorScreen::between(const Change& change) {
    const Record& record = *change.record;
    const std::string& kind = record.fields[0];
    if (kind == "view") {
        if (record.fields[4] != "between")
            throw TraceError(record.number, "a view built inside no action");
        build(record);
    } else if (kind == "before") {
        endScreen();
        inScreen_ = true;
    } else if (kind == "end") {
        throw TraceError(record.number, "the end of no action");
    } else {
        onScreen(change);
    }
}

void FloorScreen::answer(const std::vector<Change>& changes) {
    inScreen_ = true;
    for (const Change& change : changes) {
        const Record& record = *change.record;
        if (record.fields[0] == "attack") {
            attack(record);
        } else if (record.fields[0] != "view") {
            onScreen(change);
        } else if (record.fields[4] != "inside") {
            throw TraceError(record.number, "a view built between actions inside one");
        } else {
            build(record);
        }
    }
    endScreen();
}

// A view built for a window, as the game builds a window: the view in a
// window of the game's, in the colour of its player.
std::string FloorScreen::builtName(const Record& record) {
    return record.fields[2].empty() ? "(" + record.fields[1] + ")" : record.fields[2];
}

void FloorScreen::forget(const std::string& form) {
    std::erase_if(shown_, [&form](const auto& entry) { return entry.first.first == form; });
}

void FloorScreen::build(const Record& record) {
    const std::string& view = record.fields[1];
    const std::string form = builtName(record);
    // The game lets a window built ahead go when it is no longer likely to
    // be opened, and builds it again when it is: the first goes here too.
    if (auto built = windows_.find(form); built != windows_.end()) {
        if (built->second.window->isVisible())
            throw TraceError(record.number, "a second view for the window " + form + ", shown");
        built->second.window.release()->deleteLater();
        windows_.erase(built);
    }
    std::unique_ptr<QWidget> made = front::makeView(view);
    if (!made) throw TraceError(record.number, "no view " + view);
    auto window = std::make_unique<front::FormWindow>(std::move(made));
    const int owner = whole(record, 3);
    if (owner) window->setAccent(front::accentOf(owner));
    front::wearAccent(*window, owner);
    windows_[form] = Built{std::move(window), view, {}};
    // A window the game built ahead, between two actions, it bound to its
    // window and readied for showing there (FormWindow::prepare). The floor
    // readies it too, once it holds what the game's held: the next screen
    // lists it hidden.
    if (record.fields[4] == "between") ahead_.insert(form);
}

void FloorScreen::onScreen(const Change& change) {
    const Record& record = *change.record;
    if (!inScreen_) throw TraceError(record.number, "a " + record.fields[0] + " outside a screen");
    const std::string& kind = record.fields[0];
    if (kind == "window" || kind == "hidden")
        window(record);
    else if (kind == "focus")
        focus(record);
    else if (kind == "active")
        active_ = current_ ? current_->window.get() : nullptr;
    else if (kind == "input")
        throw TraceError(record.number, "an input outside the start of an action");
    else if (kind == "icon" || kind == "over" || kind == "released")
        throw TraceError(record.number, "a record \"" + kind + "\" outside a drag");
    else if (kind == "attack")
        throw TraceError(record.number, "an attack outside an answer");
    else
        control(change);
}

void FloorScreen::window(const Record& record) {
    const std::string& form = record.fields[1];
    auto it = windows_.find(form);
    if (it == windows_.end())
        throw TraceError(record.number, "the window " + form + " before its view was built");
    if (it->second.view != record.fields[2])
        throw TraceError(record.number, "the window " + form + " has the view " + it->second.view +
                                            ", not " + record.fields[2]);
    current_ = &it->second;
    currentForm_ = form;
    // Built ahead, it is readied once it holds what the game's held, unless
    // it is shown first.
    const bool ahead = ahead_.erase(form) > 0;
    if (record.fields[0] == "hidden") {
        if (ahead) filledAhead_.push_back(form);
        return;
    }
    listed_.push_back({current_->window.get(), QPoint(whole(record, 3), whole(record, 4)),
                       QSize(whole(record, 5), whole(record, 6)), qs(record.fields[7])});
}

// A widget of the current window by its name: sought once, as the game
// finds the widget of each control once.
QWidget& FloorScreen::widget(const Record& record) {
    if (!current_) throw TraceError(record.number, "a " + record.fields[0] + " outside a window");
    return widgetOf(*current_, currentForm_, record.fields[1], record.number);
}

QWidget& FloorScreen::widgetOf(Built& built, const std::string& form, const std::string& name,
                               int line) {
    QWidget*& w = built.widgets[name];
    if (!w) w = built.window->view()->findChild<QWidget*>(qs(name));
    if (!w) throw TraceError(line, "the window " + form + " has no widget " + name);
    return *w;
}

// A widget of a window on the screen, where a person can reach it.
QWidget& FloorScreen::shownWidget(const std::string& form, const std::string& name, int line) {
    auto it = windows_.find(form);
    if (it == windows_.end() || !it->second.window->isVisible())
        throw TraceError(line, "an input in the window " + form + ", not shown");
    return widgetOf(it->second, form, name, line);
}

void FloorScreen::press(const Record& input, front::Hands& hands, const std::vector<Change>& over) {
    const std::string& kind = input.fields[1];
    if (!over.empty() && kind != "drag")
        throw TraceError(input.number, "the screen of a drag over its target, in a " + kind);
    QWidget& w = shownWidget(input.fields[2], input.fields[3], input.number);
    auto* list = qobject_cast<QListWidget*>(&w);
    if (kind == "click" && list) {
        hands.clickRow(*list, whole(input, 4));
    } else if (kind == "click") {
        hands.click(w);
    } else if (kind == "type") {
        hands.type(w, qs(input.fields[4]));
    } else if (kind == "select" && list) {
        hands.clickRow(*list, whole(input, 4));
    } else if (kind == "drag") {
        hands.drag(w, shownWidget(input.fields[5], input.fields[6], input.number),
                   [&] { overTarget(over); });
        icon_->hide();
    } else if (kind == "hover") {
        hands.hover(w);
    } else {
        throw TraceError(input.number, "no " + kind + " on " + input.fields[3]);
    }
}

// The screen while a drag's pointer is over its target: what the game's
// showed then, and the icon under the pointer.
void FloorScreen::overTarget(const std::vector<Change>& changes) {
    inScreen_ = true;
    for (const Change& change : changes) {
        const Record& record = *change.record;
        if (record.fields[0] != "icon") {
            onScreen(change);
            continue;
        }
        const QSize size(whole(record, 2), whole(record, 3));
        icon_->setPixmap(pictures_.pixmap(record.fields[1], size));
        icon_->resize(size);
        icon_->move(whole(record, 4), whole(record, 5));
        icon_->show();
    }
    endScreen();
}

// A stack's attack on another as the game shows it.
void FloorScreen::attack(const Record& record) {
    QWidget& from = shownWidget(record.fields[1], record.fields[2], record.number);
    QWidget& to = shownWidget(record.fields[1], record.fields[3], record.number);
    front::showAttack(from, to);
}

// A control as the game's window shows it, where it changed.
void FloorScreen::control(const Change& change) {
    const Record& record = *change.record;
    const std::vector<std::string>& before = change.before;
    QWidget& w = widget(record);
    // Readied as the game readies the widget of every control.
    if (before.empty()) front::prepareControlWidget(w);
    if (changed(before, record, 2)) w.setEnabled(flag(record, 2));
    if (changed(before, record, 3)) front::showVisible(w, flag(record, 3));
    const std::string& kind = record.fields[0];
    const bool text = changed(before, record, record.fields.size() - 1);
    if (kind == "label" && text) {
        as<QLabel>(w, record).setText(qs(record.fields[4]));
    } else if (kind == "button") {
        auto& button = as<QAbstractButton>(w, record);
        if (auto* push = qobject_cast<QPushButton*>(&button); push && changed(before, record, 4))
            push->setDefault(flag(record, 4));
        if (text) button.setText(qs(record.fields[5]));
    } else if (kind == "edit") {
        // Typed into by the person's input already, or set now; then the
        // part of it selected.
        auto& edit = as<QLineEdit>(w, record);
        if (const QString shown = qs(record.fields[6]); text && edit.text() != shown)
            edit.setText(shown);
        const int start = whole(record, 4);
        const int length = whole(record, 5);
        if (edit.selectionStart() != start || edit.selectionLength() != length) {
            if (length > 0)
                edit.setSelection(start, length);
            else
                edit.deselect();
        }
    } else if (kind == "frame" && text) {
        as<QGroupBox>(w, record).setTitle(qs(record.fields[4]));
    } else if (kind == "check") {
        auto& box = as<QCheckBox>(w, record);
        if (changed(before, record, 4)) {
            const QSignalBlocker quiet(box);
            box.setChecked(flag(record, 4));
        }
        if (text) box.setText(qs(record.fields[5]));
    } else if (kind == "image") {
        showImage(as<QLabel>(w, record), pictures_, before, record);
    } else if (kind == "list") {
        showList(as<QListWidget>(w, record), before, record);
    } else if (kind == "shape") {
        (void)as<QFrame>(w, record);
    }
}

// The keyboard's focus where the game's window has it: on a control, or on
// the window itself (an empty name).
void FloorScreen::focus(const Record& record) {
    if (!current_) throw TraceError(record.number, "a focus outside a window");
    QWidget* w = record.fields[1].empty() ? current_->window.get() : &widget(record);
    if (current_->window->focusWidget() != w) w->setFocus(Qt::OtherFocusReason);
}

void FloorScreen::endScreen() {
    if (!inScreen_) return;
    inScreen_ = false;
    std::vector<std::string> hidden;
    for (auto& [form, built] : windows_) {
        front::FormWindow* window = built.window.get();
        const bool listed = std::any_of(listed_.begin(), listed_.end(),
                                        [window](const Wanted& w) { return w.window == window; });
        if (listed || !window->isVisible()) continue;
        window->hide();
        if (window->once()) hidden.push_back(form);
    }
    for (const std::string& form : hidden)
        retire(form);
    for (const std::string& form : filledAhead_)
        if (auto it = windows_.find(form); it != windows_.end() && !it->second.window->isVisible())
            it->second.window->prepare();
    filledAhead_.clear();
    for (const Wanted& wanted : listed_)
        show(wanted);
    listed_.clear();
    if (active_ && QApplication::activeWindow() != active_) active_->activateWindow();
    active_ = nullptr;
    current_ = nullptr;
    currentForm_.clear();
}

// A window where the game's stood, as large, with its title; shown as the
// game shows its windows, with its drawings made for the screen.
void FloorScreen::show(const Wanted& wanted) {
    front::FormWindow& window = *wanted.window;
    if (window.windowTitle() != wanted.title) window.setWindowTitle(wanted.title);
    if (!window.isVisible()) {
        window.place(wanted.at);
        window.present();
    }
    if (window.size() != wanted.size) window.setFixedSize(wanted.size);
    if (window.frameGeometry().topLeft() != wanted.at) window.move(wanted.at);
}

// A window shown once goes with its widgets as it hides, as the game's does;
// deleted once the events under way are done.
void FloorScreen::retire(const std::string& form) {
    windows_[form].window.release()->deleteLater();
    windows_.erase(form);
    retired_.push_back(form);
}

// What the floor knew of the windows let go is forgotten too: made again,
// they start anew.
void FloorScreen::letGo() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const std::string& form : retired_)
        forget(form);
    retired_.clear();
}

}  // namespace bench
