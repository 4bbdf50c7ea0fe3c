// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// iconforge: turns the drawings of assets/src into the files the game ships.
//
//   units/<race>/<n>.svg  ->  Pictures/<race>/<n>.ico   (16, 32 and 48 px)
//   title.svg             ->  ui/title.png              (480 px)
//   logo.svg              ->  ui/logo.png               (256 px)
//   logo.svg              ->  ui/window-icon/<n>.png    (16 to 64 px, the windows' icon)
//   logo.svg              ->  <n>x<n>/apps/<name>.png   (the desktop's icons, --app-icons)
//
// Everything is rendered the same way every time, so on one machine the
// outputs are the same bytes on every run and can be checked in beside their
// drawings. Another processor may render them a rounding step apart (see
// kRoundingTolerance), so the check compares pixels, not bytes.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "forms/Picture.h"

namespace iconforge {

inline constexpr std::array<int, 3> kIconSizes = {16, 32, 48};
inline constexpr int kTitleSize = 480;
inline constexpr int kLogoSize = 256;
// The sizes of the windows' icon: what window managers, taskbars and window
// switchers show. Each is drawn at its size rather than scaled down from the
// logo as the game starts, and the window system gets these few small
// pictures with every window instead of the logo's 256 × 256 pixels.
inline constexpr std::array<int, 5> kWindowIconSizes = {16, 24, 32, 48, 64};
// The sizes of the desktop's application icons (the hicolor theme).
inline constexpr std::array<int, 9> kAppIconSizes = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// One output file and the drawing it comes from, both relative to their folders.
struct Product {
    enum class Kind { Icon, Png };
    QString source;  // e.g. "units/alieni/3.svg"
    QString output;  // e.g. "Pictures/alieni/3.ico"
    Kind kind = Kind::Icon;
    int size = 0;  // the PNG's edge; icons hold every size of kIconSizes
};

// Renders a square SVG drawing at `size` × `size` pixels with straight
// (not premultiplied) alpha. A null image when the file is missing, is no
// drawing Qt can read, or is not square; `error` then says why.
QImage renderSvg(const QString& file, int size, QString* error = nullptr);

forms::IconImage toIconImage(const QImage& image);
QImage toQImage(const forms::IconImage& image);

// The PNG encoding of an image with no text, time or gamma chunks and a fixed
// resolution, so that equal pixels give equal bytes.
QByteArray pngBytes(const QImage& image);

// The products of the drawings under `sourceDir`, in a fixed order. Unexpected
// files under units/ and missing title or logo drawings are errors.
std::vector<Product> plan(const QString& sourceDir, QStringList& errors);

// The bytes of one product.
QByteArray render(const QString& sourceDir, const Product& product, QStringList& errors);

// Renders every product and writes it under `outputDir`, creating folders as
// needed. False when anything failed (the reasons are in `errors`); Qt's
// complaints about a drawing count as failures. `written` receives the output
// paths relative to `outputDir`.
bool forge(const QString& sourceDir, const QString& outputDir, QStringList& errors,
           QStringList* written = nullptr);

// The logo drawing of `sourceDir` as the desktop's application icons:
// <n>x<n>/apps/<name>.png under `outputDir` for every size of kAppIconSizes.
bool forgeAppIcons(const QString& sourceDir, const QString& outputDir, const QString& name,
                   QStringList& errors, QStringList* written = nullptr);

// How far, in steps of 255, a channel of a pixel may stray from the
// checked-in rendering and still be the same drawing.
//
// Qt's raster engine picks its blending, gradient and conversion code by the
// features of the processor it runs on (SSE2, SSE4.1, AVX2, AVX-512), and
// these round differently: the same drawing comes out a step or so apart
// here and there (one step in eleven bytes of an icon between an AVX-512
// machine and one without). Every step of a pixel lying under another
// antialiased, translucent layer can add its own, so the check allows three.
// Channels are compared with their colour weighted by their alpha, as they
// are blended onto the screen: a nearly transparent pixel can change its
// stored colour a long way by one step of rounding and still look the same.
// A drawing that really changed moves pixels much further: a colour shifted
// by a twentieth of its range, or a shape moved by a quarter of a pixel, puts
// some pixel many steps away.
inline constexpr int kRoundingTolerance = 3;

// The images of a product's bytes: every size of an icon, or the one image of
// a PNG. Empty when the bytes do not decode.
std::vector<QImage> decodeProduct(const QByteArray& bytes, Product::Kind kind);

// The kind of product a file of that name is (by its extension); nothing for
// a file iconforge does not make.
std::optional<Product::Kind> kindOfFile(const QString& file);

// Where the images of two renderings differ by more than kRoundingTolerance
// (see there), said for people; nothing when they are the same drawing.
std::optional<QString> differenceBeyondRounding(const std::vector<QImage>& made,
                                                const std::vector<QImage>& shipped);

// Compares each of `files` (relative paths) under `madeDir` with the one of
// the same name under `shippedDir` by differenceBeyondRounding. False when
// any differs or cannot be read; `errors` then names each with the reason.
bool compareProducts(const QString& madeDir, const QString& shippedDir, const QStringList& files,
                     QStringList& errors);

// Contact sheets of what `forge` wrote into `outputDir`, read back from the
// written files: units-<race>.png, units-all.png and ui.png in `sheetDir`.
bool writeSheets(const QString& outputDir, const QString& sheetDir, QStringList& errors);

}  // namespace iconforge
