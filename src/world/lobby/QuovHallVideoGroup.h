/*
 * Takes its players from QML as a list and runs one routine over them when it starts.
 */
#pragma once

#include "engine/Routine.h"
#include "engine/video/VideoPlayer.h"

// Prepares the hall screens one after another, then starts them together.
class QuovHallVideoGroup : public engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<engine::VideoPlayer> videoPlayers READ ListPlayers)

public:
    using SceneObject::SceneObject;

    // Order counts: a slow player delays the preparing of those after it.
    QList<engine::VideoPlayer*> videoPlayers;

private:
    void OnStart() override { engine::StartRoutine(this, PrepareAndPlay()); }
    engine::Routine PrepareAndPlay();
    QQmlListProperty<engine::VideoPlayer> ListPlayers() { return {this, &videoPlayers}; }
};
