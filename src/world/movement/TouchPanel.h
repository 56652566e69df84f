#pragma once

#include "ui/UIBase.h"

// The surface under the HUD: a drag turns the camera, a pinch or the wheel zooms it, and a tap goes into the world.
// Points are in canvas units.
class TouchPanel : public UIBase {
    Q_OBJECT
    QML_SCREEN

public:
    TouchPanel();

    // Forgets every pointer.
    void InitTouchEventData();

    Q_INVOKABLE void OnPointerDown(int id, QPointF point);
    Q_INVOKABLE void OnPointerMove(int id, QPointF point);
    Q_INVOKABLE void OnPointerUp(int id);
    Q_INVOKABLE void OnPointerLost(int id);
    Q_INVOKABLE void OnWheel(double notches);  // away from the user zooms in

    bool isFirstTouch = true;   // the next drag starts from the rig's angles as they are then
    bool bSendProfile = false;  // a user card has been asked for; its reply clears this
    bool bCanRotate = true;

private:
    enum class Pinch { None, Apart, Together };
    struct Pointer {
        QPointF pressedAt;
        QPointF position;
    };

    static constexpr float touchRayDistance = 30;
    static constexpr float Min_X_Angle = -12, Max_X_Angle = 32;
    static constexpr float XRotationSpeed = 3, YRotationSpeed = 5;
    static constexpr float zoomSensitivity = 0.000002F;

    void OnFocus(bool focused) override;
    void OnBeginDrag(int id);
    void OnDrag(QPointF delta);
    void OnEndDrag(int id);
    void OnPinch();
    void OnTap(QPointF point);
    float SquaredFingerDistance() const;

    QHash<int, Pointer> pointers;  // all that are down
    QList<int> eventDataList;      // those that drag
    bool bDraging = false;
    bool bCanZoom = false;

    QVector3D beginPos;
    float XAngle = 0;
    float YAngle = 0;

    float timeVariable = 1;
    float previousDistance = 0;
    Pinch previousState = Pinch::None;
};
