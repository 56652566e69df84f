#pragma once

#include "ui/UIBase.h"

// A bubble that sizes itself in world units. Avatars use UISpeechBubble.
class SpeechBubble : public UIBase {
    Q_OBJECT
    QML_SCREEN

public:
    void SetText(const QString& text, float time);

    VIEW_PROPERTY(QString, speechText);
};
