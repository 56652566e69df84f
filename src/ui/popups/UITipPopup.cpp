/*
 * Shows the fandom event's pages of tips. Init gives each page a placeholder title and asks the
 * CDN for the texts; the reply fills the pages and shows the current one again, so the user may
 * turn pages while it loads. The view sees copies of the chosen page's texts, not the page itself.
 */
#include "ui/popups/UITipPopup.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "app/Defines.h"
#include "app/GameInstance.h"
#include "fandom/FandomProtocol.h"
#include "media/CDNNetwork.h"

void UITipPopupPage::SetInfo(const QString& title, const QString& subTitle, const QString& desc) {
    titleText = title;
    if (!subTitle.isEmpty()) subTitleText = subTitle;
    descText = desc;
}

void UITipPopup::Init(const UIData& InData) {
    canSkip = !dynamic_cast<const Ininfo&>(InData).bInit;
    tipPopups.fill({.titleText = "The fandom event"});
    // Comes before the request, so that the placeholders cannot overwrite a reply.
    SetActiveTipPopup(0);
    CDNNetwork::RequestText(CDNNetwork::UrlOf(PopupDataLinkDefine::CheckInPopupData), this,
                            std::bind_front(&UITipPopup::RequestCallback, this));
}

void UITipPopup::RequestCallback(bool isSuccess, const QString& result) {
    if (!isSuccess) return;
    const QJsonObject pages = QJsonDocument::fromJson(result.toUtf8())["CheckInDetailPages"].toObject();
    for (int number = 1; number <= PageCount; ++number) {
        const QJsonValue texts = pages[Format("Page{0}", number)];
        QString description = texts["Description"].toString();
        // The published texts have the points of these two pages the wrong way round.
        if (number == 6) description.replace("500", "100");
        if (number == 7) description.replace("100", "500");
        // The keys count from 1 and the array from 0: Page6 goes into tipPopups[5].
        tipPopups[number - 1].SetInfo(texts["Title"].toString(), texts["SubTitle"].toString(), description);
    }
    isLoading = false;
    // Copies the current page's new texts to the view, which would otherwise keep showing the
    // placeholder.
    SetActiveTipPopup(page);
}

void UITipPopup::SetActiveTipPopup(int num) {
    // With eight pages, 9 becomes 7 and -1 becomes 0.
    page = std::clamp(num, 0, PageCount - 1);
    const UITipPopupPage& shown = tipPopups[page];
    titleText = shown.titleText;
    subTitleText = shown.subTitleText;
    descText = shown.descText;
}

void UITipPopup::OnClick_Confirm() {
    // Sent only while no star name is stored.
    if (GameInstance::Instance()->myEventStarName.isEmpty()) fandom::Send_PACKET_SUPPORT_STAR_POPUP();
    ExitPopup();
}

#include "moc_UITipPopup.cpp"
