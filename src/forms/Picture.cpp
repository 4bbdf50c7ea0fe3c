// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Picture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <limits>
#include <new>
#include <system_error>

#include "forms/Files.h"

namespace forms {

namespace {

using Bytes = std::span<const std::uint8_t>;

// Reads icon files, and writes them. readDirectory walks the 6-byte header and the 16-byte
// directory records, checkDib proves that everything a decode will read lies inside the entry and
// turns each uncompressed DIB entry into a DibLayout of absolute offsets, and decodeDib turns a
// checked entry into top-down ARGB words. A Picture keeps the file's bytes together with the
// checked layouts and decodes each entry only on its first image() call, then keeps the result.
// PictureFiles keeps one Picture per relative path for as long as the file's stamp is unchanged.
// encodeIcon writes images back as 32-bit entries, each with an AND mask.
std::uint32_t le16(Bytes d, std::size_t at) {
    return static_cast<std::uint32_t>(d[at]) | (static_cast<std::uint32_t>(d[at + 1]) << 8);
}

// Low half first; the caller must make sure bytes at through at + 3 exist.
std::uint32_t le32(Bytes d, std::size_t at) {
    return le16(d, at) | (le16(d, at + 2) << 16);
}

void put16(std::vector<std::uint8_t>& d, std::uint32_t v) {
    d.push_back(static_cast<std::uint8_t>(v & 0xff));
    d.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}

// Little-endian, as the format stores it: put32(d, 0x12345678) appends 78 56 34 12.
void put32(std::vector<std::uint8_t>& d, std::uint32_t v) {
    put16(d, v & 0xffff);
    put16(d, v >> 16);
}

// DIB rows are padded to a multiple of 4 bytes: 5 pixels at 4 bits are 20 bits, so (20 + 31) / 32
// * 4 = 4 bytes; 10 pixels at 24 bits are 30 bytes, padded to 32.
std::size_t rowBytes(std::size_t width, std::size_t bits) {
    return ((width * bits + 31) / 32) * 4;
}

// Where the parts of one DIB entry lie: header, palette, colour bits, AND
// mask. Made only for an entry that decodes.
struct DibLayout {
    std::size_t width = 0, height = 0;
    std::uint32_t bits = 0;
    // These offsets count from the start of the whole file's bytes, not from the entry, so
    // decodeDib indexes the file's span directly.
    std::size_t paletteAt = 0, paletteSize = 0;
    std::size_t colourAt = 0, colourRow = 0;
    std::size_t maskAt = 0, maskRow = 0;
    bool hasMask = false;
};

// Checks one DIB entry without decoding it: everything a decode reads lies
// inside the entry, and every colour index is in the palette.
std::optional<DibLayout> checkDib(Bytes d, std::size_t at, std::size_t size) {
    // 40 bytes is the smallest header read here; the fields come from offsets 4 (width), 8
    // (height), 14 (bit count), 16 (compression) and 32 (colours used).
    if (size < 40 || at + size > d.size()) return std::nullopt;
    const std::size_t headerSize = le32(d, at);
    const auto width = static_cast<std::int32_t>(le32(d, at + 4));
    const auto doubledHeight = static_cast<std::int32_t>(le32(d, at + 8));
    const std::uint32_t bits = le16(d, at + 14);
    const std::uint32_t compression = le32(d, at + 16);
    std::uint32_t paletteSize = le32(d, at + 32);
    // Only uncompressed bits are taken.
    if (headerSize < 40 || headerSize > size || compression != 0) return std::nullopt;
    // Capping the edges at kMaxIconEdge keeps every later product of width, height and row size
    // small. The height counts both the colour rows and the mask rows, hence the doubled limit.
    if (width <= 0 || static_cast<std::size_t>(width) > kMaxIconEdge || doubledHeight <= 0 ||
        static_cast<std::size_t>(doubledHeight) > 2 * kMaxIconEdge)
        return std::nullopt;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return std::nullopt;
    DibLayout l;
    l.width = static_cast<std::size_t>(width);
    // An odd doubled height loses its last row, and a doubled height of 1 gives 0, which the next
    // check refuses.
    l.height = static_cast<std::size_t>(doubledHeight / 2);
    l.bits = bits;
    if (l.height == 0) return std::nullopt;
    // Palettised images without a count use the full table of their depth. From
    // 24 bits up a count names an optional table (a palette hint for 256-colour
    // screens) that sits between the header and the bits and is not used here.
    if (bits <= 8 && paletteSize == 0) paletteSize = 1u << bits;
    // At 24 or 32 bits, a count up to 256 is still accepted, and colourAt is moved past that
    // table.
    if (paletteSize > 256) return std::nullopt;
    l.paletteSize = paletteSize;

    l.paletteAt = at + headerSize;
    // Example: an 8-bit entry at offset 22 with a 40-byte header and a 256-entry palette gives
    // paletteAt 62 and colourAt 62 + 1024 = 1086.
    l.colourAt = l.paletteAt + std::size_t{paletteSize} * 4;
    l.colourRow = rowBytes(l.width, bits);
    l.maskAt = l.colourAt + l.colourRow * l.height;
    // The mask has 1 bit per pixel, padded like the colour rows: a width of 32 gives 4 bytes per
    // row.
    l.maskRow = rowBytes(l.width, 1);
    const std::size_t end = at + size;
    if (l.maskAt > end) return std::nullopt;
    // Some writers leave out the AND mask of 32-bit images.
    l.hasMask = l.maskAt + l.maskRow * l.height <= end;
    if (!l.hasMask && bits != 32) return std::nullopt;
    // A palette may be shorter than the depth allows, so every index is checked here; this lets
    // decodeDib read palette entries without checks. Pixels are packed from the high bits: at 4
    // bits, x = 0 has shift 4 (the high nibble) and x = 1 has shift 0.
    if (bits <= 8) {
        for (std::size_t y = 0; y < l.height; ++y) {
            const std::size_t row = l.colourAt + y * l.colourRow;
            for (std::size_t x = 0; x < l.width; ++x) {
                const std::size_t bitIndex = x * bits;
                const unsigned shift = 8 - bits - static_cast<unsigned>(bitIndex % 8);
                if (((unsigned{d[row + bitIndex / 8]} >> shift) & ((1u << bits) - 1)) >=
                    paletteSize)
                    return std::nullopt;
            }
        }
    }
    return l;
}

// Decodes a checked DIB entry.
IconImage decodeDib(Bytes d, const DibLayout& l) {
    // Expects a layout that checkDib made from these same bytes; nothing is bounds-checked again.
    const std::size_t w = l.width, h = l.height;
    const std::uint32_t bits = l.bits;
    IconImage image;
    image.width = static_cast<int>(w);
    image.height = static_cast<int>(h);
    image.argb.assign(w * h, 0);
    bool anyAlpha = false;
    for (std::size_t y = 0; y < h; ++y) {
        // Output row 0 is the top of the picture, so it reads the last stored row.
        const std::size_t row = l.colourAt + (h - 1 - y) * l.colourRow;  // stored bottom-up
        std::uint32_t* out = image.argb.data() + y * w;
        if (bits == 32) {
            // Stored as B, G, R, A: a little-endian 0xAARRGGBB word, a whole
            // row of them as the game keeps them.
            std::memcpy(out, d.data() + row, w * 4);
            std::uint32_t alpha = 0;
            for (std::size_t x = 0; x < w; ++x) {
                std::uint32_t& px = out[x];
                if constexpr (std::endian::native == std::endian::big)
                    px = ((px & 0xffu) << 24) | ((px & 0xff00u) << 8) | ((px >> 8) & 0xff00u) |
                         (px >> 24);
                // ORing every pixel together shows whether any alpha byte in the row is nonzero.
                alpha |= px;
            }
            anyAlpha = anyAlpha || (alpha >> 24) != 0;
        } else if (bits == 24) {
            for (std::size_t x = 0; x < w; ++x) {
                const std::size_t p = row + x * 3;
                // Stored B, G, R; the pixel is made fully opaque.
                out[x] = 0xff000000u | (std::uint32_t{d[p + 2]} << 16) |
                         (std::uint32_t{d[p + 1]} << 8) | d[p];
            }
        } else {
            for (std::size_t x = 0; x < w; ++x) {
                const std::size_t bitIndex = x * bits;
                const std::uint8_t byte = d[row + bitIndex / 8];
                const unsigned shift = 8 - bits - static_cast<unsigned>(bitIndex % 8);
                const std::uint32_t index = (byte >> shift) & ((1u << bits) - 1);
                // Palette entries are 4 bytes, B, G, R and an unused fourth byte.
                const std::size_t p = l.paletteAt + std::size_t{index} * 4;
                out[x] = 0xff000000u | (std::uint32_t{d[p + 2]} << 16) |
                         (std::uint32_t{d[p + 1]} << 8) | d[p];
            }
        }
    }
    // A 32-bit entry with some alpha keeps its alpha, and any mask is ignored. A 32-bit entry with
    // no alpha and no mask becomes opaque. Every other entry that has a mask takes its
    // transparency from the mask.
    if (bits == 32 && !anyAlpha && !l.hasMask) {
        // Neither alpha nor a mask: nothing is transparent.
        for (std::uint32_t& px : image.argb)
            px |= 0xff000000u;
    } else if (l.hasMask && !(bits == 32 && anyAlpha)) {
        for (std::size_t y = 0; y < h; ++y) {
            const std::size_t row = l.maskAt + (h - 1 - y) * l.maskRow;
            for (std::size_t x = 0; x < w; ++x) {
                // A set bit, read from the high bit first, makes the pixel 0, fully transparent; a
                // clear bit forces full alpha.
                const bool transparent = (d[row + x / 8] >> (7 - x % 8)) & 1;
                std::uint32_t& px = image.argb[y * w + x];
                px = transparent ? 0u : (px | 0xff000000u);
            }
        }
    }
    return image;
}

// Pairs the entry that is shown to callers with the layout needed to decode it.
struct CheckedEntry {
    IconEntry entry;
    DibLayout layout;
};

// The entries of an icon file's directory that decode, in its order; PNG
// entries are skipped.
std::vector<CheckedEntry> readDirectory(Bytes data) {
    std::vector<CheckedEntry> entries;
    // The reserved word must be 0 and the type 1, and the count must fit both kMaxIconEntries and
    // the bytes present.
    if (data.size() < 6 || le16(data, 0) != 0 || le16(data, 2) != 1) return entries;
    const std::size_t count = le16(data, 4);
    if (count == 0 || count > kMaxIconEntries || data.size() < 6 + count * 16) return entries;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t record = 6 + i * 16;
        // The width and height bytes of the record are not read; the size comes from the DIB
        // header.
        const std::size_t size = le32(data, record + 8);
        const std::size_t offset = le32(data, record + 12);
        // Written so as not to compute offset + size, which could overflow. A bad record skips
        // only that entry, so Picture indices count only the entries that passed.
        if (offset >= data.size() || size > data.size() - offset) continue;
        // A PNG signature begins with 0x89 'P'.
        if (size >= 8 && data[offset] == 0x89 && data[offset + 1] == 'P') continue;  // PNG entry
        if (auto layout = checkDib(data, offset, size))
            entries.push_back(
                {{static_cast<int>(layout->width), static_cast<int>(layout->height), offset, size},
                 *layout});
    }
    return entries;
}

}  // namespace

