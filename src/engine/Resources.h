#pragma once

#include <QHash>
#include <QImage>
#include <QQmlEngine>
#include <QUrl>
#include <QVariantMap>
#include <memory>
#include <optional>

#include "engine/Service.h"

class QQmlComponent;

namespace engine {

// A file of the content, or a template.
class Resource {
public:
    explicit Resource(QString file) : file(std::move(file)) {}

    const QString& File() const { return file; }
    QUrl Url() const;
    QByteArray Bytes() const;  // throws when the file cannot be read
    QString Text() const { return QString::fromUtf8(Bytes()); }
    QImage Image() const { return QImage(file); }

    // Starts compiling a template in the background; the result is kept for as long as this resource or a copy is.
    void Preload();
    // Makes a template's object, shown in and owned by `parent` (an item or a 3D node). Throws when it cannot be made.
    QObject* Instantiate(QObject* parent, const QVariantMap& properties = {}) const;

private:
    QString file;
    std::shared_ptr<QQmlComponent> compiled;
};

// Finds resources by path. A template is named alone: "MainHUD" is the layout MainHUDView.qml wherever it lies, and a
// scene is the layout of its own name. Any other path is a file of the content, with or without its extension.
class Resources : public Service<Resources> {
public:
    explicit Resources(const QString& contentFolder);

    std::optional<Resource> Find(const QString& path) const;
    Resource Require(const QString& path) const;  // throws when there is none
    QList<Resource> FindAll(const QString& folder) const;

    // Files of this folder stand in for the shipped ones. Templates never come from it.
    void SetOverlay(const QString& folder);

    QQmlEngine& Qml() { return qml; }

private:
    QQmlEngine qml;
    QHash<QString, QString> templates;
    QStringList folders;
};

// Lets layouts name pictures by resource path: `source: Content.Url("Images/Logo")`.
class Content : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE QUrl Url(const QString& path) const;
};

}  // namespace engine
