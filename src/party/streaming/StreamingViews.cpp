/*
 * Turns counts, seconds and hours into the texts and animations of the stage equipment. The
 * setters write view properties, while the hour shows also start timed routines that later undo
 * what they began. The point board opens, waits and closes; the hologram falls back to its basic
 * trigger; the particles stop looping and then run out.
 */
#include "party/streaming/StreamingViews.h"

#include "engine/Clips.h"
#include "engine/graphics/Particles.h"
#include "party/streaming/StreamingPartyInfo.h"

void StreamingTimerView::SetTimerText(qint64 seconds) { timerText = StreamingPartyInfo::DurationText(seconds); }

void StreamingPointBoardView::SetUserCount(int count) {
    userCount = count;
    DoSetUserCountText();
}

// Both texts depend on the rate as well as the count, so a switch must rebuild them even when no
// user came or went.
void StreamingPointBoardView::SwitchFeverTime(bool on) {
    isFeverTime = on;
    pointForEveryUser = on ? 10 : 5;
    DoSetUserCountText();
}

void StreamingPointBoardView::DoSetUserCountText() {
    userCountText = StreamingPartyInfo::UserCountText(userCount, pointForEveryUser);
    estimatedPointText = StreamingPartyInfo::EstimatedPointText(userCount, pointForEveryUser);
}

void StreamingPointBoardView::SetTimerTextFromSecond(qint64 seconds) {
    timerText = StreamingPartyInfo::CountdownText(seconds);
}

void StreamingPointBoardView::PlayAchievementAnim(qint64 hours) {
    const std::optional<StreamingPartyInfo::AchievementWords> words = StreamingPartyInfo::AchievementText(hours);
    if (!words) {
        qWarning().noquote() << QString("Achievement Time is Wrong Hour is %1").arg(hours);
        return;
    }
    achievementShown = true;
    achievementText = words->sentence;
    hourWords = words->hourWords;
    textWords = words->textWords;
    // The last digit picks the show: 10 and 20 give 0, 21 gives 1, 13 gives 3. AchievementText has
    // already turned away unsupported hours, so the final branch stands for 6, as in 16.
    const qint64 remainder = hours % 10;
    DoPlayAnim(remainder == 0   ? AnimationType::TenHoursOpen
               : remainder == 1 ? AnimationType::OneHourOpen
               : remainder == 3 ? AnimationType::ThreeHoursOpen
                                : AnimationType::SixHoursOpen);
    // Runs beside the opening clip, so the wait in DoCloseAnim counts from the start of the
    // opening, not from its end.
    engine::StartRoutine(this, DoCloseAnim(remainder));
}

void StreamingPointBoardView::DoPlayAnim(AnimationType type) {
    if (layout) engine::StartRoutine(this, engine::PlayClip(layout, animationMap.value(type)));
}

engine::Routine StreamingPointBoardView::DoCloseAnim(qint64 remainder) {
    co_await engine::Seconds(progressTime);
    const AnimationType close = remainder == 0   ? AnimationType::TenHoursClose
                                : remainder == 1 ? AnimationType::OneHourClose
                                : remainder == 3 ? AnimationType::ThreeHoursClose
                                                 : AnimationType::SixHoursClose;
    // Without a layout no clip plays, yet the flag below still falls. With one, the flag waits for
    // the closing clip so that the board does not vanish in the middle of it.
    if (layout) co_await engine::PlayClip(layout, animationMap.value(close));
    achievementShown = false;
}

void StreamingStageHoloView::PlayAnimation(TriggerType type) {
    trigger = triggerMap.value(type);
    engine::After(this, progressTime, [this] { trigger = triggerMap.value(TriggerType::Basic); });
}

// The search is recursive and made afresh at each call, so nested particles count too.
QList<engine::Particles*> StreamingEffects::Particles() const { return findChildren<engine::Particles*>(); }

void StreamingEffects::ShowEffects() {
    for (engine::Particles* particles : Particles()) particles->SetLooping(true);
    isPlaying = true;
    engine::After(this, AchievementParticleSystemDuration, [this] {
        float longest = 0;
        for (engine::Particles* particles : Particles()) {
            particles->SetLooping(false);
            // The longest lifetime sets the tail: with lifetimes of 2 and 4 seconds, looping ends
            // at 15 and isPlaying falls at 19.
            longest = std::max(longest, particles->lifetime);
        }
        engine::After(this, longest, [this] {
            // A show started again during the tail has its children looping once more, and this
            // older timer must then leave isPlaying on. With no children the test holds at once.
            if (std::ranges::none_of(Particles(), &engine::Particles::IsLooping)) isPlaying = false;
        });
    });
}

#include "moc_StreamingViews.cpp"
