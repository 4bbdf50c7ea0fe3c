#include "qt/Pictures.h"

#include <algorithm>
#include <cstring>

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

const forms::IconImage* imageFor(const forms::Picture& picture, QSize deviceBox) {
    const forms::IconImage* largestFitting = nullptr;
    const forms::IconImage* smallest = nullptr;
    for (const forms::IconImage& image : picture.images) {
        if (image.width <= 0 || image.height <= 0) continue;
        const auto area = [](const forms::IconImage* i) { return i->width * i->height; };
        if (!smallest || area(&image) < area(smallest)) smallest = &image;
        const bool fits = image.width <= deviceBox.width() && image.height <= deviceBox.height();
        if (fits && (!largestFitting || area(&image) > area(largestFitting)))
            largestFitting = &image;
    }
    return largestFitting ? largestFitting : smallest;
}

QPixmap pixmapFor(const forms::PicturePtr& picture, QSize box, qreal ratio) {
    if (!picture || picture->images.empty() || box.isEmpty()) return {};
    if (ratio <= 0) ratio = 1;
    // The size it is shown at: that of the image a plain screen shows, in
    // the box; then drawn from the best image for the real screen.
    const forms::IconImage* plain = imageFor(*picture, box);
    const forms::IconImage* best = imageFor(*picture, (QSizeF(box) * ratio).toSize());
    if (!plain || !best) return {};
    const QSize shown = QSize(plain->width, plain->height).boundedTo(box);
    QImage image = toImage(*best);
    if (image.isNull()) return {};
    const QSize device = (QSizeF(shown) * ratio).toSize();
    if (image.size() != device)
        image = image.scaled(device, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

}  // namespace front
