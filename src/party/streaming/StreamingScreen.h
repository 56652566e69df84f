#pragma once

#include <QSet>
#include <functional>

#include "engine/Routine.h"
#include "engine/ViewProperty.h"
#include "engine/graphics/SceneObject.h"
#include "engine/video/VideoPlayer.h"
#include "party/streaming/StreamingPartyInfo.h"

enum class StreamingState;

// The party room's big screen: it plays the party's video at the second that the server counts.
class StreamingScreen : public engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::VideoPlayer* player MEMBER StreamingVideoPlayer)
    Q_PROPERTY(engine::SceneObject* board MEMBER StreamingBoard)
    Q_PROPERTY(engine::SceneObject* defaultImage MEMBER DefaultImage)
    Q_PROPERTY(engine::SceneObject* reminderImage MEMBER ReminderImage)

public:
    void Init();
    void SetStreamingScreen(StreamingState state);
    void PlayVideo(const StreamingPartyInfo::StreamingContentData& data);
    void RestartVideo();
    void PauseVideo();
    void ResumeVideo();
    void EndVideo();
    void SetActiveSound(bool active);
    // The screen keeps playing through a loss of focus while any reason holds.
    void SetOutFocusException(const QString& reason, bool on);
    bool OutFocusException() const { return !outFocusReasons.isEmpty(); }
    void SetOutFocusCallback(std::function<void()> callback) { OutFocusCallback = std::move(callback); }
    void Release() { OutFocusCallback = nullptr; }

    Q_INVOKABLE void OnClickStreamingScreen();

    VIEW_PROPERTY(bool, LoadingDots);

    engine::VideoPlayer* StreamingVideoPlayer = nullptr;
    engine::SceneObject* StreamingBoard = nullptr;
    engine::SceneObject* DefaultImage = nullptr;
    engine::SceneObject* ReminderImage = nullptr;

    std::function<void()> OutFocusCallback;
    qint64 passedTime = 0;
    double timeElapsed = 0;
    bool LoadingVideo = false;
    bool isLoadedVideoPaused = false;
    bool isFocusOut = false;

private:
    void OnFixedStep() override;
    void OnFrame() override;
    void OnFocus(bool focused) override;
    void OnVideoLoaded();
    void OnMediaFetched(const QString& id, const QByteArray& media);
    void EndLoad();

    QSet<QString> outFocusReasons;
    engine::RoutineHandle fetching;
    // The last video fetched: an answer for the same video, as after a return from the background, needs no fetch.
    QString mediaId;
    QByteArray media;
    static constexpr double stallSeconds = 3;
    static constexpr qint64 lastSecondMs = 1000;
    qint64 lastPositionMs = -1;
    double positionSince = 0;
};
