#pragma once

#include "engine/ViewProperty.h"
#include "engine/graphics/SceneObject.h"

// What the boards of a party room show while no party runs in it.
class PartyroomBoards : public engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT

public:
    VIEW_PROPERTY(QString, starName);
    VIEW_PROPERTY(QString, fandomName);
    VIEW_PROPERTY(QString, ambassadorName);
    VIEW_PROPERTY(QString, vitaText);

private:
    void OnFrame() override;
};
