#pragma once

#include <QtGlobal>

class ResponseListenerContainer;

namespace profile {

// The card of a user whose avatar was tapped.
void SendQuoviteInfo(qint64 midx);
// A user's looks, for the profile window that follows.
void SendCharacterProfile(qint64 midx);
// A profile: the own window for the signed-in member, else the other user's.
void SendProfile(qint64 midx);

void DoInitListener_Profile(ResponseListenerContainer& listeners);

}  // namespace profile