struct Picture::Entry {
    IconEntry entry;
    DibLayout layout;
    // Mutable, so that the const image() can fill it; the unique_ptr keeps the decoded image at
    // one address once it is made.
    mutable std::unique_ptr<const IconImage> decoded;
};

Picture::Picture(std::string file, std::unique_ptr<std::uint8_t[]> bytes, std::size_t size)
    : path(std::move(file)), bytes_(std::move(bytes)), size_(size) {}

Picture::~Picture() = default;

// Takes over the bytes, which must live as long as the Picture because the layouts point into
// them. Returns nullptr when the file is too large or no entry passes the checks.
PicturePtr Picture::adopt(std::unique_ptr<std::uint8_t[]> bytes, std::size_t size,
                          std::string file) {
    if (size > kMaxIconFileBytes) return nullptr;
    std::vector<CheckedEntry> entries = readDirectory(Bytes(bytes.get(), size));
    if (entries.empty()) return nullptr;
    std::shared_ptr<Picture> picture(new Picture(std::move(file), std::move(bytes), size));
    picture->entries_.reserve(entries.size());
    for (const CheckedEntry& e : entries)
        picture->entries_.push_back(std::make_unique<Entry>(Entry{e.entry, e.layout, nullptr}));
    return picture;
}

PicturePtr Picture::fromBytes(std::span<const std::uint8_t> bytes, std::string file) {
    if (bytes.size() > kMaxIconFileBytes) return nullptr;
    // There is no zeroing, since the copy fills every byte.
    auto copy = std::make_unique_for_overwrite<std::uint8_t[]>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), copy.get());
    return adopt(std::move(copy), bytes.size(), std::move(file));
}

