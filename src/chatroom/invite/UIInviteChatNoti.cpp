/*
 * Turns an invitation push into a banner that slides in, waits and slides out again, or drops the
 * push when the current screen cannot show it. Receive picks the orientation, creates the banner
 * and hands it to SetInfo, which replaces an earlier banner of the same orientation and starts the
 * slide. SlideTo does the moving and then runs a follow-up, which starts the hide timer or
 * dismisses. Timeout, a long enough drag, either button and a screen change all end in Dismiss,
 * which stops both routines and frees the shared slot.
 */
#include "chatroom/invite/UIInviteChatNoti.h"

#include <cmath>

#include "app/GameInstance.h"
#include "app/Logger.h"
#include "chatparty/ChatPartyManager.h"
#include "chatparty/ChatPartyProtocol.h"
#include "chatroom/ChatRoomAdminInfos.h"
#include "fandom/leaderboard/UILeaderBoard.h"
#include "protocol/Commands.h"
#include "protocol/Keys.h"
#include "protocol/Refusal.h"
#include "social/profile/ProfilePopups.h"
#include "ui/UIInstance.h"
#include "world/rooms/PartyMaister.h"
#include "world/rooms/PartyManager.h"

namespace {
// One slot per orientation. A QPointer turns null when its object is deleted, so a slot cannot be
// left pointing at a destroyed banner.
QPointer<UIInviteChatNoti> portraitInstance;
QPointer<UIInviteChatNoti> landscapeInstance;

QPointer<UIInviteChatNoti>& Instance(bool isPortrait) { return isPortrait ? portraitInstance : landscapeInstance; }
}  // namespace

UIInviteChatNoti* UIInviteChatNoti::Current(bool isPortrait) {
    QPointer<UIInviteChatNoti>& banner = Instance(isPortrait);
    return engine::IsAlive(banner) ? banner.data() : nullptr;
}

void UIInviteChatNoti::Receive(const protocol::Object& data, int permission) {
    // The answer to an invitation comes back under the invitation's own name when it is refused.
    if (protocol::IsRefusal(data)) return Logger::Log("A refusal is no invitation", LogLevel::INFO);
    UIInstance& ui = *UIInstance::Instance();
    const bool isPortrait = ui.GetScreenType() == eScreenType::Portrait;
    const bool isOverProfile = !GameInstance::Instance()->CurrentLeaderboard.isNull() ||
                               ui.GetPopup<UIMyProfilePopup>() || ui.GetPopup<UIUserProfilePopup>();
    // A leaderboard or profile outweighs a chat: over one of them only landscape shows the banner.
    // Without them there must be a current chat, and then only portrait shows it.
    bool shows = false;
    if (isOverProfile)
        shows = !isPortrait;
    else if (PartyManager::GetCurrentChat())
        shows = isPortrait;
    if (!shows) return Logger::Log("An invitation that no screen can show is dropped", LogLevel::INFO);

    const qint64 granter = permission == 3 ? data.GetLong(Flag::FLAG_USER_MIDX) : data.GetLong(Flag::FLAG_CHAT_OWNER);
    auto* banner = ui.Create<UIInviteChatNoti>(isPortrait ? "P_InviteChatNoti" : "L_InviteChatNoti");
    // Set ahead of SetInfo, which chooses the slot and the positions by it. Left at its default of
    // true, a landscape banner would take the portrait slot and slide to 900 instead of 500.
    banner->isPortrait = isPortrait;
    banner->SetInfo(granter, data.GetText(Flag::FLAG_CHAT_TITLE), data.GetText(Flag::FLAG_USER_NAME),
                    data.GetText(Flag::FLAG_UID), permission);
}

QString UIInviteChatNoti::TitleText(const QString& title) {
    // 25 characters stay whole; 26 become 24 and three dots, 27 in all before the quotes.
    return "\"" + (title.size() > 25 ? title.left(24) + "..." : title) + "\"";
}

