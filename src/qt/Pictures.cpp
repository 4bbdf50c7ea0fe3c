// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/Pictures.h"

#include <QImageReader>
#include <QWidget>
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <tuple>
#include <utility>

namespace front {

QImage toImage(const forms::IconImage& image) {
    if (image.width <= 0 || image.height <= 0) return {};
    const auto width = static_cast<std::size_t>(image.width);
    if (image.argb.size() < width * static_cast<std::size_t>(image.height)) return {};
    // Format_ARGB32 keeps each pixel as one 0xAARRGGBB word, as the icon does.
    QImage out(image.width, image.height, QImage::Format_ARGB32);
    for (int y = 0; y < image.height; ++y)
        std::memcpy(out.scanLine(y), image.argb.data() + static_cast<std::size_t>(y) * width,
                    width * sizeof(std::uint32_t));
    return out;
}

namespace {

// The program's own picture in a known format, at `size` where one is
// given. Qt asked for a picture by its file name offers the file to every
// image format plugin it finds (JPEG, GIF, icons, …), loading each of them
// into memory, for all the game's life, only to hear which one reads it;
// named and not guessed, the format goes straight to its reader: Qt's own
// for a PNG, and for a drawing Qt's SVG plugin, which brings in Qt's SVG
// library the first time a drawing is drawn (on a plain screen the views
// show their pictures, and the game never loads it).
QImage readAs(const QString& file, const char* format, QSize size = {}) {
    QImageReader reader(file, format);
    reader.setAutoDetectImageFormat(false);
    if (size.isValid()) reader.setScaledSize(size);
    return reader.read();
}

}  // namespace

QImage readPng(const QString& file) {
    return readAs(file, "png");
}

QImage readDrawing(const QString& file, QSize size) {
    return readAs(file, "svg", size);
}

QSize imageBox(const QWidget& widget) {
    const QSize fixed = widget.minimumSize();
    return fixed.isEmpty() ? widget.size() : fixed;
}

namespace {

// A picture made for the screen at a size and scale, kept: a window shows
// the same few pictures again and again (a battle's stacks each time it is
// set up, a stack under the pointer as it is dragged), and decoding an icon
// and converting it for the screen costs more than drawing it. The same
// pixmap shown again is also no change to a label. A picture let go by the
// game is not taken for another made where it was.
struct Made {
    std::weak_ptr<const forms::Picture> picture;
    QPixmap pixmap;
};
using MadeKey = std::tuple<const forms::Picture*, int, int, qreal>;
constexpr std::size_t kKeptPictures = 512;

QPixmap makePixmap(const forms::PicturePtr& picture, QSize box, qreal ratio);

}  // namespace

QPixmap pixmapFor(const forms::PicturePtr& picture, QSize box, qreal ratio) {
    if (!picture || box.isEmpty()) return {};
    if (ratio <= 0) ratio = 1;
    static std::map<MadeKey, Made> made;
    const MadeKey key{picture.get(), box.width(), box.height(), ratio};
    if (auto it = made.find(key); it != made.end()) {
        if (it->second.picture.lock() == picture) return it->second.pixmap;
        made.erase(it);
    }
    QPixmap pixmap = makePixmap(picture, box, ratio);
    if (made.size() >= kKeptPictures) made.clear();
    made.emplace(key, Made{picture, pixmap});
    return pixmap;
}

namespace {

QPixmap makePixmap(const forms::PicturePtr& picture, QSize box, qreal ratio) {
    // The size it is shown at: that of the image a plain screen shows, in
    // the box; then drawn from the best image for the real screen, the only
    // one decoded.
    const forms::IconEntry& plain =
        picture->entry(picture->fittingIndex(box.width(), box.height()));
    const QSize device = (QSizeF(box) * ratio).toSize();
    const QSize shown = QSize(plain.width, plain.height).boundedTo(box);
    QImage image = toImage(picture->fitting(device.width(), device.height()));
    if (image.isNull()) return {};
    const QSize drawn = (QSizeF(shown) * ratio).toSize();
    if (image.size() != drawn)
        image = image.scaled(drawn, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

}  // namespace

}  // namespace front