const IconEntry& Picture::entry(std::size_t index) const {
    return entries_.at(index)->entry;
}

// The first call decodes and keeps the result, and later calls return the same object. An index
// that is out of range throws std::out_of_range.
const IconImage& Picture::image(std::size_t index) const {
    const Entry& e = *entries_.at(index);
    if (!e.decoded)
        e.decoded =
            std::make_unique<const IconImage>(decodeDib(Bytes(bytes_.get(), size_), e.layout));
    return *e.decoded;
}

bool Picture::decoded(std::size_t index) const {
    return entries_.at(index)->decoded != nullptr;
}

// Picks the largest area that fits within width × height, keeping the earlier entry on a tie, or
// else the smallest entry. With 16², 32² and 48² entries, 40 × 40 gives 1 and 8 × 8 gives 0. adopt
// never makes a Picture without entries, so index 0 exists.
std::size_t Picture::fittingIndex(int width, int height) const {
    const auto area = [this](std::size_t i) {
        return static_cast<long long>(entries_[i]->entry.width) * entries_[i]->entry.height;
    };
    std::optional<std::size_t> largestFitting;
    std::size_t smallest = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (area(i) < area(smallest)) smallest = i;
        const bool fits = entries_[i]->entry.width <= width && entries_[i]->entry.height <= height;
        if (fits && (!largestFitting || area(i) > area(*largestFitting))) largestFitting = i;
    }
    return largestFitting.value_or(smallest);
}

