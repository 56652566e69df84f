/*
 * Arranges the preset figures in the layout's slots and turns them by button or drag. A preset's
 * slot follows from its number and count, and Place sets both position and fading. A turn changes
 * count first and then glides the figures to their new slots. A drag leaves count alone and shifts
 * them towards neighbouring slots, until its end decides on a turn or a return.
 */
#include "world/signup/presets/UISignUpCharacter.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "app/ResInstance.h"
#include "world/signup/preview/SignupCharacter.h"

namespace {

constexpr float TurnThreshold = 0.6F;
// A preset fades between these depths, so that the one at the back does not show through the one in front.
constexpr float FadeStart = 4.5F, FadeEnd = 7;

}  // namespace

UISignUpCharacter* UISignUpCharacter::Create(QObject* world) {
    auto* carousel =
        qobject_cast<UISignUpCharacter*>(ResInstance::Instance()->GetObject("UISignupCharacter").Instantiate(world));
    carousel->LoadPresets();
    return carousel;
}

void UISignUpCharacter::LoadPresets() {
    ResInstance& resources = *ResInstance::Instance();
    const QJsonArray presets = QJsonDocument::fromJson(resources.GetObject("Data/AvatarPresets").Bytes()).array();
    // Read before the figures are created under this object, so that the list holds the slots
    // alone. There must be one slot for each preset.
    zones = Children();
    if (presets.size() != zones.size())
        throw engine::Error(Format("The carousel has {0} slots for {1} presets.", zones.size(), presets.size()));

    for (const QJsonValue preset : presets) {
        SignupCharacter* figure = signupChar.emplace_back(SignupCharacter::Create(this));
        figure->Load(preset["gender"].toString(), preset["hair"].toInt(), preset["face"].toInt(),
                     preset["body"].toInt(), preset["eye"].toInt());
        // The podium is made under the figure, so it moves along, and Place finds it there to fade
        // it too.
        resources.GetObject("Podium").Instantiate(figure, {{"yaw", 0}});
    }
    SetDragPosition(0);
    getDefaultCharacter()->Wave();
}

void UISignUpCharacter::SetViewCamera(bool isBillboard, SceneObject* camera) {
    for (SignupCharacter* figure : signupChar) figure->SetBillbordMode(isBillboard, camera);
}

// With count 2, preset 3 asks for zone 1 and preset 0 for zone -2, so DoGetZoneNum has to bring
// numbers outside the list back to a valid index.
QVector3D UISignUpCharacter::SlotOf(int preset, int further) const {
    return zones[DoGetZoneNum(preset - count + further)]->LocalPosition();
}

void UISignUpCharacter::Place(int preset, const QVector3D& position) {
    SignupCharacter& figure = *signupChar[preset];
    figure.SetLocalPosition(position);
    // Depth 4.5 or nearer gives 1, 5.75 gives 1.25 / 2.5 = 0.5, and 7 or farther gives 0.
    figure.opacity = std::clamp((FadeEnd - position.z()) / (FadeEnd - FadeStart), 0.F, 1.F);
    for (engine::Drawable* podium : figure.findChildren<engine::Drawable*>()) podium->opacity = figure.opacity;
}

// A call during a turn or a drag is ignored. Zero steps keep the preset and only glide the figures
// back to their slots. Otherwise count changes before the callback and the glide, since both work
// from it.
void UISignUpCharacter::Rotate(int steps) {
    if (isRotating || isDragging) return;
    isRotating = true;
    if (steps != 0) {
        count += steps;
        SetSelectNum();
        if (OnChangeConfirmButtonAction) OnChangeConfirmButtonAction();
        getDefaultCharacter()->Wave();
    }
    move = engine::StartRoutine(this, MoveToSlots());
}

engine::Routine UISignUpCharacter::MoveToSlots() {
    // The starting positions are taken once, so each frame blends from a fixed point, and a glide
    // after a drag begins where the drag left the figures. The list lives in the coroutine's
    // frame, which keeps the lambda's reference valid across co_await.
    QList<QVector3D> from;
    for (const SignupCharacter* figure : signupChar) from.append(figure->LocalPosition());
    engine::Routine glide = engine::Tween(1, QEasingCurve::OutCubic, [&](float t) {
        for (int preset = 0; preset < PresetCount(); ++preset)
            Place(preset, from[preset] + (SlotOf(preset) - from[preset]) * t);
    });
    co_await glide;
    RotateComplete();
}

// The value is the share of the way to the neighbouring slot: -0.25 moves each figure a quarter
// towards the zone one lower, and 0 puts it exactly in its own, as LoadPresets needs.
void UISignUpCharacter::SetDragPosition(float deltaValue) {
    dragRotateValue = deltaValue;
    for (int preset = 0; preset < PresetCount(); ++preset) {
        const QVector3D way = SlotOf(preset, deltaValue < 0 ? -1 : 1) - SlotOf(preset);
        Place(preset, SlotOf(preset) + way * std::abs(deltaValue));
    }
}

// A drag to -0.7 turns right and one to 0.6 turns left, while 0.3 falls short and the figures
// return.
void UISignUpCharacter::OnDragRotateEnd() {
    if (dragRotateValue <= -TurnThreshold)
        RotateRight();
    else if (dragRotateValue >= TurnThreshold)
        RotateLeft();
    else
        RotateCenter();
}

#include "moc_UISignUpCharacter.cpp"
