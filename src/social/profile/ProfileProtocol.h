#pragma once

#include <QtGlobal>

class ResponseListenerContainer;

namespace profile {

// Profiles are yet to come: this tells the user so, and makes the HUD's profile button usable again. The avatar editor,
// which leads back to the own profile, is only closed.
void SendProfile(qint64 midx);
// Asks for the card of a user whose avatar was tapped.
void SendQuoviteInfo(qint64 midx);

void DoInitListener_Profile(ResponseListenerContainer& listeners);

}  // namespace profile
