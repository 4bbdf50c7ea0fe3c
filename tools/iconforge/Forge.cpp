// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Forge.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QtGlobal>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace iconforge {

namespace {

// Qt reports drawings it cannot fully understand (unknown elements, broken
// references) as warnings and renders what it can; while one of these is
// alive such warnings are collected instead, so a bad drawing fails the run.
class CollectWarnings {
  public:
    explicit CollectWarnings(QStringList& sink) : previous_(qInstallMessageHandler(&collect)) {
        sink_ = &sink;
    }
    ~CollectWarnings() {
        qInstallMessageHandler(previous_);
        sink_ = nullptr;
    }
    CollectWarnings(const CollectWarnings&) = delete;
    CollectWarnings& operator=(const CollectWarnings&) = delete;

  private:
    static void collect(QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (sink_ && type != QtDebugMsg && type != QtInfoMsg) sink_->append(message);
    }
    static inline QStringList* sink_ = nullptr;
    QtMessageHandler previous_;
};

// 96 dots per inch, written into every PNG so that the bytes never depend on
// the screen the tool happens to run with.
constexpr int kDotsPerMeter = 3780;

// Reads each scan line as packed QRgb values, so the image must be in a 32-bit-per-pixel format.
// It stops at the first pixel whose alpha is below 255, and an image with no pixels counts as
// opaque.
bool opaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(row[x]) != 255) return false;
    }
    return true;
}

}  // namespace

// The lambda puts the file name before the reason and returns a null image, so every failure path
// below reports and returns the same way.
QImage renderSvg(const QString& file, int size, QString* error) {
    auto fail = [&](QString why) {
        if (error) *error = file + ": " + std::move(why);
        return QImage();
    };
    // This is checked before a renderer is built, so a missing file gets its own message instead
    // of the vaguer "not a drawing" one.
    if (!QFileInfo(file).isFile()) return fail("no such file");
    QSvgRenderer renderer(file);
    if (!renderer.isValid()) return fail("not a drawing Qt can read");
    const QRectF box = renderer.viewBoxF();
    // The width and height are compared exactly, so a view box of 0 0 48 32 is rejected, as is an
    // empty one. Only a square box maps onto the size × size target with the same scale on both
    // axes.
    if (box.isEmpty() || box.width() != box.height()) return fail("the view box is not square");
    // The drawing is painted in premultiplied form and converted to straight ARGB32 on return. The
    // transparent fill leaves every pixel the drawing does not cover at alpha 0.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(0, 0, size, size));
    // The painter is ended before the conversion so that all of its drawing is in the image being
    // copied.
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Converting first makes each pixel one 0xAARRGGBB value. Rows are then appended top to bottom, so
// argb holds width × height values in row-major order.
forms::IconImage toIconImage(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    forms::IconImage icon;
    icon.width = image.width();
    icon.height = image.height();
    icon.argb.reserve(static_cast<std::size_t>(icon.width) * static_cast<std::size_t>(icon.height));
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        icon.argb.insert(icon.argb.end(), row, row + image.width());
    }
    return icon;
}

// This is the inverse of toIconImage. Pixel (x, y) is read from argb[y × width + x], so argb must
// hold at least width × height values. The index is computed in size_t so the product cannot
// overflow int.
QImage toQImage(const forms::IconImage& icon) {
    QImage image(icon.width, icon.height, QImage::Format_ARGB32);
    for (int y = 0; y < icon.height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < icon.width; ++x)
            row[x] = icon.argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(icon.width) +
                               static_cast<std::size_t>(x)];
    }
    return image;
}

QByteArray pngBytes(const QImage& source) {
    // A copy without any text the image might carry; fully opaque pictures
    // are stored without an alpha channel.
    QImage image = opaque(source) ? source.convertToFormat(QImage::Format_RGB32)
                                  : source.convertToFormat(QImage::Format_ARGB32);
    // Text entries such as those carried in from a loaded file would otherwise be written as
    // chunks, and then equal pixels could give unequal bytes.
    for (const QString& key : image.textKeys())
        image.setText(key, QString());
    // Fixing the resolution keeps the physical-size chunk identical on every run.
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The writer appends into `bytes` through the buffer. An empty array is the only failure
    // signal, and render turns it into an error.
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) return {};
    return bytes;
}

