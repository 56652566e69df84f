#pragma once

#include "chatparty/CurrentChat.h"
#include "net/Parser.h"
#include "ui/ePopupType.h"

// The state of direct messages.
struct PrivateChatManager {
    // Once the member is known. Calling it again changes nothing.
    void OpenPrivateChatControl();
    // The screens of direct messages are yet to come; this tells the user so.
    void ShowPopup(ePopupType type) const;
    // Opens the conversation with a member; until direct messages come, it tells the user so.
    void TryOpenPrivateChat(qint64 midx) const;

    QPointer<class CurrentChat> CurrentChat;
    std::unique_ptr<ParsingManager> parser;
};
