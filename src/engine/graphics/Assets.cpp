#include "engine/graphics/Assets.h"

#include "engine/Resources.h"

namespace engine {
namespace {

// By file, since an overlay may come to stand in for a path. Only the main thread uses it.
template <class T, T (*Read)(const Resource&)>
class Cache {
public:
    Future<T> Fetch(const Resource& resource) {
        if (!entries.contains(resource.File()))
            entries.insert(resource.File(), InBackground([resource] { return Read(resource); }));
        return entries.value(resource.File());
    }

    T Load(const Resource& resource) {
        Future<T>& entry = entries[resource.File()];
        if (entry.IsReady() && entry.Value() != T{}) return entry.Value();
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
    return image.convertToFormat(QImage::Format_RGBA8888);
}

Cache<std::shared_ptr<const Model>, ReadModelFile> models;
Cache<QImage, ReadPictureFile> pictures;

}  // namespace

std::shared_ptr<const Model> LoadModel(const QString& path) { return models.Load(Resources::Get().Require(path)); }

QImage LoadPicture(const QString& path) { return pictures.Load(Resources::Get().Require(path)); }

Future<QImage> FetchPicture(const QString& path) { return pictures.Fetch(Resources::Get().Require(path)); }

void PreloadModels(const QString& folder) {
    for (const Resource& resource : Resources::Get().FindAll(folder))
        if (resource.File().endsWith(".glb")) models.Fetch(resource);
}

}  // namespace engine
