#pragma once

#include <QtGlobal>

namespace profile {

// Profiles are yet to come: this tells the user so, and makes the HUD's profile button usable again. The avatar editor,
// which leads back to the own profile, is only closed.
void SendProfile(qint64 midx);

}  // namespace profile
