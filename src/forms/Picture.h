// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A picture loaded from a Windows icon file. The file is read once, in one
// piece, and its directory checked; an image is decoded (to 32-bit ARGB) only
// when it is asked for, and then kept.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "forms/Files.h"

namespace forms {

// What the game accepts of an icon file: files of at most 4 MiB, at most 256
// images in the directory, each at most 256 × 256 pixels. Anything beyond is
// refused before a byte of it is decoded, so a hostile file costs little.
inline constexpr std::size_t kMaxIconFileBytes = std::size_t{4} * 1024 * 1024;
inline constexpr std::size_t kMaxIconEntries = 256;
inline constexpr std::size_t kMaxIconEdge = 256;

struct IconImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;  // row by row from the top, 0xAARRGGBB
};

// One image of an icon file, as its directory and header describe it.
struct IconEntry {
    int width = 0;
    int height = 0;
    std::size_t offset = 0;  // of its bytes in the file
    std::size_t size = 0;
};

// The images of an icon file that decode, in the order of its directory. A
// picture is shared (an image control and a drag icon hold the same one) and
// used on the user-interface thread only: the images it decodes on demand
// are kept in it.
class Picture {
  public:
    // The picture of an icon file's bytes; nullptr unless it holds an image
    // that decodes. Every image is checked here; none is decoded yet.
    static std::shared_ptr<const Picture> fromBytes(std::span<const std::uint8_t> bytes,
                                                    std::string file);
    // The same, keeping `bytes` (of `size` bytes) without a copy.
    static std::shared_ptr<const Picture> adopt(std::unique_ptr<std::uint8_t[]> bytes,
                                                std::size_t size, std::string file);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // The file's path relative to the program's folder, with '/' separators.
    const std::string path;

    // The images, at least one.
    std::size_t count() const { return entries_.size(); }
    const IconEntry& entry(std::size_t index) const;
    // The image, decoded the first time it is asked for.
    const IconImage& image(std::size_t index) const;
    bool decoded(std::size_t index) const;

    // The image to show in a box of `width` × `height` device pixels: the
    // largest that fits the box, else the smallest one; chosen by the
    // directory, so only the image shown is ever decoded.
    std::size_t fittingIndex(int width, int height) const;
    const IconImage& fitting(int width, int height) const {
        return image(fittingIndex(width, height));
    }

  private:
    struct Entry;
    Picture(std::string file, std::unique_ptr<std::uint8_t[]> bytes, std::size_t size);

    std::unique_ptr<std::uint8_t[]> bytes_;  // the whole file
    std::size_t size_;
    std::vector<std::unique_ptr<Entry>> entries_;
};

using PicturePtr = std::shared_ptr<const Picture>;

// Decodes every image of an .ico file's bytes. Entries stored as DIBs of 1, 4,
// 8, 24 or 32 bits per pixel are read; PNG-compressed entries are skipped.
// Returns the images, or nothing when the data is not an icon file with a
// readable image.
std::optional<std::vector<IconImage>> decodeIcon(const std::vector<std::uint8_t>& data);

// Reads an icon file, in one piece; nullptr when it is missing, not a plain
// file (never waiting for a pipe), or holds no readable image.
PicturePtr loadIconFile(const std::filesystem::path& file, std::string relativePath);

// The pictures of one program run: a file is read once, and asked for again
// it gives the same picture, with the images decoded so far, as long as it
// has not changed on disk (its stamp) since.
class PictureFiles {
  public:
    PicturePtr load(const std::filesystem::path& file, const std::string& relativePath);

  private:
    struct Loaded {
        PicturePtr picture;
        std::filesystem::path file;
        FileStamp stamp;
    };
    std::map<std::string, Loaded> files_;
};

// Writes the images as an .ico file with 32-bit DIB entries (and their AND
// masks), the classic format every Windows version reads.
std::vector<std::uint8_t> encodeIcon(const std::vector<IconImage>& images);

}  // namespace forms
