#include "party/streaming/StreamingScreen.h"

#include "engine/Clock.h"
#include "party/PartyroomManager.h"
#include "platform/VideoSite.h"
#include "world/rooms/PartyMaister.h"

void StreamingScreen::Init() {
    if (StreamingVideoPlayer) {
        StreamingVideoPlayer->SetActive(true);
        connect(StreamingVideoPlayer, &engine::VideoPlayer::prepared, this, &StreamingScreen::OnVideoLoaded,
                Qt::UniqueConnection);
    }
}

void StreamingScreen::SetStreamingScreen(StreamingState state) {
    for (engine::SceneObject* look : {DefaultImage, ReminderImage, StreamingBoard})
        if (look) look->SetActive(false);
    engine::SceneObject* shown = state == StreamingState::None           ? DefaultImage
                                 : state == StreamingState::OnlyReminder ? ReminderImage
                                 : state == StreamingState::PartyOn      ? StreamingBoard
                                                                         : nullptr;
    if (shown) shown->SetActive(true);
}

void StreamingScreen::PlayVideo(const StreamingPartyInfo::StreamingContentData& data) {
    if (isFocusOut || !StreamingVideoPlayer) return;
    // Only the site's own address of the id is played, whatever address the entry names.
    if (data.YoutubeID.isEmpty()) {
        qWarning() << "A video without the site's id is not played:" << data.index;
        return;
    }
    timeElapsed = 0;
    passedTime = data.passedTime;
    LoadingVideo = true;
    LoadingDots = true;
    isLoadedVideoPaused = data.isPaused;
    fetching.Stop();
    StreamingVideoPlayer->Pause();
    StreamingVideoPlayer->url = platform::VideoSite::MediaUrl(data.YoutubeID).toString();
    // The player is given the whole video: a stream from the web would always start at its beginning.
    const QString id = data.YoutubeID;
    if (id == mediaId) return OnMediaFetched(id, media);
    fetching = platform::VideoSite::FetchMedia(id, this).Then(this, [this, id](const platform::Http::Response& got) {
        if (!LoadingVideo) return;
        if (!got.Ok()) {
            qWarning() << "The party's video" << id << "cannot be fetched:" << got.error;
            return EndLoad();
        }
        OnMediaFetched(id, got.body);
    });
}

void StreamingScreen::OnMediaFetched(const QString& id, const QByteArray& video) {
    mediaId = id;
    media = video;
    StreamingVideoPlayer->Prepare(video);
    if (StreamingVideoPlayer->HasFailed()) EndLoad();
}

void StreamingScreen::EndLoad() {
    if (StreamingVideoPlayer && StreamingVideoPlayer->HasFailed()) {
        mediaId.clear();
        media.clear();
    }
    LoadingVideo = false;
    LoadingDots = false;
}

void StreamingScreen::OnFixedStep() {
    // A paused video does not move on while it loads.
    if (LoadingVideo && !isLoadedVideoPaused) timeElapsed += engine::Clock::FixedStep;
}

void StreamingScreen::OnFrame() {
    if (!StreamingVideoPlayer) return;
    if (LoadingVideo && StreamingVideoPlayer->HasFailed()) EndLoad();  // the player has said why
    StreamingVideoPlayer->SetSound(PartyMaister::Partyroom().WantsScreenSound());

    // A stream that stops moving while it should play is asked for again, at the room's second.
    const double now = engine::Clock::Get().RealNow();
    const qint64 position = StreamingVideoPlayer->PositionMs();
    const bool shouldMove =
        StreamingVideoPlayer->IsPlaying() && !LoadingVideo && !isFocusOut &&
        PartyMaister::Partyroom().IsStreamingPartyOn() &&
        (StreamingVideoPlayer->DurationMs() == 0 || position < StreamingVideoPlayer->DurationMs() - 1000);
    if (!shouldMove || position != lastPositionMs) {
        lastPositionMs = position;
        positionSince = now;
    } else if (now - positionSince > stallSeconds && OutFocusCallback) {
        qWarning() << "The party's video has stood still at" << position << "ms; asking where the room is";
        positionSince = now;
        OutFocusCallback();
    }
}

