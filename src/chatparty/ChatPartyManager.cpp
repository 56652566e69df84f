/*
 * Runs the chat party that the user is in. OpenChatPartyControl creates the parser, the message
 * store and the achievement part and subscribes to room variables; CloseChatPartyControl takes
 * them down again, so code here tests them for null before use. Incoming messages go through
 * ReceiveChat to the store, which then calls OnReflush. When a timer variable changes, its value
 * is read from the room joined last, not from the event, and handed to the open popup, if there is
 * one.
 */
#include "chatparty/ChatPartyManager.h"

#include "app/GameInstance.h"
#include "chatparty/UIChatPartyPopup.h"
#include "chatparty/messages/ChatPartyModel.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "net/ServerInstance.h"
#include "protocol/Commands.h"
#include "ui/UIInstance.h"
#include "world/rooms/PartyMaister.h"

namespace {

// A room variable of the room joined last, cut to whole seconds; none when it is not a number.
std::optional<qint64> WholeSeconds(const QString& name) {
    const platform::RoomPtr room = ServerInstance::Instance()->LastJoinedRoom();
    if (!room) return std::nullopt;
    const protocol::Value& value = room->variables.Get(name);
    double seconds = 0;
    if (const auto* number = value.If<double>())
        seconds = *number;
    else if (const auto* whole = value.If<qint64>())
        seconds = static_cast<double>(*whole);
    else if (const auto* small = value.If<qint32>())
        seconds = *small;
    else
        return std::nullopt;
    // Converting a double outside the range of qint64 is undefined, and 9e18 lies just under the
    // limit of about 9.22e18. NaN fails the comparison too and gives none; 59.9 gives 59.
    return std::abs(seconds) < 9e18 ? std::optional(static_cast<qint64>(seconds)) : std::nullopt;
}

}  // namespace

void ChatPartyMessageController::Init() {
    ChatPartyMsgData = {};
    chatBubbleColorDictionary.clear();
    DoResetChatBubbleList();
}

void ChatPartyMessageController::ReceiveChatInfo(const ChatMsgPtr& chat, eChatChannelType in_channel) {
    if (!chat) return;
    if (in_channel == eChatChannelType::ChatParty) ChatPartyMsgData.AddItem(chat);
    // Called after the append, so a listener already finds a chat party message in
    // ChatPartyMsgData.
    if (OnReflush) OnReflush(chat->midx);
}

void ChatPartyMessageController::ClearChatList(eChatChannelType channel) {
    if (channel == eChatChannelType::All || channel == eChatChannelType::ChatParty) ChatPartyMsgData.ClearList();
}

QColor ChatPartyMessageController::GetChatBubbleColorByMIDX(qint64 midx) {
    // The first request fixes a sender's colour; it stays until Init or Release clears the
    // dictionary.
    if (!chatBubbleColorDictionary.contains(midx)) chatBubbleColorDictionary.insert(midx, DoGetRandomChatBubbleColor());
    return QColor(chatBubbleColorDictionary.value(midx));
}

void ChatPartyMessageController::DoResetChatBubbleList() {
    chatBubbleColorList = {"#dcebff", "#e4ff93", "#ffe8ff", "#ffdddd", "#c8ffff", "#ffffdd"};
}

QString ChatPartyMessageController::DoGetRandomChatBubbleColor() {
    if (chatBubbleColorList.isEmpty()) DoResetChatBubbleList();
    // Taking the colour out of the list gives six senders different ones before the seventh starts
    // on a full list again. takeAt needs an index below the size, so this relies on RandomInt
    // leaving out its upper bound.
    return chatBubbleColorList.takeAt(engine::RandomInt(0, static_cast<int>(chatBubbleColorList.size())));
}

int ChatPartyAchievementController::AchievementTimeConversion() const {
    // 60 gets a value of its own, as its last digit would give 0, like 10 or 20. Otherwise the
    // last digit counts: 13 gives 3 and 24 gives 4.
    if (achievementTime == 60) return 11;
    return static_cast<qint32>(achievementTime) % 10;
}

void ChatPartyAchievementController::AchievementMessgeView() {
    const UIChatPartyPopup* screen = PartyMaister::ChatParty().Screen();
    if (!screen || !screen->isEventCheck.value()) return;
    const int type = AchievementTimeConversion();
    // Other results show nothing, so 24 with its 4 is passed over.
    if (type == 0 || type == 1 || type == 3 || type == 6 || type == 11) AchievementView(achievementTime, type);
}

