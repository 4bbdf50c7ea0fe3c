// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures of the game (decoded icon files) as Qt images.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>

#include "forms/Picture.h"

class QWidget;

namespace front {

// One decoded icon image: 32-bit ARGB, top row first, as the game keeps it.
QImage toImage(const forms::IconImage& image);

// What an image control of `box` pixels shows of `picture` on a screen of
// `ratio` device pixels per pixel: at the size the box shows it at on a
// plain screen, drawn from the largest image of the icon that fits the box in
// device pixels, so it stays sharp at any scale. Null for no picture.
QPixmap pixmapFor(const forms::PicturePtr& picture, QSize box, qreal ratio = 1);

// A PNG picture of the program's own (its resources), read as that and
// nothing else; null where it is not one.
QImage readPng(const QString& file);

// A drawing of the program's own (an SVG among its resources) drawn at
// `size` pixels on a clear ground; null where it does not draw.
QImage readDrawing(const QString& file, QSize size);

// The box an image control's widget shows its picture in: its fixed size
// where the view gives one, else its size.
QSize imageBox(const QWidget& widget);

}  // namespace front
