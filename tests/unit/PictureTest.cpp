// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The icon codec: the unit icons the game ships, the 32-bit icons the asset
// tool writes, and the classic palettised and 24-bit icons older tools wrote.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "forms/Picture.h"
#include "model/RaceCatalog.h"

namespace {

using forms::IconImage;
using Bytes = std::vector<std::uint8_t>;

// The root of the shipped assets, taken from the ZARVOKAN_ASSETS_DIR macro; the unit icon tests
// read from here.
const std::filesystem::path kAssets = ZARVOKAN_ASSETS_DIR;
// Four races; with five slots each, the icon test checks twenty icons.
const char* const kRaces[] = {"animalite", "alieni", "spaceni", "insecti"};

// Appends the low 16 bits little-endian, so put16(out, 0x1234) appends 0x34 then 0x12.
void put16(Bytes& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}

// Appends the low half and then the high half, which gives four bytes in little-endian order.
void put32(Bytes& out, std::uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

// Overwrites four bytes in place. out must already hold at least at + 4 bytes.
void set32(Bytes& out, std::size_t at, std::uint32_t v) {
    for (std::size_t i = 0; i < 4; ++i)
        out[at + i] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xff);
}

// Overwrites two bytes in place, little-endian.
void set16(Bytes& out, std::size_t at, std::uint16_t v) {
    out[at] = static_cast<std::uint8_t>(v & 0xff);
    out[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// An .ico file around ready-made entries: the header, one directory record
// per entry, then the entries one after another.
Bytes iconFile(const std::vector<Bytes>& entries) {
    Bytes out;
    // Reserved word, written as 0.
    put16(out, 0);
    // Resource type 1 marks an icon. The "cursor file" case changes this to 2 and expects the file
    // to be refused.
    put16(out, 1);
    put16(out, static_cast<std::uint32_t>(entries.size()));
    // Entry data starts right after the 6-byte header and the 16-byte records. With one entry that
    // is offset 22, the dib position the rejection test uses.
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(entries.size());
    for (const Bytes& entry : entries) {
        // Every record says 16×16, with no colour count, whatever the entry holds. The tests still
        // expect each entry's real size, for example 3×2, which comes from its DIB header.
        out.insert(out.end(), {16, 16, 0, 0});
        put16(out, 1);
        put16(out, 32);
        // For the first record, this size field sits at byte 14 and the offset field at byte 18.
        // The rejection and truncation tests overwrite those two.
        put32(out, static_cast<std::uint32_t>(entry.size()));
        put32(out, offset);
        offset += static_cast<std::uint32_t>(entry.size());
    }
    for (const Bytes& entry : entries)
        out.insert(out.end(), entry.begin(), entry.end());
    return out;
}

// A DIB entry as classic icon editors wrote it, laid out byte by byte:
// BITMAPINFOHEADER, colour table, colour rows bottom-up and padded to four
// bytes, then the AND mask the same way (a set bit is a transparent pixel).
struct Classic {
    const char* name;
    int bits;
    int width;
    // Height in image rows. The header stores twice this, because icon DIBs count both the colour
    // rows and the mask rows.
    int height;
    std::vector<std::uint32_t> palette;  // 0x00RRGGBB; written as B, G, R, 0
    std::vector<std::uint32_t> pixels;   // top row first: indices, or 0x00RRGGBB from 24 bits up
    std::vector<int> transparent;        // AND mask, top row first, 1 = transparent
    // Set only by the short-table cases; the table written is always the full palette vector.
    std::uint32_t colorsUsed = 0;        // biClrUsed; 0 = the full table of the depth

    // Within this entry, the header fields sit at these offsets: width at 4, height at 8, bits at
    // 14, compression at 16 and biClrUsed at 32. The spoil cases use them.
    Bytes dib() const {
        Bytes out;
        // 40 is the size of a BITMAPINFOHEADER. The "old OS/2 header" case swaps in 12.
        put32(out, 40);
        put32(out, static_cast<std::uint32_t>(width));
        put32(out, static_cast<std::uint32_t>(height * 2));
        // One plane.
        put16(out, 1);
        put16(out, static_cast<std::uint32_t>(bits));
        put32(out, 0);  // BI_RGB
        // Image size and both resolutions, all left at 0.
        put32(out, 0);
        put32(out, 0);
        put32(out, 0);
        put32(out, colorsUsed);
        // Important colours, 0.
        put32(out, 0);
        // The palette is written even at 24 bits per pixel, which is how the optimisation-table
        // case gets a table the pixels never index.
        for (const std::uint32_t c : palette) {
            out.push_back(static_cast<std::uint8_t>(c & 0xff));
            out.push_back(static_cast<std::uint8_t>((c >> 8) & 0xff));
            out.push_back(static_cast<std::uint8_t>((c >> 16) & 0xff));
            out.push_back(0);
        }
        // Rows are stored bottom-up, so the top row, index 0, is written last.
        for (int y = height - 1; y >= 0; --y) {
            Bytes row;
            int used = 0;  // bits already used in the last byte
            for (int x = 0; x < width; ++x) {
                const std::uint32_t p = pixels[static_cast<std::size_t>(y * width + x)];
                if (bits == 24 || bits == 32) {
                    row.push_back(static_cast<std::uint8_t>(p & 0xff));
                    row.push_back(static_cast<std::uint8_t>((p >> 8) & 0xff));
                    row.push_back(static_cast<std::uint8_t>((p >> 16) & 0xff));
                    if (bits == 32) row.push_back(static_cast<std::uint8_t>(p >> 24));
                } else if (bits == 8) {
                    row.push_back(static_cast<std::uint8_t>(p));
                } else {  // 1 and 4 bits: the leftmost pixel in the highest bits
                    if (used == 0) row.push_back(0);
                    used += bits;
                    // A pixel fills the highest free bits of the current byte. At 4 bits the first
                    // pixel goes to the high nibble (p << 4) and the second to the low one (p <<
                    // 0); at 1 bit the first goes to bit 7.
                    row.back() = static_cast<std::uint8_t>(row.back() | (p << (8 - used)));
                    if (used == 8) used = 0;
                }
            }
            // Pads each colour row to a multiple of four bytes. Three pixels at 8 bits make 3
            // bytes, padded to 4; at 24 bits they make 9, padded to 12.
            while (row.size() % 4)
                row.push_back(0);
            out.insert(out.end(), row.begin(), row.end());
        }
        for (int y = height - 1; y >= 0; --y) {
            // One bit per pixel, with each row padded to a 32-bit boundary: width 10 gives
            // (10+31)/32*4 = 4 bytes.
            Bytes row(static_cast<std::size_t>((width + 31) / 32 * 4), 0);
            // Bit 7 of byte 0 is the leftmost pixel, so x = 9 sets 0x40 in byte 1.
            for (int x = 0; x < width; ++x)
                if (transparent[static_cast<std::size_t>(y * width + x)])
                    row[static_cast<std::size_t>(x / 8)] |=
                        static_cast<std::uint8_t>(0x80 >> (x % 8));
            out.insert(out.end(), row.begin(), row.end());
        }
        return out;
    }

    // What the decoder must make of it.
    std::vector<std::uint32_t> expected() const {
        // A masked pixel becomes 0 in all four bytes. Every other pixel becomes fully opaque, and
        // at 32 bits its stored alpha byte is dropped.
        std::vector<std::uint32_t> argb;
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            const std::uint32_t rgb = bits >= 24 ? pixels[i] & 0xffffff : palette[pixels[i]];
            argb.push_back(transparent[i] ? 0u : 0xff000000u | rgb);
        }
        return argb;
    }
};

// Builds distinct colours for a palette of count entries. Entry 0 is 0x0007ff, and entry 1 is
// 0x2562fe (red 37, green 98, blue 254).
std::vector<std::uint32_t> ramp(int count) {
    std::vector<std::uint32_t> palette;
    for (int i = 0; i < count; ++i) {
        const auto v = static_cast<std::uint32_t>(i);
        palette.push_back(((v * 37u) & 0xff) << 16 | ((v * 91u + 7) & 0xff) << 8 |
                          ((255 - v) & 0xff));
    }
    return palette;
}

// Each row differs from the others and no row reads the same both ways, so a
// flipped or mirrored image cannot pass.
const Classic kClassics[] = {
    {"1 bpp", 1, 3, 2, {0x102030, 0xe0c0a0}, {1, 0, 0, 0, 1, 1}, {0, 0, 1, 0, 0, 0}},
    {"1 bpp across a byte",
     1,
     10,
     2,
     {0x000000, 0xffffff},
     {1, 0, 1, 1, 0, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 1, 1, 0, 1, 1},
     {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"4 bpp", 4, 3, 2, ramp(16), {1, 15, 7, 0, 9, 14}, {0, 1, 0, 0, 0, 0}},
    {"8 bpp", 8, 3, 2, ramp(256), {0, 200, 255, 17, 128, 64}, {0, 0, 0, 1, 0, 0}},
    {"8 bpp, short colour table", 8, 3, 2, ramp(3), {2, 0, 1, 1, 1, 0}, {0, 0, 0, 0, 0, 1}, 3},
    {"24 bpp",
     24,
     3,
     2,
     {},
     {0xff0000, 0x00ff00, 0x0000ff, 0x123456, 0xabcdef, 0x010203},
     {0, 0, 0, 0, 1, 0}},
    {"24 bpp with an optimisation colour table",
     24,
     3,
     2,
     ramp(2),
     {0xff0000, 0x00ff00, 0x0000ff, 0x123456, 0xabcdef, 0x010203},
     {1, 0, 0, 0, 0, 0},
     2},
    // 32-bit colour with every alpha byte zero: the AND mask is the transparency.
    {"32 bpp without alpha",
     32,
     3,
     2,
     {},
     {0x00ff8000, 0x000080ff, 0x00777777, 0, 0x00ffffff, 1},
     {0, 0, 1, 0, 0, 0}},
};

// Each classic entry is decoded from a file of its own. The size comes out as width and rows, not
// the doubled header height.
TEST(IconDecoder, ReadsClassicDepthsWithTheirMasks) {
    for (const Classic& c : kClassics) {
        SCOPED_TRACE(c.name);
        const auto images = forms::decodeIcon(iconFile({c.dib()}));
        ASSERT_TRUE(images.has_value());
        ASSERT_EQ(images->size(), 1u);
        EXPECT_EQ((*images)[0].width, c.width);
        EXPECT_EQ((*images)[0].height, c.height);
        EXPECT_EQ((*images)[0].argb, c.expected());
    }
}

TEST(IconDecoder, ReadsEveryEntryInDirectoryOrderAndSkipsPngEntries) {
    // The 4-bit 3×2 image.
    const Classic& small = kClassics[2];
    // The 1-bit 10×2 image, which comes first in the file.
    const Classic& large = kClassics[1];
    // A PNG signature followed by the start of an IHDR chunk, padded to 64 bytes. The decoder must
    // skip this entry and keep the other two in directory order.
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    png.resize(64, 0);

    const auto both = forms::decodeIcon(iconFile({large.dib(), png, small.dib()}));
    ASSERT_TRUE(both.has_value());
    ASSERT_EQ(both->size(), 2u);
    EXPECT_EQ((*both)[0].argb, large.expected());
    EXPECT_EQ((*both)[1].argb, small.expected());

    // A file whose only entry is a PNG yields nothing readable, so the result is empty.
    EXPECT_FALSE(forms::decodeIcon(iconFile({png})).has_value());
}

// A 32-bit entry with alpha that leaves out its AND mask, as some writers do.
TEST(IconDecoder, ReadsThirtyTwoBitEntriesWithoutMask) {
    struct Case {
        const char* name;
        std::vector<std::uint32_t> pixels;
        std::vector<std::uint32_t> expected;
    };
    const Case cases[] = {
        {"with alpha",
         {0x80ff0000, 0x00000000, 0xff00ff00, 0x40010203},
         {0x80ff0000, 0x00000000, 0xff00ff00, 0x40010203}},
        // No alpha and no mask: nothing says any pixel is transparent.
        {"without alpha",
         {0x00ff0000, 0x00000000, 0x0000ff00, 0x00010203},
         {0xffff0000, 0xff000000, 0xff00ff00, 0xff010203}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A 2×2 32-bit image with an all-clear mask.
        Classic image{c.name, 32, 2, 2, {}, c.pixels, {0, 0, 0, 0}};
        Bytes dib = image.dib();
        // Each mask row of width 2 takes (2+31)/32*4 = 4 bytes, so two rows are 8 bytes. Cutting
        // them leaves the colours only.
        dib.resize(dib.size() - 8);  // the two rows of the mask
        const auto images = forms::decodeIcon(iconFile({dib}));
        ASSERT_TRUE(images.has_value());
        EXPECT_EQ((*images)[0].argb, c.expected);
    }
}

TEST(IconDecoder, RejectsDataThatIsNoReadableIcon) {
    // The 8-bit 3×2 classic. It must decode before any spoiling, or every refusal below would
    // prove nothing.
    const Bytes good = iconFile({kClassics[3].dib()});
    ASSERT_TRUE(forms::decodeIcon(good).has_value());
    // The header is 6 bytes and one directory record is 16.
    const std::size_t dib = 6 + 16;  // where the only entry starts
    struct Case {
        const char* name;
        void (*spoil)(Bytes&, std::size_t dib);
    };
    const Case cases[] = {
        {"nothing", [](Bytes& d, std::size_t) { d.clear(); }},
        {"header only", [](Bytes& d, std::size_t) { d.resize(6); }},
        {"cursor file", [](Bytes& d, std::size_t) { d[2] = 2; }},
        {"no entries", [](Bytes& d, std::size_t) { d[4] = 0; }},
        {"directory cut short", [](Bytes& d, std::size_t) { d.resize(6 + 10); }},
        {"entry past the end",
         [](Bytes& d, std::size_t) { set32(d, 18, static_cast<std::uint32_t>(d.size())); }},
        {"entry longer than the file", [](Bytes& d, std::size_t) { set32(d, 14, 0x7fffffff); }},
        {"old OS/2 header", [](Bytes& d, std::size_t at) { set32(d, at, 12); }},
        {"header bigger than the entry", [](Bytes& d, std::size_t at) { set32(d, at, 100000); }},
        {"run-length compressed", [](Bytes& d, std::size_t at) { set32(d, at + 16, 1); }},
        {"16 bits per pixel", [](Bytes& d, std::size_t at) { d[at + 14] = 16; }},
        {"no width", [](Bytes& d, std::size_t at) { set32(d, at + 4, 0); }},
        {"top-down rows",
         [](Bytes& d, std::size_t at) { set32(d, at + 8, static_cast<std::uint32_t>(-4)); }},
        {"colour index past the table",
         [](Bytes& d, std::size_t) {
             // A two-colour table with a pixel that uses index 2, one past its end.
             const Classic shortTable{"", 8, 2, 1, ramp(2), {1, 2}, {0, 0}, 2};
             d = iconFile({shortTable.dib()});
         }},
        {"colour table over 256", [](Bytes& d, std::size_t at) { set32(d, at + 32, 257); }},
        {"garbage", [](Bytes& d, std::size_t) { d.assign(200, 0xab); }},
    };
    // Each case spoils its own copy of the good file.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes data = good;
        c.spoil(data, dib);
        EXPECT_FALSE(forms::decodeIcon(data).has_value());
    }
}

// What a hostile file could make the game spend is bounded before anything
// is decoded: big files, big images and long directories are refused, and a
// picture decodes only the images asked for.
TEST(IconDecoder, RefusesWhatWouldCostTooMuch) {
    // An opaque square image, edge by edge pixels.
    const auto square = [](int edge) {
        IconImage image;
        image.width = image.height = edge;
        image.argb.assign(static_cast<std::size_t>(edge) * static_cast<std::size_t>(edge),
                          0xff336699u);
        return image;
    };
    // Returns null when the bytes are refused; the name is only carried along.
    const auto picture = [](const Bytes& bytes) {
        return forms::Picture::fromBytes(bytes, "x.ico");
    };
    // An edge of 256 is the largest accepted, and one more is refused.
    EXPECT_NE(picture(forms::encodeIcon({square(256)})), nullptr);
    EXPECT_EQ(picture(forms::encodeIcon({square(257)})), nullptr);

    // One image named again and again by the directory.
    const auto repeated = [&](std::size_t times) {
        const Bytes one = forms::encodeIcon({square(256)});
        // Keeps only the 6-byte header, then rewrites its entry count.
        Bytes out(one.begin(), one.begin() + 6);
        set16(out, 4, static_cast<std::uint16_t>(times));
        const std::uint32_t image = static_cast<std::uint32_t>(6 + 16 * times);
        for (std::size_t i = 0; i < times; ++i) {
            // Copies the source's single directory record, then points its offset past all the
            // records.
            out.insert(out.end(), one.begin() + 6, one.begin() + 22);
            set32(out, out.size() - 4, image);
        }
        out.insert(out.end(), one.begin() + 22, one.end());
        return out;
    };
    const forms::PicturePtr most = picture(repeated(forms::kMaxIconEntries));
    ASSERT_NE(most, nullptr);
    EXPECT_EQ(most->count(), forms::kMaxIconEntries);
    // Loading decodes no entry; decoding waits until an image is asked for.
    for (std::size_t i = 0; i < most->count(); ++i)
        EXPECT_FALSE(most->decoded(i));
    // Asking for a fitting image decodes entry 0 and leaves entry 1 undecoded, although both
    // describe the same image.
    EXPECT_EQ(most->fitting(48, 48).width, 256);
    EXPECT_TRUE(most->decoded(0));
    EXPECT_FALSE(most->decoded(1));
    EXPECT_EQ(picture(repeated(forms::kMaxIconEntries + 1)), nullptr);
    // 65535 is the most the 16-bit count can say, far past the limit.
    EXPECT_EQ(picture(repeated(65535)), nullptr);

    // A readable icon with bytes after it: accepted up to the limit of a file.
    Bytes padded = forms::encodeIcon({square(16)});
    // Trailing bytes are accepted as long as the whole file is exactly kMaxIconFileBytes. One byte
    // more is refused by both Picture and decodeIcon.
    padded.resize(forms::kMaxIconFileBytes, 0);
    EXPECT_NE(picture(padded), nullptr);
    padded.push_back(0);
    EXPECT_EQ(picture(padded), nullptr);
    EXPECT_FALSE(forms::decodeIcon(padded).has_value());
}

// Cutting the file, or making the directory claim less than the entry needs,
// anywhere before its last byte leaves nothing readable (a palettised entry
// needs its mask); a 32-bit entry needs all of its colours.
TEST(IconDecoder, RejectsEveryTruncation) {
    const Bytes good = iconFile({kClassics[3].dib()});
    // The bytes after the header and the only record.
    const std::size_t entrySize = good.size() - 22;
    // Every proper prefix is refused, from the empty file up to one byte short.
    for (std::size_t n = 0; n < good.size(); ++n) {
        SCOPED_TRACE("file cut to " + std::to_string(n) + " bytes");
        EXPECT_FALSE(forms::decodeIcon(Bytes(good.begin(), good.begin() + static_cast<long>(n)))
                         .has_value());
    }
    // The bytes are all there, but a size field smaller than the entry must still refuse it.
    for (std::size_t n = 0; n < entrySize; ++n) {
        SCOPED_TRACE("entry said to be " + std::to_string(n) + " bytes");
        Bytes data = good;
        set32(data, 14, static_cast<std::uint32_t>(n));
        EXPECT_FALSE(forms::decodeIcon(data).has_value());
    }
    // A 3×2 32-bit image written by the encoder.
    Bytes deep = forms::encodeIcon({IconImage{3, 2, {0xff010203, 0x80040506, 0, 1, 2, 3}}});
    // 40 header bytes plus 3*2 pixels at 4 bytes each gives 64. Sizes 0 to 63 are refused, and
    // exactly 64, with no mask, decodes.
    const std::size_t colours = 40 + 3 * 2 * 4;
    for (std::size_t n = 0; n <= colours; ++n) {
        SCOPED_TRACE("32-bit entry said to be " + std::to_string(n) + " bytes");
        set32(deep, 14, static_cast<std::uint32_t>(n));
        EXPECT_EQ(forms::decodeIcon(deep).has_value(), n == colours);
    }
}

// Pseudo-random pixels from a linear congruential generator, so each seed gives a repeatable
// image.
IconImage pattern(int width, int height, std::uint32_t seed) {
    IconImage image{width, height, {}};
    std::uint32_t s = seed;
    for (int i = 0; i < width * height; ++i) {
        s = s * 1664525u + 1013904223u;
        // The top two bits of s pick one byte of the constant as the pixel's alpha.
        const std::uint32_t alpha = std::uint32_t{0xff00ff80} >> (8 * (s >> 30)) & 0xff;
        // A pixel with zero alpha is stored as 0 in full, the same way decoded transparent pixels
        // come back.
        image.argb.push_back(alpha == 0 ? 0 : (alpha << 24) | (s >> 8 & 0xffffff));
    }
    return image;
}

TEST(IconEncoder, RoundTripKeepsEveryPixelAndAlpha) {
    struct Case {
        const char* name;
        std::vector<IconImage> images;
    };
    const Case cases[] = {
        {"the unit icon sizes", {pattern(16, 16, 1), pattern(32, 32, 2), pattern(48, 48, 3)}},
        {"rows not a multiple of 32 pixels", {pattern(17, 5, 4), pattern(33, 2, 5)}},
        {"one pixel", {pattern(1, 1, 6)}},
        {"256 pixels, stored as 0 in the directory", {pattern(256, 256, 7)}},
        {"fully opaque", {IconImage{2, 1, {0xff123456, 0xffabcdef}}}},
        {"fully transparent", {IconImage{3, 1, {0, 0, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto decoded = forms::decodeIcon(forms::encodeIcon(c.images));
        ASSERT_TRUE(decoded.has_value());
        ASSERT_EQ(decoded->size(), c.images.size());
        for (std::size_t i = 0; i < c.images.size(); ++i) {
            EXPECT_EQ((*decoded)[i].width, c.images[i].width);
            EXPECT_EQ((*decoded)[i].height, c.images[i].height);
            EXPECT_EQ((*decoded)[i].argb, c.images[i].argb);
        }
    }
}

// Windows picks an entry by its directory record, so that has to describe it.
TEST(IconEncoder, DirectoryDescribesEachEntry) {
    const std::vector<IconImage> images = {pattern(16, 16, 1), pattern(48, 48, 2)};
    const Bytes data = forms::encodeIcon(images);
    // Reads a little-endian 16-bit value.
    auto at16 = [&](std::size_t i) { return data[i] | data[i + 1] << 8; };
    auto at32 = [&](std::size_t i) {
        return static_cast<std::size_t>(at16(i)) | static_cast<std::size_t>(at16(i + 2)) << 16;
    };
    std::size_t end = 6 + 16 * images.size();
    for (std::size_t i = 0; i < images.size(); ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        const std::size_t record = 6 + 16 * i;
        const auto w = static_cast<std::size_t>(images[i].width);
        // The width and height bytes both match the square image's edge.
        EXPECT_EQ(data[record], w);
        EXPECT_EQ(data[record + 1], w);
        EXPECT_EQ(at16(record + 4), 1);   // planes
        EXPECT_EQ(at16(record + 6), 32);  // bits per pixel
        // 40 header bytes, then 4 bytes per pixel, then the mask rows, each padded to four bytes.
        // For 16 that is 40 + 1024 + 64 = 1128; for 48 it is 40 + 9216 + 384 = 9640.
        EXPECT_EQ(at32(record + 8), 40 + w * w * 4 + (w + 31) / 32 * 4 * w);
        // The entries are packed one after another, the first right after the records at 6 + 32 =
        // 38.
        EXPECT_EQ(at32(record + 12), end);
        end += at32(record + 8);
    }
    // Nothing follows the last entry.
    EXPECT_EQ(end, data.size());
}

TEST(IconFile, MissingOrUnreadableFilesGiveNothing) {
    // A scratch folder holding a text file, an empty file and nothing named missing.ico, each of
    // which must load as null, as must the folder itself.
    const auto dir = std::filesystem::temp_directory_path() / "zarvokan-picture-test";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "garbage.ico", std::ios::binary) << "not an icon at all";
    std::ofstream(dir / "empty.ico", std::ios::binary).flush();
    EXPECT_EQ(forms::loadIconFile(dir / "missing.ico", "missing.ico"), nullptr);
    EXPECT_EQ(forms::loadIconFile(dir / "garbage.ico", "garbage.ico"), nullptr);
    EXPECT_EQ(forms::loadIconFile(dir / "empty.ico", "empty.ico"), nullptr);
    EXPECT_EQ(forms::loadIconFile(dir, "a folder"), nullptr);
    // Removes the scratch folder. This runs only when every expectation above has merely failed
    // rather than thrown.
    std::filesystem::remove_all(dir);
}

// The icons under assets/Pictures, where the race catalogue points.
TEST(UnitIcons, EveryUnitHasItsOwnIconAtSixteenThirtyTwoAndFortyEight) {
    // Keeps each loaded picture so that every pair can be compared at the end.
    std::vector<forms::PicturePtr> icons;
    for (const char* race : kRaces) {
        for (int slot = 1; slot <= 5; ++slot) {
            const std::string relative = game::RaceCatalog::iconPath(race, slot);
            SCOPED_TRACE(relative);
            const auto picture = forms::loadIconFile(kAssets / relative, relative);
            ASSERT_NE(picture, nullptr);
            // The picture keeps the relative name it was given, not the full path.
            EXPECT_EQ(picture->path, relative);
            ASSERT_EQ(picture->count(), 3u);
            std::set<int> sizes;
            for (std::size_t i = 0; i < picture->count(); ++i) {
                const IconImage& image = picture->image(i);
                SCOPED_TRACE(std::to_string(image.width) + " px");
                EXPECT_EQ(image.width, image.height);
                sizes.insert(image.width);
                std::size_t opaque = 0, clear = 0;
                for (const std::uint32_t px : image.argb) {
                    opaque += (px >> 24) == 0xff;
                    clear += (px >> 24) == 0;
                }
                // A drawing on a transparent ground: neither a blank nor a filled square.
                EXPECT_GE(opaque * 10, image.argb.size());
                EXPECT_GE(clear * 10, image.argb.size());
            }
            EXPECT_EQ(sizes, (std::set<int>{16, 32, 48}));
            icons.push_back(picture);
        }
    }
    // Images at the same index must differ between every pair of icons, so no two units share a
    // drawing at that index.
    for (std::size_t a = 0; a < icons.size(); ++a)
        for (std::size_t b = a + 1; b < icons.size(); ++b)
            for (std::size_t i = 0; i < 3; ++i)
                EXPECT_NE(icons[a]->image(i).argb, icons[b]->image(i).argb)
                    << icons[a]->path << " and " << icons[b]->path << " share an image";
}

// Every unit the catalogue lists has an icon file that loads from its recorded path.
TEST(UnitIcons, EveryCatalogueUnitFindsItsIcon) {
    for (const game::RaceEntry& race : game::RaceCatalog::entries()) {
        for (const game::UnitEntry& unit : race.units) {
            SCOPED_TRACE(race.key + ": " + unit.name);
            EXPECT_NE(forms::loadIconFile(kAssets / unit.icon, unit.icon), nullptr);
        }
    }
}

}  // namespace
