/*
 * Links the fandom features to the server: the free functions send requests through
 * ServerInstance, and the handlers in the unnamed namespace turn replies into popups, toasts and
 * GameInstance fields. DoInitListener_Fandom joins the halves by packet name, so a handler here
 * gets no reply until that has run. A handler is given the reply alone, with no link to a request,
 * and decides from its fields and the current screen, state or open popups. Where a handler tests
 * IsRefusal, it does so before it reads other fields.
 */
#include "fandom/FandomProtocol.h"

#include "app/GameInstance.h"
#include "app/QuovaraEventManager.h"
#include "app/state/eQuovaraStates.h"
#include "fandom/events/EventPhases.h"
#include "fandom/events/PointBoards.h"
#include "fandom/eventstar/UIChooseEventStar.h"
#include "fandom/halloffame/UIHallOfFramePopup.h"
#include "fandom/leaderboard/UILeaderBoard.h"
#include "fandom/leaderboard/UIStarInfoPopup.h"
#include "fandom/points/UICheckInPopup.h"
#include "fandom/points/VitaPoints.h"
#include "fandom/samefandom/UISameFandomRequestFriendPopup.h"
#include "net/ResponseListener.h"
#include "net/ServerInstance.h"
#include "social/profile/ProfilePopups.h"
#include "ui/UIInstance.h"
#include "ui/popups/ComingSoon.h"
#include "ui/popups/L_NoticePopup.h"
#include "ui/popups/UITipPopup.h"
#include "world/directory/PartyroomListPopup.h"

