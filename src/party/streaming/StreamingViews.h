/*
 * Holds the state that the layouts of the stage equipment display: the party timer, the point
 * board, the next title, the hologram and the particle effects. Callers push plain values in, and
 * the views keep them as ready texts, flags or trigger names. The hour shows run on timers bound
 * to their own object and reset their state without a further call.
 */
#pragma once

#include <QMap>

#include "engine/Routine.h"
#include "engine/ViewProperty.h"
#include "engine/graphics/SceneObject.h"

namespace engine {
// The forward declaration is enough, as only pointers to it are named here.
class Particles;
}

// The stage equipment around the big screen. Each is a scene object whose layout shows what it holds.

class StreamingTimerView : public engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetTimerText(qint64 seconds);
    void SwitchActiveObject(bool isOn) { isActiveLook = isOn; }

    VIEW_PROPERTY(QString, timerText){"0:00:00"};
    VIEW_PROPERTY(bool, isActiveLook);
};

// Shows the countdown, the user count with its rate, and the hour show. The count and the rate are
// kept as numbers because a change of either one rebuilds both point texts.
class StreamingPointBoardView : public engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* layout MEMBER layout)

public:
    // Opening and closing values come in pairs; PlayAchievementAnim and DoCloseAnim must choose
    // the same pair from the same last digit.
    enum class AnimationType {
        None = 0,
        OneHourOpen,
        OneHourClose,
        ThreeHoursOpen,
        ThreeHoursClose,
        SixHoursOpen,
        SixHoursClose,
        TenHoursOpen,
        TenHoursClose
    };

    void SetUserCount(int count);
    void SwitchFeverTime(bool on);
    void SetTimerTextFromSecond(qint64 seconds);
    void SwitchActiveObject(bool isOn) { isActiveLook = isOn; }
    // Refuses and logs hours whose last digit is not 0, 1, 3 or 6.
    void PlayAchievementAnim(qint64 hours);

    VIEW_PROPERTY(bool, isActiveLook);
    VIEW_PROPERTY(QString, timerText){"00:00"};
    // Matches the starting userCount of 0 and rate of 5, since no text is built until a setter
    // runs.
    VIEW_PROPERTY(QString, userCountText){"0x5P"};
    VIEW_PROPERTY(QString, estimatedPointText){"+0P"};
    // True from the start of the hour show until its closing clip has ended, or until the wait is
    // over when there is no layout.
    VIEW_PROPERTY(bool, achievementShown);
    VIEW_PROPERTY(QString, achievementText);
    VIEW_PROPERTY(QString, hourWords);
    VIEW_PROPERTY(QString, textWords);

    QObject* layout = nullptr;
    // Seconds from the start of the opening to the start of the closing, so a longer opening clip
    // leaves less time to read the sentence.
    float progressTime = 15;
    // 10 during fever time, otherwise 5; SwitchFeverTime changes it together with isFeverTime.
    int pointForEveryUser = 5;
    bool isFeverTime = false;
    int userCount = 0;

private:
    void DoSetUserCountText();
    void DoPlayAnim(AnimationType type);
    // Takes the last digit of the hours, not the hours themselves.
    engine::Routine DoCloseAnim(qint64 remainder);

    // Each length of show uses the same two clips, so the shows differ on the board by their words
    // alone. A new AnimationType needs an entry here before it can play.
    static inline const QMap<AnimationType, QString> animationMap{
        {AnimationType::OneHourOpen, "Ani_UI_PointBoard_mask_Open"},
        {AnimationType::ThreeHoursOpen, "Ani_UI_PointBoard_mask_Open"},
        {AnimationType::SixHoursOpen, "Ani_UI_PointBoard_mask_Open"},
        {AnimationType::TenHoursOpen, "Ani_UI_PointBoard_mask_Open"},
        {AnimationType::OneHourClose, "Ani_UI_PointBoard_mask_Close"},
        {AnimationType::ThreeHoursClose, "Ani_UI_PointBoard_mask_Close"},
        {AnimationType::SixHoursClose, "Ani_UI_PointBoard_mask_Close"},
        {AnimationType::TenHoursClose, "Ani_UI_PointBoard_mask_Close"}};
};

class StreamingNextTitleView : public engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT

public:
    // The prefix is added even to an empty title, so use ClearNextTitleText to blank the line.
    void SetNextTiteText(const QString& title) { nextTitleText = "NEXT : " + title; }
    void ClearNextTitleText() { nextTitleText = QString(); }

    VIEW_PROPERTY(QString, nextTitleText);
};

class StreamingStageHoloView : public engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT

public:
    // The values equal the hours they stand for, with 0 as the resting state.
    enum class TriggerType { Basic = 0, OneHour = 1, ThreeHours = 3, SixHours = 6, TenHours = 10 };

    // The show that the hour push starts: always the ten-hour one.
    void PlayAnimation() { PlayAnimation(TriggerType::TenHours); }
    // Sets the trigger at once and returns it to Basic after progressTime seconds.
    void PlayAnimation(TriggerType type);

    VIEW_PROPERTY(QString, trigger){"Basic"};
    float progressTime = 15;

private:
    static inline const QMap<TriggerType, QString> triggerMap{{TriggerType::Basic, "Basic"},
                                                              {TriggerType::OneHour, "1H"},
                                                              {TriggerType::ThreeHours, "3H"},
                                                              {TriggerType::SixHours, "6H"},
                                                              {TriggerType::TenHours, "10H"}};
};

// Fireworks and paper for the hour show: its children loop for a while and then end their cycle.
class StreamingEffects : public engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT

public:
    void ShowEffects();
    // Changes the flag alone; the looping of the children stays as it was.
    void SetParticleActive(bool on) { isPlaying = on; }

    VIEW_PROPERTY(bool, isPlaying);  // while any of its children is looping or ending its cycle
    // Seconds of looping only. The longest particle lifetime comes on top before isPlaying falls.
    float AchievementParticleSystemDuration = 15;

private:
    QList<engine::Particles*> Particles() const;
};
