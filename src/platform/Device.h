#pragma once

#include <QUrl>

namespace platform {

// A random id that is made on first use and kept in the profile, apart from the preferences, which sign-in may wipe.
QString StableId(const QString& name);

inline QString DeviceId() { return StableId("device"); }

// Hands an address to the desktop's browser or store. Answers false, and logs why, when nothing takes it.
bool OpenUrl(const QUrl& url);

}  // namespace platform
