#pragma once

#include <QString>

class ResponseListenerContainer;

namespace signin {

void SendLoginWithGoogle(const QString& idToken, const QString& accountUID);
void SendLoginAccessKey(const QString& key);
void DoInitListener_SignIn(ResponseListenerContainer& container);

}  // namespace signin