void UIInviteChatNoti::SetInfo(qint64 in_chatOwner, const QString& in_roomName, const QString& in_userName,
                               const QString& in_chatID, int in_permission) {
    // Looked up before the slot is overwritten, since afterwards the earlier banner could not be
    // found here. The test against this lets a banner be filled again without dismissing itself.
    if (UIInviteChatNoti* earlier = Current(isPortrait); earlier && earlier != this) earlier->Dismiss();
    Instance(isPortrait) = this;
    chatRoomName = TitleText(in_roomName);
    userName = in_userName;
    chatOwner = in_chatOwner;
    chatID = in_chatID;
    permission = in_permission;
    descText = permission == 1   ? "invites you to be a Co-creator of"
               : permission == 2 ? "invites you to be a Moderator of"
               : permission == 4 ? "invites you to watch"
                                 : "invites you to the chat party";
    // The slide starts from wherever posY is, so the panel is first put out of view: 1400 in
    // portrait, from where it comes down to 900.
    posY = place().hidden;
    connect(&UIInstance::Instance()->events, &UIEvents::screenChangeEvent, this, &UIInviteChatNoti::Dismiss);
    SlideTo(place().shown, [this] { StartAutoHide(); });
}

void UIInviteChatNoti::SlideTo(double target, std::function<void()> then) {
    // Two slides must not write posY at once, so the one under way ends first. The new one sets
    // out from the current posY and does not jump.
    sliding.Stop();
    sliding = engine::StartRoutine(this, [this, target, then = std::move(then)]() -> engine::Routine {
        const double from = posY;
        co_await engine::Tween(SlideSeconds, QEasingCurve::OutCubic,
                               [&](float t) { posY = std::lerp(from, target, double(t)); });
        if (then) then();
    });
}

void UIInviteChatNoti::StartAutoHide() {
    // A countdown already running goes on and is not prolonged.
    if (autoHide.IsRunning()) return;
    autoHide = engine::After(this, endTime, [this] { SlideTo(place().hidden, [this] { Dismiss(); }); });
}

// Holds the banner under the finger: neither a slide nor the timer may move it until OnEndDrag
// starts one of them again.
void UIInviteChatNoti::OnBeginDrag() {
    sliding.Stop();
    autoHide.Stop();
    dragFrom = posY;
}

// dy counts from the start of the drag, so it is added to dragFrom and not to posY. In portrait
// from 900, a dy of 300 gives 1200, 600 stops at 1400 and -50 stays at 900.
void UIInviteChatNoti::OnDrag(double dy) { posY = std::clamp(dragFrom + dy, place().shown, place().hidden); }

void UIInviteChatNoti::OnEndDrag() {
    // In portrait a release at 1150 leaves, while one at 1149 goes back to 900 and waits the full
    // endTime again, as the drag stopped the old timer.
    if (posY >= place().dismissAt) return SlideTo(place().hidden, [this] { Dismiss(); });
    SlideTo(place().shown, [this] { StartAutoHide(); });
}

void UIInviteChatNoti::OnClick_AcceptJoin() {
    if (chatID.isEmpty()) {
        Logger::Log("CHATID is NULL!!", LogLevel::ERROR);
        return Dismiss();
    }
    const bool isInThatParty = GameInstance::Instance()->GetCurrentState() == eQuovaraStates::Chatting &&
                               PartyMaister::ChatParty().chattingInfo.ChatID == chatID;
    // Inside that party a role is taken where one is; from anywhere else, even a party once left, one enters it.
    if (!isInThatParty)
        chatparty::SendEnterStarChat(chatID);
    else if (permission == 1 || permission == 2)
        chatroom::Send_PACKET_CHAT_PERMISSION(chatOwner, GameInstance::Instance()->MIDX, permission);
    // Closes in every case: an invitation of kind 3 or 4 to the party one is already in sends
    // nothing.
    Dismiss();
}

void UIInviteChatNoti::Dismiss() {
    disconnect(&UIInstance::Instance()->events, &UIEvents::screenChangeEvent, this, &UIInviteChatNoti::Dismiss);
    sliding.Stop();
    autoHide.Stop();
    // Only the banner's own entry is cleared, so that a dismissal cannot wipe out a successor's.
    if (Instance(isPortrait) == this) Instance(isPortrait) = nullptr;
    Dispose();
}

#include "moc_UIInviteChatNoti.cpp"
