#pragma once

#include <QString>

class ResponseListenerContainer;

namespace signup {

void Send_PACKET_CHARACTER_NAME_CHECK(const QString& name);
// The server answers neither of these with anything that the app reads.
void ChangeName(const QString& userName);
void SendCheckCName(const QString& word);

void DoInitListener_SIGNUP(ResponseListenerContainer& listeners);

}  // namespace signup
