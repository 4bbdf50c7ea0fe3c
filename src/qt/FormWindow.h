// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The top-level window around a form's view: black, with a thin rectangle
// drawn around its contents, white, or in the colour of the player whose
// window it is. Only the game opens, hides and closes its windows: the close
// box of the window system asks the game (onCloseBox) and the window stays.
// A window has the size its contents need and cannot be resized or
// maximised. A view that says it covers the game (its property "cover", the
// pause screen's) or that it has no frame (its property "frameless", the
// splash's) makes a window without a frame. Pictures the view names by
// their drawing (a label's property "drawing", an SVG file) are rendered
// sharp for the screen the window is on. A hidden window keeps no pixels:
// it is painted whole when it shows again. A view shown once in a game (its
// property "once", the splash's) keeps no widgets either: the binder lets
// the whole window go when it hides.
#pragma once

#include <QColor>
#include <QWidget>
#include <functional>
#include <memory>

namespace front {

class FormWindow : public QWidget {
  public:
    explicit FormWindow(std::unique_ptr<QWidget> view);

    QWidget* view() const { return view_; }
    // The window covers the game's windows.
    bool covers() const { return covers_; }
    // The window is let go when it hides, and made again should it show again.
    bool once() const { return once_; }

    // The colour of the rectangle around the contents.
    void setAccent(const QColor& colour);

    // Keeps the window above the windows that are not, or no longer.
    void setOnTop(bool onTop);

    // Shows the window in front; the first time where it was placed, else
    // centred on the screen.
    void present();
    // Where the window first appears (its frame's top left corner).
    void place(QPoint topLeft);
    bool placed() const { return placed_; }
    // Makes the window exactly as large as its contents need.
    void fit();
    // Readies a hidden window for showing: its drawings rendered, its
    // widgets polished, laid out and sized.
    void prepare();
    // Makes the window's own in the window system, hidden, as its first
    // showing would. A window that belongs to another (a player's, to his
    // panel) waits until that one has its own, and is then made as its.
    void prepareOnScreen();

    // The window system's close box was pressed.
    std::function<void()> onCloseBox;

    // The program ends: every window closes for good. Until then a request
    // to close a window is its close box.
    static void closeAll();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void renderDrawings();
    void moveFrame(QPoint topLeft);

    QWidget* view_;
    bool covers_;
    bool once_;
    bool placed_ = false;
    bool presented_ = false;
    QColor accent_{Qt::white};
    static bool ending_;
};

}  // namespace front