std::vector<Product> plan(const QString& sourceDir, QStringList& errors) {
    std::vector<Product> products;
    const QDir root(sourceDir);
    // Without the folder there is nothing to plan, so this returns at once with no products.
    if (!root.exists()) {
        errors << sourceDir + ": no such folder";
        return products;
    }
    // Race keys must be lower-case ASCII letters only. A unit file must be a positive number with
    // no leading zero, so "3.svg" and "12.svg" match, while "03.svg", "0.svg" and "3.SVG" do not.
    static const QRegularExpression raceName("^[a-z]+$");
    static const QRegularExpression unitName("^([1-9][0-9]*)\\.svg$");
    // Hidden entries are listed as well, so stray dot-files are reported rather than silently
    // ignored.
    const auto everything = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden;

    for (const QString& entry : root.entryList(everything, QDir::Name)) {
        if (entry != "units" && entry != "title.svg" && entry != "logo.svg")
            errors << root.filePath(entry) + ": unexpected file";
    }
    const QDir units(root.filePath("units"));
    // The error is recorded, but the loop still runs; listing a folder that does not exist yields
    // nothing, so it simply does no work.
    if (!units.exists()) errors << units.path() + ": no such folder";
    for (const QString& race : units.entryList(everything, QDir::Name)) {
        const QFileInfo raceInfo(units.filePath(race));
        if (!raceInfo.isDir() || !raceName.match(race).hasMatch()) {
            errors << raceInfo.filePath() + ": expected a folder named by a race key";
            continue;
        }
        const QDir raceDir(raceInfo.filePath());
        QStringList files = raceDir.entryList(everything);
        // 1, 2, ... 10 rather than 1, 10, 2.
        std::sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
            // Comparing (length, name) pairs puts (5, "2.svg") before (6, "10.svg"). Names that
            // will be rejected below are sorted too, so the errors also come out in a fixed order.
            return std::pair(a.size(), a) < std::pair(b.size(), b);
        });
        if (files.isEmpty()) errors << raceDir.path() + ": no drawings";
        for (const QString& file : files) {
            const auto match = unitName.match(file);
            // A folder that happens to be named "3.svg" fails the isFile check and is reported.
            if (!match.hasMatch() || !QFileInfo(raceDir.filePath(file)).isFile()) {
                errors << raceDir.filePath(file) + ": expected <slot>.svg";
                continue;
            }
            // For example, race "alieni" with file "3.svg" gives units/alieni/3.svg →
            // Pictures/alieni/3.ico. The size is 0 because render draws an icon at every size of
            // kIconSizes.
            products.push_back({"units/" + race + "/" + file,
                                "Pictures/" + race + "/" + match.captured(1) + ".ico",
                                Product::Kind::Icon, 0});
        }
    }
    // The interface products always follow the unit icons, so the order is fixed: races by name,
    // slots by number, then title, logo, and window icons from 16 to 64 px.
    products.push_back({"title.svg", "ui/title.png", Product::Kind::Png, kTitleSize});
    products.push_back({"logo.svg", "ui/logo.png", Product::Kind::Png, kLogoSize});
    for (const int size : kWindowIconSizes)
        products.push_back({"logo.svg", "ui/window-icon/" + QString::number(size) + ".png",
                            Product::Kind::Png, size});
    return products;
}

QByteArray render(const QString& sourceDir, const Product& product, QStringList& errors) {
    const QString file = QDir(sourceDir).filePath(product.source);
    QStringList warnings;
    QByteArray bytes;
    {
        // The collector's scope ends with this block, so Qt's handler is restored before the
        // warnings are turned into errors below.
        const CollectWarnings collect(warnings);
        QString error;
        if (product.kind == Product::Kind::Icon) {
            std::vector<forms::IconImage> images;
            // Each size renders the file afresh, and the loop stops at the first failure, leaving
            // `error` with that reason.
            for (const int size : kIconSizes) {
                const QImage image = renderSvg(file, size, &error);
                if (image.isNull()) break;
                images.push_back(toIconImage(image));
            }
            // Only a complete set of sizes is encoded. Otherwise `bytes` stays empty, which
            // callers treat as failure.
            if (images.size() == kIconSizes.size()) {
                const std::vector<std::uint8_t> icon = forms::encodeIcon(images);
                bytes = QByteArray(reinterpret_cast<const char*>(icon.data()),
                                   static_cast<qsizetype>(icon.size()));
            }
        } else {
            const QImage image = renderSvg(file, product.size, &error);
            if (!image.isNull()) bytes = pngBytes(image);
            // This separates an encoding failure from a rendering failure, which has already set
            // `error`.
            if (!image.isNull() && bytes.isEmpty()) error = file + ": could not encode the PNG";
        }
        if (!error.isEmpty()) errors << error;
    }
    warnings.removeDuplicates();  // the same complaint for every size
    for (const QString& warning : warnings)
        errors << file + ": " + warning;
    // Any warning discards bytes that did render, so a partly understood drawing yields no file.
    if (!warnings.isEmpty()) return {};
    return bytes;
}

