#include "world/movement/TouchPanel.h"

#include "app/GameInstance.h"
#include "engine/Clock.h"
#include "engine/graphics/Surface.h"
#include "engine/physics/Physics.h"
#include "ui/UIInstance.h"
#include "world/movement/CameraMove.h"
#include "world/movement/PlayerController.h"
#include "world/movement/WorldTaps.h"

namespace {

constexpr double DragThreshold = 16;
constexpr float WheelStep = 0.25F;
// The turning speeds are per second of a frame. A fixed frame makes a drag turn as far at any frame rate.
constexpr float NominalFrame = 1.F / 30;

CameraMove* Rig() { return GameInstance::Instance()->CameraMove; }

}  // namespace

TouchPanel::TouchPanel() {
    GameInstance::Instance()->touchPanel = this;
    UIInstance* ui = UIInstance::Instance();
    connect(&ui->events, &UIEvents::RotateAllowed, this, [this](bool allowed) { bCanRotate = allowed; });
    // A last popup that is closed by its class speaks only of moving.
    connect(&ui->events, &UIEvents::MoveAllowed, this, [this, ui](bool allowed) {
        if (allowed && !ui->IsExistPopup()) bCanRotate = true;
    });
}

void TouchPanel::InitTouchEventData() {
    pointers.clear();
    eventDataList.clear();
    bDraging = bCanZoom = false;
    bCanRotate = true;
}

void TouchPanel::OnFocus(bool focused) {
    if (!focused) InitTouchEventData();
}

void TouchPanel::OnPointerDown(int id, QPointF point) {
    // Takes the keys back from a text field, so that they walk again.
    UIInstance::GetRootCanvas()->forceActiveFocus();
    pointers.insert(id, {point, point});
    // A second finger makes a pinch, even when only one of the two moves.
    if (pointers.size() > 1)
        for (const int down : pointers.keys()) OnBeginDrag(down);
}

void TouchPanel::OnPointerMove(int id, QPointF point) {
    const auto pointer = pointers.find(id);
    if (pointer == pointers.end()) return;
    const QPointF delta = point - std::exchange(pointer->position, point);
    if (QLineF(pointer->pressedAt, point).length() > DragThreshold) OnBeginDrag(id);
    if (eventDataList.contains(id)) OnDrag(delta);
}

void TouchPanel::OnPointerUp(int id) {
    const bool isTap = pointers.contains(id) && !bDraging;
    const QPointF point = pointers.value(id).position;
    OnPointerLost(id);
    if (isTap) engine::Guard([&] { OnTap(point); });
}

void TouchPanel::OnPointerLost(int id) {
    pointers.remove(id);
    if (eventDataList.contains(id)) OnEndDrag(id);
}

void TouchPanel::OnWheel(double notches) {
    if (Rig() && bCanRotate) Rig()->Zoom(static_cast<float>(-notches) * WheelStep);
}

void TouchPanel::OnBeginDrag(int id) {
    if (eventDataList.contains(id)) return;
    bDraging = true;
    eventDataList.append(id);
    if (eventDataList.size() != 2) return;
    bCanZoom = true;
    timeVariable = 1;
    previousState = Pinch::None;
    previousDistance = SquaredFingerDistance();
}

void TouchPanel::OnDrag(QPointF delta) {
    if (!Rig()) return;
    if (bCanZoom) return OnPinch();
    if (!bCanRotate) return;
    if (std::exchange(isFirstTouch, false)) {
        beginPos = Rig()->Angles();
        XAngle = YAngle = 0;
    }
    const QVector2D turn = QVector2D(delta) * NominalFrame;
    XAngle = std::clamp(XAngle + turn.y() * XRotationSpeed, Min_X_Angle, Max_X_Angle);
    YAngle += turn.x() * YRotationSpeed;
    Rig()->SetAngles(beginPos + QVector3D(XAngle, YAngle, 0));
}

void TouchPanel::OnEndDrag(int id) {
    eventDataList.removeOne(id);
    bDraging = !eventDataList.isEmpty();
    bCanZoom = eventDataList.size() > 1;
    if (bCanZoom) previousDistance = SquaredFingerDistance();
}

float TouchPanel::SquaredFingerDistance() const {
    return QVector2D(pointers[eventDataList[0]].position - pointers[eventDataList[1]].position).lengthSquared();
}

void TouchPanel::OnPinch() {
    const float touchDistance = SquaredFingerDistance();
    const Pinch currentState = touchDistance < previousDistance   ? Pinch::Together
                               : touchDistance > previousDistance ? Pinch::Apart
                                                                  : Pinch::None;
    // A pinch that goes on in one direction speeds up.
    if (currentState != Pinch::None && previousState != Pinch::None)
        timeVariable = currentState == previousState ? timeVariable + engine::Clock::Get().DeltaTime() : 1;
    Rig()->Zoom((previousDistance - touchDistance) * zoomSensitivity * timeVariable * timeVariable);
    previousDistance = touchDistance;
    previousState = currentState;
}

void TouchPanel::OnTap(QPointF point) {
    const PlayerController* player = GameInstance::Instance()->MyPlayerController;
    const engine::Camera* camera = engine::Camera::Main();
    if (!player || player->MovementDirty || !camera) return;
    const engine::Ray ray = camera->ScreenRay(point);
    const auto hit = engine::Physics::Get().Raycast(ray, touchRayDistance);
    // Only what answers a tap hides a screen behind it, not the colliders of walls and floors, which are not drawn. A
    // screen on a wall is a little in front of it.
    const bool isAnswering = hit && AnswersTap(*hit->object);
    if (engine::Surface::TapNearest(ray, isAnswering ? hit->distance + 0.1F : touchRayDistance)) return;
    if (hit) TapWorldObject(*hit->object, *this);
}

#include "moc_TouchPanel.cpp"