void ChatPartyAchievementController::AchievementView(qint64 hours, int txtState) {
    ChatPartyManager& hub = PartyMaister::ChatParty();
    const ChatPartyModel::CHATPARTY_NOTI record(hours, txtState, 0, true);
    Parser::Output made = hub.Parse(ParserType::SRVtoMODEL, Packet::PACKET_CHAT_ACHIEVEMENT, record);
    auto* notice = dynamic_cast<ChatMsgAchievementPointNotice*>(made.get());
    // Null while there is no parser or when another kind of message was made; made still owns and
    // frees that one.
    if (!notice) return;
    std::shared_ptr<ChatMsgAchievementPointNotice> shared(notice);
    // shared owns the notice now; unless made lets go, both would delete it.
    made.release();
    if (UIChatPartyPopup* screen = hub.Screen()) screen->PlayConfetti(shared);
    if (hub.Message) hub.Message->ReceiveChatInfo(shared, eChatChannelType::ChatParty);
}

ChatPartyManager::ChatPartyManager() = default;
ChatPartyManager::~ChatPartyManager() = default;

void ChatPartyManager::OpenChatPartyControl() {
    if (!Parser) {
        Parser = std::make_unique<ChatPartyParser>();
        Parser->Init();
    }
    if (!Message) {
        Message = std::make_unique<ChatPartyMessageController>();
        Message->Init();
    }
    if (!Achievement) Achievement = std::make_unique<ChatPartyAchievementController>();
    // life is the key under which CloseChatPartyControl unsubscribes.
    ServerInstance::Instance()->onRoomVariablesUpdate.Subscribe(
        &life, [this](const auto& event) { ChatRoomVariablesUpdate(event); });
}

void ChatPartyManager::CloseChatPartyControl() {
    // Comes first, so that no room variable event arrives while the parts are taken down.
    ServerInstance::Instance()->onRoomVariablesUpdate.Unsubscribe(&life);
    if (Message) Message->Release();
    Message.reset();
    Achievement.reset();
    if (Parser) Parser->Release();
    Parser.reset();
    chattingUserListInfo = {};
    engine::Clock::Get().targetFrameRate = 30;
    GameInstance::Instance()->bChatting = false;
}

void ChatPartyManager::ChatRoomVariablesUpdate(const platform::RoomVariablesEvent& event) {
    if (!ServerInstance::Instance()->LastJoinedRoom()) return;
    if (event.changedVars.contains("TimeUntilNextCheck")) CheckFiveMinuteTimerInChatParty();
    if (event.changedVars.contains("ChatDuration")) CheckTotalTimerInChatParty();
}

void ChatPartyManager::CheckFiveMinuteTimerInChatParty() const {
    if (const auto seconds = WholeSeconds("TimeUntilNextCheck"))
        if (UIChatPartyPopup* screen = Screen()) screen->SetFiveMinuteTimerConvert(*seconds);
}

void ChatPartyManager::CheckTotalTimerInChatParty() const {
    if (const auto seconds = WholeSeconds("ChatDuration"))
        if (UIChatPartyPopup* screen = Screen()) screen->SetTotalTimerConvert(*seconds);
}

Parser::Output ChatPartyManager::Parse(ParserType type, const QString& key, const IParseInputData& data,
                                       const IParseHelper* context) const {
    return Parser ? Parser->Parse(type, key, data, context) : nullptr;
}

void ChatPartyManager::ReceiveChat(const ChatMsgPtr& chat, eChatChannelType channel) {
    if (Message) Message->ReceiveChatInfo(chat, channel);
}

void ChatPartyManager::InitCurrentChat(UIChatPartyPopup* screen) { CurrentChat = screen; }

void ChatPartyManager::ReleaseCurrentChat() {
    // The photos go with the screen; the popup itself is let go of, not deleted.
    ChatPartyPhotoInfo.reset();
    CurrentChat = nullptr;
}

UIChatPartyPopup* ChatPartyManager::Screen() const {
    // The QPointer is null once the popup is destroyed, and the cast gives null for an object of
    // another type.
    auto* screen = qobject_cast<UIChatPartyPopup*>(CurrentChat.data());
    return engine::IsAlive(screen) ? screen : nullptr;
}

void ChatPartyManager::UpdateChatPartyJoiningAdminList() {
    const platform::RoomPtr room = ServerInstance::Instance()->LastJoinedRoom();
    if (!room) return;
    const protocol::Value& list = room->variables.Get("ChatAdminList");
    // Plain midx numbers come without an admin type, so they are stored as None in place of the
    // former entries. A value of neither type leaves the admins unchanged.
    if (const auto* midxs = list.If<QList<qint64>>()) {
        ChattingAdminInfoContainer.admins.clear();
        for (const qint64 midx : *midxs) ChattingAdminInfoContainer.admins.insert(midx, eAdminType::None);
    } else if (list.If<QList<protocol::Object>>()) {
        ChattingAdminInfoContainer.Parse(list);
    }
}