namespace {

// Renders and writes products under `outputDir`; false when any failed.
bool writeProducts(const QString& sourceDir, const std::vector<Product>& products,
                   const QString& outputDir, QStringList& errors, QStringList* written) {
    // Success means that no errors were added by this call. Errors the caller had already
    // collected do not count against it.
    const std::size_t before = static_cast<std::size_t>(errors.size());
    const QDir out(outputDir);
    for (const Product& product : products) {
        const QByteArray bytes = render(sourceDir, product, errors);
        // Empty bytes mean render has already recorded the reason.
        if (bytes.isEmpty()) continue;
        const QString target = out.filePath(product.output);
        // This creates the product's own folder under the output, for example out/Pictures/alieni,
        // including any missing parents.
        if (!QDir().mkpath(QFileInfo(target).path())) {
            errors << QFileInfo(target).path() + ": cannot create the folder";
            continue;
        }
        // QSaveFile writes to a temporary file and replaces the target only on commit. A failed
        // write therefore leaves any earlier file at that path as it was.
        QSaveFile file(target);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
            !file.commit()) {
            errors << target + ": " + file.errorString();
            continue;
        }
        // Only files that were committed are listed, by their path relative to `outputDir`.
        if (written) written->append(product.output);
    }
    return static_cast<std::size_t>(errors.size()) == before;
}

}  // namespace

bool forge(const QString& sourceDir, const QString& outputDir, QStringList& errors,
           QStringList* written) {
    const std::size_t before = static_cast<std::size_t>(errors.size());
    const std::vector<Product> products = plan(sourceDir, errors);
    // Any planning error, such as a stray file, stops the run before anything is rendered or
    // written.
    if (static_cast<std::size_t>(errors.size()) != before) return false;
    return writeProducts(sourceDir, products, outputDir, errors, written);
}

// This skips plan entirely and only needs logo.svg. For size 48 and name "game", for example, it
// writes 48x48/apps/game.png. `name` is used exactly as given.
bool forgeAppIcons(const QString& sourceDir, const QString& outputDir, const QString& name,
                   QStringList& errors, QStringList* written) {
    std::vector<Product> products;
    for (const int size : kAppIconSizes) {
        const QString edge = QString::number(size);
        products.push_back({QStringLiteral("logo.svg"),
                            edge + "x" + edge + "/apps/" + name + ".png", Product::Kind::Png,
                            size});
    }
    return writeProducts(sourceDir, products, outputDir, errors, written);
}

std::vector<QImage> decodeProduct(const QByteArray& bytes, Product::Kind kind) {
    std::vector<QImage> images;
    // A PNG yields one image converted to ARGB32, or nothing when loadFromData fails.
    if (kind == Product::Kind::Png) {
        QImage image;
        if (image.loadFromData(bytes, "png"))
            images.push_back(image.convertToFormat(QImage::Format_ARGB32));
        return images;
    }
    // The bytes are copied into a std::vector for forms::decodeIcon. An empty result from that
    // call leaves `images` empty.
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    const auto icon = forms::decodeIcon(
        std::vector<std::uint8_t>(data, data + static_cast<std::size_t>(bytes.size())));
    if (icon)
        for (const forms::IconImage& image : *icon)
            images.push_back(toQImage(image));
    return images;
}

// The suffix match is case-sensitive, so "3.ICO" is not recognised.
std::optional<Product::Kind> kindOfFile(const QString& file) {
    if (file.endsWith(QLatin1String(".ico"))) return Product::Kind::Icon;
    if (file.endsWith(QLatin1String(".png"))) return Product::Kind::Png;
    return std::nullopt;
}

