/*
 * Downloads, decodes, encodes and shrinks pictures under fixed size limits. Download starts a
 * routine that waits for the reply, decodes it in the background and resolves the future handed
 * out at the start. ResizeTexture first works out which source columns and rows feed each target
 * pixel, then averages every such box.
 */
#include "media/Pictures.h"

#include <QBuffer>
#include <QImageReader>
#include <QtMath>

#include "platform/Http.h"

namespace Pictures {
namespace {

// Checking each side first also keeps the pixel count within an int: 8192 * 8192 is 67,108,864.
constexpr int MaxSide = 8192;
constexpr int MaxPixels = 6000 * 4200;  // a 24-megapixel photo, or 100 MB

engine::Routine FetchAndDecode(QString url, QObject* owner, engine::Future<Downloaded> result) {
    const auto request = platform::Http::Get(url, {.owner = owner});
    const platform::Http::Response response = co_await request;
    if (!response.Ok()) co_return result.Resolve({.error = response.error});
    const auto decoding = engine::InBackground([bytes = response.body] { return Decode(bytes); });
    const QImage texture = co_await decoding;
    result.Resolve({texture, texture.isNull() ? "The answer is not a picture" : ""});
}

struct Span {
    int begin;
    int end;
};

// For each target column or row, the source ones that it is made of.
std::vector<Span> Boxes(int sourceSize, float targetSize) {
    // A target below 1, or one that is not a number, becomes 1. For 4 source columns and a target
    // of 2, half is 1 and the centres are 0 and 2, which gives the spans 0 to 1 and 1 to 3, ends
    // excluded. A span always holds at least one column, even when enlarging, so WriteMean never
    // divides by zero.
    const double size = targetSize >= 1 ? std::min<double>(targetSize, MaxSide) : 1;
    const double half = sourceSize / size / 2;
    std::vector<Span> boxes;
    for (int index = 0; index < static_cast<int>(size); ++index) {
        const double centre = static_cast<double>(index) * sourceSize / size;
        boxes.push_back({std::max(qFloor(centre - half), 0), std::min(qCeil(centre + half), sourceSize)});
    }
    return boxes;
}

void WriteMean(const QImage& source, Span columns, Span rows, uchar* pixel) {
    qint64 sums[4] = {};
    for (int row = rows.begin; row < rows.end; ++row) {
        const uchar* line = source.constScanLine(row);
        for (int byte = columns.begin * 4; byte < columns.end * 4; ++byte) sums[byte % 4] += line[byte];
    }
    const qint64 count = qint64{columns.end - columns.begin} * (rows.end - rows.begin);
    // Adding half the count rounds to the nearest value: a sum of 7 over 2 pixels gives (7 + 1) /
    // 2 = 4, not 3.
    for (int channel = 0; channel < 4; ++channel)
        pixel[channel] = static_cast<uchar>((sums[channel] + count / 2) / count);
}

}  // namespace

engine::Future<Downloaded> Download(const QString& url, QObject* owner) {
    const engine::Future<Downloaded> result;
    engine::StartRoutine(owner, FetchAndDecode(url, owner, result));
    return result;
}

QImage Decode(const QByteArray& bytes) {
    // Not SVG, which can name local files and take any time to draw.
    for (const char* format : {"png", "jpeg", "gif", "webp", "bmp"}) {
        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader reader(&buffer, format);
        // Without this the reader could pick a format by content, outside the list above.
        reader.setAutoDetectImageFormat(false);
        reader.setAutoTransform(true);
        if (!reader.canRead()) continue;
        // The size is read before any pixels are decoded, so an oversized picture is refused
        // before memory is spent on it. An unknown size is empty and is refused too. Both limits
        // treat width and height alike, so a rotation applied by the reader cannot get round them.
        const QSize size = reader.size();
        if (size.isEmpty() || std::max(size.width(), size.height()) > MaxSide) return {};
        return size.width() * size.height() <= MaxPixels ? reader.read() : QImage();
    }
    return {};
}

QByteArray EncodePng(const QImage& texture) {
    QBuffer buffer;
    return texture.save(&buffer, "png") ? buffer.data() : QByteArray();
}

QImage ResizeTexture(const QImage& source, float width, float height) {
    if (source.isNull()) return {};
    // WriteMean relies on this format: four bytes to a pixel, one for each channel.
    const QImage pixels = source.convertToFormat(QImage::Format_RGBA8888);
    const std::vector<Span> columns = Boxes(source.width(), width);
    const std::vector<Span> rows = Boxes(source.height(), height);
    QImage target(static_cast<int>(columns.size()), static_cast<int>(rows.size()), QImage::Format_RGBA8888);
    for (int row = 0; row < target.height(); ++row) {
        uchar* pixel = target.scanLine(row);
        for (const Span column : columns) WriteMean(pixels, column, rows[row], std::exchange(pixel, pixel + 4));
    }
    return target;
}

}  // namespace Pictures
