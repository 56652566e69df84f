/*
 * Turns resource names into files, and files into URLs, bytes or live QML objects. Find() looks
 * first among the built-in layouts, collected once at construction, then in the content folders,
 * where an overlay goes before the base. Require() throws on a missing name, while Content::Url()
 * only warns and gives an empty URL.
 */
#include "engine/Resources.h"

#include <QDirIterator>
#include <QQmlComponent>
#include <QQuick3DObject>
#include <QQuickItem>

#include "engine/Guard.h"

namespace engine {

QUrl Resource::Url() const { return file.startsWith(':') ? QUrl("qrc" + file) : QUrl::fromLocalFile(file); }

QByteArray Resource::Bytes() const {
    QFile source(file);
    if (!source.open(QFile::ReadOnly)) throw Error("Cannot read " + file + ": " + source.errorString());
    return source.readAll();
}

void Resource::Preload() {
    // Instantiate() makes its own component; holding this one keeps the compiled type in the
    // engine's cache.
    if (file.endsWith(".qml") && !compiled)
        compiled = std::make_shared<QQmlComponent>(&Resources::Get().Qml(), Url(), QQmlComponent::Asynchronous);
}

QObject* Resource::Instantiate(QObject* parent, const QVariantMap& properties) const {
    QQmlEngine& qml = Resources::Get().Qml();
    QQmlComponent component(&qml, Url());
    std::unique_ptr<QObject> object(component.isReady() ? component.beginCreate(qml.rootContext()) : nullptr);
    if (!object) throw Error(component.errorString());

    // Properties and parents are set before completeCreate(), so Component.onCompleted already
    // finds them.
    component.setInitialProperties(object.get(), properties);
    object->setParent(parent);
    if (auto* item = qobject_cast<QQuickItem*>(object.get())) item->setParentItem(qobject_cast<QQuickItem*>(parent));
    if (auto* node = qobject_cast<QQuick3DObject*>(object.get()))
        node->setParentItem(qobject_cast<QQuick3DObject*>(parent));
    component.completeCreate();
    // A required property left unset, for one, shows up only here.
    if (component.isError()) throw Error(component.errorString());
    // From here the parent, if there is one, owns it; until now a throw would delete it.
    return object.release();
}

Resources::Resources(const QString& contentFolder) : folders{contentFolder} {
    qml.addImportPath("qrc:/qt/qml");
    for (QDirIterator layouts(":/qt/qml/Quovara", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
         layouts.hasNext();) {
        const QFileInfo layout = layouts.nextFileInfo();
        QString name = layout.completeBaseName();
        // A DoorView.qml in any subfolder is found as Door.
        if (name.endsWith("View")) name.chop(4);
        templates.insert(name, layout.filePath());
    }
}

std::optional<Resource> Resources::Find(const QString& path) const {
    if (const auto found = templates.constFind(path); found != templates.cend()) return Resource(*found);
    if (path.isEmpty() || path.split('/').contains("..") || path.endsWith(".qml")) return std::nullopt;
    // Folder before extension: the overlay's door.json wins over the base's door.png.
    for (const QString& folder : folders)
        for (const char* extension : {"", ".png", ".jpg", ".svg", ".glb", ".xml", ".tsv", ".json", ".txt", ".webm"})
            if (const QString file = folder + '/' + path + extension; QFileInfo(file).isFile()) return Resource(file);
    return std::nullopt;
}

Resource Resources::Require(const QString& path) const {
    if (auto found = Find(path)) return *found;
    throw Error("No such resource: " + path);
}

QList<Resource> Resources::FindAll(const QString& folder) const {
    QMap<QString, QString> files;
    // Base first, so that a file of the same name in the overlay replaces it; the map sorts by
    // name.
    for (auto root = folders.rbegin(); root != folders.rend(); ++root)
        for (const QFileInfo& file : QDir(*root + '/' + folder).entryInfoList(QDir::Files))
            files.insert(file.fileName(), file.filePath());
    QList<Resource> found;
    for (const QString& file : files) found.append(Resource(file));
    return found;
}

// The last folder is the base, so a second overlay replaces the first.
void Resources::SetOverlay(const QString& folder) { folders = {folder, folders.last()}; }

QUrl Content::Url(const QString& path) const {
    if (path.isEmpty()) return {};
    const auto resource = Resources::Get().Find(path);
    if (!resource) qWarning() << "No such resource:" << path;
    return resource ? resource->Url() : QUrl();
}

}  // namespace engine

#include "moc_Resources.cpp"
