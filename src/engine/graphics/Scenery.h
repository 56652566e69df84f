#pragma once

#include <QColor>
#include <QHash>
#include <QSet>

#include "engine/graphics/Drawable.h"
#include "engine/graphics/Model.h"

namespace engine {

// An unlit model that does not bend: a place or a prop. See docs/content.md for what its nodes mean.
class Scenery : public engine::Drawable {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString source READ Source WRITE SetSource)
    Q_PROPERTY(QColor tint MEMBER tint)

public:
    explicit Scenery(QObject* parent = nullptr);
    ~Scenery() override;

    const QString& Source() const { return source; }
    void SetSource(const QString& path);  // a model that cannot be read is logged and shows nothing

    // In world coordinates. The scale of a marker is its size.
    std::optional<Pose> Marker(const QString& name) const;
    Q_INVOKABLE QStringList MarkerNames(const QString& prefix = {}) const;  // sorted
    // The marker of that name in any scenery that is shown in the same world as `asker`.
    static std::optional<Pose> FindMarker(const QString& name, const SceneObject& asker);
    // With three corners to a triangle, in world coordinates.
    std::vector<Model::Collider> Colliders() const;

    // The number of materials of a drawn node; 0 when there is no such node.
    int MaterialCount(const QString& node) const;
    // What has replaced the picture of one of a node's materials; null while the model's own shows.
    QImage Picture(const QString& node, int material = 0) const { return pictures.value({node, material}); }
    // A null image brings back the model's own.
    void SetPicture(const QString& node, const QImage& image, int material = 0);
    Q_INVOKABLE void SetNodeVisible(const QString& node, bool visible);

    QColor tint = Qt::white;

protected:
    bool Draw(Stage& stage) override;

private:
    static inline QList<Scenery*> all;
    QString source;
    std::shared_ptr<const Model> model;
    QHash<std::pair<QString, int>, QImage> pictures;
    QSet<QString> hidden;
};

}  // namespace engine
