#pragma once

#include "chatparty/CurrentChat.h"
#include "ui/ePopupType.h"

// The state of direct messages.
struct PrivateChatManager {
    // The screens of direct messages are yet to come; this tells the user so.
    void ShowPopup(ePopupType type) const;

    QPointer<class CurrentChat> CurrentChat;
};
