#pragma once

#include "engine/Routine.h"
#include "ui/kit/RoundPicture.h"

// Plays a chat emoticon once, frame by frame, and keeps its last frame. A number without frames shows nothing.
class EmoticonPlayer : public RoundPicture {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int number READ Number WRITE SetNumber NOTIFY numberChanged)

public:
    explicit EmoticonPlayer(QQuickItem* parent = nullptr);

    int Number() const { return number; }
    void SetNumber(int value);
    // From the first frame again.
    Q_INVOKABLE void Play();
    // That emoticon from its first frame, also when it is the one shown.
    Q_INVOKABLE void Show(int value);

signals:
    void numberChanged();

private:
    engine::Routine EmoticonPlay(int emoticon);

    int number = 0;
    engine::RoutineHandle player;
};
