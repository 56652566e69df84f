/*
 * Turns the chat party's requests into packets and the server's packets into changes of state and
 * screens. DoInitListener_PACKET_CHATPARTY ties each command to a handler in the unnamed
 * namespace; the Send functions build the outgoing packets, and an answer comes back later through
 * those listeners. The handlers share the ChatPartyManager reached through Hub(), which holds the
 * current party, the data of the party being joined and a pending kick. Entering and creating both
 * end in JoinChatParty, which starts the room move. Handlers look up the screen or popup they
 * update when the packet arrives, as it may have been closed since the request.
 */
#include "chatparty/ChatPartyProtocol.h"

#include "app/GameInstance.h"
#include "app/analytics/Analytics.h"
#include "chatparty/ChatPartyPopups.h"
#include "chatparty/UIChatBanUserPopup.h"
#include "chatparty/UIChatPartyPopup.h"
#include "chatparty/create/ChatPartyCreation.h"
#include "chatparty/entrance/ChatPartyEntrance.h"
#include "chatparty/messages/ChatPartyModel.h"
#include "chatparty/options/ChatOptionPopups.h"
#include "chatparty/welcome/WelcomePopups.h"
#include "chatroom/ChatRoomAdminInfos.h"
#include "chatroom/admin/AdminManager.h"
#include "engine/Preferences.h"
#include "media/PictureAddress.h"
#include "net/ResponseListener.h"
#include "net/ServerInstance.h"
#include "party/PartyInfoContainer.h"
#include "platform/Share.h"
#include "protocol/Refusal.h"
#include "social/dm/PrivateChatScreens.h"
#include "social/friends/FriendDialogs.h"
#include "ui/UIInstance.h"
#include "ui/kit/Markup.h"
#include "ui/popups/ComingSoon.h"
#include "ui/popups/L_NoticePopup.h"
#include "ui/popups/P_UINoticePopup.h"
#include "world/rooms/PartyMaister.h"
#include "world/rooms/RoomTransitionManager.h"

