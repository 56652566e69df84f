#pragma once

#include "chatparty/CurrentChat.h"

// The state of the chat party that the user is in.
class ChatPartyManager {
public:
    struct ChattingInfo {
        QString ChatID;  // empty outside a chat party
        QString StarName;
    };

    void CloseChatPartyControl();

    ChattingInfo chattingInfo;
    QPointer<class CurrentChat> CurrentChat;
};
