/*
 * Runs the lobby's canvas of images and videos, which registers itself with the game instance when
 * it starts. A count-down video is prepared first and played once its player reports that it is
 * ready; the "soon" text is fetched separately.
 */
#include "world/lobby/LobbyWorldCanvas.h"

#include <QJsonDocument>

#include "app/Defines.h"
#include "app/GameInstance.h"
#include "media/CDNNetwork.h"

void LobbyWorldCanvas::OnStart() { GameInstance::Instance()->lobbyWorldCanvas = this; }

void LobbyWorldCanvas::DisableImages() {
    const std::array<SceneObject*, 5> elements{soonImage, countVideo, lobbyLeaderboard, resultVideo, normalImage};
    for (SceneObject* element : elements)
        if (element) element->SetActive(false);
}

void LobbyWorldCanvas::SetVideoPlayer(const QString& videoURL) {
    Logger::Log(Format("SetVideoPlayer count: {0}", count++));
    if (!countVideo) return;
    countVideo->url = tempURL = videoURL;
    // Connected before Prepare so that the signal cannot be missed, and uniquely so that a second
    // video does not make OnVideoPrepared run twice.
    connect(countVideo, &engine::VideoPlayer::prepared, this, &LobbyWorldCanvas::OnVideoPrepared, Qt::UniqueConnection);
    countVideo->Prepare();
    countVideo->SetActive(true);
}

void LobbyWorldCanvas::OnVideoPrepared() {
    Logger::Log(countVideo->CanSeek() ? "The count-down video can seek" : "The count-down video cannot seek");
    countVideo->Play();
}

void LobbyWorldCanvas::SetSoonText() {
    const QString url = CDNNetwork::UrlOf(PopupDataLinkDefine::EventPopupData);
    CDNNetwork::RequestText(url, this, [this](bool isSuccess, const QString& text) {
        const QJsonValue description = QJsonDocument::fromJson(text.toUtf8())["EventCountingPopup"]["Description"];
        // Text that is not valid JSON, or lacks the entry, yields a value that is no string, and
        // soonText then keeps what it had.
        if (isSuccess && description.isString()) soonText = description.toString();
    });
}

#include "moc_LobbyWorldCanvas.cpp"