namespace {

// A pixel's channels as they are blended: alpha, then red, green and blue
// weighted by it.
std::array<int, 4> blended(QRgb pixel) {
    const int alpha = qAlpha(pixel);
    // The +127 rounds to the nearest step. For example, red 200 at alpha 128 gives (25600 + 127) /
    // 255 = 100. At alpha 0 every channel becomes 0, so fully transparent pixels compare equal
    // whatever colour they store.
    auto weighted = [alpha](int channel) { return (channel * alpha + 127) / 255; };
    return {alpha, weighted(qRed(pixel)), weighted(qGreen(pixel)), weighted(qBlue(pixel))};
}

}  // namespace

std::optional<QString> differenceBeyondRounding(const std::vector<QImage>& made,
                                                const std::vector<QImage>& shipped) {
    // The images are paired by position, so both lists must hold the same sizes in the same order.
    if (made.size() != shipped.size())
        return QString("%1 images instead of %2").arg(made.size()).arg(shipped.size());
    static const char* const kChannels[] = {"alpha", "red", "green", "blue"};
    for (std::size_t i = 0; i < made.size(); ++i) {
        const QImage a = made[i].convertToFormat(QImage::Format_ARGB32);
        const QImage b = shipped[i].convertToFormat(QImage::Format_ARGB32);
        // The label uses the width of the shipped image, which is the size the reader expects to
        // see.
        const QString size = QString("the %1 px image").arg(b.width());
        if (a.size() != b.size())
            return QString("%1 is %2 × %3 px").arg(size).arg(a.width()).arg(a.height());
        // `worst` is the largest channel difference above the tolerance and `where` describes it.
        // `beyond` counts pixels, not channels.
        int worst = 0;
        int beyond = 0;
        QString where;
        for (int y = 0; y < a.height(); ++y) {
            const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
            const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
            for (int x = 0; x < a.width(); ++x) {
                const auto pa = blended(rowA[x]);
                const auto pb = blended(rowB[x]);
                // This flag makes a pixel count once in `beyond` even when several of its channels
                // stray.
                bool counted = false;
                for (std::size_t c = 0; c < pa.size(); ++c) {
                    const int off = std::abs(pa[c] - pb[c]);
                    if (off <= kRoundingTolerance) continue;
                    if (!counted) ++beyond;
                    counted = true;
                    // Only a strictly larger difference replaces the report, so on a tie the first
                    // one found (top row first, alpha before colour) is kept.
                    if (off <= worst) continue;
                    worst = off;
                    where = QString("%1 at (%2, %3) is %4 instead of %5")
                                .arg(kChannels[c])
                                .arg(x)
                                .arg(y)
                                .arg(pa[c])
                                .arg(pb[c]);
                }
            }
        }
        // This returns at the first image that differs, so later sizes are not reported. For
        // example, one pixel off by 4 steps already exceeds a tolerance of 3.
        if (beyond > 0)
            return QString("%1: %2 pixels differ by more than %3 steps, most where %4")
                .arg(size)
                .arg(beyond)
                .arg(kRoundingTolerance)
                .arg(where);
    }
    return std::nullopt;
}

bool compareProducts(const QString& madeDir, const QString& shippedDir, const QStringList& files,
                     QStringList& errors) {
    // As in writeProducts, the result depends only on errors added by this call.
    const std::size_t before = static_cast<std::size_t>(errors.size());
    for (const QString& file : files) {
        const auto kind = kindOfFile(file);
        if (!kind) {
            errors << file + ": not a file iconforge makes";
            continue;
        }
        // A file that cannot be opened and one that does not decode both yield an empty list, so
        // either case gets the single message below.
        auto images = [&](const QString& dir) {
            QFile in(QDir(dir).filePath(file));
            return in.open(QIODevice::ReadOnly) ? decodeProduct(in.readAll(), *kind)
                                                : std::vector<QImage>();
        };
        const std::vector<QImage> made = images(madeDir);
        const std::vector<QImage> shipped = images(shippedDir);
        if (made.empty() || shipped.empty()) {
            errors << file + ": cannot be read or does not decode";
            continue;
        }
        if (const auto difference = differenceBeyondRounding(made, shipped))
            errors << file + ": differs from what the drawing makes (" + *difference + ")";
    }
    return static_cast<std::size_t>(errors.size()) == before;
}

}  // namespace iconforge
