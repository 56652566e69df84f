/*
 * Sums the pointer's moves into a drag value and reports it through callbacks, which the owner
 * must set before the first drag because they are called untested. The first move starts a drag,
 * not the press, so a plain tap calls none of them.
 */
#include "world/signup/presets/CharacterSelectTouchPanel.h"

#include "app/Logger.h"

void CharacterSelectTouchPanel::OnPointerDown() {
    Logger::Log("OnPointerDown!!!");
    currentValue = 0;
}

void CharacterSelectTouchPanel::OnDrag(float deltaX, float maxXDistance) {
    if (!isDoDrag) {
        Logger::Log("OnDrag!!!");
        SetDragging(true);
        twinKillAction();
    }
    // On a panel 400 wide, a sum of 100 gives 100 * 2 / 400 = 0.5, and half the width reaches the
    // limit of 1.
    currentValue += deltaX;
    dragAction(std::clamp(currentValue * speed / maxXDistance, -1.F, 1.F));
}

void CharacterSelectTouchPanel::OnPointerUp() {
    Logger::Log("OnPointerUp!!!");
    if (!isDoDrag) return;
    // Dragging ends before rotateEndAction, because the carousel's Rotate does nothing while it is
    // still marked as rotating or dragging.
    SetDragging(false);
    rotateEndAction();
}

void CharacterSelectTouchPanel::SetDragging(bool dragging) {
    isDoDrag = dragging;
    draggingAction(dragging);
    rotateAction(dragging);
}

#include "moc_CharacterSelectTouchPanel.cpp"
