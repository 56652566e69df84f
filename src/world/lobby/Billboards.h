#pragma once

#include "engine/graphics/SceneObject.h"

namespace IR {

// Looks at a point that lies away from its target, which is the main camera unless it is given another.
class IRBillboard : public engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using SceneObject::SceneObject;

    QPointer<SceneObject> TargetTransform;

private:
    void OnFrame() override;
};

}  // namespace IR

namespace Utils {

// Stays upright with its back to the main camera, which is how a Text3D is read.
class BillboardFX : public engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using SceneObject::SceneObject;

    QPointer<SceneObject> camTransform;

private:
    void OnFrame() override;
};

// Stays upright and faces a camera, once it is told to.
class BillboardObject : public engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using SceneObject::SceneObject;

    void SetEnable(bool enable, SceneObject* camera);

    QPointer<SceneObject> camTransform;
    bool IsEnable = false;

private:
    void OnFrame() override;
};

}  // namespace Utils
