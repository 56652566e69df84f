#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <functional>

// Turns the pointer's movement over the carousel into a drag value from -1 to 1.
class CharacterSelectTouchPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")

public:
    Q_INVOKABLE void OnPointerDown();
    Q_INVOKABLE void OnDrag(float deltaX, float maxXDistance);  // the latter is the panel's width
    Q_INVOKABLE void OnPointerUp();

    std::function<void(float)> dragAction;
    std::function<void(bool)> rotateAction, draggingAction;
    std::function<void()> twinKillAction, rotateEndAction;

private:
    void SetDragging(bool dragging);

    static constexpr float speed = 2;
    float currentValue = 0;
    bool isDoDrag = false;
};
