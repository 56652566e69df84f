#pragma once

#include "ui/UIBase.h"

// Asks before leaving a chat party; warns the last administrator that it will close.
class UIChatCheckExitPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    struct Ininfo : UIData {
        QString Desc;
    };

    void Init() override;
    void Init(const UIData& InData) override;
    Q_INVOKABLE void OnClick_OK();
    Q_INVOKABLE void OnClick_Close() { ExitPopup(); }

    VIEW_PROPERTY(QString, Desc);
};

// Tells a muted user that their messages go nowhere.
class UIChatMuteNoticePopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    void Init() override { CurrentType = ePopupType::ChatMuteNotice; }
};

// The card of a chat party, opened at its doorway.
class UIChatRoomInfoPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    struct Ininfo : UIData {
        QString ambassadorName;
        QString roomName;
        int TalkerCnt = 0;
        int TalkerMax = 0;
        QString ChatRoomId;
    };

    void Init(const UIData& InData) override;
    Q_INVOKABLE void OnClick_Join();
    Q_INVOKABLE void OnClick_Cancel() { ExitPopup(); }

    VIEW_PROPERTY(QString, roomName);
    VIEW_PROPERTY(QString, ambassadorName);
    VIEW_PROPERTY(QString, tagsText);
    VIEW_PROPERTY(QString, countText);

private:
    QString chatRoomId;
};
