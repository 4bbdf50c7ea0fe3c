// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sharp pictures at any scale: a unit icon is drawn from the largest image of
// its file that fits the control's box in device pixels, at the size a plain
// screen shows it; the title picture is rendered from its drawing for the
// screen. The build runs these tests once more at QT_SCALE_FACTOR=2.
#include <gtest/gtest.h>
#include <QLabel>
#include <QTemporaryDir>
#include <fstream>
#include <vector>

#include "Session.h"
#include "combat/BattleScreen.h"
#include "model/RaceCatalog.h"
#include "qt/Pictures.h"

namespace {

// One colour per image size, so the image drawn tells which one it came from.
std::uint32_t colourOf(int size) {
    return 0xff000000u | static_cast<std::uint32_t>(size * 5) << 16 | 0x4080u;
}

std::vector<forms::IconImage> icon(std::initializer_list<int> sizes) {
    std::vector<forms::IconImage> images;
    for (int size : sizes) {
        forms::IconImage image;
        image.width = image.height = size;
        image.argb.assign(static_cast<std::size_t>(size * size), colourOf(size));
        images.push_back(image);
    }
    return images;
}

QRgb centre(const QPixmap& pixmap) {
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    return image.pixel(image.width() / 2, image.height() / 2);
}

TEST(HiDpi, AnIconIsDrawnFromTheLargestImageThatFitsTheDevicePixels) {
    const struct {
        std::initializer_list<int> sizes;
        qreal ratio;
        int drawnFrom;  // the image used
        int shownAt;    // its size on the screen, in pixels
    } cases[] = {
        {{16, 32, 48}, 1, 32, 32},   {{16, 32, 48}, 1.25, 32, 32},
        {{16, 32, 48}, 1.5, 48, 32}, {{48, 16, 32}, 2, 48, 32},
        {{16, 32, 48}, 3, 48, 32},   {{16, 48}, 1, 16, 16},
        {{16, 48}, 3, 48, 16},       {{64}, 1, 64, 32},
        {{64}, 2, 64, 32},
    };
    for (const auto& c : cases) {
        const auto picture = forms::Picture::fromBytes(forms::encodeIcon(icon(c.sizes)), "x.ico");
        ASSERT_NE(picture, nullptr);
        SCOPED_TRACE("ratio " + std::to_string(c.ratio) + ", drawn from " +
                     std::to_string(c.drawnFrom));
        const QPixmap pixmap = front::pixmapFor(picture, QSize(32, 32), c.ratio);
        ASSERT_FALSE(pixmap.isNull());
        EXPECT_EQ(pixmap.devicePixelRatio(), c.ratio);
        EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), QSize(c.shownAt, c.shownAt));
        EXPECT_EQ(pixmap.size(), (QSizeF(c.shownAt, c.shownAt) * c.ratio).toSize());
        EXPECT_EQ(centre(pixmap), colourOf(c.drawnFrom));
        // Only the image drawn was decoded.
        for (std::size_t i = 0; i < picture->count(); ++i)
            EXPECT_EQ(picture->decoded(i), picture->entry(i).width == c.drawnFrom);
    }
}

// A picture made for the screen is kept while the game keeps the picture:
// asked for again it is the same pixmap, which a label takes for no change.
// A picture let go is never taken for one made later at its address.
TEST(HiDpi, APictureMadeForTheScreenIsKeptWhileThePictureLives) {
    auto plain = [](std::uint32_t colour) {
        forms::IconImage image;
        image.width = image.height = 32;
        image.argb.assign(32 * 32, colour);
        return forms::Picture::fromBytes(forms::encodeIcon({image}), "x.ico");
    };
    auto kept = plain(0xff102030u);
    const QPixmap made = front::pixmapFor(kept, QSize(32, 32), 1);
    EXPECT_EQ(front::pixmapFor(kept, QSize(32, 32), 1).cacheKey(), made.cacheKey());
    EXPECT_NE(front::pixmapFor(kept, QSize(32, 32), 2).cacheKey(), made.cacheKey());
    EXPECT_NE(front::pixmapFor(kept, QSize(16, 16), 1).cacheKey(), made.cacheKey());
    kept.reset();
    for (std::uint32_t n = 1; n <= 8; ++n) {
        const std::uint32_t colour = 0xff000000u | n << 16;
        const auto other = plain(colour);
        EXPECT_EQ(centre(front::pixmapFor(other, QSize(32, 32), 1)), colour);
    }
}

void writeIcons(const std::filesystem::path& dir) {
    const auto bytes = forms::encodeIcon(icon({16, 32, 48}));
    for (int race = 0; race < 4; ++race)
        for (int slot = 1; slot <= 5; ++slot) {
            const auto file =
                dir / game::RaceCatalog::iconPath(game::RaceCatalog::keyAt(race), slot);
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
        }
}

// On the screen the tests run on: the battle's stacks and the splash's title.
TEST(HiDpi, TheStacksAndTheTitlePictureAreSharpOnThisScreen) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeIcons(dir.path().toStdString());
    qttest::Session s(dir.path().toStdString());
    QLabel* title =
        s.binder->window(s.game.form("frmSplash"))->findChild<QLabel*>(QStringLiteral("_title"));
    ASSERT_NE(title, nullptr);
    const qreal ratio = title->devicePixelRatioF();
    if (qEnvironmentVariable("QT_SCALE_FACTOR") == QLatin1String("2")) {
        ASSERT_EQ(ratio, 2);
    }
    EXPECT_EQ(title->pixmap().devicePixelRatio(), ratio);
    EXPECT_EQ(title->pixmap().size(), (QSizeF(title->size()) * ratio).toSize());

    s.newGame("animalite", "alieni");
    s.battle();
    auto* stack =
        static_cast<QLabel*>(s.binder->widget(s.game.window<game::BattleScreen>().stack(1)));
    const QPixmap shown = stack->pixmap();
    EXPECT_EQ(shown.devicePixelRatio(), ratio);
    EXPECT_EQ(shown.size(), (QSizeF(32, 32) * ratio).toSize());
    EXPECT_EQ(centre(shown), colourOf(32 * ratio >= 48 ? 48 : 32));
}

}  // namespace
