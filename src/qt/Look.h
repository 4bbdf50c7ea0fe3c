// The look of the game's windows: black, white text, thin white lines, and
// the game's logo as the window icon.
#pragma once

class QApplication;

namespace front {

// Makes the pictures, the style sheet and the fonts of the front end
// available.
void loadResources();

// Gives the whole application the game's look.
void installLook(QApplication& app);

// Qt's own texts (the buttons of its dialogs) in Czech, like the game's:
// false when Qt's Czech translations are not installed.
bool installCzech(QApplication& app);

}  // namespace front
