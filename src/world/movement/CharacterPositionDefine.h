/*
 * Gives callers a spawn position or a camera rotation without their holding the scene's object.
 * The static getters each take one half of the pose that PoseOf finds, while the markers come from
 * QML and reach the map in OnCreate.
 */
#pragma once

#include "engine/graphics/SceneObject.h"

// The numbers, shifted by one, index the name table in the source file; a new type needs a name
// there and an entry in points.
enum class CharacterPositionType {
    None = -1,
    LobbyStartingPoint = 0,
    PartyRoomStartingPoint = 1,
    ChatPartyEnterPoint = 2,
    ChatPartyEnterCamRotation = 3,
    InsideStreamingZonePoint = 4,
};

// The named spawn points of a scene. One that the scene lacks is logged, and is the origin.
class CharacterPositionDefine : public engine::Actor {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::SceneObject* lobbyStartingPoint1Obj MEMBER LobbyStartingPoint1Obj)
    Q_PROPERTY(engine::SceneObject* partyRoomStartingPoint1Obj MEMBER PartyRoomStartingPoint1Obj)
    Q_PROPERTY(engine::SceneObject* chatPartyEnterPointObj MEMBER ChatPartyEnterPointObj)
    Q_PROPERTY(engine::SceneObject* chatPartyEnterCamRotationObj MEMBER ChatPartyEnterCamRotationObj)
    Q_PROPERTY(engine::SceneObject* insideStreamingZoneObj MEMBER InsideStreamingZoneObj)

public:
    CharacterPositionDefine();

    static QVector3D GetCharacterPosition(CharacterPositionType type) { return PoseOf(type).position; }
    static QQuaternion GetCameraQuaternion() {
        return PoseOf(CharacterPositionType::ChatPartyEnterCamRotation).rotation;
    }

private:
    static engine::Pose PoseOf(CharacterPositionType type);
    void OnCreate() override;

    engine::SceneObject* LobbyStartingPoint1Obj = nullptr;
    engine::SceneObject* PartyRoomStartingPoint1Obj = nullptr;
    engine::SceneObject* ChatPartyEnterPointObj = nullptr;
    engine::SceneObject* ChatPartyEnterCamRotationObj = nullptr;
    engine::SceneObject* InsideStreamingZoneObj = nullptr;
    // Filled from the pointers above, so a marker set after OnCreate is not found.
    QMap<CharacterPositionType, engine::SceneObject*> points;
};
