// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The secret quiz frmSecret, behind the programmer's name in the credits:
// five questions about a book series. Five right answers earn a row of tips,
// the cheat word and the switch of the bonus race; one wrong answer hides
// the quiz for the rest of the program run. It changes nothing in the game.
#pragma once

#include "app/AppForms.h"

namespace game {

class SecretQuiz : public GameForm {
  public:
    explicit SecretQuiz(Game& game);

    forms::Frame& Frame1;  // the quiz; its tag is "1" once an attempt failed
    forms::Label& Label2;
    forms::TextBox& Text1;
    forms::Label& Label3;
    forms::TextBox& Text2;
    forms::Label& Label4;
    forms::TextBox& Text3;
    forms::Label& Label5;
    forms::TextBox& Text4;
    forms::Label& Label6;
    forms::TextBox& Text5;
    forms::Label& Label7;
    forms::Button& Command1;  // "Zkusit"
    forms::Label& Label1;     // can be dragged onto the logo
    forms::Image& Image1;     // the logo
    forms::Shape& Shape1;

  private:
    void Command1_Click();
    void Image1_Click();
    void Image1_DragDrop();
};

}  // namespace game
