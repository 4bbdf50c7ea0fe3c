// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window of the game against its view: each control has a widget of
// its kind under its name showing its design-time state, and each named
// widget is a control's.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QXmlStreamReader>
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "Session.h"
#include "qt/Views.h"
#include "qt/WrappingLabel.h"

namespace {

using forms::Kind;

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

bool frameShaped(const QWidget& w, std::initializer_list<QFrame::Shape> shapes) {
    const auto* frame = qobject_cast<const QFrame*>(&w);
    for (QFrame::Shape shape : shapes)
        if (frame && frame->frameShape() == shape) return true;
    return false;
}

struct KindView {
    const char* widgetClass;
    // What the widget shows that must match the control, as text.
    std::function<QString(const QWidget&)> shown;
    std::function<QString(const forms::Control&)> expected;
    std::function<bool(const QWidget&)> shaped = [](const QWidget&) { return true; };
};

QString textOf(const forms::Control& c) {
    return qs(c.text());
}
QString nothing(const QWidget&) {
    return {};
}
QString nothingOf(const forms::Control&) {
    return {};
}

const std::map<Kind, KindView>& kinds() {
    static const std::map<Kind, KindView> table = {
        {Kind::Label,
         {"QLabel", [](const QWidget& w) { return static_cast<const QLabel&>(w).text(); }, textOf}},
        {Kind::Button,
         {"QPushButton", [](const QWidget& w) { return static_cast<const QPushButton&>(w).text(); },
          textOf}},
        {Kind::TextBox,
         {"QLineEdit", [](const QWidget& w) { return static_cast<const QLineEdit&>(w).text(); },
          textOf}},
        {Kind::CheckBox,
         {"QCheckBox",
          [](const QWidget& w) {
              const auto& box = static_cast<const QCheckBox&>(w);
              return box.text() + (box.isChecked() ? "|on" : "|off");
          },
          [](const forms::Control& c) {
              return textOf(c) +
                     (static_cast<const forms::CheckBox&>(c).checked() ? "|on" : "|off");
          }}},
        {Kind::ListBox,
         {"QListWidget",
          [](const QWidget& w) {
              const auto& list = static_cast<const QListWidget&>(w);
              QStringList items;
              for (int i = 0; i < list.count(); ++i)
                  items << list.item(i)->text();
              return items.join('|') + "|" + QString::number(list.currentRow());
          },
          [](const forms::Control& c) {
              const auto& list = static_cast<const forms::ListBox&>(c);
              QStringList items;
              for (const auto& item : list.items())
                  items << qs(item);
              return items.join('|') + "|" + QString::number(list.selected());
          }}},
        {Kind::Image,
         {"QLabel",
          [](const QWidget& w) {
              return static_cast<const QLabel&>(w).pixmap().isNull() ? "none" : "picture";
          },
          [](const forms::Control& c) {
              return static_cast<const forms::Image&>(c).picture() ? "picture" : "none";
          }}},
        {Kind::Shape,
         {"QFrame", nothing, nothingOf,
          [](const QWidget& w) {
              return frameShaped(w, {QFrame::Box, QFrame::Panel, QFrame::StyledPanel});
          }}},
        {Kind::Line,
         {"QFrame", nothing, nothingOf,
          [](const QWidget& w) {
              return frameShaped(w, {QFrame::HLine, QFrame::VLine});
          }}},
        {Kind::Frame,
         {"QGroupBox", [](const QWidget& w) { return static_cast<const QGroupBox&>(w).title(); },
          textOf}},
    };
    return table;
}

TEST(Views, EveryControlHasAWidgetOfItsKindAndEveryNamedWidgetIsAControl) {
    qttest::Session session({}, false);
    front::Binder binder(session.game);
    for (const std::string& name : game::Game::formNames()) {
        SCOPED_TRACE(name);
        forms::Form& form = *session.game.inspect(name);
        ASSERT_NO_THROW(binder.bind(form));
        QWidget* window = binder.window(form);
        ASSERT_NE(window, nullptr);
        // The window's own name, then the game's; the game's name alone once.
        const QString caption = qs(form.caption());
        EXPECT_EQ(window->windowTitle(),
                  caption == "Zarvokan" ? caption : caption + QString::fromUtf8(" — Zarvokan"));

        for (const forms::Control* control : form.controls()) {
            if (control->kind() == Kind::Timer) continue;
            SCOPED_TRACE(control->name());
            const KindView& view = kinds().at(control->kind());
            auto* w = window->findChild<QWidget*>(qs(control->name()));
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(binder.widget(*control), w);
            EXPECT_STREQ(w->metaObject()->className(), view.widgetClass);
            EXPECT_TRUE(view.shaped(*w));
            EXPECT_EQ(w->isHidden(), !control->visible());
            EXPECT_EQ(w->isEnabledTo(window), control->enabled());
            const QString shown = view.shown(*w);
            if (front::cutsText(*w) && shown != view.expected(*control)) {
                // Cut to its place, the whole text in the tooltip.
                EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
                EXPECT_TRUE(view.expected(*control).startsWith(shown.chopped(1)));
                const QString whole = view.expected(*control);
                EXPECT_EQ(w->toolTip(), control->tooltip().empty()
                                            ? whole
                                            : whole + "\n" + qs(control->tooltip()));
            } else {
                EXPECT_EQ(shown, view.expected(*control));
                EXPECT_EQ(w->toolTip(), qs(control->tooltip()));
            }
            // A control sits in the widget of its frame, and in no other frame.
            for (QWidget* up = w->parentWidget(); up && up != window; up = up->parentWidget()) {
                const forms::Control* around = form.find(up->objectName().toStdString());
                if (around && around->kind() == Kind::Frame) {
                    EXPECT_EQ(around, control->container());
                }
            }
            if (control->container()) {
                EXPECT_TRUE(binder.widget(*control->container())->isAncestorOf(w));
            }
        }

        for (const QWidget* w : window->findChildren<QWidget*>()) {
            const QString objectName = w->objectName();
            if (objectName.isEmpty() || objectName.startsWith('_') || objectName.startsWith("qt_"))
                continue;
            const forms::Control* control = form.find(objectName.toStdString());
            EXPECT_TRUE(control && control->kind() != Kind::Timer)
                << "the widget " << objectName.toStdString() << " shows no control";
        }
        // A label whose text wraps is one that keeps its heights while the
        // window's layouts settle (its view names front::WrappingLabel).
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            if (label->wordWrap()) {
                EXPECT_NE(dynamic_cast<const front::WrappingLabel*>(label), nullptr)
                    << label->objectName().toStdString() << " wraps as a plain QLabel";
            }
        }
    }
}