namespace fandom {
namespace {

using protocol::Object;

// Dereferences the singleton unchecked, as Ui() does, so both instances must exist before a
// handler that uses them runs.
GameInstance& Game() { return *GameInstance::Instance(); }
UIInstance& Ui() { return *UIInstance::Instance(); }

// The event status and check-in notice requests go through here because they set ExtensionSend's
// last argument, which the other senders leave at its default.
void SendToZone(const QString& cmd) { ServerInstance::Instance()->ExtensionSend(cmd, {}, nullptr, true); }

// A refusal comes under the same name and leaves what the app holds as it was.
bool IsRefusal(const Object& reply) {
    // The presence of the code decides, not its value: a reply with an error code of 0 is a
    // refusal too.
    if (!reply.Contains(Flag::FLAG_ERROR_CODE)) return false;
    Logger::Log("refused: " + reply.GetText(Flag::FLAG_ERROR_CODE), LogLevel::WARN);
    return true;
}

// "100" for 100.0, "12.5" for 12.5.
QString PlainNumber(double value) { return QString::number(value, 'g', 15); }

void RECIEVE_PACKET_CHECK_VITAPOINTS(const Object& reply) {
    if (!IsRefusal(reply)) UpdateVitaPoints(reply.GetLong(Flag::FLAG_VITAPOINTS));
}

void RECIEVE_PACKET_EVENT_STATUS(const Object& reply) {
    eEventStatus type = eEventStatus::NoEvent;
    try {
        type = eEventStatus{reply.GetInt(Flag::FLAG_TYPE)};
    } catch (const std::exception& error) {
        Logger::Log(QString("An event status that cannot be read: ") + error.what(), LogLevel::WARN);
        // A status that can't be read counts as no event. Returning here keeps the initial NoEvent
        // value of `type` from reaching DoSettingEventObjectsState as if the server had sent it.
        return DoEvent_None();
    }
    DoSettingEventObjectsState(type);
}

void RECIEVE_PACKET_EVENT_STAR_TIP_POPUP(const Object&) {
    // The reply's content is unused; a tip that comes while no event is progressing is dropped.
    if (!QuovaraEventManager::Instance()->IsEventProgressing()) return;
    UITipPopup::Ininfo info;
    info.bInit = true;
    Ui().ShowPopupUI<UITipPopup>(ePopupType::TipPopup, info);
}

void RECIEVE_PACKET_EVENT_STAR_POPUP(const Object& reply) {
    if (!IsRefusal(reply)) UIChooseEventStar::Open();
}

void RECIEVE_PACKET_EVENT_STAR_CONFIRM(const Object& reply) {
    if (IsRefusal(reply)) {
        // The popup stays open with the reason in it, and the stored star is unchanged. If the
        // popup is gone, the refusal shows in the log alone.
        if (auto* confirm = Ui().GetPopup<UIEvnetStarConfirmPopup>())
            confirm->errorText = "That star can't be chosen now. You may have chosen one already.";
        return;
    }
    const QString name = reply.GetText(Flag::FLAG_EVENT_STAR_NAME);
    // The star is stored before the popups close and the lists are refreshed, so code reached by
    // those calls already sees the new one.
    Game().myEventStarName = name;
    Game().myEventStarIndex = reply.GetInt(Flag::FLAG_EVENT_STAR_INDEX);
    Game().myEventFandomName = reply.GetText(Flag::FLAG_EVENT_STAR_FANDOM);
    Ui().ClosePopupUI<UIEvnetStarConfirmPopup>();
    Ui().ClosePopupUI<UIChooseEventStar>();
    // The profile and the directory are refreshed just when they are there; otherwise their step
    // is skipped and the toast still appears.
    if (auto* profile = Ui().GetPopup<UIMyProfilePopup>())
        profile->UpdateEventStarInfo(
            reply.GetInt(Flag::FLAG_EVENT_STAR_INDEX), name, reply.GetText(Flag::FLAG_EVENT_STAR_FANDOM),
            reply.GetText(Flag::FLAG_EVENT_STAR_PHOTO), reply.GetLong(Flag::FLAG_EVENT_STAR_RANK),
            reply.GetDouble(Flag::FLAG_EVENT_STAR_SCORE), reply.GetText(Flag::FLAG_EVENT_STAR_LINK));
    if (auto* directory = Ui().GetPopup<PartyroomListPopup>()) directory->ResetList_Default();
    // FLAG_STAR_SCORE is the amount for the toast, a different field from the
    // FLAG_EVENT_STAR_SCORE given to the profile. PlainNumber keeps 100.0 from showing decimals.
    Toast(Format("You have earned {0} points for {1}!", PlainNumber(reply.GetDouble(Flag::FLAG_STAR_SCORE)), name));
}

void RECIEVE_PACKET_CHECKIN(const Object& reply) {
    if (IsRefusal(reply)) return;
    // 0 asks the user to choose a star first and 1 opens the check-in popup; any other result ends
    // without a message.
    const int result = reply.GetInt(Flag::FLAG_RESULT);
    if (result == 0) return Toast("Select your Event Star first\nin order to earn points from check-ins!");
    if (result != 1) return;
    UICheckInPopup::Ininfo info;
    info.ispoint = reply.GetInt(Flag::FLAG_CHECKIN_ISPOINT);
    Ui().ShowPopupUI<UICheckInPopup>(ePopupType::CheckIn, info);
}

void RECIEVE_PACKET_CHECKIN_NOTI(const Object& reply) {
    if (IsRefusal(reply)) return;
    const int point = reply.GetInt(Flag::FLAG_CHECKIN_POINT);
    // Portrait has its own popup for the notice and never reaches the check-in popup below.
    if (Ui().GetScreenType() == eScreenType::Portrait) {
        UICheckInAlartPopup::Ininfo info;
        info.point = point;
        Ui().ShowPopupUI<UICheckInAlartPopup>(ePopupType::CheckInAlart, info);
        return;
    }
    // A check-in popup that is already open is told that it can be confirmed, so no second one is
    // stacked on it. The points of this notice are not passed to it.
    if (UICheckInPopup* open = Ui().GetPopup<UICheckInPopup>()) return open->SetCanConfirm();
    UICheckInPopup::Ininfo info;
    // Here the popup gets the points and a fixed 0 for `ispoint`, while the one opened by
    // RECIEVE_PACKET_CHECKIN gets `ispoint` from the server and leaves `point` at its default.
    info.ispoint = 0;
    info.point = point;
    Ui().ShowPopupUI<UICheckInPopup>(ePopupType::CheckIn, info);
}

void RECIEVE_PACKET_CHECKIN_CONFIRM(const Object& reply) {
    // Result 0 ends without a message, just as a refusal does.
    if (IsRefusal(reply) || reply.GetInt(Flag::FLAG_RESULT) == 0) return;
    // Portrait gets a toast and landscape a card. The 100 is a constant, not a field of the reply,
    // so a change of the reward has to be made here too; the name is the one that
    // RECIEVE_PACKET_EVENT_STAR_CONFIRM stored.
    if (Ui().GetScreenType() == eScreenType::Portrait)
        return Toast(Format("You have earned {0} points for\n\"{1}\"", 100, Game().myEventStarName));
    Ui().ShowPopupUI<UIClaimPointCardPopup>(ePopupType::ClaimPointCard);
}

void RECIEVE_PACKET_NOTI_JOIN_LOBBY(const Object& reply) {
    // The mission popup needs both a progressing event and a chosen event star; without either,
    // the notice is dropped.
    if (!QuovaraEventManager::Instance()->IsEventProgressing() || Game().myEventStarName.isEmpty()) return;
    UIMissionPopup::Ininfo info;
    info.index = reply.GetInt(Flag::FLAG_MISSION_POPUP_INDEX);
    info.photoURL = reply.GetText(Flag::FLAG_PHOTO_URL);
    Ui().ShowPopupUI<UIMissionPopup>(ePopupType::Mission, info);
}

void RECIEVE_PACKET_MISSION_ADD_POINT(const Object& reply) {
    if (IsRefusal(reply)) return;
    // The 20 is part of the text, and the star is `myStarName`, a separate field from the
    // `myEventStarName` of the check-in toast.
    Toast(Format("You have earned 20 points for \"{0}\" !", Game().myStarName));
}

void RECIEVE_PACKET_LINK_ADD_POINT(const Object& reply) {
    if (IsRefusal(reply)) return;
    Toast(Format("You have earned {0} points for \"{1}\" !", reply.GetInt(Flag::FLAG_STAR_SCORE),
                 reply.GetText(Flag::FLAG_STAR_NAME)));
}

// Points go to the board of the state the user is in: the chat party's, or the party room's, which passes them on to
// its meter.
void RECIEVE_PACKET_VITA_METER_POINT_LOG(const Object& reply) {
    const auto type = static_cast<VitaPointType>(reply.GetInt(Flag::FLAG_VITA_METER_POINT_TYPE));
    const qint64 points = reply.GetLong(Flag::FLAG_VITAPOINTS);
    switch (Game().GetCurrentState()) {
    case eQuovaraStates::Chatting: return LogPointsOnBoard(PointBoardPlace::ChatParty, type, points);
    case eQuovaraStates::Partyroom: return LogPointsOnBoard(PointBoardPlace::PartyRoom, type, points);
    // In any other state no board takes the points, so they are dropped.
    default: return;
    }
}

void RECIEVE_PACKET_STAR_INFO(const Object& reply) {
    if (IsRefusal(reply)) return;
    // A current leaderboard takes the reply in place of the popup. Its ranking is filled before
    // ShowSearchResult, so the result appears with this star's data.
    if (UILeaderBoard* chart = Game().CurrentLeaderboard) {
        chart->starRanking->SetInfo(reply);
        return chart->ShowSearchResult();
    }
    UIStarInfoPopup::ShowFor(reply);
}

void RECIEVE_PACKET_LEADER_BOARD_SEARCH(const Object& reply) {
    UILeaderBoard* chart = Game().CurrentLeaderboard;
    // Without a star list the earlier result stays, while an empty list goes on to the chart as a
    // result with no names.
    if (!chart || !reply.Contains(Flag::FLAG_STAR_LIST)) return;
    QStringList names;
    for (const Object& star : reply.GetObjectArray(Flag::FLAG_STAR_LIST))
        names.append(star.GetText(Flag::FLAG_STAR_NAME));
    chart->SetSearchResult(names);
}

void RECIEVE_PACKET_MAIN_HALL_OF_FAME(const Object& reply) {
    if (IsRefusal(reply)) return;
    UIHallOfFramePopup::ShowResults(reply);
}

}  // namespace

// The listener for this reply is not added below but by
// centre::DoInitListener_PACKET_QUOVITECENTER, and it drives the state of QuoviteCenter.
void Send_PACKET_FANDOMSHOP_STATUS() { ServerInstance::Instance()->ExtensionSend(Packet::PACKET_FANDOMSHOP_STATUS); }

void Send_PACKET_CHECK_VITAPOINTS() { ServerInstance::Instance()->ExtensionSend(Packet::PACKET_CHECK_VITAPOINTS); }

void Send_PACKET_EVENT_STATUS() { SendToZone(Packet::PACKET_EVENT_STATUS); }

void Send_PACKET_CHECKIN_NOTI() { SendToZone(Packet::PACKET_CHECKIN_NOTI); }

void Send_PACKET_LINK_ADD_POINT(const QString& link) {
    ServerInstance::Instance()->ExtensionSend(Packet::PACKET_LINK_ADD_POINT, Object().PutText(Flag::FLAG_LINK, link));
}

// The choice opens when the reply arrives: RECIEVE_PACKET_EVENT_STAR_POPUP shows it unless the
// server refuses.
void Send_PACKET_SUPPORT_STAR_POPUP() { ServerInstance::Instance()->ExtensionSend(Packet::PACKET_EVENT_STAR_POPUP); }

// Sends the name alone; the star's index, fandom, photo, rank and score come back with the reply.
void Send_PACKET_EVENT_STAR_CONFIRM(const QString& starName) {
    ServerInstance::Instance()->ExtensionSend(Packet::PACKET_EVENT_STAR_CONFIRM,
                                              Object().PutText(Flag::FLAG_EVENT_STAR_NAME, starName));
}

void SendPACKET_CHECKIN() {
    // While no event is progressing nothing is sent, so no reply will follow; the message is the
    // whole answer to the user.
    if (!QuovaraEventManager::Instance()->IsEventProgressing()) return ShowComingSoon("Event coming soon!");
    ServerInstance::Instance()->ExtensionSend(Packet::PACKET_CHECKIN);
}

void SendConfirmCheckIn() { ServerInstance::Instance()->ExtensionSend(Packet::PACKET_CHECKIN_CONFIRM); }

void Send_PACKET_MISSION_ADD_POINT() { ServerInstance::Instance()->ExtensionSend(Packet::PACKET_MISSION_ADD_POINT); }

void REQUEST_PACKET_LEADER_BOARD_RANK() {
    // In the Chatting state the request is dropped.
    if (GameInstance::Instance()->GetCurrentState() == eQuovaraStates::Chatting) return;
    ServerInstance::Instance()->ExtensionSend(Packet::PACKET_LEADER_BOARD_RANK);
}

void Send_PACKET_STAR_INFO(const QString& starName) {
    ServerInstance::Instance()->ExtensionSend(Packet::PACKET_STAR_INFO,
                                              Object().PutText(Flag::FLAG_STAR_NAME, starName));
}

void Send_PACKET_LEADER_BOARD_SEARCH(const QString& word) {
    ServerInstance::Instance()->ExtensionSend(Packet::PACKET_LEADER_BOARD_SEARCH,
                                              Object().PutText(Flag::FLAG_SEARCH_STAR_WORD, word));
}

void Send_PACKET_MAIN_HALL_OF_FAME(int season) {
    // The season travels under the general FLAG_FLAG key, and the reply opens the results popup.
    ServerInstance::Instance()->ExtensionSend(Packet::PACKET_MAIN_HALL_OF_FAME,
                                              Object().PutInt(Flag::FLAG_FLAG, season));
}

void Send_PACKET_HALL_OF_FAME_PHOTO_LIST(const QStringList& names, int count) {
    QList<Object> stars;
    // A `count` beyond the list takes all of it: 3 names with a count of 10 send 3, and a count of
    // 0 sends an empty list. Each name is wrapped in its own object.
    for (const QString& name : names.mid(0, count)) stars.append(Object().PutText(Flag::FLAG_STAR_NAME, name));
    ServerInstance::Instance()->ExtensionSend(Packet::PACKET_HALL_OF_FAME_PHOTO_LIST,
                                              Object().PutObjectArray(Flag::FLAG_STAR_NAME_LIST, stars));
}

void OpenHallOfFameSeasons() { UIHallOfFameSeasonalClassificationPopup::Open(); }

void Toast(const QString& text) {
    // The earlier notice is found and closed before the new one is shown; afterwards the same
    // lookup could find the new one instead.
    if (auto* earlier = Ui().GetPopup<L_NoticePopup>()) Ui().ClosePopupUI(earlier);
    Ui().ShowLNoticePopup(text);
}

// Each name is bound to one handler. A new reply needs a line here as well as its function, or it
// won't reach it.
void DoInitListener_Fandom(ResponseListenerContainer& listeners) {
    listeners.Add(Packet::PACKET_CHECK_VITAPOINTS, RECIEVE_PACKET_CHECK_VITAPOINTS);
    listeners.Add(Packet::PACKET_EVENT_STATUS, RECIEVE_PACKET_EVENT_STATUS);
    listeners.Add(Packet::PACKET_EVENT_STAR_TIP_POPUP, RECIEVE_PACKET_EVENT_STAR_TIP_POPUP);
    listeners.Add(Packet::PACKET_EVENT_STAR_POPUP, RECIEVE_PACKET_EVENT_STAR_POPUP);
    listeners.Add(Packet::PACKET_EVENT_STAR_CONFIRM, RECIEVE_PACKET_EVENT_STAR_CONFIRM);
    listeners.Add(Packet::PACKET_CHECKIN, RECIEVE_PACKET_CHECKIN);
    listeners.Add(Packet::PACKET_CHECKIN_NOTI, RECIEVE_PACKET_CHECKIN_NOTI);
    listeners.Add(Packet::PACKET_CHECKIN_CONFIRM, RECIEVE_PACKET_CHECKIN_CONFIRM);
    listeners.Add(Packet::PACKET_NOTI_JOIN_LOBBY, RECIEVE_PACKET_NOTI_JOIN_LOBBY);
    listeners.Add(Packet::PACKET_MISSION_ADD_POINT, RECIEVE_PACKET_MISSION_ADD_POINT);
    listeners.Add(Packet::PACKET_LINK_ADD_POINT, RECIEVE_PACKET_LINK_ADD_POINT);
    listeners.Add(Packet::PACKET_VITA_METER_POINT_LOG, RECIEVE_PACKET_VITA_METER_POINT_LOG);
    listeners.Add(Packet::PACKET_STAR_INFO, RECIEVE_PACKET_STAR_INFO);
    listeners.Add(Packet::PACKET_LEADER_BOARD_SEARCH, RECIEVE_PACKET_LEADER_BOARD_SEARCH);
    listeners.Add(Packet::PACKET_MAIN_HALL_OF_FAME, RECIEVE_PACKET_MAIN_HALL_OF_FAME);
    listeners.Add(Packet::PACKET_SAME_FANDOM_LIST, RECEIVE_PACKET_SAME_FANDOM_LIST);
    // The chart's rank request has no sender, and its reply no use.
    listeners.Add(Packet::PACKET_LEADER_BOARD_RANK, [](const Object&) {});
}

}  // namespace fandom
