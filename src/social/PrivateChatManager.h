#pragma once

#include <QPointer>
#include <functional>
#include <optional>

#include "chatparty/ChatPartyData.h"
#include "engine/Routine.h"
#include "social/dm/PrivateChatModel.h"
#include "social/dm/PrivateChatParser.h"
#include "ui/ePopupType.h"

class UIPrivateChatPopup;
class UIPrivateChatListPopup;
class UIPrivateChatUserOptionPopup;
class UIPrivateChatOptionPopup;
class UIPrivateChatMenuPopup;
class UIPrivateChatDeletePopup;
struct UserData;
struct UIData;

// The open conversation and the screen's redraw.
struct PrivateChatMessageController {
    void Init() { CurrentChatData = ChatMsgView::PrivateChatData(); }
    void ClearChatList() { CurrentChatData.ClearList(); }
    // Only the peer's and the user's own messages join the open conversation.
    void ReceiveChatInfo(ChatMsgPtr chat);

    ChatMsgView::PrivateChatData CurrentChatData;
    std::function<void(qint64 midx)> OnReflush;
};

// Opens and closes the six screens of direct messages, and knows which of them it opened.
struct PrivateChatPopupController {
    void ShowPopup(ePopupType type, const UIData* record);
    void ReleasePopup(ePopupType type);

    QPointer<UIPrivateChatListPopup> privateChatListPopup;
    QPointer<UIPrivateChatPopup> privateChatPopup;
    QPointer<UIPrivateChatUserOptionPopup> privateChatUserOptionPopup;
    QPointer<UIPrivateChatOptionPopup> privateChatOptionPopup;
    QPointer<UIPrivateChatMenuPopup> privateChatMenuPopup;
    QPointer<UIPrivateChatDeletePopup> privateChatDeletePopup;
};

// The state of direct messages: the conversation list, the open conversation and its album, and the opening of a
// conversation from anywhere in the app.
struct PrivateChatManager {
    // Once the member is known. Calling it again changes nothing.
    void OpenPrivateChatControl();

    // Opens the conversation with a member: its history when there is one, else an empty one.
    void TryOpenPrivateChat(qint64 midx);
    void CheckPrivateChatList();
    void RequestUserData(qint64 targetMidx);
    void ReceiveUserDataCallback(const std::optional<UserData>& data);
    // A history has arrived. Only the one asked for opens, and only while no conversation is open.
    void ReceiveHistory(std::unique_ptr<ChatMsgView::PrivateChatData> data);
    // The opening stops: a refusal, a lost connection.
    void StopOpening();
    // The opening stops and the user is told: a reply that cannot be read, or none in time.
    void FailOpening(const QString& why);
    bool IsOpening() const { return opening; }

    ChatMsgView::PrivateChatData* GetCurrentChatData();
    void SetCurrentChatData(ChatMsgView::PrivateChatData chatData);
    void ClearMessageList();
    void ReceiveChat(ChatMsgPtr msg);
    void ShowPopup(ePopupType type, const UIData* record = nullptr);
    void ReleasePopup(ePopupType type);
    void ClearPhotoInfoList() { PrivateChatPhotoInfo.ClearList(); }
    ::Parser::Output Parse(ParserType type, const QString& key, const IParseInputData& data,
                           const IParseHelper* helper = nullptr) const;
    void InitCurrentChat(UIPrivateChatPopup* popup);
    void ReleaseCurrentChat();
    void SetPrivateChatListInfo(PrivateChatListInfo info) { privateChatListInfo = std::move(info); }

    PrivateChatListInfo privateChatListInfo;
    ChatPartyPhotoInfo PrivateChatPhotoInfo;
    std::unique_ptr<PrivateChatMessageController> Message;
    std::unique_ptr<PrivateChatPopupController> Popup;
    std::unique_ptr<PrivateChatParser> Parser;
    QPointer<class CurrentChat> CurrentChat;
    qint64 targetMidx = 0;

private:
    bool opening = false;  // the waiting indicator is up for targetMidx
    engine::RoutineHandle openingDeadline;
};
