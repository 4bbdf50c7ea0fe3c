#include "qt/Views.h"

#include <stdexcept>
#include <string_view>

#include "app/Game.h"
#include "qt/Look.h"

namespace front {

namespace {

template <class Ui>
std::unique_ptr<QWidget> build() {
    auto view = std::make_unique<QWidget>();
    Ui ui;
    ui.setupUi(view.get());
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
