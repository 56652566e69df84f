/*
 * Reads models and pictures and keeps the results by file. Fetch starts a background read and
 * hands out its future, while Load needs the value now and reads on the calling thread unless a
 * finished one is there. Preloading is a Fetch whose future is dropped; the cache keeps it for a
 * later Load.
 */
#include "engine/graphics/Assets.h"

#include "engine/Resources.h"

namespace engine {
namespace {

// By file, since an overlay may come to stand in for a path. Only the main thread uses it.
template <class T, T (*Read)(const Resource&)>
class Cache {
public:
    // The future is stored before its read ends, so a second call in the meantime shares it and
    // starts no other read.
    Future<T> Fetch(const Resource& resource) {
        if (!entries.contains(resource.File()))
            entries.insert(resource.File(), InBackground([resource] { return Read(resource); }));
        return entries.value(resource.File());
    }

    T Load(const Resource& resource) {
        Future<T>& entry = entries[resource.File()];
        // An empty result, such as a null image, counts as absent: reading again here lets the
        // error reach the caller.
        if (entry.IsReady() && entry.Value() != T{}) return entry.Value();
        // Removed before reading, so that a failed read leaves no entry behind. `entry` is invalid
        // from here on.
        entries.remove(resource.File());
        return entries.insert(resource.File(), Future<T>::Resolved(Read(resource)))->Value();
    }

private:
    QHash<QString, Future<T>> entries;
};

std::shared_ptr<const Model> ReadModelFile(const Resource& resource) {
    try {
        return std::make_shared<const Model>(ReadModel(resource.Bytes()));
    } catch (const std::exception& error) {
        throw Error(resource.File() + ": " + error.what());
    }
}

QImage ReadPictureFile(const Resource& resource) {
    const QImage image = resource.Image();
    if (image.isNull()) throw Error("Cannot read the picture " + resource.File());
    // ReadHalfPicture relies on this format's four bytes per pixel.
    return image.convertToFormat(QImage::Format_RGBA8888);
}

// Not QImage::scaled, which would blacken the transparent pixels and so put a dark fringe round an eye.
QImage ReadHalfPicture(const Resource& resource) {
    const QImage whole = ReadPictureFile(resource);
    // Rounds down, so an odd last row or column is left out.
    QImage half(whole.width() / 2, whole.height() / 2, whole.format());
    for (int y = 0; y < half.height(); ++y) {
        const uchar *upper = whole.scanLine(2 * y), *lower = whole.scanLine(2 * y + 1);
        uchar* row = half.scanLine(y);
        for (int byte = 0, end = half.width() * 4; byte < end; ++byte) {
            // The same channel in the left pixel of the pair: byte 6, channel 2 of pixel 1, comes
            // from bytes 10 and 14 of both rows. The 2 added below rounds to the nearest value.
            const int left = byte / 4 * 8 + byte % 4;
            row[byte] = (upper[left] + upper[left + 4] + lower[left] + lower[left + 4] + 2) / 4;
        }
    }
    // A picture one pixel wide or high has no half and is returned whole.
    return half.isNull() ? whole : half;
}

Cache<std::shared_ptr<const Model>, ReadModelFile> models;
Cache<QImage, ReadPictureFile> pictures;
Cache<QImage, ReadHalfPicture> halfPictures;

}  // namespace

std::shared_ptr<const Model> LoadModel(const QString& path) { return models.Load(Resources::Get().Require(path)); }

QImage LoadPicture(const QString& path) { return pictures.Load(Resources::Get().Require(path)); }

Future<QImage> FetchPicture(const QString& path) { return pictures.Fetch(Resources::Get().Require(path)); }

Future<QImage> FetchHalfPicture(const QString& path) { return halfPictures.Fetch(Resources::Get().Require(path)); }

void PreloadModel(const QString& path) { models.Fetch(Resources::Get().Require(path)); }

void PreloadModels(const QString& folder) {
    for (const Resource& resource : Resources::Get().FindAll(folder))
        if (resource.File().endsWith(".glb")) models.Fetch(resource);
}

}  // namespace engine
