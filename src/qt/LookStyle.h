// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the game's widgets are drawn: black, white text, thin white lines.
// Buttons and check boxes are dark grey boxes with a white line around them,
// text boxes and lists black ones; the control with the keyboard's focus
// wears a yellow ring no other colour of the game uses, the window's default
// button (Return) a double line. A ring keeps the outer size of the line it
// replaces, so nothing moves when the focus does.
//
// Widgets marked by name or property look their part too: a player's stacks
// on turn in a battle (a label with the properties "player" and
// "draggable") a tint of his colour behind them, a stack's count its badge
// ("_badge"), and the keyboard's marks in a battle ("_keyMark", the stack
// picked up "_keySource") a frame around the stack.
//
// The style draws on Qt's Fusion style and changes only what the game's
// look changes; the palette Look.cpp gives the application holds the
// colours of everything else.
#pragma once

#include <QProxyStyle>

namespace front {

class LookStyle : public QProxyStyle {
  public:
    LookStyle();

    void polish(QWidget* widget) override;
    using QProxyStyle::polish;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

  private:
    void drawFocusRect(const QStyleOption& option, QPainter* painter, const QWidget* widget) const;
};

}  // namespace front