// Decodes every entry at once and keeps no bytes; nullopt when the file is too large or nothing
// passes the checks.
std::optional<std::vector<IconImage>> decodeIcon(const std::vector<std::uint8_t>& data) {
    if (data.size() > kMaxIconFileBytes) return std::nullopt;
    std::vector<CheckedEntry> entries = readDirectory(data);
    if (entries.empty()) return std::nullopt;
    std::vector<IconImage> images;
    images.reserve(entries.size());
    for (const CheckedEntry& e : entries)
        images.push_back(decodeDib(data, e.layout));
    return images;
}

namespace {

// Opened without waiting: a pipe of that name, which is no picture, would
// otherwise hold the game up until something wrote into it.
Descriptor openToRead(const std::filesystem::path& file) {
    // O_CLOEXEC keeps the descriptor from passing to programs that this process starts.
    return Descriptor(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
}

// The picture of an open plain file of `size` bytes, read in one piece.
PicturePtr readIcon(int fd, std::uintmax_t size, std::string relativePath) {
    if (size > kMaxIconFileBytes) return nullptr;
    try {
        // Into memory nothing fills beforehand.
        auto bytes = std::make_unique_for_overwrite<std::uint8_t[]>(static_cast<std::size_t>(size));
        std::size_t got = 0;
        while (got < size) {
            // EINTR is retried; an end of file or an error stops the loop, and adopt parses
            // whatever arrived, so a shortened file usually fails its checks.
            const ssize_t n = ::read(fd, bytes.get() + got, static_cast<std::size_t>(size) - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;  // cut short since its size was taken: what could be read
            got += static_cast<std::size_t>(n);
        }
        return Picture::adopt(std::move(bytes), got, std::move(relativePath));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace

PicturePtr loadIconFile(const std::filesystem::path& file, std::string relativePath) {
    const Descriptor in = openToRead(file);
    // The stamp is taken from the descriptor that is then read, so the file that is checked is the
    // same file that is read.
    const FileStamp stamp = stampOf(in.get());
    if (!stamp.regular) return nullptr;  // a folder or a pipe opens, but is no icon
    return readIcon(in.get(), stamp.size, std::move(relativePath));
}

PicturePtr PictureFiles::load(const std::filesystem::path& file, const std::string& relativePath) {
    const Descriptor in = openToRead(file);
    const FileStamp stamp = stampOf(in.get());
    auto it = files_.find(relativePath);
    // A cached picture is reused only when the file is still regular, has the same full path and
    // has an identical stamp; anything else reads the file again.
    if (stamp.regular && it != files_.end() && it->second.file == file && it->second.stamp == stamp)
        return it->second.picture;
    PicturePtr picture = stamp.regular ? readIcon(in.get(), stamp.size, relativePath) : nullptr;
    if (!picture) {
        // A failed load drops the stale cache entry, so a later valid file is read afresh.
        if (it != files_.end()) files_.erase(it);
        return nullptr;
    }
    files_[relativePath] = {picture, file, stamp};
    return picture;
}

std::vector<std::uint8_t> encodeIcon(const std::vector<IconImage>& images) {
    std::vector<std::uint8_t> out;
    put16(out, 0);
    put16(out, 1);
    put16(out, static_cast<std::uint32_t>(images.size()));
    // The bodies are built first so that their sizes give the offsets in the directory.
    std::vector<std::vector<std::uint8_t>> bodies;
    for (const IconImage& image : images) {
        const auto w = static_cast<std::size_t>(image.width);
        const auto h = static_cast<std::size_t>(image.height);
        const std::size_t maskRow = rowBytes(w, 1);
        std::vector<std::uint8_t> body;
        // A 40-byte header: the height is doubled to count the mask rows, then come planes 1, 32
        // bits and no compression.
        put32(body, 40);
        put32(body, static_cast<std::uint32_t>(w));
        put32(body, static_cast<std::uint32_t>(h * 2));
        put16(body, 1);
        put16(body, 32);
        put32(body, 0);
        // The colour bits plus the mask: a 16 × 16 image gives 1024 + 4 × 16 = 1088.
        put32(body, static_cast<std::uint32_t>(w * h * 4 + maskRow * h));
        // Resolutions, colours used and important colours are all 0.
        for (int i = 0; i < 4; ++i)
            put32(body, 0);
        // Rows are written bottom-up, and each word is written low byte first, as B, G, R, A,
        // which matches what decodeDib reads.
        for (std::size_t y = h; y-- > 0;)
            for (std::size_t x = 0; x < w; ++x)
                put32(body, image.argb[y * w + x]);
        for (std::size_t y = h; y-- > 0;) {
            std::vector<std::uint8_t> row(maskRow, 0);
            for (std::size_t x = 0; x < w; ++x)
                if ((image.argb[y * w + x] >> 24) == 0)
                    row[x / 8] |= static_cast<std::uint8_t>(0x80u >> (x % 8));
            body.insert(body.end(), row.begin(), row.end());
        }
        bodies.push_back(std::move(body));
    }
    // The first body follows the 6-byte header and 16 bytes per record: two images start at 38.
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        // An edge of 256 or more is written as 0, which the format reads as 256.
        out.push_back(static_cast<std::uint8_t>(images[i].width >= 256 ? 0 : images[i].width));
        out.push_back(static_cast<std::uint8_t>(images[i].height >= 256 ? 0 : images[i].height));
        // A colour count of 0 and a reserved byte of 0, then planes 1 and 32 bits, as in the
        // body's header.
        out.push_back(0);
        out.push_back(0);
        put16(out, 1);
        put16(out, 32);
        put32(out, static_cast<std::uint32_t>(bodies[i].size()));
        put32(out, offset);
        offset += static_cast<std::uint32_t>(bodies[i].size());
    }
    for (const auto& body : bodies)
        out.insert(out.end(), body.begin(), body.end());
    return out;
}

}  // namespace forms
