// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/Views.h"

#include <QLabel>
#include <QPixmap>

#include <stdexcept>
#include <string_view>

#include "app/Game.h"
#include "qt/Look.h"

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

template <class Ui>
std::unique_ptr<QWidget> build() {
    auto view = std::make_unique<QWidget>();
    Ui ui;
    ui.setupUi(view.get());
    scaleOnce(*view);
    return view;
}

struct ViewKind {
    std::string_view name;
    std::unique_ptr<QWidget> (*make)();
};

}  // namespace

}  // namespace front

// The table kViews: every view file, by its name.
#include "ViewTable.inc"

namespace front {

std::unique_ptr<QWidget> makeView(const forms::Form& form) {
    loadResources();
    const std::string_view name = game::Game::viewOf(form.name());
    for (const ViewKind& kind : kViews)
        if (kind.name == name) return kind.make();
    throw std::logic_error("no view for the window " + form.name());
}

}  // namespace front
