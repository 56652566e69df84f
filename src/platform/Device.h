#pragma once

#include <QUrl>
#include <optional>

namespace platform {

// A random id that is made on first use and kept in the profile, apart from the preferences, which sign-in may wipe.
QString StableId(const QString& name);

inline QString DeviceId() { return StableId("device"); }

// Hands an address to the desktop's browser or store. Answers false, and logs why, when nothing takes it.
bool OpenUrl(const QUrl& url);

// The on-screen keyboard's height in window pixels; 0 while it is down or where there is none.
double KeyboardHeight();
// Makes KeyboardHeight() answer that, in place of the platform's, for as long as it is set (a test's keyboard).
void StandInKeyboardHeight(std::optional<double> height);

}  // namespace platform
