/*
 * Moves a podium camera between its whole-figure and head positions with a half-second tween of
 * its local position.
 */
#include "world/signup/preview/CreateCharacterCamera.h"

#include "app/ResInstance.h"

CreateCharacterCamera* CreateCharacterCamera::Create(const QString& templateName, QObject* world) {
    return qobject_cast<CreateCharacterCamera*>(ResInstance::Instance()->GetObject(templateName).Instantiate(world));
}

void CreateCharacterCamera::CameraAnimPlay(bool cameraIn) {
    // The exchange stores the new state and yields the old one, so asking again for the current
    // view leaves a running glide alone.
    if (std::exchange(bCameraIn, cameraIn) == cameraIn) return;
    // Starting from the present position lets a glide be reversed halfway without a jump.
    const QVector3D from = LocalPosition();
    const QVector3D to = !bCameraIn ? bodyView : bMale ? maleHeadView : headView;
    glide.Stop();
    glide = engine::StartRoutine(this, engine::Tween(0.5, QEasingCurve::OutCubic, [this, from, to](float t) {
                                     SetLocalPosition(from + (to - from) * t);
                                 }));
}

#include "moc_CreateCharacterCamera.cpp"
