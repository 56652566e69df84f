#pragma once

#include "chatparty/CurrentChat.h"

// The state of direct messages.
struct PrivateChatManager {
    QPointer<class CurrentChat> CurrentChat;
};
