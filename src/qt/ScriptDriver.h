// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A scenario played through the real widgets: every action of the file is a
// person's input sent to the bound widgets as real mouse and key events, on
// the game's virtual clock; `shot NAME` saves a picture of every visible
// window.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "qt/Hands.h"
#include "scenario/Scenario.h"

class QWidget;

namespace front {

class Binder;

class ScriptDriver : public script::Driver {
  public:
    // Pictures of `shot` lines go to `shotsDir`; without it they are skipped.
    explicit ScriptDriver(std::optional<std::filesystem::path> shotsDir);
    ~ScriptDriver() override;

    void attach(game::Game& game, script::RecordingPlatform& platform) override;
    void act(forms::Person& person, const forms::Action& action) override;
    void key(forms::Person& person, forms::Form& form, forms::Person::Key key) override;
    void shot(const std::string& name) override;
    void settle() override;
    void detach() override;

    // Called in each drag once the pointer is over the drop's target, its
    // button not yet released (a tool's look at the screen at that moment).
    void setOnDragOver(std::function<void()> over) { onDragOver_ = std::move(over); }

  private:
    QWidget& widgetOf(const forms::Control& control) const;
    void click(forms::Control& control);
    void type(forms::TextBox& box, const std::string& text);
    void select(forms::ListBox& list, int index);
    void drag(forms::Control& source, forms::Control& target);
    void hover(forms::Control& control);
    void saveScreen(const std::string& name, std::vector<QWidget*> shown) const;

    std::optional<std::filesystem::path> shotsDir_;
    game::Game* game_ = nullptr;
    std::unique_ptr<Binder> binder_;
    Hands hands_;
    std::function<void()> onDragOver_;
};

}  // namespace front
