/*
 * Fills the texts of the two popups from one JSON document on the CDN, each popup reading its own
 * section of it.
 */
#include "fandom/events/UIEventPopups.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "app/Defines.h"
#include "media/CDNNetwork.h"
#include "ui/UIInstance.h"

namespace {

QJsonObject EventTexts(bool isSuccess, const QString& text) {
    // A failed request or malformed JSON gives an empty object. Lookups in it yield no string, so
    // Take leaves the text that is already there.
    return isSuccess ? QJsonDocument::fromJson(text.toUtf8()).object() : QJsonObject();
}

void Take(QString& field, const QJsonValue& value) {
    if (value.isString()) field = value.toString();
}

}  // namespace

void UIRevealedSoonPopup::Init() {
    CDNNetwork::RequestText(
        CDNNetwork::UrlOf(PopupDataLinkDefine::EventPopupData), this, [this](bool isSuccess, const QString& text) {
            QString description = descText;
            Take(description, EventTexts(isSuccess, text)["EventCountingPopup"].toObject()["Description"]);
            descText = description;
            // Cleared after a failure too, so the default text shows instead of an endless loading
            // state.
            isLoading = false;
        });
}

void UIRevealedSoonPopup::OnClick_OK() {
    UIInstance::Instance()->HideLeaderBoardUI(eLeaderBoardType::LeaderBoard);
    ExitPopup();
}

void UIResultAreInPopup::Init() {
    // Opened before the request and closed at the end of the reply, whether or not it succeeded;
    // an early return added to the callback would leave it open.
    UIInstance::Instance()->ShowUIWaitingForReceiveData();
    CDNNetwork::RequestText(CDNNetwork::UrlOf(PopupDataLinkDefine::EventPopupData), this,
                            [this](bool isSuccess, const QString& text) {
                                const QJsonObject texts = EventTexts(isSuccess, text)["EventResultPopup"].toObject();
                                QString main = descText;
                                QString next = nextText;
                                Take(main, texts["MainDescription"]);
                                Take(next, texts["NextEventDescription"]);
                                descText = main;
                                nextText = next;
                                UIInstance::Instance()->CloseUIWaitingForReceiveData();
                            });
}

#include "moc_UIEventPopups.cpp"
