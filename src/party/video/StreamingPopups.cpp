/*
 * Leads the user from the party menu to a registered video, and holds the option and timepoint
 * popups. A video is found by search or by link; a link is checked, then previewed by
 * UIVideoConfirmPopup. The preview waits for both the site's information and a ready player under
 * one deadline. Only then does OK close the popups of the flow and send the registration.
 */
#include "party/video/StreamingPopups.h"

#include "app/Format.h"
#include "app/GameInstance.h"
#include "net/ExtensionRequestManager.h"
#include "party/PartyProtocol.h"
#include "party/PartyroomManager.h"
#include "party/video/UISearchYoutubePopup.h"
#include "party/video/VideoLinks.h"
#include "platform/VideoSite.h"
#include "ui/UIInstance.h"
#include "ui/popups/SimplePopups.h"
#include "world/rooms/PartyMaister.h"

using namespace StreamingPartyInfo::CommonStrings;

void UIStreamingContentOptionPopup::Init(const UIData& InData) {
    // A cast to a reference throws std::bad_cast when the caller passes another kind of data, so
    // each popup must be opened with its own InInfo.
    ininfo = dynamic_cast<const InInfo&>(InData);
    LeftBtnText = ininfo.LeftBtnText;
    RightBtnText = ininfo.RightBtnText;
}

void UIStreamingContentOptionPopup::OnClick_Left() {
    // Copied out before the popup closes, so the call does not depend on this object still being
    // there. Closing first also leaves the callback free to open a popup of its own; an empty
    // callback just closes.
    const auto callback = ininfo.LeftBtnCallback;
    ExitPopup();
    if (callback) callback();
}

void UIStreamingContentOptionPopup::OnClick_Right() {
    const auto callback = ininfo.RightBtnCallback;
    ExitPopup();
    if (callback) callback();
}

void UIStreamingPartyMenuPopup::Init() {
    StreamingPartyDesc = Format(STREAMINGPARTYMENUPOPUP_PARTY_DESC, GameInstance::Instance()->partyRoomFandomName);
    ReminderDesc = STREAMINGPARTYMENUPOPUP_REMINDER_DESC;
}

void UIStreamingPartyMenuPopup::OnClick_Exit() {
    // While the room has its popup holder, the release goes through it; ExitPopup is the way out
    // when there is none.
    if (auto& popups = PartyMaister::Partyroom().Popup) return popups->ReleaseStreamingPartyMenuPopup();
    ExitPopup();
}

void UIStreamingPartyMenuPopup::OnClick_StreamingParty() {
    if (auto& popups = PartyMaister::Partyroom().Popup) popups->InitStreamingListPopup();
}

void UIStreamingPartyMenuPopup::OnClick_Reminder() {
    UIInstance::Instance()->ShowPopupUI<P_NoticePopup>(ePopupType::P_NoticePopup);
}

void UIVideoSelectionPopup::OnClick_Search() {
    UIInstance::Instance()->ShowPopupUI<UISearchYoutubePopup>(ePopupType::UISearchYoutubePopup);
}

void UIVideoSelectionPopup::OnClick_Link() {
    UIInstance::Instance()->ShowPopupUI<UIEnterYoutubeURLPopup>(ePopupType::UIEnterYoutubeURLPopup);
}

void UIEnterYoutubeURLPopup::OnTextEdited(const QString& text) {
    inputText = text;
    // The warning belongs to the text that was refused, so any edit takes it down.
    showsWarning = false;
}

void UIEnterYoutubeURLPopup::OnClick_Confirm() {
    if (party::CheckVideoUrl(inputText) == party::NoVideo) {
        showsWarning = true;
        return;
    }
    UIVideoConfirmPopup::InInfo info;
    // Passes the text as typed: the confirm popup normalises it again itself. This popup stays
    // open beneath, so the user can return and correct the link.
    info.URL = inputText;
    UIInstance::Instance()->ShowPopupUI<UIVideoConfirmPopup>(ePopupType::UIVideoConfirmPopup, info);
}