void StreamingScreen::OnVideoLoaded() {
    if (!LoadingVideo) return;  // a load that was ended or replaced
    LoadingVideo = false;
    LoadingDots = false;
    const auto second = static_cast<qint32>(static_cast<float>(timeElapsed) + static_cast<float>(passedTime));
    // The room can count past a video's end for a moment before it moves on, and a seek past the end would start the
    // video over: the screen waits on the video's last second for the next one.
    const qint64 lengthMs = StreamingVideoPlayer->DurationMs();
    if (lengthMs > 0 && second * 1000LL >= lengthMs - lastSecondMs) {
        qInfo() << "The party's video is over in the room at second" << second << "; waiting for the next";
        StreamingVideoPlayer->StartAt(std::max<qint64>((lengthMs - lastSecondMs) / 1000, 0));
        StreamingVideoPlayer->Pause();
        LoadingDots = true;
        return;
    }
    qInfo() << "The party's video starts at second" << second << "after loading for" << timeElapsed << "s";
    StreamingVideoPlayer->StartAt(second);
    if (isLoadedVideoPaused) StreamingVideoPlayer->Pause();
}

void StreamingScreen::RestartVideo() {
    if (LoadingVideo) {
        passedTime = 0;
        timeElapsed = 0;
        isLoadedVideoPaused = false;
        return;
    }
    LoadingDots = false;
    if (StreamingVideoPlayer) StreamingVideoPlayer->StartAt(0);
}

void StreamingScreen::PauseVideo() {
    if (LoadingVideo) {
        // The start waits at the second where the room paused.
        passedTime += static_cast<qint64>(timeElapsed);
        timeElapsed -= static_cast<qint64>(timeElapsed);
        isLoadedVideoPaused = true;
        return;
    }
    if (StreamingVideoPlayer) StreamingVideoPlayer->Pause();
}

void StreamingScreen::ResumeVideo() {
    if (LoadingVideo) {
        isLoadedVideoPaused = false;
        return;
    }
    if (StreamingVideoPlayer) StreamingVideoPlayer->Play();
}

void StreamingScreen::EndVideo() {
    fetching.Stop();
    EndLoad();
    if (StreamingVideoPlayer) StreamingVideoPlayer->Stop();
}

void StreamingScreen::SetActiveSound(bool active) {
    if (StreamingVideoPlayer) StreamingVideoPlayer->SetSound(active);
}

void StreamingScreen::SetOutFocusException(const QString& reason, bool on) {
    if (on)
        outFocusReasons.insert(reason);
    else
        outFocusReasons.remove(reason);
}

void StreamingScreen::OnFocus(bool focused) {
    if (focused) {
        // A party that ended meanwhile must not leave the screen deaf to every later answer.
        // The reasons stay for as long as their holders keep them: a field still being typed in or a page still
        // open must keep the screen playing through the next loss of focus too.
        const bool wasOut = std::exchange(isFocusOut, false);
        if (OutFocusException()) return;
        if (!wasOut || !PartyMaister::Partyroom().IsStreamingPartyOn() || !OutFocusCallback) return;
        LoadingDots = true;
        OutFocusCallback();
        return;
    }
    if (!PartyMaister::Partyroom().IsStreamingPartyOn() || OutFocusException() || !OutFocusCallback) return;
    isFocusOut = true;
    fetching.Stop();
    EndLoad();
    if (StreamingVideoPlayer) StreamingVideoPlayer->Pause();
}

void StreamingScreen::OnClickStreamingScreen() { PartyMaister::Partyroom().OnClickStreamingScreen(); }

#include "moc_StreamingScreen.cpp"
