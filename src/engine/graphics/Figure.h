#pragma once

#include "engine/Future.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/Drawable.h"

namespace engine {

// One skinned model of a figure. It is a child of the Figure whose skeleton moves it.
class FigurePart : public engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString source READ Source WRITE SetSource)
    Q_PROPERTY(QString material READ MaterialPath WRITE SetMaterial)

public:
    using SceneObject::SceneObject;

    // A resource that cannot be read is logged and changes nothing.
    const QString& Source() const { return source; }
    bool SetSource(const QString& path);
    // The picture of every mesh that has no overlay. In the main world it is decoded on a worker thread, and the
    // figure shows once its pictures are there.
    const QString& MaterialPath() const { return materialPath; }
    bool SetMaterial(const QString& path);
    // Gives one mesh node, such as an eye, a picture with alpha.
    Q_INVOKABLE bool SetOverlay(const QString& node, const QString& path);

    bool HasNode(const QString& node) const;
    std::optional<Pose> Marker(const QString& name) const;  // within the part, at rest

private:
    friend class Figure;
    enum class Range { Any, Near, Far };
    struct Piece {
        std::shared_ptr<const Mesh> mesh;
        Material material;
        Range range = Range::Any;
        bool isOverlay = false;
    };

    bool Dress(Stage& stage);
    void Bind(const Model& skeleton);

    QString source, materialPath;
    std::shared_ptr<const Model> model;
    QHash<QString, Future<QImage>> pictures;  // the overlays by node, and the material under the empty name
    bool isDressed = false;
    std::vector<Piece> pieces;
    const Model* boundTo = nullptr;
    std::vector<int> jointOfBinding;
};

// A skeleton, its animator and a blob shadow. It is posed only while in view.
//   Figure { clips: "Guides/Pelio"; basicState: "Idle01"; FigurePart { source: "Guides/Pelio" } }
class Figure : public engine::Drawable {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString clips READ ClipsPath WRITE SetClips)
    Q_PROPERTY(QString basicState READ BasicState WRITE SetBasicState)
    Q_PROPERTY(float shadowRadius MEMBER shadowRadius)

public:
    using Drawable::Drawable;

    const QString& ClipsPath() const { return clipsPath; }
    void SetClips(const QString& path);
    const QString& BasicState() const { return animator.basicState; }
    void SetBasicState(const QString& state);  // also starts it when nothing plays yet

    // A joint's place in the world, as posed now.
    std::optional<Pose> JointPose(const QString& name) const;

    Animator animator;
    float shadowRadius = 0.55F;

protected:
    void OnFrame() override;
    bool Draw(Stage& stage) override;

private:
    void DrawShadow(Stage& stage, const Pose& feet, const QVector3D& hips) const;

    QString clipsPath;
    std::optional<QVector3D> lastPosition;
    float groundSpeed = 0;
};

}  // namespace engine
