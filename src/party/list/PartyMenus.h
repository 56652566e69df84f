/*
 * Declares the two menus that offer a chat or streaming party, one to open it now and one to
 * schedule it; Init must run before the button flags mean anything.
 */
#pragma once

#include "ui/UIBase.h"

// Start a chat party or a streaming party now.
class UIPartyCreateMenuPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    void Init() override;
    Q_INVOKABLE void OnClick_CreateChatParty();
    Q_INVOKABLE void OnClick_CreateStreamingParty();
    Q_INVOKABLE void OnClick_Exit() { ExitPopup(); }
    bool HidesUnderOthers() const override { return true; }

    // True when the user had no party of that kind, open or in the making, as Init ran.
    VIEW_PROPERTY(bool, chatPartyCreateBtn);
    VIEW_PROPERTY(bool, streamingPartyCreateBtn);
};

// Schedule a chat party or a streaming party.
class UIPartyReminderCreateMenuPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    void Init() override;
    Q_INVOKABLE void OnClick_CreateChatPartyReminder();
    Q_INVOKABLE void OnClick_CreateStreamingPartyReminder();
    Q_INVOKABLE void OnClick_Exit() { ExitPopup(); }

    VIEW_PROPERTY(bool, chatPartyReminderCreateBtn);
    VIEW_PROPERTY(bool, streamingPartyReminderCreateBtn);
};
