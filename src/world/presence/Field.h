#pragma once

#include "app/GameTypes.h"
#include "app/Singleton.h"
#include "world/presence/UpdateAddAndRemoveUsersCharacters.h"
#include "world/presence/UserVariables.h"

class BaseCharacter;

namespace presence {

inline constexpr float ArrivalYaw = 180;
inline constexpr float ChatPartyExitYaw = 270;

// Of the room joined last.
RoomType CurrentRoomKind();

// The avatars of the room: spawns, moves and removes them as the server tells, and publishes the own one.
// Other features go through Presence.h.
class Field : public Singleton<Field> {
public:
    void OnUserVariableUpdate(const platform::UserVariablesEvent& event);
    void OnProximityListUpdate(const platform::ProximityListEvent& event);

    // Spawns nothing for a user whose looks or place are unsound, or who claims to be the own member.
    void SpawnRemotePlayer(const platform::User& user);
    void RemoveRemotePlayer(const platform::User& user);

    // Publishes the start pose anew every second, for as long as there is an own avatar.
    engine::Routine CheckCharacterPosition();

    QHash<qint32, QPointer<BaseCharacter>> remotePlayers;  // by user id, the own avatar included
    UpdateAddAndRemoveUsersCharacters _updateAddAndRemoveUsersCharacters;
    bool isEntered = false;

private:
    void SpawnMyPlayer(const platform::User& user);
    void OnFixedStep() override;
    engine::Routine _UserMoveTimeCo();

    Stance published;
    engine::RoutineHandle userMoveTimeCo;
};

}  // namespace presence
