// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/Views.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPixmapCache>

#include <stdexcept>
#include <string_view>
#include <utility>

#include "app/Game.h"
#include "app/Winner.h"
#include "qt/HistoryChart.h"
#include "qt/Look.h"
#include "qt/Pictures.h"

namespace front {

namespace {

// A picture a label of fixed size shows scaled (the splash's title) is
// scaled once, to the label's size in device pixels: the label keeps that
// one copy instead of the picture and a scaled copy made again on repaints.
void scaleOnce(QWidget& view) {
    for (QLabel* label : view.findChildren<QLabel*>()) {
        if (!label->hasScaledContents() || label->pixmap().isNull()) continue;
        const QSize box = label->minimumSize();
        if (box.isEmpty() || box != label->maximumSize()) continue;
        const qreal ratio = label->devicePixelRatioF();
        QPixmap scaled =
            label->pixmap().scaled(box * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(ratio);
        label->setScaledContents(false);
        label->setPixmap(scaled);
    }
}

// A label whose view names a picture of the program's own ("picture", a
// PNG among its resources) shows it.
void showPictures(QWidget& view) {
    for (QLabel* label : view.findChildren<QLabel*>()) {
        const QString picture = viewProperty(*label, "picture").toString();
        if (!picture.isEmpty()) label->setPixmap(QPixmap::fromImage(readPng(picture)));
    }
}

// The widgets of a view file, with the pictures and the look their view
// names.
template <class Ui>
std::unique_ptr<QWidget> setUp() {
    auto view = std::make_unique<QWidget>();
    Ui ui;
    ui.setupUi(view.get());
    showPictures(*view);
    applyLook(*view);
    return view;
}

// A label whose view gives it the property "elide" keeps one line of a
// width no text changes: `true`, the width of its look (its least, else its
// most); a number, at most that many pixels. What does not fit is cut with "…".
void fixElidedWidths(QWidget& view) {
    for (QLabel* label : view.findChildren<QLabel*>()) {
        const QVariant elide = viewProperty(*label, "elide");
        if (!elide.isValid()) continue;
        label->setWordWrap(false);
        if (elide.typeId() == QMetaType::Bool)
            label->setFixedWidth(label->minimumWidth() > 0 ? label->minimumWidth()
                                                           : label->maximumWidth());
        else
            label->setMaximumWidth(elide.toInt());
    }
}

// Qt's pixmap cache keeps whatever it is given for all the game, up to
// megabytes (the style's drawings of buttons and frames among it): a view
// built empties it, and the windows keep the pixmaps they show.
template <class Ui>
std::unique_ptr<QWidget> build() {
    std::unique_ptr<QWidget> view = setUp<Ui>();
    scaleOnce(*view);
    fixElidedWidths(*view);
    QPixmapCache::clear();
    return view;
}

// The text a label of fixed width shows: the whole, or as much as fits.
QString elided(const QLabel& label, const QString& text) {
    const QMargins margins = label.contentsMargins();
    const int room = label.maximumWidth() - margins.left() - margins.right() - 2 * label.margin();
    return label.fontMetrics().elidedText(text, Qt::ElideRight, std::max(room, 0));
}

struct ViewKind {
    std::string_view name;
    std::unique_ptr<QWidget> (*make)();
};

}  // namespace

}  // namespace front

#include "ui_PlayerPanel.h"
#include "ui_TutorialPanel.h"

namespace front {

namespace {

// The tutorial's panel is player 1's panel with what the tutorial adds
// (views/TutorialPanel.ui): its head, the hint that points at the title, in
// place of the panel's title, and the box with the button that ends the
// tutorial under "Generál", reached by Tab after it. The tutorial's money
// takes no click: no pointing hand.
template <>
std::unique_ptr<QWidget> build<Ui::TutorialPanelView>() {
    std::unique_ptr<QWidget> panel = build<Ui::PlayerPanelView>();
    QWidget additions;
    Ui::TutorialPanelView tutorial;
    tutorial.setupUi(&additions);
    applyLook(additions);

    auto* top = static_cast<QBoxLayout*>(panel->layout());
    QWidget* title = panel->findChild<QWidget*>(QStringLiteral("lblNazevZeme"));
    const int at = top->indexOf(title);
    delete title;
    tutorial._additions->removeItem(tutorial._head);
    top->insertLayout(at, tutorial._head);

    auto* groups = panel->findChild<QGridLayout*>(QStringLiteral("_groups"));
    tutorial._quitBox->removeWidget(tutorial.Shape7);
    groups->addWidget(tutorial.Shape7, 2, 1, 1, 2);
    tutorial._quitBox->removeItem(tutorial._quit);
    groups->addLayout(tutorial._quit, 2, 1, 1, 2);
    QWidget::setTabOrder(panel->findChild<QWidget*>(QStringLiteral("Command12")),
                         tutorial.Command13);

    panel->findChild<QWidget*>(QStringLiteral("lblpenez"))->unsetCursor();
    return panel;
}

}  // namespace

}  // namespace front

// The table kViews: every view file, by its name.
#include "ViewTable.inc"

namespace front {

void showText(const forms::Control& control, QWidget& widget) {
    const QString text = QString::fromStdString(control.text());
    switch (control.kind()) {
        case forms::Kind::Label: {
            auto& label = static_cast<QLabel&>(widget);
            label.setText(cutsText(label) ? elided(label, text) : text);
            if (cutsText(label)) showTooltip(control, label);
            break;
        }
        case forms::Kind::Button:
        case forms::Kind::CheckBox:
            static_cast<QAbstractButton&>(widget).setText(text);
            break;
        case forms::Kind::TextBox: {
            auto& edit = static_cast<QLineEdit&>(widget);
            if (edit.text() != text) edit.setText(text);
            break;
        }
        case forms::Kind::Frame:
            static_cast<QGroupBox&>(widget).setTitle(text);
            break;
        default:
            break;
    }
}

bool cutsText(const QWidget& widget) {
    return viewProperty(widget, "elide").isValid();
}

void showTooltip(const forms::Control& control, QWidget& widget) {
    const QString own = QString::fromStdString(control.tooltip());
    const QString whole = QString::fromStdString(control.text());
    if (cutsText(widget) && static_cast<QLabel&>(widget).text() != whole)
        widget.setToolTip(own.isEmpty() ? whole : whole + QLatin1Char('\n') + own);
    else
        widget.setToolTip(own);
}

namespace {

ViewMade& onViewMade() {
    static ViewMade told;
    return told;
}

std::unique_ptr<QWidget> viewNamed(std::string_view name) {
    loadResources();
    for (const ViewKind& kind : kViews)
        if (kind.name == name) return kind.make();
    return nullptr;
}

}  // namespace

void setOnViewMade(ViewMade told) {
    onViewMade() = std::move(told);
}

std::unique_ptr<QWidget> makeView(std::string_view name) {
    std::unique_ptr<QWidget> view = viewNamed(name);
    if (view && onViewMade()) onViewMade()(name, {});
    return view;
}

std::unique_ptr<QWidget> makeView(const forms::Form& form) {
    const std::string_view name = game::Game::viewOf(form.name());
    std::unique_ptr<QWidget> view = viewNamed(name);
    if (!view) throw std::logic_error("no view for the window " + form.name());
    if (onViewMade()) onViewMade()(name, form.name());
    // The captions are the window's own: a view file gives none.
    for (const forms::Control* control : form.controls())
        if (auto* widget = view->findChild<QWidget*>(QString::fromStdString(control->name())))
            showText(*control, *widget);
    // The chart of the game's history draws what its window holds.
    if (const auto* history = dynamic_cast<const game::HistoryForm*>(&form))
        for (HistoryChart* chart : view->findChildren<HistoryChart*>())
            chart->showWindow(*history);
    return view;
}

}  // namespace front
