// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The look of the game's windows, in one place: black, white text, thin
// white lines, the players' colours, the game's logo as the window icon, and
// the fonts, sizes and colours of the widgets of every view. A view says
// what a widget is (its property "look": "heading", "number", "icon", ...);
// the look says how such a widget looks.
#pragma once

#include <QColor>
#include <QVariant>

class QApplication;
class QIcon;
class QObject;
class QPainter;
class QRect;
class QString;
class QWidget;

namespace front {

// Makes the pictures, the style sheet and the fonts of the front end
// available.
void loadResources();

// Gives the whole application the game's look.
void installLook(QApplication& app);

// The windows' icon: the game's logo, drawn at each of the few sizes window
// managers, taskbars and window switchers show (16 to 64 pixels).
QIcon windowIcon();

// Gives the widgets of a view that name a look (their property "look", one
// or more words) its font, size and colour. Throws std::logic_error for a
// word the look does not know.
void applyLook(QWidget& view);

// A property a view file gives a widget beyond Qt's own ("look", "player",
// "elide", "cover", ...), or one the front end gives it; invalid when it has
// none. It is sought among the properties added to the widget only:
// QObject::property() first compares the name with every property of the
// widget's classes, some 2 000 instructions a lookup, and most widgets have
// none of these names.
QVariant viewProperty(const QObject& object, const char* name);

// Qt's own texts (the buttons of its dialogs) in Czech, like the game's:
// false when Qt's Czech translations are not installed.
bool installCzech(QApplication& app);
// The application speaks the game's language (i18n::language()), now and
// after every change: Qt's texts and the front end's own through the game's
// translation, or in Czech as above.
void followLanguage(QApplication& app);

// The colour of a player (1 or 2), on his panel, his windows and his side of
// the battle; white for the windows both players share. Both read well on
// black and are told apart at a glance.
QColor accentOf(int player);

// How wide a window or box must be for the window system to show its whole
// title: the title in a title bar's larger, bold letters, and the bar's icon
// and buttons beside it.
int widthForTitle(const QString& title);

// A player's window wears his colour, given once when the window is made:
// the country's name on his panel (a label "lblNazevZeme"), and every label
// that names its player by its property "player" (a side's name in a
// battle) in that player's colour.
void wearAccent(QWidget& window, int owner);

// A stack's count on its badge ("_badge", LookStyle draws the badge):
// small white bold figures, whatever the colour of the stack's side.
void dressBadge(QWidget& badge);

// Called as a window of the game has been painted: after the first, once,
// the fonts of the look and their letters are made ready in the time the
// player takes to read that window, so that the first window that shows
// each font does not make him wait for the font's files and letters.
void lookPainted();

// A line `width` pixels wide along the inside of `r`, square at its
// corners: rectangles filled, which costs a small part of a stroke.
void drawSolidLine(QPainter& painter, const QRect& r, const QColor& colour, int width);

// The thin rectangle around the contents of a window, in `colour`.
void paintWindowFrame(QWidget& window, QPainter& painter, const QColor& colour);

}  // namespace front
