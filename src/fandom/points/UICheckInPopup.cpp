/*
 * Runs the check-in popups and the mission popup, whose claim buttons close the popup and send a
 * claim to the server or show a toast. The check-in popup starts either open or counting down,
 * while its texts are fetched from the CDN on the side. SetCanConfirm turns a counting popup into
 * an open one.
 */
#include "fandom/points/UICheckInPopup.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include "app/Defines.h"
#include "app/GameInstance.h"
#include "engine/Clock.h"
#include "fandom/FandomProtocol.h"
#include "media/CDNNetwork.h"
#include "ui/UIInstance.h"
#include "ui/popups/UITipPopup.h"

// Counts to the last second of the half hour: 12:10:20 gives "19:39", 12:29:59 gives "00:00" and
// 12:30:00 starts again at "29:59".
QString UICheckInPopup::Countdown(const QTime& now) {
    const int minutes = now.minute() < 30 ? 29 - now.minute() : 59 - now.minute();
    return QString("%1:%2").arg(minutes, 2, 10, QChar('0')).arg(59 - now.second(), 2, 10, QChar('0'));
}

void UICheckInPopup::Init(const UIData& InData) {
    ininfo = dynamic_cast<const Ininfo&>(InData);
    UIInstance::Instance()->ShowUIWaitingForReceiveData();
    CDNNetwork::RequestText(CDNNetwork::UrlOf(PopupDataLinkDefine::CheckInPopupData), this,
                            std::bind_front(&UICheckInPopup::RequestCallback, this));
    // Any value other than 0 or 1 starts no countdown and leaves the box closed.
    if (ininfo.ispoint == 1) {
        StartCountdown();
    } else if (ininfo.ispoint == 0) {
        isOpen = true;
        checkinAnim = checkinAnim + 1;
    }
}

void UICheckInPopup::RequestCallback(bool isSuccess, const QString& result) {
    // Closed before the result is looked at, so a failed request does not leave the waiting screen
    // up.
    UIInstance::Instance()->CloseUIWaitingForReceiveData();
    if (!isSuccess) return;
    // A failed request keeps the default texts, but a reply that is not valid JSON yields empty
    // strings and blanks them.
    const QJsonValue texts = QJsonDocument::fromJson(result.toUtf8())["CheckInPopup"];
    topDescriptionText = texts["TopDescription"].toString();
    dateDescription = texts["DateDescription"].toString();
    subDescription1 = texts["SubDescription1"].toString();
    subDescription2 = texts["SubDescription2"].toString();
    subDescription3 = "100 points for each check-in";
}

void UICheckInPopup::StartCountdown() {
    CountCorutine = engine::StartRoutine(this, [this]() -> engine::Routine {
        co_await engine::NextFrame();
        for (;;) {
            countText = Countdown(engine::Clock::Get().UtcNow().toLocalTime().time());
            co_await engine::RealSeconds(1);
        }
    });
}

void UICheckInPopup::SetCanConfirm() {
    // The countdown must stop first, or its next tick would overwrite the "00:00" set below.
    CountCorutine.Stop();
    isOpen = true;
    checkinAnim = checkinAnim + 1;
    countText = "00:00";
}

void UICheckInPopup::OnClick_CheckIn() {
    if (!isOpen) return;
    ExitPopup();
    fandom::SendConfirmCheckIn();
}

void UICheckInPopup::OnClick_Info() {
    UITipPopup::Ininfo info;
    info.bInit = false;
    UIInstance::Instance()->ShowPopupUI<UITipPopup>(ePopupType::TipPopup, info);
}

void UICheckInAlartPopup::OnClick_Claim() {
    ExitPopup();
    fandom::SendConfirmCheckIn();
}

void UIClaimPointCardPopup::OnClick_Claim() {
    ExitPopup();
    fandom::Toast(Format("You have earned 100 points for {0}", GameInstance::Instance()->myEventStarName));
}

void UIMissionPopup::Init(const UIData& InData) {
    const auto& info = dynamic_cast<const Ininfo&>(InData);
    titleText = Format("Mission #{0}", info.index);
    const QUrl url(info.photoURL);
    // Only a web address: a file of the device is no picture of the server's.
    if (url.scheme() == "http" || url.scheme() == "https") missionImage = info.photoURL;
}

void UIMissionPopup::OnClick_Claim() {
    fandom::Send_PACKET_MISSION_ADD_POINT();
    ExitPopup();
}

#include "moc_UICheckInPopup.cpp"
