// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The credits window frmCredits: who made the game, and the way to its web
// page, the guide that comes with the game. A click on the programmer's name
// opens the secret quiz; nothing on the screen says so.
#pragma once

#include "app/AppForms.h"

namespace game {

// The browser the credits start, and the address they give it: the game's
// guide, a page beside the program (the platform finds it there).
inline constexpr const char* kBrowserPath = "C:\\Program Files\\Internet Explorer\\IEXPLORE.exe";
inline constexpr const char* kGuidePage = "zarvokan.html";

// The guide's page for the language spoken: its translation beside the
// program (zarvokan.en.html) when there is one, else kGuidePage.
std::string GuidePage(Game& game);

// The players' guide in the person's browser; a box says so when it cannot
// be opened. The credits' web link and F1 in every window open it.
void OpenGuide(Game& game);

class CreditsForm : public GameForm {
  public:
    explicit CreditsForm(Game& game);

    forms::Label& Label1;  // "Hru vytvořili:"
    forms::Label& Label2;  // the programmer
    forms::Label& Label3;  // the author of the units
    forms::Label& Label4;  // the web page
    forms::Button& Command1;

  private:
    void Label4_Click();
};

}  // namespace game
