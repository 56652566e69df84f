#pragma once

#include <QColor>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "chatparty/ChatPartyData.h"
#include "chatparty/CurrentChat.h"
#include "chatparty/messages/ChatMsg.h"
#include "chatparty/messages/ChatPartyParser.h"
#include "chatroom/ChatRoomAdminInfos.h"
#include "chatroom/RoomAdminInfo.h"

namespace platform {
struct RoomVariablesEvent;
}

enum class eChatChannelType { None = 0, ChatParty = 1, All = 2 };

// The messages of the room and the bubble colour of each sender.
class ChatPartyMessageController {
public:
    void Init();
    void Release() { chatBubbleColorDictionary.clear(); }
    // Appends for the chat party's channel; tells the screen in any case.
    void ReceiveChatInfo(const ChatMsgPtr& chat, eChatChannelType in_channel);
    void ClearChatList(eChatChannelType channel);
    QColor GetChatBubbleColorByMIDX(qint64 midx);
    QString GetChatBubbleColorKeyByMIDX(qint64 midx) const { return chatBubbleColorDictionary.value(midx); }

    ChatMsgContainer ChatPartyMsgData;
    QStringList chatBubbleColorList;
    QHash<qint64, QString> chatBubbleColorDictionary;
    std::function<void(qint64)> OnReflush;  // the sender of the message appended

private:
    void DoResetChatBubbleList();
    QString DoGetRandomChatBubbleColor();
};

// The party's running-time marks.
struct ChatPartyAchievementController {
    // Shows the last pushed mark while the event is on.
    void AchievementMessgeView();
    int AchievementTimeConversion() const;
    void AchievementView(qint64 hours, int txtState);

    qint64 achievementTime = 0;
};

// The chat party that the user is in: its data, the open screen, and what exists only while the user is inside.
class ChatPartyManager {
public:
    ChatPartyManager();
    ~ChatPartyManager();

    void OpenChatPartyControl();
    void CloseChatPartyControl();
    void ChatRoomVariablesUpdate(const platform::RoomVariablesEvent& event);

    ::Parser::Output Parse(ParserType type, const QString& key, const IParseInputData& data,
                           const IParseHelper* context = nullptr) const;
    void ReceiveChat(const ChatMsgPtr& chat, eChatChannelType channel);

    void InitCurrentChat(class UIChatPartyPopup* screen);
    void ReleaseCurrentChat();
    class UIChatPartyPopup* Screen() const;

    void UpdateChatPartyJoiningAdminList();
    bool CheckIsLastAdminJoiningChatParty(qint64 midx) const {
        return ChattingAdminInfoContainer.CheckIsLastAdmin(midx);
    }
    void CheckFiveMinuteTimerInChatParty() const;
    void CheckTotalTimerInChatParty() const;

    ChattingInfo chattingInfo;
    std::optional<ChattingInfo> joiningInfo;  // accepted, until the move has joined the room
    ChattingUserListInfo chattingUserListInfo;
    std::optional<::ChatRoomAdminInfos> ChatRoomAdminInfos;  // of the star whose administrators came last
    std::unique_ptr<::ChatPartyPhotoInfo> ChatPartyPhotoInfo;
    RoomAdminInfo::AdminInfoMap ChattingAdminInfoContainer;
    std::unique_ptr<ChatPartyMessageController> Message;
    std::unique_ptr<ChatPartyAchievementController> Achievement;
    std::unique_ptr<ChatPartyParser> Parser;
    QPointer<class CurrentChat> CurrentChat;

    bool bLinkFollowed = false;  // the link that opened the app has been asked for
    // A kick came while a move was under way; it is done when the move ends, if that is in the party it came from.
    bool pendingKick = false;

private:
    QObject life;  // ends the room-variable subscription with the hub
};
