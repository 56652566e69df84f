#pragma once

#include <QVector3D>

#include "platform/gameclient/Entities.h"

// Keeps the avatars of a lobby or party room in step, through the user variables of the game server.
namespace presence {

// Chooses where the own avatar starts in the room just joined, and publishes it. The echo spawns the avatar.
void SendVariable();
// A spot in the streaming zone that no other avatar stands on: the first free one of the rows before the screen.
QVector3D FreeSpotInStreamingZone();
// Once the others in the room are known. Two who came at once may have taken one spot of the streaming zone, each
// before it knew of the other: the one with the greater member index steps to a free spot, the other stays.
void KeepApartInStreamingZone();

// Publishes the own avatar's looks again, after they have changed.
void SendBody();

// Starts and stops listening to the room's users and variables.
void EnterField();
void LeaveField();

// Forgets every avatar; the scene load has destroyed them.
void ClearPlayer();

// Between these two, proximity lists are kept but not applied.
void SkipUpdateUsersCharacters();
void ContinueUpdateUsersCharacters();

// Each reads one variable of the party room and passes it on.
void DoCheckVitaPointInPartyRoom();
void DoCheckUserCountInPartyRoom();
void DoCheckStreamingDurationInPartyRoom();

// Over that user's avatar, the own one included; nothing for a user without one.
void ShowSpeechBubble(const platform::UserPtr& user, const QString& message);

}  // namespace presence