// The named widgets of a view, and its buttons in the order Tab reaches them.
std::set<std::string> namedWidgets(const QWidget& view) {
    std::set<std::string> names;
    for (const QWidget* w : view.findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
            names.insert(w->objectName().toStdString());
    return names;
}
std::vector<std::string> tabOrder(QWidget& view) {
    std::vector<std::string> buttons;
    for (QWidget* w = view.nextInFocusChain(); w && w != &view; w = w->nextInFocusChain())
        if (qobject_cast<QPushButton*>(w)) buttons.push_back(w->objectName().toStdString());
    return buttons;
}

// The tutorial's panel is player 1's panel and what the tutorial adds: every
// widget of the panel stands in it under its name, and "Ukončit Tutorial"
// comes right after "Generál" for Tab.
TEST(Views, TheTutorialsPanelIsThePlayersPanelAndWhatTheTutorialAdds) {
    qttest::Session session({}, false);
    const std::unique_ptr<QWidget> panel = front::makeView(*session.game.inspect("p1"));
    const std::unique_ptr<QWidget> tutorial = front::makeView(*session.game.inspect("frmTut"));
    std::set<std::string> added;
    const std::set<std::string> had = namedWidgets(*panel);
    for (const std::string& name : namedWidgets(*tutorial))
        if (!had.count(name)) added.insert(name);
    EXPECT_EQ(added,
              (std::set<std::string>{"Command13", "Label13", "Line1", "Line2", "Line3", "Shape7"}));
    for (const std::string& name : had)
        EXPECT_NE(tutorial->findChild<QWidget*>(qs(name)), nullptr) << name;
    // The panel's money takes a click (the cheats), the tutorial's none.
    EXPECT_EQ(panel->findChild<QWidget*>("lblpenez")->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(tutorial->findChild<QWidget*>("lblpenez")->testAttribute(Qt::WA_SetCursor));
    std::vector<std::string> expected = tabOrder(*panel);
    const auto general = std::find(expected.begin(), expected.end(), "Command12");
    ASSERT_NE(general, expected.end());
    expected.insert(general + 1, "Command13");
    EXPECT_EQ(tabOrder(*tutorial), expected);
}

// A view file says what its widgets are and where they stand; a control's
// caption is the game window's (makeView gives it), and fonts, sizes and
// colours are the look's (Look.cpp), named by the property "look". No view
// file writes any of them again, which the sweep above would not notice.
TEST(Views, AViewFileHoldsNoCaptionOfAControlAndNoLookOfItsOwn) {
    const QDir views(QStringLiteral(ZARVOKAN_VIEWS_DIR));
    const QStringList files = views.entryList({QStringLiteral("*.ui")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    const QSet<QString> looks = {"font", "minimumSize", "maximumSize", "styleSheet", "palette"};
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        QFile file(views.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        // The widget each open element belongs to: the innermost widget.
        std::vector<std::pair<QString, int>> widgets;  // its name, its depth
        int depth = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isEndElement()) {
                if (!widgets.empty() && widgets.back().second == depth) widgets.pop_back();
                --depth;
                continue;
            }
            if (!xml.isStartElement()) continue;
            ++depth;
            const QString element = xml.name().toString();
            if (element == QLatin1String("widget")) {
                widgets.emplace_back(xml.attributes().value("name").toString(), depth);
                continue;
            }
            // Only a widget's own properties: its direct children.
            if (element != QLatin1String("property") || widgets.empty() ||
                widgets.back().second != depth - 1)
                continue;
            const QString widget = widgets.back().first;
            const QString property = xml.attributes().value("name").toString();
            EXPECT_FALSE(looks.contains(property))
                << widget.toStdString() << " sets its own " << property.toStdString();
            const bool control = !widget.startsWith('_');
            EXPECT_FALSE(control && (property == "text" || property == "title"))
                << "the view gives the control " << widget.toStdString() << " a caption";
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    }
}

}  // namespace
