#pragma once

#include "engine/ViewProperty.h"
#include "engine/video/VideoPlayer.h"
#include "world/avatar/UserName.h"

// Holds the name plates and what the big screen can show; a scene may lack any of those pictures. The newest canvas is
// the game instance's. To change the screen, call DisableImages() and then show one thing.
class LobbyWorldCanvas : public engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::SceneObject* soonImage MEMBER soonImage)
    Q_PROPERTY(engine::VideoPlayer* countVideo MEMBER countVideo)
    Q_PROPERTY(engine::VideoPlayer* resultVideo MEMBER resultVideo)
    Q_PROPERTY(engine::SceneObject* lobbyLeaderboard MEMBER lobbyLeaderboard)
    Q_PROPERTY(engine::SceneObject* normalImage MEMBER normalImage)

public:
    void DisableImages();
    // Plays the count-down video from a web address.
    void SetVideoPlayer(const QString& videoURL);
    // Fetches the words under the soon picture.
    void SetSoonText();

    VIEW_PROPERTY(QString, soonText);
    SceneObject* soonImage = nullptr;
    engine::VideoPlayer* countVideo = nullptr;
    engine::VideoPlayer* resultVideo = nullptr;
    SceneObject* lobbyLeaderboard = nullptr;
    UserNames* const userNames = new UserNames(this);
    SceneObject* normalImage = nullptr;
    QString tempURL;
    int count = 0;

private:
    void OnStart() override;
    void OnVideoPrepared();
};
