#pragma once

#include "chatparty/messages/ChatMsg.h"
#include "ui/UIBase.h"

enum class CurrentChatType { ChatParty = 0, PrivateChat = 1 };

// Base of an open chat screen, a chat party's or a direct conversation's. Rows, the emoticon picker and the option
// popups speak to whichever is open through these operations.
class CurrentChat : public UIPopupBase {
    Q_OBJECT
    QML_ANONYMOUS

public:
    virtual ::CurrentChatType CurrentChatType() const = 0;
    Q_INVOKABLE virtual void SelectEmoticon(int _emoNum) = 0;
    virtual void AnalyticsTrackEmo(int _type, int _group) = 0;
    virtual ChatMsgPtr GetChatMsgAt(int _index) const = 0;
    virtual void OnUrlLoadCompleted(int _index) = 0;
    virtual void DeleteMessage(const QString& _cidx) = 0;
    virtual void OnItemSizeChanged(int _index) = 0;
    Q_INVOKABLE virtual void OnClick_Profile(qint64 _midx) = 0;
    Q_INVOKABLE virtual void OnHold_ChatMsg(qint64 _midx, const QString& _messageText, const QString& _cidx) = 0;
};
