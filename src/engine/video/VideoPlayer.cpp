/*
 * Plays a video on an object in the world. Either Prepare starts a fresh decoder through Open, and
 * from then on Follow polls it each frame, copies its status into the members, shows its pictures
 * and tells it whether to run. Stop and Fail drop the decoder, after which Follow does nothing
 * until the next Prepare.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/Display.h"
#include "engine/Guard.h"
#include "engine/Loop.h"
#include "engine/Resources.h"

namespace engine {

QUrl VideoPlayer::Address() const {
    if (url.isEmpty()) {
        // The clip counts only while no url is set.
        const std::optional<Resource> file = Resources::Get().Find(clip);
        return file ? file->Url() : QUrl();
    }
    // GStreamer would also open files, devices and whole pipelines.
    const QUrl address(url);
    return address.scheme() == "http" || address.scheme() == "https" ? address : QUrl();
}

void VideoPlayer::Prepare() {
    isPlaying = false;
    const QUrl address = Address();
    if (address.isEmpty()) return Fail("It is neither a web address nor a video of the content");
    Open(std::make_unique<VideoDecoder>(address, loops, withSound));
}

void VideoPlayer::Prepare(const QByteArray& video) {
    isPlaying = false;
    if (video.isEmpty()) return Fail("It is empty");
    Open(std::make_unique<VideoDecoder>(video, QUrl(url.isEmpty() ? clip : url), loops, withSound));
}

void VideoPlayer::Open(std::unique_ptr<VideoDecoder> opened) {
    decoder = std::move(opened);
    // A new decoder starts muted, so the sound setting has to be handed to it.
    decoder->SetMuted(!isSoundOn);
    state = State::Preparing;
    isAtEnd = false;
    positionMs = durationMs = 0;
    // Not in OnFrame, which stops when the screen is hidden: that is when the decoder must be told to rest.
    if (!following) following = connect(&Loop::Get(), &Loop::FrameBegan, this, [this] { Guard([this] { Follow(); }); });
}

void VideoPlayer::Follow() {
    if (!decoder || !IsAlive(this)) return;
    const VideoDecoder::Status status = decoder->Poll();
    if (!status.error.isEmpty()) return Fail(status.error);
    canSeek = status.isSeekable;
    durationMs = status.durationMs;
    // What the decoder shows once it has ended is its start again, which nobody asked to see.
    if (status.hasEnded && !loops) isAtEnd = true;
    if (!status.frame.isNull() && !isAtEnd) {
        SetPicture(status.frame);
        positionMs = status.frameMs;
        ++framesShown;
    }
    if (status.hasEnded) isPlaying = false;
    const bool isSeen = IsInView() && Display::Get().Window().visibility() != QWindow::Minimized;
    // The wish to play is kept while the screen is out of view or the window minimised; only the
    // decoder rests, and it resumes by itself.
    decoder->SetRunning(IsPlaying() && (playsOutOfView || isSeen));

    // The signals come last, since a handler may call Stop or Prepare, which replaces the decoder
    // used above.
    if (status.hasEnded) {
        emit ended();
    } else if (status.isLoaded && state == State::Preparing) {
        state = State::Prepared;
        emit prepared();
    }
}

void VideoPlayer::StartAt(qint64 second) {
    // Seconds become milliseconds, 90 giving 90000, and a negative start counts as 0.
    if (decoder) decoder->Seek(std::max<qint64>(second, 0) * 1000);
    // Set here too, so the position is right before the first frame arrives.
    positionMs = std::max<qint64>(second, 0) * 1000;
    Play();
}

void VideoPlayer::Stop() {
    decoder.reset();
    state = State::Empty;
    isPlaying = false;
    positionMs = durationMs = 0;
    SetPicture({});
}

void VideoPlayer::SetSound(bool on) {
    if (std::exchange(isSoundOn, on) == on) return;
    // Without a decoder the choice is just remembered, and Open applies it.
    if (decoder) decoder->SetMuted(!on);
}

void VideoPlayer::Fail(const QString& reason) {
    qWarning() << "A video cannot be played:" << (url.isEmpty() ? clip : url) << reason;
    decoder.reset();
    state = State::Failed;
}

}  // namespace engine

#include "moc_VideoPlayer.cpp"
