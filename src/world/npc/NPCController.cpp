/*
 * Sets up a simulated fan and drives it: OnStart settles gender, name, looks and animation, then a
 * routine repeats the emote while fixed steps walk the fan to its target. animID is the state they
 * share. The routine reads it afresh on each pass, so the switch to idle in OnTouched lasts.
 */
#include "world/npc/NPCController.h"

#include "data/TableManager.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "world/npc/FanNames.h"

void NPCController::OnStart() {
    const bool isFemale = genderType == eGenderType::Female;
    Gender = isFemale ? "Female" : "Male";
    TableManager& tables = *TableManager::Instance();
    if (tables.GetEmoteInfoWithGender(Gender).isEmpty()) tables.LoadEmoteInfo();

    userName = findChild<engine::Text3D*>();
    if (userName) userName->SetText(engine::RandomItem(NameList()));
    if (const auto* area = findChild<engine::Trigger*>())
        connect(area, &engine::Trigger::entered, this, &NPCController::OnTouched);
    if (targetObj) LookAt(targetObj->Position());

    // A HairID of 0 skips SetLooks, whatever the other three ids are. FindParts comes after, so
    // that it sees the parts as SetLooks leaves them.
    if (HairID != 0) SetLooks(HairID, FaceID, BodyID, EyeID);
    FindParts();
    animID = isFemale ? static_cast<int>(femaleEomteAnimID) : static_cast<int>(maleEmoteAnimID);
    engine::StartRoutine(this, RepeatAnim());
}

// Sorts the first three direct part children by their source, where CF_H marks a female fan's
// hair. A part of the other gender matches nothing: it is logged, and no pointer is set for it.
void NPCController::FindParts() {
    const QString prefix = genderType == eGenderType::Female ? "CF_" : "CM_";
    const QList<engine::FigurePart*> childs = findChildren<engine::FigurePart*>(Qt::FindDirectChildrenOnly).mid(0, 3);
    for (engine::FigurePart* child : childs) {
        if (child->Source().contains(prefix + 'H'))
            HairObj = child;
        else if (child->Source().contains(prefix + 'F'))
            FaceObj = child;
        else if (child->Source().contains(prefix + 'B'))
            CustomeObj = child;
        else
            Logger::Log(Format("{0} is no part of a {1} fan", child->Source(), Gender));
    }
}

engine::Routine NPCController::RepeatAnim() {
    // Ids up to Run are set once and the routine ends. Higher ones repeat, after a random delay
    // that keeps fans from emoting in step.
    if (animID <= AnimationDefine::Run) co_return SetAnimation();
    co_await engine::Seconds(engine::RandomReal(0, 6));
    for (;;) {
        SetAnimation();
        co_await engine::Seconds(engine::RandomReal(8, 13));
    }
}

void NPCController::SetAnimation() {
    currentAnimID = animID;
    currentAnimName = AnimationDefine::GetAnimationName(Gender, animID);
    if (AnimationDefine::IsSocialAnimation(animID))
        PlayState(currentAnimName);
    else
        SetAction(animID);
}

void NPCController::OnFixedStep() {
    if (!targetObj) return;
    const QVector3D target = targetObj->Position(), way = target - Position();
    LookAt(target);
    // The min stops the fan on the target rather than past it: 0.01 away with a step of 0.04, it
    // moves 0.01. At zero distance normalized() gives a zero vector, so it stays put.
    SetPosition(Position() + way.normalized() * std::min<float>(way.length(), moveSpeed * engine::Clock::FixedStep));
}

void NPCController::OnTouched(SceneObject* other) {
    if (!targetObj || other != targetObj) return;
    // The pointer is cleared first, so OnFixedStep no longer walks towards an object on its way
    // out.
    engine::Destroy(std::exchange(targetObj, nullptr));
    animID = AnimationDefine::Idle;
    SetAnimation();
}

#include "moc_NPCController.cpp"
