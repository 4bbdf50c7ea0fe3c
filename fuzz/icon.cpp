// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The icon decoder on any bytes: a picture whose every image decodes to its
// stated size within the bounds, or a refusal; never a crash, and never more
// memory than the bounds allow.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

#include "forms/Picture.h"

namespace {

void check(bool held, const char* what) {
    if (held) return;
    std::fprintf(stderr, "icon fuzz: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const forms::PicturePtr picture = forms::Picture::fromBytes(bytes, "fuzz.ico");
    const auto all = forms::decodeIcon(std::vector<std::uint8_t>(data, data + size));
    check(all.has_value() == (picture != nullptr), "the two decoders disagree");
    if (!picture) return 0;
    check(picture->count() >= 1 && picture->count() <= forms::kMaxIconEntries,
          "a picture of no image, or of too many");
    check(all->size() == picture->count(), "the two decoders count differently");
    for (std::size_t i = 0; i < picture->count(); ++i) {
        const forms::IconEntry& entry = picture->entry(i);
        check(entry.width >= 1 && entry.height >= 1 &&
                  static_cast<std::size_t>(entry.width) <= forms::kMaxIconEdge &&
                  static_cast<std::size_t>(entry.height) <= forms::kMaxIconEdge,
              "an image past the bounds");
        check(!picture->decoded(i), "an image decoded before it was asked for");
        const forms::IconImage& image = picture->image(i);
        check(image.width == entry.width && image.height == entry.height &&
                  image.argb.size() == static_cast<std::size_t>(image.width) *
                                           static_cast<std::size_t>(image.height),
              "an image of another size than its entry says");
        check(image.argb == (*all)[i].argb, "the two decoders give other pixels");
    }
    const std::size_t fitting = picture->fittingIndex(48, 48);
    check(fitting < picture->count(), "no image fits");
    return 0;
}