void UIVideoConfirmPopup::Init(const UIData& InData) {
    ininfo = dynamic_cast<const InInfo&>(InData);
    videoLoadCompleted = false;
    NormalizedURL = party::CheckVideoUrl(ininfo.URL);
    QString id;
    // Two checks: the address must normalise, and an id must be found once its time mark is
    // removed. A failure leaves videoLoadCompleted false, so OK does nothing.
    if (NormalizedURL == party::NoVideo || !party::TryGetNormalizeYoutubeID(party::WithoutTimeMark(ininfo.URL), id))
        return EndWait("This link names no video.");
    YoutubeID = id;
    thumbnailURL = platform::VideoSite::StillUrl(id).toString();
    mediaUrl = platform::VideoSite::MediaUrl(id).toString();
    isWaiting = true;
    platform::VideoSite::FetchInfo(id, this).Then(this, [this](const platform::VideoSite::Info& info) {
        if (!info.Ok()) return EndWait(info.error);
        VideoTitle = info.title;
        timeStamp = info.DurationMs();
        // timeStamp is the video's length in milliseconds: 3725000 becomes 3725 seconds and reads
        // "1:02:05".
        lengthText = StreamingPartyInfo::DurationText(timeStamp / 1000);
        hasInfo = true;
        TryComplete();
    });
    // One deadline covers both halves, so a player that never reports ends the wait even if the
    // information came.
    deadline = engine::After(this, ExtensionRequestManager::ReplyTimeout,
                             [this] { EndWait("The video did not load in time."); });
}

void UIVideoConfirmPopup::OnVideoLoaded() {
    isPlayerReady = true;
    TryComplete();
}

void UIVideoConfirmPopup::OnVideoFailed(const QString& reason) { EndWait("The video cannot be played: " + reason); }

// Called by whichever half arrives, in either order; the first call that finds both present
// completes the preview, and later ones do nothing.
void UIVideoConfirmPopup::TryComplete() {
    if (!hasInfo || !isPlayerReady || videoLoadCompleted) return;
    deadline.Stop();
    videoLoadCompleted = true;
    isWaiting = false;
}

void UIVideoConfirmPopup::EndWait(const QString& warning) {
    // Once the preview is complete, a late failure no longer raises a warning or takes OK away.
    if (videoLoadCompleted) return;
    deadline.Stop();
    isWaiting = false;
    qWarning().noquote() << "A video preview ends:" << warning;
    UIInstance::Instance()->ShowLNoticePopup(warning);
}

void UIVideoConfirmPopup::OnClick_OK() {
    if (!videoLoadCompleted) return;
    UIInstance& ui = *UIInstance::Instance();
    // The popups that led here close first; which are open depends on the path taken, so each is
    // looked up and skipped when absent.
    for (const ePopupType type :
         {ePopupType::UISearchYoutubePopup, ePopupType::UIVideoSelectionPopup, ePopupType::UIEnterYoutubeURLPopup})
        if (UIPopupBase* popup = ui.GetPopup(type)) ui.ClosePopupUI(popup);
    // Built before this popup closes because it reads the members; the packet then needs only the
    // local entry.
    const StreamingPartyInfo::StreamingContentData entry(NormalizedURL, timeStamp, thumbnailURL, VideoTitle);
    ui.ClosePopupUI(this);
    party::Send_PACKET_STREAMING_REGIST(entry);
}

void UIVideoConfirmPopup::OnClick_Exit() { UIInstance::Instance()->ClosePopupUI(this); }

void UIStreamingTimepointPopup::Init(const UIData& InData) {
    inData = dynamic_cast<const StreamingPartyAchievementData&>(InData);
    // The time is in minutes and the text wants hours: 180 gives 3. The score is padded to at
    // least two digits, so 5 reads "05" and 120 stays "120".
    descText = Format(STREAMING_TIMEPOINT_POPUP_DESC, inData.time / 60,
                      QString("%1").arg(inData.score, 2, 10, QChar('0')), inData.starName);
}

void UIStreamingTimepointPopup::OnClick_Close() {
    // A callback, when set, replaces ExitPopup, so closing the popup is then left to it.
    if (inData.onCloseCallback) return inData.onCloseCallback();
    ExitPopup();
}

#include "moc_StreamingPopups.cpp"
