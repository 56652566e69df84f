#pragma once

#include "ui/UIBase.h"
#include "world/directory/RoomLists.h"

// What a tap on a lobby portal opens.
class UIPartyRoomInfoPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    struct Ininfo : UIData, LobbyPartyRoomList::PartyRoomInfo {
        explicit Ininfo(const PartyRoomInfo& row) : PartyRoomInfo(row) {}
    };

    // Opens nothing for a portal without a row in the lobby's list.
    static void Open(int portalIndex);

    void Init(const UIData& InData) override;
    Q_INVOKABLE void OnClick_Join();
    Q_INVOKABLE void OnClick_Cancel() { ExitPopup(); }

    VIEW_PROPERTY(QString, starNameText);
    VIEW_PROPERTY(QString, roomInfoText);
    VIEW_PROPERTY(QString, userNameText);
    VIEW_PROPERTY(QString, gradeText);
    VIEW_PROPERTY(int, userCount);
    VIEW_PROPERTY(int, starIndex);
    VIEW_PROPERTY(bool, isChatLive);
    VIEW_PROPERTY(bool, isStreamingLive);

private:
    QString starName;
};

// Explains the grades; its content is in its layout.
class UIPartyRoomGradeInfoPopup : public UIPopupBase {};
