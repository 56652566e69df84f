#pragma once

#include "engine/ViewProperty.h"
#include "engine/graphics/Figure.h"

// One of the two guides, who gestures every few seconds. Its local pose is fixed and lies far off the floor, so it
// needs a parent of its own: that is moved until the guide stands where the parent stood.
class LobbyNPCAnim : public engine::Figure {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(eNPCType nPCType MEMBER nPCType)

public:
    enum class eNPCType { Pelio, Mirune };
    Q_ENUM(eNPCType)

    using Figure::Figure;

    // Waves, and says its greeting for a while.
    Q_INVOKABLE void TouchNPCEvent();

    eNPCType nPCType = eNPCType::Pelio;
    QVector3D mirunePosition{-2.35F, 32.81F, -0.183F};
    QVector3D miruneAngle{-90, -90, 90};
    QVector3D pelioPosition{2.39F, 32.51F, -0.185F};
    QVector3D pelioAngle{-100, 90, -90};
    QStringList animations{"Idle01", "Greeting01", "Greeting02", "Explain01"};
    VIEW_PROPERTY(bool, isSpeaking);

private:
    void OnStart() override;
    void TakePose(const QVector3D& position, const QVector3D& angles);
    engine::Routine AnimPlay();

    engine::RoutineHandle gestures, speech;
};