namespace chatparty {
namespace {

using protocol::Object;

ChatPartyManager& Hub() { return PartyMaister::ChatParty(); }
ServerInstance& Server() { return *ServerInstance::Instance(); }
// Either sign is enough: the party's screen is up, or the game state has already changed to
// Chatting.
bool InChatParty() { return Hub().Screen() || GameInstance::Instance()->GetCurrentState() == eQuovaraStates::Chatting; }

void ShowNotice(const QString& desc) {
    P_UINoticePopup::InInfo info;
    info.desc = desc;
    UIInstance::Instance()->ShowPopupUI<P_UINoticePopup>(ePopupType::P_UINoticePopup, info);
}

// The room's data holds once the move has joined it: a refused move keeps the party the user is in, and however the
// move ends, its data is not left for a later one.
void JoinChatParty(ChattingInfo info) {
    // The data is stored before the move starts. info is moved from here, so the id for
    // TryJoinRoom is read from the hub's copy.
    Hub().joiningInfo = std::move(info);
    if (!Rooms().TryJoinRoom(eQuovaraStates::Chatting, Hub().joiningInfo->ChatID)) {
        Hub().joiningInfo.reset();
        return;
    }
    // Added only for a move that was accepted; a refused one has already cleared the data above.
    Rooms().AddTransitionEndEvent([] { Hub().joiningInfo.reset(); });
}

// Result 1 is a refusal and 0 lets the user in. Any other value, such as 2, passes both checks
// without any effect.
void RECEIVE_PACKET_STAR_CHAT_ENTER(const Object& reply) {
    GameInstance& game = *GameInstance::Instance();
    const int result = reply.GetInt(Flag::FLAG_RESULT);
    if (result == 1) {
        TrackEvent("Chat_Party In failure");
        const QString why = reply.GetText(Flag::FLAG_RESULT_MSG);
        // LinkedToChatRoom sets this flag before it asks; a refusal ends that attempt.
        game.bTryJoinRoomByDeepLink = false;
        UIInstance& ui = *UIInstance::Instance();
        ui.HideLeaderBoardUI(eLeaderBoardType::LeaderBoard);
        // Inside a chat party the screen stays as it is, and only the notice comes.
        if (!InChatParty()) {
            if (ui.GetScreenType() == eScreenType::Portrait) ui.ChangeScreen(eScreenType::Landscape);
            ui.ExitPopupUI(true);
        }
        // Only these three reasons have a notice. With another text the attempt is still tidied up
        // above, but nothing is shown.
        if (why == "Kicked")
            ui.ShowPopupUI<UIChatBanUserPopup>(ePopupType::ChatBanUser);
        else if (why == "NotExistChatRoom")
            ShowNotice("Oops!\nThe Chat Party has already disappeared.\nTry another Chat Party!");
        else if (why == "OverflowUser")
            ShowNotice("The number of people in the Chat Party is MAX.\nPlease try again in a few minutes!");
        return;
    }
    if (result != 0) return;
    TrackEvent("Chat_Party In");
    // The reply itself carries the room's data, so no further request is needed before the move.
    JoinChatParty(ChattingInfo(reply));
}

// Here every result but 0 is a refusal, unlike the answer to entering, where only 1 is. A created
// party is then joined the same way as an existing one.
void RECIEVE_PACKET_STAR_CHAT_CREATE(const Object& reply) {
    if (reply.GetInt(Flag::FLAG_RESULT) != 0) {
        // Nothing was created: the form may try again, and the next room is not taken for this one.
        GameInstance::Instance()->bCreatingRoom = false;
        GameInstance::Instance()->PartyInfoContainer->UpdateCreatPartyStatus(PartyType::Chat, PartyStatus::NotCreate);
        // The form may have been closed while the answer was on its way, so it is looked up now
        // and told only if it is still there.
        if (auto* form = UIInstance::Instance()->GetPopup<UICreateChatParty>()) form->CreationRefused();
        const QString why = reply.GetText(Flag::FLAG_RESULT_MSG);
        // The server's own reason is preferred; the fixed sentence stands in when it gives none.
        ShowNotice(why.isEmpty() ? "The Chat Party could not be opened." : why);
        return;
    }
    JoinChatParty(ChattingInfo(reply));
}

// Serves both the enter and the leave notice. The command is passed on to the parser along with
// the record, so one function covers the two packets.
void ReceiveNotice(const Object& data, const QString& command) {
    const ChatPartyModel::CHATPARTY_NOTI record(data);
    Parser::Output made = Hub().Parse(ParserType::SRVtoMODEL, command, record);
    if (auto* message = dynamic_cast<ChatMsg*>(made.get())) {
        // The parser's result owns the object until the cast has shown that it is a ChatMsg.
        // Releasing it then leaves ChatMsgPtr as the one owner; without the release the message
        // would be deleted twice. If the cast fails, the result keeps the object and frees it.
        made.release();
        Hub().ReceiveChat(ChatMsgPtr(message), eChatChannelType::ChatParty);
    }
}

// Takes the same path as ReceiveNotice, but with the record type of a written message and a fixed
// command.
void RECIEVE_PACKET_CHAT(const Object& data) {
    const ChatPartyModel::CHATPARTY_MESSAGE record(data);
    Parser::Output made = Hub().Parse(ParserType::SRVtoMODEL, Packet::PACKET_CHAT, record);
    if (auto* message = dynamic_cast<ChatMsg*>(made.get())) {
        made.release();
        Hub().ReceiveChat(ChatMsgPtr(message), eChatChannelType::ChatParty);
    }
}

void RECIEVE_PACKET_NOTI_CHAT_USER_LIST(const Object& data) {
    ChatPartyManager& hub = Hub();
    // Lists for another party are dropped. The check for an empty id comes first because, with no
    // party held, a packet whose id is empty would otherwise match.
    if (hub.chattingInfo.ChatID.isEmpty() || data.GetText(Flag::FLAG_UID) != hub.chattingInfo.ChatID) return;
    hub.chattingInfo.TalkerCnt = data.GetInt(Flag::FLAG_CHAT_TALKER_CNT);
    // The list is replaced as a whole, not merged. Both it and the count are stored before the
    // screen and the user panel are told, so that a redraw finds the new values in the hub.
    hub.chattingUserListInfo = ChattingUserListInfo::Parse(data.GetObjectArray(Flag::FLAG_USER_LIST));
    if (UIChatPartyPopup* screen = hub.Screen()) screen->SetChatRoomInfo();
    if (auto* panel = UIInstance::Instance()->chatUserListPopup.data()) panel->ReflushItem();
}

void RECIEVE_PACKET_CHATPARTY_DELETE_MESSAGE(const Object& data) {
    ChatPartyManager& hub = Hub();
    if (!hub.Message) return;
    const QString cidx = data.GetText(Flag::FLAG_MESSAGE_IDX);
    // The packet names the message by its own id, while the rows go by position. A message that is
    // not held gives a negative index and is skipped.
    const int index = hub.Message->ChatPartyMsgData.IndexOf(cidx);
    if (index < 0) return;
    // The message is only flagged and stays in the container, so the indexes of the other messages
    // do not shift and one row needs a refresh.
    hub.Message->ChatPartyMsgData.ContentAt(index)->SetHide(data.GetByte(Flag::FLAG_MESSAGE_HIDE));
    if (UIChatPartyPopup* screen = hub.Screen()) screen->RefreshRow(index);
}

void Reaction(const Object& data) {
    const int type = data.GetInt(Flag::FLAG_REACTION_TYPE);
    // Types 1 to 4 are passed on. Others, such as 0 or 5, are dropped before they reach the screen
    // or the log.
    if (type < 1 || type > 4) return;
    if (UIChatPartyPopup* screen = Hub().Screen()) screen->ShowReaction(type);
    Logger::Log("Reaction_Type = " + QString::number(type), LogLevel::INFO);
}

// Escapes the text before it is shown, because the answer to the random room list puts the user's
// fandom name into it.
void ShowLandscapeNotice(const QString& text) {
    L_NoticePopup::Ininfo info;
    info.descText = Markup::Escape(text);
    UIInstance::Instance()->ShowPopupUI<L_NoticePopup>(ePopupType::L_Notice, info);
}

// Result 0 closes the current popup, 3 and 4 say that no table is free, and other values do
// nothing.
void RECIEVE_PACKET_STAR_CHAT_CHECK(const Object& data) {
    const int result = data.GetInt(Flag::FLAG_CHAT_CHECK_RESULT);
    if (result == 0) UIInstance::Instance()->ClosePopupUI();
    if (result == 3 || result == 4) ShowLandscapeNotice("There are currently no empty tables. Please try again later!");
}

// The random room list: nobody's, or the first of them is entered.
void RECIEVE_PACKET_RANDOM_FANDOM_CHAT_LIST(const Object& data) {
    const QList<Object> rooms = data.GetObjectArray(Flag::FLAG_STAR_CHAT_INFO_LIST);
    if (rooms.isEmpty())
        return ShowLandscapeNotice(
            QString("Nobody has created a chatroom for %1, yet").arg(GameInstance::Instance()->myFandomName));
    // The welcome popup, if open, is closed before the request to enter goes out.
    if (auto* welcome = UIInstance::Instance()->GetPopup<UIWelcomePopup>())
        UIInstance::Instance()->ClosePopupUI(welcome);
    // This only asks to enter. The move starts when RECEIVE_PACKET_STAR_CHAT_ENTER gets the
    // answer, which may still be a refusal.
    SendEnterStarChat(rooms.first().GetText(Flag::FLAG_UID));
}

void RECIEVE_PACKET_CHAT_ACHIEVEMENT(const Object& data) {
    if (!Hub().Achievement) return;
    // The time is stored first, as the call that shows the message takes no argument. Without an
    // Achievement object the packet is dropped.
    Hub().Achievement->achievementTime = data.GetLong(Flag::FLAG_ACHIEVEMENT_MINUTES);
    Hub().Achievement->AchievementMessgeView();
}

void RECIEVE_PACKET_CHAT_NOTI_MUTE_USER(const Object& data) {
    // The packet names the muted user, so it is compared with the user's own MIDX; the notice also
    // needs an open chat-party screen.
    if (data.GetLong(Flag::FLAG_USER_MIDX) != GameInstance::Instance()->MIDX || !Hub().Screen()) return;
    UIInstance::Instance()->ShowPopupUI<UIChatMuteNoticePopup>(ePopupType::ChatMuteNotice);
}

// Acts only while a party is held. Without a room move under way the user is put out at once;
// during one the kick is queued, and pendingKick keeps further kicks from queueing a second time.
void RECIEVE_PACKET_CHAT_NOTI_KICK_USER(const Object&) {
    if (Hub().chattingInfo.ChatID.isEmpty()) return;
    if (!Rooms().isTransitioningRoom) return KickOut();
    // A move that is under way ends first. Once out of the party, the user has nothing more to leave.
    if (std::exchange(Hub().pendingKick, true)) return;
    // The id is copied now, since the hub may hold another party when the move ends. If a kick
    // from party A arrives during a move to party B, the ids differ at the end and the user stays
    // in B. The flag is cleared first, so that a later kick can be queued again.
    Rooms().AddTransitionEndEvent([chatId = Hub().chattingInfo.ChatID] {
        Hub().pendingKick = false;
        if (Rooms().CurrentRoomType() == RoomType::StarChat && Hub().chattingInfo.ChatID == chatId)
            KickOut();
        else
            Logger::Log("The kick from " + chatId + " came as the user left it");
    });
}

void RECIEVE_PACKET_PICTURE_LIST(const Object& data) {
    // A refusal lists nothing: the photos held stay.
    if (protocol::IsRefusal(data))
        return Logger::Log("The photo list was refused: " + data.GetText(Flag::FLAG_ERROR_MESSAGE), LogLevel::WARN);
    // The new list is parsed completely before it replaces the old one, which is freed by the
    // assignment.
    auto photos = std::make_unique<::ChatPartyPhotoInfo>();
    photos->Parse(data);
    Hub().ChatPartyPhotoInfo = std::move(photos);
}

void RECIEVE_PACKET_CHAT_PARTY_ENTRANCE(const Object& data) {
    ChatPartyEntrance* doorway = ChatPartyEntrance::Current();
    // The answer matters only while a doorway exists in the current scene; otherwise it is
    // dropped.
    if (!doorway) return;
    ChatPartyEntrance::ChatPartyEnteranceData entrance;
    entrance.chatPartyEntranceType = data.GetInt(Flag::FLAG_ACTIVE_TYPE);
    entrance.title = data.GetText(Flag::FLAG_CHAT_TITLE);
    entrance.talkerCount = data.GetInt(Flag::FLAG_CHAT_TALKER_CNT);
    entrance.talkerMaxCount = data.GetInt(Flag::FLAG_CHAT_TALKER_MAX);
    entrance.chatRoomId = data.GetText(Flag::FLAG_CHAT_ROOM_ID);
    doorway->SetInfo(entrance);
}

// Opens the options popup with the target's permission and relation as the server reports them, so
// the popup has its data from the start.
void RECIEVE_PACKET_CHAT_USER_RELATION(const Object& data) {
    UIChatPartyUserOptionPopup::Ininfo info;
    info.targetPermission = data.GetInt(Flag::FLAG_CHAT_USER_PERMISSION);
    info.relation = data.GetInt(Flag::FLAG_USER_RELATION);
    info.userName = data.GetText(Flag::FLAG_USER_NAME);
    info.userMidx = data.GetLong(Flag::FLAG_USER_MIDX);
    UIInstance::Instance()->ShowPopupUI<UIChatPartyUserOptionPopup>(ePopupType::UIChatPartyUserOptionPopup, info);
}

void RECIEVE_PACKET_PACKET_CHAT_NOTI_ADMIN_FULL(const Object& data) {
    chatroom::ShowAdminFull(data.GetInt(Flag::FLAG_TYPE));
}

void RECIEVE_PACKET_CHAT_USER_RESTRICTION_LIST(const Object& data) {
    UIChatBlockManagePopup::InInfo info;
    // Turns one list of the packet into rows that all carry the given state. The picture's address
    // is derived from the user's number, as the packet's rows are read only for number and name.
    const auto add = [&](const QString& key, UIChatBlockManagePopup::eUserBlockState state) {
        for (const Object& row : data.GetObjectArray(key)) {
            const qint64 midx = row.GetLong(Flag::FLAG_USER_MIDX);
            info.blockUserInfos.append(
                {midx, PictureAddress::GetUserProfileImageLink(midx), row.GetText(Flag::FLAG_USER_NAME), state});
        }
    };
    // Kicked users come first and muted ones after them. A user found in both lists gets two rows.
    add(Flag::FLAG_CHAT_KICK_LIST, UIChatBlockManagePopup::eUserBlockState::Kick);
    add(Flag::FLAG_CHAT_MUTE_LIST, UIChatBlockManagePopup::eUserBlockState::Mute);
    // The total is the server's figure, not the number of rows added above.
    info.totalCount = data.GetInt(Flag::FLAG_COUNT);
    UIInstance::Instance()->ShowPopupUI<UIChatBlockManagePopup>(ePopupType::ChatBlockManage, info);
}

void RECIEVE_PACKET_CHAT_USER_RESTRICTION(const Object& data) {
    // Updates the one user's row in the open list. If the popup is closed there is nothing to
    // change.
    if (auto* list = UIInstance::Instance()->GetPopup<UIChatBlockManagePopup>())
        list->ChangeUserState(data.GetLong(Flag::FLAG_USER_MIDX), data.GetInt(Flag::FLAG_CHAT_USERRESTRICTION_TYPE));
}

void RECIEVE_PACKET_CHAT_DEEP_LINK_SHARE(const Object& data) {
    const QString link = data.GetText(Flag::FLAG_CHAT_DEEP_LINK_URL);
    // Without a link nothing is shared, and the notice that it was copied must not appear either.
    if (link.isEmpty()) return;
    platform::ShareText(link, "Join ChatRoom in Quovara!");
    ShowNotice("Copied! Paste it wherever you like.");
}

void RECIEVE_PACKET_REPORT_CHAT_IMAGE(const Object& data) {
    Logger::Log(data.GetText(Flag::FLAG_ERROR_MESSAGE), LogLevel::INFO);
    UIReportPopup::Answered(data);
}

}  // namespace

void KickOut() {
    // Popups are closed before the ban notice is set up, so this call cannot close the notice. The
    // notice waits until the party room's scene has loaded.
    UIInstance::Instance()->ExitPopupUI(true);
    Rooms().TryJoinRoom(eQuovaraStates::Partyroom, Hub().chattingInfo.StarName);
    Rooms().AddLoadSceneCompleteEvent(
        [] { UIInstance::Instance()->ShowPopupUI<UIChatBanUserPopup>(ePopupType::ChatBanUser); });
}

void Send_PACKET_CHAT_PARTY_ENTRANCE() { Server().ExtensionSend(Packet::PACKET_CHAT_PARTY_ENTRANCE); }

void Send_PACKET_PICTURE_LIST() {
    const QString& chatId = Hub().chattingInfo.ChatID;
    // Outside a party there is no id to ask for, and nothing is sent.
    if (chatId.isEmpty()) return;
    Server().ExtensionSend(Packet::PACKET_PICTURE_LIST, Object().PutText(Flag::FLAG_UID, chatId));
}

void SendEnterStarChat(const QString& chatId) {
    Server().ExtensionSend(Packet::PACKET_STAR_CHAT_ENTER, Object().PutText(Flag::FLAG_UID, chatId));
}

void SendCreateStarChat(const QString& title) {
    Server().ExtensionSend(Packet::PACKET_STAR_CHAT_CREATE, Object().PutText(Flag::FLAG_CHAT_TITLE, title));
}

// Adds nothing to the local list; messages get there through RECIEVE_PACKET_CHAT.
void Send_PACKET_CHAT(const QString& body) {
    Server().ExtensionSend(Packet::PACKET_CHAT, Object().PutText(Flag::FLAG_CHAT_MESSAGE, body));
}

// The receiving side shows types 1 to 4 only, so a type outside that range would be dropped on
// arrival.
void SendReaction(int type) {
    Server().ExtensionSend(Packet::PACKET_REACTION, Object().PutInt(Flag::FLAG_REACTION_TYPE, type));
}

// Hides nothing by itself. The row changes when a packet with the same command arrives and carries
// the hide flag.
void Send_PACKET_CHATPARTY_DELETE_MESSAGE(const QString& cidx) {
    Server().ExtensionSend(
        Packet::PACKET_CHATPARTY_DELETE_MESSAGE,
        Object().PutText(Flag::FLAG_MESSAGE_IDX, cidx).PutLong(Flag::FLAG_USER_MIDX, GameInstance::Instance()->MIDX));
}

void Send_PACKET_CHAT_USER_RELATION(qint64 midx) {
    const ChattingInfo& room = Hub().chattingInfo;
    Server().ExtensionSend(Packet::PACKET_CHAT_USER_RELATION, Object()
                                                                  .PutText(Flag::FLAG_STAR_NAME, room.StarName)
                                                                  .PutText(Flag::FLAG_UID, room.ChatID)
                                                                  .PutLong(Flag::FLAG_USER_MIDX, midx));
}

// Names only the target; the party is not part of the packet, unlike in
// Send_PACKET_CHAT_USER_RESTRICTION.
void Send_PACKET_CHAT_KICK_USER(qint64 midx) {
    Server().ExtensionSend(Packet::PACKET_CHAT_KICK_USER, Object().PutLong(Flag::FLAG_USER_MIDX, midx));
}

void Send_PACKET_CHAT_MUTE_USER(qint64 midx) {
    Server().ExtensionSend(Packet::PACKET_CHAT_MUTE_USER, Object().PutLong(Flag::FLAG_USER_MIDX, midx));
}

void Send_PACKET_CHAT_DEEP_LINK_SHARE(const QString& chatId) {
    Server().ExtensionSend(Packet::PACKET_CHAT_DEEP_LINK_SHARE, Object().PutText(Flag::FLAG_UID, chatId));
}

void Send_PACKET_CHAT_DEEP_LINK_JOIN(const QString& chatId) {
    Server().ExtensionSend(
        Packet::PACKET_CHAT_DEEP_LINK_JOIN,
        Object().PutText(Flag::FLAG_UID, chatId).PutLong(Flag::FLAG_USER_MIDX, GameInstance::Instance()->MIDX));
}

void Send_PACKET_CHAT_DEEP_LINK(const QString& link, const QString& chatId) {
    Server().ExtensionSend(Packet::PACKTE_CHAT_DEEP_LINK,
                           Object().PutText(Flag::FLAG_CHAT_DEEP_LINK_URL, link).PutText(Flag::FLAG_UID, chatId));
}

void Send_PACKET_CHAT_PERMISSION(qint64 modifierID, qint64 targetMidx, int permission) {
    // The namespace is needed: inside this function the bare name would mean the function itself
    // and call it without end.
    chatroom::Send_PACKET_CHAT_PERMISSION(modifierID, targetMidx, permission);
}

void Send_PACKET_CHAT_USER_RESTRICTION_LIST(const QString& chatId) {
    Server().ExtensionSend(Packet::PACKET_CHAT_USER_RESTRICTION_LIST, Object().PutText(Flag::FLAG_UID, chatId));
}

// The party is taken from the hub, so this applies to the one the user is in. The answer goes to
// the open block list through ChangeUserState.
void Send_PACKET_CHAT_USER_RESTRICTION(qint64 midx, int state) {
    Server().ExtensionSend(Packet::PACKET_CHAT_USER_RESTRICTION,
                           Object()
                               .PutText(Flag::FLAG_UID, Hub().chattingInfo.ChatID)
                               .PutLong(Flag::FLAG_USER_MIDX, midx)
                               .PutInt(Flag::FLAG_CHAT_USERRESTRICTION_TYPE, state));
}

void Send_PACKET_STAR_CHAT_CHECK() { Server().ExtensionSend(Packet::PACKET_STAR_CHAT_CHECK); }

void Send_PACKET_RANDOM_FANDOM_CHAT_LIST() { Server().ExtensionSend(Packet::PACKET_RANDOM_FANDOM_CHAT_LIST); }

// The answer is routed by its own type field: 1 goes to the chat-party screen and 4 to the open
// conversation.
void Send_PACKET_IMAGE_UUID(int type) {
    Server().ExtensionSend(Packet::PACKET_IMAGE_UUID, Object().PutInt(Flag::FLAG_TYPE, type));
}

void LinkedToChatRoom() {
    // An empty id ends the check below before bLinkFollowed is touched, so a link stored later in
    // the same run can still be followed. With an id the flag is set at once, and a second call
    // does nothing.
    const QString chatId = engine::Preferences::Get().GetText("chatRoomIndex");
    // The link that opened the app leads in once a run, from the loading screen's tap or the lobby's arrival.
    if (chatId.isEmpty() || std::exchange(Hub().bLinkFollowed, true)) return;
    // Set before the request, because the handler of a refusal clears it.
    GameInstance::Instance()->bTryJoinRoomByDeepLink = true;
    TrackEvent("Chat_Party In Attempt");
    SendEnterStarChat(chatId);
}

// Has to run before answers are expected, since the handlers are reached only through this
// registration.
void DoInitListener_PACKET_CHATPARTY(ResponseListenerContainer& listeners) {
    listeners.Add(Packet::PACKET_CHAT, RECIEVE_PACKET_CHAT);
    // The answer to the one who kicks is only logged. The kicked user is moved out by
    // PACKET_CHAT_NOTI_KICK_USER.
    listeners.Add(Packet::PACKET_CHAT_KICK_USER, [](const Object& data) {
        if (data.Contains(Flag::FLAG_RESULT))
            Logger::Log("Kick result: " + QString::number(data.GetInt(Flag::FLAG_RESULT)), LogLevel::DEBUG);
    });
    // The answer needs no action here; the muted user is told through PACKET_CHAT_NOTI_MUTE_USER.
    listeners.Add(Packet::PACKET_CHAT_MUTE_USER, [](const Object&) {});
    listeners.Add(Packet::PACKET_CHAT_NOTI_MUTE_USER, RECIEVE_PACKET_CHAT_NOTI_MUTE_USER);
    listeners.Add(Packet::PACKET_PICTURE_LIST, RECIEVE_PACKET_PICTURE_LIST);
    // A listener receives only the data, so the lambda adds the command that ReceiveNotice needs.
    listeners.Add(Packet::PACKET_NOTI_ENTER_CHAT,
                  [](const Object& data) { ReceiveNotice(data, Packet::PACKET_NOTI_ENTER_CHAT); });
    listeners.Add(Packet::PACKET_NOTI_LEAVE_CHAT,
                  [](const Object& data) { ReceiveNotice(data, Packet::PACKET_NOTI_LEAVE_CHAT); });
    listeners.Add(Packet::PACKET_NOTI_CHAT_USER_LIST, RECIEVE_PACKET_NOTI_CHAT_USER_LIST);
    listeners.Add(Packet::PACKET_CHAT_ACHIEVEMENT, RECIEVE_PACKET_CHAT_ACHIEVEMENT);
    listeners.Add(Packet::PACKET_STAR_CHAT_ENTER, RECEIVE_PACKET_STAR_CHAT_ENTER);
    listeners.Add(Packet::PACKET_STAR_CHAT_CREATE, RECIEVE_PACKET_STAR_CHAT_CREATE);
    listeners.Add(Packet::PACKET_CHATPARTY_DELETE_MESSAGE, RECIEVE_PACKET_CHATPARTY_DELETE_MESSAGE);
    listeners.Add(Packet::PACKET_REACTION, Reaction);
    listeners.Add(Packet::PACKET_CHAT_NOTI_KICK_USER, RECIEVE_PACKET_CHAT_NOTI_KICK_USER);
    listeners.Add(Packet::PACKET_CHAT_PARTY_ENTRANCE, RECIEVE_PACKET_CHAT_PARTY_ENTRANCE);
    listeners.Add(Packet::PACKET_CHAT_DEEP_LINK_SHARE, RECIEVE_PACKET_CHAT_DEEP_LINK_SHARE);
    // The notice goes by either name.
    listeners.Add(Packet::PACKET_PACKET_CHAT_NOTI_ADMIN_FULL, RECIEVE_PACKET_PACKET_CHAT_NOTI_ADMIN_FULL);
    listeners.Add(Packet::PACKET_CHAT_NOTI_ADMIN_FULL, RECIEVE_PACKET_PACKET_CHAT_NOTI_ADMIN_FULL);
    listeners.Add(Packet::PACKET_CHAT_USER_RESTRICTION_LIST, RECIEVE_PACKET_CHAT_USER_RESTRICTION_LIST);
    listeners.Add(Packet::PACKET_CHAT_USER_RESTRICTION, RECIEVE_PACKET_CHAT_USER_RESTRICTION);
    listeners.Add(Packet::PACKET_REPORT_CHAT_IMAGE, RECIEVE_PACKET_REPORT_CHAT_IMAGE);
    listeners.Add(Packet::PACKET_STAR_CHAT_CHECK, RECIEVE_PACKET_STAR_CHAT_CHECK);
    listeners.Add(Packet::PACKET_RANDOM_FANDOM_CHAT_LIST, RECIEVE_PACKET_RANDOM_FANDOM_CHAT_LIST);
    listeners.Add(Packet::PACKET_IMAGE_UUID, [](const Object& data) {
        // Types 0 and 1 go to the chat-party screen, 4 to the conversation, and 2 and 3 match
        // neither branch. If the screen has closed meanwhile, the id is dropped.
        const int type = data.GetInt(Flag::FLAG_TYPE);
        // Photos of a chat party, and of a conversation (4); the other kinds belong to screens that are yet to come.
        if (type <= 1)
            if (UIChatPartyPopup* screen = Hub().Screen())
                screen->RECIEVE_PACKET_IMAGE_UUID(data.GetText(Flag::FLAG_IMAGE_UUID), type);
        // qobject_cast gives null both for no open conversation and for a screen of another class.
        if (type == 4)
            if (auto* screen = qobject_cast<UIPrivateChatPopup*>(PartyMaister::PrivateChat().CurrentChat.data()))
                screen->RECIEVE_PACKET_IMAGE_UUID(data.GetText(Flag::FLAG_IMAGE_UUID));
    });
}

// Kept apart from the other registrations, so this listener can be added without them.
void DoInitListener_PACKET_CHAT_USER_RELATION(ResponseListenerContainer& listeners) {
    listeners.Add(Packet::PACKET_CHAT_USER_RELATION, RECIEVE_PACKET_CHAT_USER_RELATION);
}

}  // namespace chatparty
