#pragma once

#include "app/GameTypes.h"

namespace protocol {
class Object;
}

// How the scenes follow the fandom event's phase.
namespace fandom {

// Stores the phase, then changes the active scene to match it.
void DoSettingEventObjectsState(eEventStatus type);
// The reaction of the stored phase, or of no event when that fails.
void DoEventReaction();

void DoEvent_Going();
void DoEvent_Couting();
void DoEvent_PlayVideo();
void DoEvent_None();

bool DoIsLobby();
bool DoIsPartyRoom();
bool DoIsChatParty();

// Each is tried once a run.
void DoShowEventCountingPopUp();
void DoShowEventCountPopUp();

}  // namespace fandom
