/*
 * Shows the frames of one emoticon in turn, driven by a routine that Play starts and the next Play
 * stops.
 */
#include "chatparty/EmoticonPlayer.h"

#include "chatparty/EmoticonManager.h"

EmoticonPlayer::EmoticonPlayer(QQuickItem* parent) : RoundPicture(parent) { setProperty("radius", 0.0); }

void EmoticonPlayer::SetNumber(int value) {
    if (value == number) return;
    number = value;
    emit numberChanged();
    Play();
}

void EmoticonPlayer::Show(int value) {
    // SetNumber ignores the number already shown, so a replay has to go to Play directly.
    if (value != number) return SetNumber(value);
    Play();
}

void EmoticonPlayer::Play() {
    player.Stop();
    // A recycled row never keeps the emoticon of the message it showed before.
    SetImage(QImage());
    if (EmoticonManager::Instance()->Frames(number).isEmpty()) return;
    player = engine::StartRoutine(this, EmoticonPlay(number));
}

engine::Routine EmoticonPlayer::EmoticonPlay(int emoticon) {
    // The routine holds its own list across the waits, so an entry that LoadEmoticon replaces
    // meanwhile doesn't disturb the loop.
    const QList<EmoticonManager::DelaySprite> frames = EmoticonManager::Instance()->Frames(emoticon);
    for (const EmoticonManager::DelaySprite& frame : frames) {
        SetImage(frame.sprite);
        // Even a frame without a delay is seen.
        if (frame.delay > 0)
            co_await engine::Seconds(frame.delay);
        else
            co_await engine::NextFrame();
    }
}

#include "moc_EmoticonPlayer.cpp"
