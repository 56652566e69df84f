/*
 * Stores proximity lists by room and applies those of the current room through Field, unless
 * skipping is set.
 */
#include "world/presence/UpdateAddAndRemoveUsersCharacters.h"

#include "app/GameInstance.h"
#include "world/presence/Field.h"
#include "world/presence/Presence.h"

void UpdateAddAndRemoveUsersCharacters::UpdateUserList(const platform::ProximityListEvent& event) {
    if (!event.room) return;
    _AOIUserContainer.insert(event.room->id, {event.addedUsers, event.removedUsers});
    UpdateCharacters();
}

void UpdateAddAndRemoveUsersCharacters::UpdateCharacters() {
    const platform::RoomPtr& room = GameInstance::Instance()->currentJoinRoom;
    if (_isSkip || !room) return;
    presence::Field& field = *presence::Field::Instance();
    const AOIUsersInfo lists = _AOIUserContainer.value(room->id);
    for (const platform::UserPtr& user : lists.addUsers) field.SpawnRemotePlayer(*user);
    // After the additions, so a user in both lists ends up removed.
    for (const platform::UserPtr& user : lists.removeUsers) field.RemoveRemotePlayer(*user);
    // Waits until both lists are applied, since it compares the own place with the others'
    // avatars.
    presence::KeepApartInStreamingZone();
}
