/*
 * Declares the sign-in requests and the listener setup that their answers depend on; the senders
 * return nothing, and the outcome arrives through the listeners.
 */
#pragma once

#include <QString>

class ResponseListenerContainer;

namespace signin {

void SendLoginWithGoogle(const QString& idToken, const QString& accountUID);
void SendLoginAccessKey(const QString& key);
// No screen offers these two.
void Send_PACKET_APPLE_LOGIN(const QString& idToken, const QString& appleUserId);
void Send_PACKET_CHECK_TOKEN(const QString& token);
void DoInitListener_SignIn(ResponseListenerContainer& container);

}  // namespace signin
