#pragma once

#include "engine/ViewProperty.h"
#include "engine/graphics/Pin.h"

// What an avatar has just said, over its head.
class UISpeechBubble : public engine::Pin {
    Q_OBJECT
    QML_ELEMENT

public:
    // Shows plain text, and ends the bubble after `time` seconds.
    void SetText(const QString& text, float time);

    VIEW_PROPERTY(QString, speechText);
    QPointer<engine::SceneObject> objectToFollow;

private:
    void OnLateFrame() override;
};
