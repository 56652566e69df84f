/*
 * Fills the star panel from a server reply and carries out its buttons: copying or sharing the
 * link, finding fans, joining the star's room and replacing its picture. SetInfo stores the star's
 * names, index and link, and the buttons work from those, so it has to run before they are of use.
 * SetShown decides when replies are heard: a request for fans goes out from a button, and its
 * answer reaches the handler set in the constructor only while that is registered.
 */
#include "fandom/leaderboard/UIStarRanking.h"

#include <cmath>

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>

#include "app/Core.h"
#include "app/GameInstance.h"
#include "app/QuovaraEventManager.h"
#include "app/analytics/Analytics.h"
#include "engine/Clock.h"
#include "engine/Display.h"
#include "fandom/FandomProtocol.h"
#include "fandom/leaderboard/UILeaderboardImageSubmitPopup.h"
#include "fandom/samefandom/UISameFandomRequestFriendPopup.h"
#include "fandom/stars/StarDatasManager.h"
#include "platform/Share.h"
#include "protocol/Commands.h"
#include "protocol/Keys.h"
#include "protocol/Object.h"
#include "ui/UIInstance.h"
#include "world/rooms/RoomTransitionManager.h"

UIStarRanking::UIStarRanking(QObject* parent)
    : QObject(parent),
      targetFandomList(Packet::PACKET_TARGET_FANDOM_LIST,
                       [this](const protocol::Object& reply) {
                           if (reply.Contains(Flag::FLAG_ERROR_CODE)) return;
                           // Uses the fandom name held when the reply arrives; the callback later
                           // asks the fans of whichever star the panel then holds.
                           fandom::ShowFoundFans(reply, fandomName, [this] { SendAllFandom(); });
                       }),
      tfFriendRequest(Packet::PACKET_TF_FRIEND_REQUEST, [](const protocol::Object&) {}) {}

// Unregisters without looking at isShown, so a panel destroyed while shown leaves no handler that
// points to it.
UIStarRanking::~UIStarRanking() {
    targetFandomList.Unregister();
    tfFriendRequest.Unregister();
}

void UIStarRanking::SetShown(bool shown) {
    // A repeated call with the same state ends here, so handlers are not registered twice and one
    // opening is tracked once.
    if (shown == isShown) return;
    isShown = shown;
    if (!shown) {
        targetFandomList.Unregister();
        tfFriendRequest.Unregister();
        return;
    }
    targetFandomList.Register();
    tfFriendRequest.Register();
    TrackEvent("Quovchart ICON Opened");
}

void UIStarRanking::SetInfo(const protocol::Object& reply) {
    starIndex = reply.GetInt(Flag::FLAG_STAR_INDEX);
    starName = reply.GetText(Flag::FLAG_STAR_NAME);
    fandomName = reply.GetText(Flag::FLAG_FANDOM_NAME);
    const QString star = starName;
    const QString fandom = fandomName;
    // Reads starIndex, so it must come after the index is set above.
    showsPoints = IsEventStarInEvent();
    if (showsPoints) {
        descText = Format(
            "Every signup you bring, {0} earns\n500 bonus points! Share {0}'s link\nand bring your {1} "
            "friends!",
            star, fandom);
        const double score = reply.GetDouble(Flag::FLAG_STAR_SCORE);
        // In an English locale a score of 1234567.0 gives "1,234,567"; a NaN or infinite one gives
        // "-".
        points = std::isfinite(score) ? QLocale().toString(score, 'f', 0) : QStringLiteral("-");
        ranking = QString::number(reply.GetLong(Flag::FLAG_STAR_RANK));
    } else {
        descText = Format(
            "{1}, let's make your fandom a big community in Quovara! Share {1}'s link to invite your "
            "friends to join!",
            star, fandom);
    }
    findText = Format("Find more friends\nfrom {0}!", fandom);
    starLink = reply.GetText(Flag::FLAG_STAR_LINK);
    const GameInstance& game = *GameInstance::Instance();
    // The camera is for the ambassador of this very star, and the two names must match exactly.
    showsCamera = game.UserType == UserType::Ambassador && game.StarNameOfUserType == star;
    // Raised on each reply, even one for the same star.
    pictureVersion = pictureVersion + 1;
}

bool UIStarRanking::IsEventStarInEvent() const {
    return QuovaraEventManager::Instance()->IsEventProgressing() &&
           Core::System().StarDatasManager->IsEventStar(static_cast<quint32>(starIndex.value()));
}

// The event is checked again here instead of reading showsPoints, so a link shared after the event
// has ended no longer promises bonus points, even if the panel was filled while it ran.
QString UIStarRanking::ShareMessage() const {
    if (IsEventStarInEvent())
        return Format(
            "{0}! Use this link to join me at Quovara and earn 100 bonus points to help {1} win subway + bus "
            "station + truck + YT ads! {2}",
            fandomName.value().trimmed(), starName.value().trimmed(), starLink);
    return Format("Join me and let's make {0} a big community in Quovara! {1}", fandomName.value().trimmed(), starLink);
}

void UIStarRanking::OnClick_CopyLink() {
    QGuiApplication::clipboard()->setText(starLink);
    TrackEvent("Star Link Copied_QuovChart", {{"Type", "Quov Chart"}});
    fandom::Toast("The link has been copied!");
}

void UIStarRanking::OnClick_Share() {
    share = engine::StartRoutine(this, [this]() -> engine::Routine {
        // The window is grabbed only once the current frame has ended. The file name ends in UTC
        // seconds, as in quovara_1700000000, so shares made in different seconds get different
        // names.
        co_await engine::EndOfFrame();
        const QString fileName = Format("{0}_{1}", "quovara", engine::Clock::Get().UtcNow().toSecsSinceEpoch());
        platform::SharePicture(engine::Display::Get().Window().grabWindow(), fileName, ShareMessage(), {});
        TrackEvent("Star Link Shared_QuovChart", {{"Type", "Quov Chart"}});
        fandom::Toast("Copied! Paste it wherever you like.");
    });
}

void UIStarRanking::OnClick_FindFriend() {
    TrackEvent("QuovChart_FindFriends");
    targetFandomList.Send(protocol::Object().PutText(Flag::FLAG_STAR_NAME, starName));
}

void UIStarRanking::SendAllFandom() {
    tfFriendRequest.Send(protocol::Object().PutText(Flag::FLAG_STAR_NAME, starName));
}

void UIStarRanking::OnClikck_JoinPartyRoom() {
    // Copied first, so the join below does not depend on what the panel holds once the screens are
    // closed.
    const QString star = starName;
    // A join that cannot start (already there, a move under way) leaves the chart where it is, with its notice.
    if (star.isEmpty() || !Rooms().CanJoinRoom(star)) return;
    UIInstance::Instance()->HideLeaderBoardUI(eLeaderBoardType::LeaderBoard);
    UIInstance::Instance()->ExitPopupUI(true);
    Rooms().TryJoinRoom(eQuovaraStates::Partyroom, star);
}

void UIStarRanking::OnClick_CameraUpload() {
    UILeaderboardImageSubmitPopup::Ininfo info;
    info.starName = starName;
    info.starIndex = starIndex;
    UIInstance::Instance()->ShowPopupUI<UILeaderboardImageSubmitPopup>(ePopupType::LeaderboardImageSubmit, info);
    TrackEvent("QuovChart_Photo Submitted");
}

#include "moc_UIStarRanking.cpp"
