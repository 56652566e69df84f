/*
 * Translates between the server's party packets and the objects of the party room. The Send
 * functions build requests and pass them to ServerInstance; the handlers registered at the end
 * read a reply, check it and hand it to the room manager, its controller of views or the open
 * video list. The handlers keep no state here: the star and the room's names live in GameInstance,
 * the streaming state in the manager. The room info has to arrive first, because it stores the
 * star name that later requests send and that the star check compares.
 */
#include "party/PartyProtocol.h"

#include "app/GameInstance.h"
#include "net/ResponseListener.h"
#include "net/ServerInstance.h"
#include "party/PartyroomManager.h"
#include "party/list/PartyListData.h"
#include "party/video/UIStreamingListPopup.h"
#include "protocol/Refusal.h"
#include "ui/UIInstance.h"
#include "world/rooms/PartyMaister.h"

namespace party {
namespace {

using protocol::Object;
using StreamingPartyInfo::StreamingContentData;

GameInstance& Game() { return *GameInstance::Instance(); }
PartyroomManager& Room() { return PartyMaister::Partyroom(); }
// Null outside an opened party room: OpenPartyroomControl creates the controller and
// ClosePartyroomControl destroys it. Handlers therefore fetch it for each reply and test it.
StreamingPartyController* Controller() { return Room().Party.get(); }

// The backend refuses these without an answer, a pause alone excepted; one that says no anyway must not read as a
// party or a line.
bool IsRefusal(const QString& command, const Object& reply) {
    if (!protocol::IsRefusal(reply)) return false;
    qWarning() << "A refusal of" << command << "is skipped:" << reply.GetText(Flag::FLAG_ERROR_CODE);
    return true;
}

// Compares the reply with the star name stored by the room info, so that a message for another
// star cannot pause or restart the video of this room.
bool IsOtherStar(const Object& reply) {
    if (reply.GetText(Flag::FLAG_STAR_NAME) == Game().partyRoomStarName) return false;
    qInfo() << "A streaming message of another star is dropped";
    return true;
}

UIStreamingListPopup* OpenList() { return UIInstance::Instance()->GetPopup<UIStreamingListPopup>(); }

void RECIEVE_PACKET_PARTY_ROOM_INFO(const Object& reply) {
    GameInstance& game = Game();
    game.partyRoomStarIndex = reply.GetInt(Flag::FLAG_STAR_INDEX);
    game.partyRoomStarName = reply.GetText(Flag::FLAG_STAR_NAME);
    game.partyRoomFandomName = reply.GetText(Flag::FLAG_FANDOM_NAME);
    game.partyRoomAmbassadorName = reply.GetText(Flag::FLAG_USER_NAME);
    game.ambassadorMidx = reply.GetLong(Flag::FLAG_USER_MIDX);
    const int type = reply.GetInt(Flag::FLAG_ACTIVE_TYPE);
    // The range is tested before the cast, since a number outside None to PartyOn would turn into
    // an enum value that no branch on the state expects.
    const bool known = type >= int(StreamingState::None) && type <= int(StreamingState::PartyOn);
    if (!known) qWarning() << "A party room of the unknown streaming state" << type << "is taken as none";
    Room().SetInitializeInfo_StreamingState(known ? StreamingState(type) : StreamingState::None);
}

void RECIEVE_PACKET_STREAMING_PLAY(const Object& reply) {
    if (IsRefusal(Packet::PACKET_STREAMING_PLAY, reply)) return;
    const StreamingContentData data(reply);
    // The limit is 86400 seconds: a position of 86400 still plays, 86401 is skipped, and so are a
    // negative position and an entry without a video id.
    if (data.YoutubeID.isEmpty() || data.passedTime < 0 || data.passedTime > 24 * 3600) {
        qWarning() << "A video to play is skipped: entry" << data.index << "at" << data.passedTime << "s";
        return;
    }
    // The list is brought up to date before the controller is looked at, so it follows the reply
    // even when there is no controller.
    if (UIStreamingListPopup* list = OpenList()) {
        list->SetStartButtonActive(false);
        list->RefreshContentInfoList();
    }
    StreamingPartyController* party = Controller();
    if (!party) return;
    // The state comes first, so that the screen is switched to the party before it gets the video.
    // It is set on a change alone, as setting PartyOn again would show the begin notice for each
    // new video.
    if (!Room().IsStreamingPartyOn()) Room().SetStreamingState(StreamingState::PartyOn);
    party->PlayVideo(data);
}

// A refused pause is answered to the one who asked alone, and goes to the list that asked.
void RECIEVE_PACKET_STREAMING_PAUSE(const Object& reply) {
    UIStreamingListPopup* list = OpenList();
    if (IsRefusal(Packet::PACKET_STREAMING_PAUSE, reply)) {
        if (list) list->PauseRefused(reply);
        return;
    }
    if (IsOtherStar(reply)) return;
    // The index is all PauseVideo needs: it compares it with the current video and flips that
    // video's pause, so the same kind of reply both pauses and resumes.
    StreamingContentData data;
    data.index = reply.GetInt(Flag::FLAG_INDEX);
    if (list) list->TogglePause(data.index);
    if (StreamingPartyController* party = Controller()) party->PauseVideo(data);
}

void RECIEVE_PACKET_STREAMING_RESTART(const Object& reply) {
    if (IsRefusal(Packet::PACKET_STREAMING_RESTART, reply) || IsOtherStar(reply)) return;
    StreamingContentData data;
    data.index = reply.GetInt(Flag::FLAG_INDEX);
    if (StreamingPartyController* party = Controller()) party->RestartVideo(data);
}

void RECIEVE_PACKET_STREAMING_END(const Object&) {
    if (!Controller()) return;
    // The views are cleared first; leaving the party then tells the server, if the user had
    // joined, and takes the chat out of live mode.
    Room().SetStreamingState(StreamingState::None);
    Room().SetIsJoiningStreaming(false);
}

void RECIEVE_PACKET_STREAMING_NEXT(const Object& reply) {
    StreamingPartyController* party = Controller();
    if (!party) return;
    // Type 1 brings a title, cut to 200 characters; another type clears the title on show.
    if (reply.GetInt(Flag::FLAG_TYPE) == 1)
        party->SetNextVideoTitle(reply.GetText(Flag::FLAG_VIDEO_TITLE).left(200));
    else
        party->SetClearNextVideoTitle();
}

void RECIEVE_PACKET_STREAMING_LIST(const Object& reply) {
    if (IsRefusal(Packet::PACKET_STREAMING_LIST, reply) || IsOtherStar(reply) || !OpenList()) return;
    // The end flag is inverted into canLoadMore: a page marked as the last one is loaded with
    // false.
    Room().LoadContents(StreamingPartyInfo::ReadContentList(reply), !reply.GetBool(Flag::FLAG_END_OF_LIST));
}

// Shared by the replies to a registration and a deletion. The reply itself is not read; the open
// list is refreshed instead.
void RefreshOpenList(const Object&) {
    if (UIStreamingListPopup* list = OpenList()) list->RefreshContentInfoList();
}

void RECIEVE_PACKET_STREAMING_SCREEN_CHAT(const Object& reply) {
    if (IsRefusal(Packet::PACKET_STREAMING_SCREEN_CHAT, reply)) return;
    // Roles 0 to 3 convert to UserType. With 4 or -1 the line is still shown, as one of a Normal
    // user. The name and the text are cut to 40 and 1000 characters, the text before it goes to
    // the word filter.
    const int permission = reply.GetInt(Flag::FLAG_CHAT_USER_PERMISSION);
    StreamingPartyInfo::StreamingScreenChatInfo info{
        reply.GetLong(Flag::FLAG_USER_MIDX),
        permission >= 0 && permission <= 3 ? UserType{permission} : UserType::Normal,
        reply.GetText(Flag::FLAG_SENDER_USER_NAME).left(40),
        Game().CheckBadWord(reply.GetText(Flag::FLAG_CHAT_MESSAGE).left(1000)),
        reply.GetText(Flag::FLAG_MESSAGE_IDX),
    };
    if (permission < 0 || permission > 3) qWarning() << "A live line with an unknown role shows without a badge";
    // Tested after the word filter, so a line that the filter leaves blank is dropped too.
    if (info.message.trimmed().isEmpty()) return;
    if (StreamingPartyController* party = Controller()) party->StreamingScreenChatNewMessage(info);
}

void RECIEVE_PACKET_STREAMING_REMINDER_INFO(const Object& reply) {
    if (!reply.GetBool(Flag::FLAG_SUCCESS)) return;
    // The shared info is replaced as a whole and is const, so code still holding the previous one
    // keeps it unchanged.
    Game().StreamingPartyReminderInfo = std::make_shared<const PartyReminderInfo>(reply);
    // SetStreamingState has no view change for OnlyReminder, so this just records the state.
    if (Room().CurrentState != StreamingState::OnlyReminder) Room().SetStreamingState(StreamingState::OnlyReminder);
}

void RECIEVE_PACKET_STREAMING_ACHIEVEMENT_POPUP(const Object& reply) {
    const qint64 minutes = reply.GetLong(Flag::FLAG_ACHIEVEMENT_MINUTES);
    StreamingPartyController* party = Controller();
    if (!party) return;
    // The minutes are taken as 32 bits; a count outside them, or below none, is no party's.
    if (minutes < 0 || minutes > std::numeric_limits<qint32>::max()) {
        qWarning() << "An hour show for" << minutes << "minutes is skipped";
        return;
    }
    party->ShowAchievementAnimation();
    party->PlayHologram();
    // Whole hours by integer division: 150 minutes give 2, and 59 give 0. The cast loses nothing
    // after the range check above.
    party->PlayPointBoardAchievement(static_cast<qint32>(minutes) / 60);
}

void Send(const QString& command, const Object& request = {}) {
    ServerInstance::Instance()->ExtensionSend(command, request);
}

// Starts a request with the current room's star, onto which the caller chains its own fields.
Object WithStar() { return Object().PutText(Flag::FLAG_STAR_NAME, Game().partyRoomStarName); }

}  // namespace

void Send_PACKET_PARTY_ROOM_INFO() { ServerInstance::Instance()->ExtensionSend(Packet::PACKET_PARTY_ROOM_INFO); }

void Send_PACKET_STREAMING_JOINING_ADMINS(bool joining) {
    Object request;
    request.PutText(Flag::FLAG_STAR_NAME, GameInstance::Instance()->partyRoomStarName)
        .PutBool(Flag::FLAG_STREAMING_JOINING, joining)
        .PutLong(Flag::FLAG_USER_MIDX, GameInstance::Instance()->MIDX);
    // The last argument is the waiting flag: ServerInstance lists the command as unanswered until
    // its reply comes.
    ServerInstance::Instance()->ExtensionSend(Packet::PACKET_STREAMING_JOINING_ADMINS, request, true);
}

// The room passes -1 when it has no list entry to name: on entering a party that is already on,
// and when the screen reports lost focus.
void Send_PACKET_STREAMING_PLAY(int index) {
    Send(Packet::PACKET_STREAMING_PLAY, Object().PutInt(Flag::FLAG_INDEX, index));
}

void Send_PACKET_STREAMING_PAUSE(int index, bool pause) {
    Send(Packet::PACKET_STREAMING_PAUSE, WithStar().PutInt(Flag::FLAG_INDEX, index).PutBool(Flag::FLAG_PAUSE, pause));
}

void Send_PACKET_STREAMING_RESTART(int index) {
    Send(Packet::PACKET_STREAMING_RESTART, WithStar().PutInt(Flag::FLAG_INDEX, index));
}

void Send_PACKET_STREAMING_LIST(int pageNum) {
    Send(Packet::PACKET_STREAMING_LIST,
         Object().PutInt(Flag::FLAG_PAGE, pageNum).PutText(Flag::FLAG_STAR_NAME, Game().partyRoomStarName));
}

// The video's length travels in the timestamp field.
void Send_PACKET_STREAMING_REGIST(const StreamingContentData& data) {
    Send(Packet::PACKET_STREAMING_REGIST, Object()
                                              .PutText(Flag::FLAG_STREAMING_URL, data.VideoURL)
                                              .PutLong(Flag::FLAG_TIMESTAMP, data.videoDuration)
                                              .PutText(Flag::FLAG_THUMBNAIL_URL, data.ThumbnailURL)
                                              .PutText(Flag::FLAG_VIDEO_TITLE, data.VideoTitle));
}

void Send_PACKET_STREAMING_DELETE(int index) {
    Send(Packet::PACKET_STREAMING_DELETE, WithStar().PutInt(Flag::FLAG_INDEX, index));
}

void Send_PACKET_STREAMING_SCREEN_CHAT(const QString& chatMessage) {
    Send(
        Packet::PACKET_STREAMING_SCREEN_CHAT,
        Object().PutText(Flag::FLAG_CHAT_MESSAGE, chatMessage).PutText(Flag::FLAG_STAR_NAME, Game().partyRoomStarName));
}

void Send_PACKET_STREAMING_REMINDER_INFO() { Send(Packet::PACKET_STREAMING_REMINDER_INFO); }

// Ties each command to its handler. A new command whose reply matters to the party room needs a
// line here as well as its Send function.
void DoInitListener_PACKET_STREAMING(ResponseListenerContainer& listeners) {
    listeners.Add(Packet::PACKET_PARTY_ROOM_INFO, RECIEVE_PACKET_PARTY_ROOM_INFO);
    listeners.Add(Packet::PACKET_STREAMING_REGIST, RefreshOpenList);
    listeners.Add(Packet::PACKET_STREAMING_DELETE, RefreshOpenList);
    listeners.Add(Packet::PACKET_STREAMING_LIST, RECIEVE_PACKET_STREAMING_LIST);
    listeners.Add(Packet::PACKET_STREAMING_PLAY, RECIEVE_PACKET_STREAMING_PLAY);
    listeners.Add(Packet::PACKET_STREAMING_PAUSE, RECIEVE_PACKET_STREAMING_PAUSE);
    listeners.Add(Packet::PACKET_STREAMING_RESTART, RECIEVE_PACKET_STREAMING_RESTART);
    listeners.Add(Packet::PACKET_STREAMING_SCREEN_CHAT, RECIEVE_PACKET_STREAMING_SCREEN_CHAT);
    listeners.Add(Packet::PACKET_STREAMING_END, RECIEVE_PACKET_STREAMING_END);
    // Nothing is left to do on this reply: SetIsJoiningStreaming has already updated the local
    // state when it sent the request.
    listeners.Add(Packet::PACKET_STREAMING_JOINING_ADMINS, [](const Object&) {});
    listeners.Add(Packet::PACKET_STREAMING_REMINDER_INFO, RECIEVE_PACKET_STREAMING_REMINDER_INFO);
    listeners.Add(Packet::PACKET_STREAMING_ACHIEVEMENT_POPUP, RECIEVE_PACKET_STREAMING_ACHIEVEMENT_POPUP);
    listeners.Add(Packet::PACKET_STREAMING_NEXT, RECIEVE_PACKET_STREAMING_NEXT);
}

}  // namespace party
