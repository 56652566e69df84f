/*
 * Looks up spawn points by type through the scene object that carries the tag. OnCreate fills the
 * map that PoseOf reads, so a lookup before it finds nothing and gets the logged fallback.
 */
#include "world/movement/CharacterPositionDefine.h"

#include "app/Defines.h"
#include "app/Format.h"
#include "app/Logger.h"

namespace {

const char* NameOf(CharacterPositionType type) {
    constexpr std::array Names{"None",
                               "LobbyStartingPoint",
                               "PartyRoomStartingPoint",
                               "ChatPartyEnterPoint",
                               "ChatPartyEnterCamRotation",
                               "InsideStreamingZonePoint"};
    // None is -1, so the index is one up: ChatPartyEnterPoint, 2, reads entry 3. The names must
    // keep the enum's order.
    return Names.at(static_cast<int>(type) + 1);
}

}  // namespace

CharacterPositionDefine::CharacterPositionDefine() { tag = TagDefine::CharacterPositionDefine; }

void CharacterPositionDefine::OnCreate() {
    using enum CharacterPositionType;
    points = {{LobbyStartingPoint, LobbyStartingPoint1Obj},
              {PartyRoomStartingPoint, PartyRoomStartingPoint1Obj},
              {ChatPartyEnterPoint, ChatPartyEnterPointObj},
              {ChatPartyEnterCamRotation, ChatPartyEnterCamRotationObj},
              {InsideStreamingZonePoint, InsideStreamingZoneObj}};
}

engine::Pose CharacterPositionDefine::PoseOf(CharacterPositionType type) {
    const auto* scene = qobject_cast<CharacterPositionDefine*>(engine::FindWithTag(TagDefine::CharacterPositionDefine));
    // A missing scene object, a type without an entry and an unset marker all end as null here.
    if (const engine::SceneObject* point = scene ? scene->points.value(type) : nullptr) return point->WorldPose();
    Logger::Log(Format("{0} has no scene object.", NameOf(type)), LogLevel::ERROR);
    return {};
}

#include "moc_CharacterPositionDefine.cpp"
