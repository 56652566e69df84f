#pragma once

#include "engine/ViewProperty.h"
#include "engine/graphics/Pin.h"

// The name plate over an avatar. It ends itself once the avatar is gone.
class UserName : public engine::Pin {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float emptySpace MEMBER emptySpace CONSTANT)

public:
    void SetName(const QString& name) { userNameText = name; }

    qint64 midx = 0;
    float emptySpace = 30;  // how much wider the background is than the text
    VIEW_PROPERTY(QString, userNameText);
    QPointer<class BaseCharacter> baseCharacter;

private:
    void OnLateFrame() override;
};

// The parent of a scene's name plates. It has nearer plates drawn over farther ones.
class UserNames : public engine::Actor {
    Q_OBJECT
    QML_ELEMENT

public:
    using Actor::Actor;

private:
    void OnFixedStep() override;
};
