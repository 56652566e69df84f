#pragma once

#include "engine/graphics/Pin.h"

// The report marker of a decoration. At most one is shown: the game instance's.
class DecoReportSprite : public engine::Pin {
    Q_OBJECT
    QML_ELEMENT

public:
    using Pin::Pin;

    static void HideCurrent();

    int decoLocation = 0;
};

// A decoration that shows its report marker when it is tapped.
class DecoReport : public engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int decoLocation MEMBER decoLocation)
    Q_PROPERTY(DecoReportSprite* reportSprite MEMBER reportSprite REQUIRED)

public:
    Q_INVOKABLE void OnClick_Deco();

    int decoLocation = 0;
    DecoReportSprite* reportSprite = nullptr;
};
