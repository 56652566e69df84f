#pragma once

#include <QHash>

#include "app/Singleton.h"
#include "engine/Resources.h"

// The cache of resources by path, through which templates and shipped pictures are loaded.
class ResInstance : public Singleton<ResInstance> {
public:
    // These throw when there is no such resource.
    engine::Resource GetObject(const QString& path) { return Fetch(path, path); }
    engine::Resource GetObjectWithTemplate(const QString& path) {
        return GetObject(path);
    }  // templates have no extension
    engine::Resource GetObjectWithMaterial(const QString& path) { return Fetch(path, path + ".png"); }

    // Compiles a template ahead of its use and creates nothing. A missing one is skipped.
    void PreLoadObject(const QString& path);
    void Clear() { ObjectMaps.clear(); }

private:
    void ApplicationQuit() override { Clear(); }
    engine::Resource Fetch(const QString& path, const QString& source);

    QHash<QString, engine::Resource> ObjectMaps;
};
