/*
 * Turns named triggers into the on/off states that drive the building's look, and brings in the
 * prize after a wait. Each opening or closing sequence clears the trigger list, then plays a fixed
 * set that gives all four states a value, so nothing carries over from the sequence before. The
 * prize's wait is one routine, restarted by both openings and cancelled by closing.
 */
#include "fandom/centre/QuoviteCenterAnimator.h"

#include "app/Core.h"
#include "fandom/centre/QuoviteCenter.h"

void QuoviteCenterAnimator::DoResetTrigger() { triggers.clear(); }

void QuoviteCenterAnimator::SetTrigger(const QString& trigger) {
    triggers.append(trigger);
    const bool isOn = trigger.endsWith("On");
    // The longest prefix is tested first: "ConSignRotateOn" also starts with "ConSign" and "Con",
    // so an earlier "Con" test would set isOpen instead of isSignTurning.
    if (trigger.startsWith("ConSignRotate"))
        isSignTurning = isOn;
    else if (trigger.startsWith("ConSign"))
        isSignShown = isOn;
    else if (trigger.startsWith("Con"))
        isOpen = isOn;
    else if (trigger.startsWith("Holo"))
        isHoloShown = isOn;
}

void QuoviteCenterAnimator::StartAllAnimation() {
    DoResetTrigger();
    for (const char* trigger : {"ConOn", "ConSignOn", "ConSignRotateOn", "HoloOn"}) SetTrigger(trigger);
    PrizeObjectOn();
}

void QuoviteCenterAnimator::StartFandomShopOpenAnim() {
    DoResetTrigger();
    for (const char* trigger : {"ConOn", "HoloOff", "ConSignOn", "ConSignRotateOn"}) SetTrigger(trigger);
    PrizeObjectOn();
}

void QuoviteCenterAnimator::CloseAnimation() {
    DoResetTrigger();
    for (const char* trigger : {"ConOff", "ConSignOff", "ConSignRotateOff", "HoloOff"}) SetTrigger(trigger);
    // A prize still waiting to appear would show over a closed centre.
    prizeRoutine.Stop();
    if (PrizeObject) PrizeObject->SetActive(false);
    if (ParticleSystem) ParticleSystem->SetActive(false);
}

void QuoviteCenterAnimator::PrizeObjectOn() {
    // Stopping the earlier wait keeps a repeated opening from leaving two waits pending.
    prizeRoutine.Stop();
    prizeRoutine = engine::After(this, delayTime, [this] {
        if (PrizeObject) PrizeObject->SetActive(true);
        if (ParticleSystem) ParticleSystem->SetActive(true);
    });
}

void QuoviteCenterNPCInteraction::TouchNPCEvent() { Core::System().QuoviteCenter->OpenQuoviteCenterPopup(); }

#include "moc_QuoviteCenterAnimator.cpp"
