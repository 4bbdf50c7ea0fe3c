// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The check that the checked-in pictures are what their drawings make holds
// on any processor: renderings a few rounding steps apart are the same
// drawing; a drawing that really changed, or a picture changed beyond
// rounding, is not.
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <functional>

#include "Forge.h"
#include "TestFiles.h"

namespace {

using iconforge::Product;

const QString kSource = QStringLiteral(ZARVOKAN_ASSETS_DIR "/src");
const Product kIcon{"units/alieni/1.svg", "Pictures/alieni/1.ico", Product::Kind::Icon, 0};

std::vector<QImage> checkedIn() {
    QFile in(QStringLiteral(ZARVOKAN_ASSETS_DIR "/") + kIcon.output);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly));
    return iconforge::decodeProduct(in.readAll(), Product::Kind::Icon);
}

// The icon as `svg` renders it, in the drawing's folder layout.
std::vector<QImage> rendered(const std::string& svg) {
    testfiles::TempFolder folder("zarvokan-drawing");
    testfiles::writeBytes(folder.path / kIcon.source.toStdString(), svg);
    QStringList errors;
    const QByteArray bytes =
        iconforge::render(QString::fromStdString(folder.path.string()), kIcon, errors);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    return iconforge::decodeProduct(bytes, Product::Kind::Icon);
}

// Changes the pixel (x, y) of the image of `edge` pixels.
void change(std::vector<QImage>& images, int edge, int x, int y,
            const std::function<QRgb(QRgb)>& how) {
    for (QImage& image : images)
        if (image.width() == edge) image.setPixel(x, y, how(image.pixel(x, y)));
}

QRgb redOff(QRgb pixel, int steps) {
    return qRgba(std::clamp(qRed(pixel) + steps, 0, 255), qGreen(pixel), qBlue(pixel),
                 qAlpha(pixel));
}

// An opaque pixel of the image of `edge` pixels, found from the top left.
QPoint opaquePixel(const std::vector<QImage>& images, int edge) {
    for (const QImage& image : images)
        if (image.width() == edge)
            for (int y = 0; y < edge; ++y)
                for (int x = 0; x < edge; ++x)
                    if (qAlpha(image.pixel(x, y)) == 255 && qRed(image.pixel(x, y)) < 200)
                        return {x, y};
    ADD_FAILURE() << "no opaque pixel";
    return {};
}

const std::string kDrawing = testfiles::readBytes(ZARVOKAN_ASSETS_DIR "/src/units/alieni/1.svg");

// The drawing with each `from` replaced by its `to`.
std::string changed(std::vector<std::pair<std::string, std::string>> changes) {
    std::string svg = kDrawing;
    for (const auto& [from, to] : changes) {
        const auto at = svg.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) svg.replace(at, from.size(), to);
    }
    return svg;
}

// What the check says of two renderings, as text gtest shows.
std::optional<std::string> difference(const std::vector<QImage>& made,
                                      const std::vector<QImage>& shipped) {
    const auto said = iconforge::differenceBeyondRounding(made, shipped);
    if (!said) return std::nullopt;
    return said->toStdString();
}

TEST(AssetCheck, RenderingsSomeRoundingStepsApartAreTheSameDrawing) {
    using Images = std::vector<QImage>;
    const struct {
        const char* what;
        // Strays from the rendering made here, or from the checked-in one.
        std::function<void(Images& made, Images& checkedIn)> stray;
    } cases[] = {
        {"as rendered here", [](Images&, Images&) {}},
        {"eleven channels a step off, as between two processors",
         [](Images& made, Images&) {
             for (int i = 0; i < 11; ++i)
                 change(made, 32, 5 + i, 20 + i % 5,
                        [i](QRgb p) { return qAlpha(p) == 0 ? p : redOff(p, i % 2 ? 1 : -1); });
         }},
        {"every opaque pixel of every size three steps off",
         [](Images& made, Images&) {
             for (QImage& image : made)
                 for (int y = 0; y < image.height(); ++y)
                     for (int x = 0; x < image.width(); ++x)
                         if (const QRgb p = image.pixel(x, y); qAlpha(p) == 255)
                             image.setPixel(x, y, redOff(p, qRed(p) > 127 ? -3 : 3));
         }},
        // Stored unweighted, one weighted step of a nearly transparent pixel
        // moves its colour a long way.
        {"a nearly transparent pixel a weighted step off",
         [](Images& made, Images& checkedIn) {
             change(made, 48, 0, 0, [](QRgb) { return qRgba(85, 0, 0, 3); });
             change(checkedIn, 48, 0, 0, [](QRgb) { return qRgba(170, 0, 0, 3); });
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Images made = rendered(kDrawing);
        Images shipped = checkedIn();
        ASSERT_EQ(shipped.size(), iconforge::kIconSizes.size());
        c.stray(made, shipped);
        EXPECT_EQ(difference(made, shipped), std::nullopt);
    }
}

TEST(AssetCheck, ADrawingThatChangedIsNotTheSameDrawing) {
    const struct {
        const char* what;
        std::string svg;
    } cases[] = {
        {"a colour a twentieth of its range lighter",
         changed({{"stop-color=\"#a04ad8\"", "stop-color=\"#ad4ad8\""}})},
        {"the drawing a quarter of a pixel to the right",
         changed({{"</defs>", "</defs><g transform=\"translate(0.25 0)\">"},
                  {"</svg>", "</g></svg>"}})},
        {"a shoot thinner", changed({{"stroke-width=\"3.6\"", "stroke-width=\"3.3\""}})},
        {"the bolts gone", changed({{"<use xlink:href=\"#bolts\" fill=\"#fff35a\"/>", ""}})},
    };
    const std::vector<QImage> shipped = checkedIn();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto said = difference(rendered(c.svg), shipped);
        ASSERT_NE(said, std::nullopt);
        EXPECT_NE(said->find("pixels differ by more than 3 steps"), std::string::npos) << *said;
    }
}

TEST(AssetCheck, APictureChangedBeyondRoundingIsNotTheSame) {
    const std::vector<QImage> shipped = checkedIn();
    const QPoint at = opaquePixel(shipped, 16);
    std::vector<QImage> fourOff = shipped;
    change(fourOff, 16, at.x(), at.y(), [](QRgb p) { return redOff(p, 4); });
    EXPECT_EQ(difference(fourOff, shipped),
              QString("the 16 px image: 1 pixels differ by more than 3 steps, most where red at "
                      "(%1, %2) is %3 instead of %4")
                  .arg(at.x())
                  .arg(at.y())
                  .arg(qRed(shipped[0].pixel(at)) + 4)
                  .arg(qRed(shipped[0].pixel(at)))
                  .toStdString());
    std::vector<QImage> fewer(shipped.begin() + 1, shipped.end());
    EXPECT_EQ(difference(fewer, shipped), "2 images instead of 3");
    std::vector<QImage> smaller = shipped;
    smaller[0] = smaller[0].copy(0, 0, 16, 15);
    EXPECT_EQ(difference(smaller, shipped), "the 16 px image is 16 × 15 px");
}

}  // namespace
