/*
 * Holds the data behind three small views: a five-star vote panel, a row of a points ranking and a
 * chat room found by search. Each has a setter that copies its arguments into fields and
 * properties, and the ranking row also derives its medal and follow marks there.
 */
#include "fandom/leaderboard/RankPanels.h"

#include "app/GameInstance.h"
#include "app/Logger.h"
#include "app/analytics/Analytics.h"
#include "social/profile/ProfileProtocol.h"

LobbyLeaderboardTop5::LobbyLeaderboardTop5(QObject* parent) : QObject(parent) {
    // The slots are made blank at the start, so that SetData always has a row to replace.
    starSlots->Reset(QList<Top5Slot>(Slots));
}

void LobbyLeaderboardTop5::SetData(int starIndex, const QString& /*photoURL*/, const QString& starName,
                                   const QString& /*fandomName*/, double voteCount, int slot) {
    if (slot < 0 || slot >= Slots)
        return Logger::Log(Format("The five-star panel has no slot {0}", slot), LogLevel::WARN);
    // Fifteen significant digits keep large counts out of exponent form: 1234567 gives "1234567
    // votes", where the default of six would give "1.23457e+06 votes".
    starSlots->Set(slot, Top5Slot{starIndex, starName, QString::number(voteCount, 'g', 15) + " votes"});
}

void UIQuoviteRankContent::SetQuoviteInfo(int rankNumber, qint64 memberMidx, const QString& memberPhoto,
                                          const QString& characterName, int memberPoint, const QString& starTag,
                                          int followFlag) {
    userName = characterName;
    userPoint = QString::number(memberPoint) + " Points";
    fandomName = starTag;
    rank = QString::number(rankNumber);
    midx = memberMidx;
    point = memberPoint;
    // The player's own row shows neither follow mark; any other row shows exactly one.
    const bool isOwn = memberMidx == GameInstance::Instance()->MIDX;
    followButton = !isOwn && followFlag == 0;
    followingButton = !isOwn && followFlag != 0;
    // Medal and number exclude each other: rank 3 gives medal 3 and no number, rank 4 gives medal
    // 0 and the number.
    medal = rankNumber >= 1 && rankNumber <= 3 ? rankNumber : 0;
    showsRank = medal == 0;
    url = memberPhoto;
}

void UIQuoviteRankContent::OnClickUserProfile() const {
    SendAttributionEvent("LB_User_ProfileOpened");
    profile::SendCharacterProfile(midx);
    profile::SendProfile(midx);
}

void UIQuoviteRankContent::SetFollowing() {
    // Changes the marks only; no request is sent from here.
    followButton = false;
    followingButton = true;
}

void LeaderboardChatSearchContent::SetInfo(const QString& roomName, const QString& user, qint64 chatId,
                                           const QString& starName, const QString& fandomName, int talkers,
                                           int talkerMax, int viewers, int viewerMax) {
    roomNameText = roomName;
    userName = user;
    roomID = chatId;
    StarName = starName;
    FandomName = fandomName;
    TalkerCnt = talkers;
    TalkerMax = talkerMax;
    ViewerCnt = viewers;
    ViewerMAX = viewerMax;
}

#include "moc_RankPanels.cpp"
