#pragma once

#include "ui/UIBase.h"

// Enables a snapping list one frame after it starts, when its rows have been laid out.
class ScrollSnapParent : public engine::Actor {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* scrollSnapRect MEMBER scrollSnapRect)

private:
    void OnStart() override;

    QPointer<QQuickItem> scrollSnapRect;
};

// What a layout's animations can call.
class AnimationEventController : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void DisableGameobject();  // hides the item that holds it
    Q_INVOKABLE void ClosePopup();

signals:
    // Raised by the clips of a chat's notice, for the chat screen to act on.
    void ChatNoticeOpenAnimEndEvent();
    void ChatNoticeCloseEndAnimEvent();
};

// A readout of the smoothed frame time, with the template "FrameChecker".
class FrameChecker : public UIBase {
    Q_OBJECT
    QML_SCREEN

public:
    VIEW_PROPERTY(QString, text);

private:
    void OnFrame() override;

    float deltaTime = 0;
};
