/*
 * Finds resources by path and keeps them in `ObjectMaps`, so later requests skip the search until
 * the cache is cleared.
 */
#include "app/ResInstance.h"

void ResInstance::PreLoadObject(const QString& path) {
    if (ObjectMaps.contains(path)) return;
    if (const auto resource = engine::Resources::Get().Find(path)) ObjectMaps.insert(path, *resource)->Preload();
}

// The entry is stored under `path` even when `source` differs: material "a" is read from "a.png"
// but cached as "a". A failed search stores nothing, so the next request searches again.
engine::Resource ResInstance::Fetch(const QString& path, const QString& source) {
    if (const auto cached = ObjectMaps.constFind(path); cached != ObjectMaps.cend()) return *cached;
    const auto resource = engine::Resources::Get().Find(source);
    if (!resource) throw engine::Error(Format("{0} 파일이 없습니다!!", path));
    return *ObjectMaps.insert(path, *resource);
}
