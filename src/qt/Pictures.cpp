// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/Pictures.h"

#include <QWidget>
#include <algorithm>
#include <cstring>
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

QSize imageBox(const QWidget& widget) {
    const QSize fixed = widget.minimumSize();
    return fixed.isEmpty() ? widget.size() : fixed;
}

QPixmap pixmapFor(const forms::PicturePtr& picture, QSize box, qreal ratio) {
    if (!picture || box.isEmpty()) return {};
    if (ratio <= 0) ratio = 1;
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

}  // namespace front
