#pragma once

#include "engine/graphics/Surface.h"
#include "engine/video/VideoDecoder.h"

namespace engine {

// A surface that shows a video, silent unless `withSound`. While it is out of view the video waits, so nothing is
// decoded or uploaded, unless it `playsOutOfView`: then its owner alone pauses it, also while the app is minimised.
//   VideoPlayer { marker: "HallScreen0"; clip: "Videos/Hall0"; loops: true }
class VideoPlayer : public engine::Surface {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString clip MEMBER clip)
    Q_PROPERTY(bool loops MEMBER loops)
    Q_PROPERTY(bool withSound MEMBER withSound)
    Q_PROPERTY(bool playsOutOfView MEMBER playsOutOfView)

public:
    using Surface::Surface;

    // Opens `url`, or `clip` without one, in place of what it had. A failure is logged and leaves the picture as it is.
    void Prepare();
    // Opens a whole video that its owner has fetched; `url` only names it. Unlike a stream, it starts at any second.
    void Prepare(const QByteArray& video);
    // From now on, or from when it is prepared; a video at its end starts again.
    void Play() {
        isPlaying = true;
        isAtEnd = false;
    }
    // Plays from that second on.
    void StartAt(qint64 second);
    void Pause() { isPlaying = false; }
    // Forgets the video and shows nothing.
    void Stop();
    // Whether the sound is on; it starts off. Without an audio output it is still kept, and nothing is heard.
    void SetSound(bool on);
    bool IsSoundOn() const { return isSoundOn; }
    // Where the frame on show stands in the video, and how long the video is (0 while unknown). A video that has
    // played to its end stays on its last frame.
    qint64 PositionMs() const { return positionMs; }
    qint64 DurationMs() const { return durationMs; }

    bool IsPrepared() const { return state == State::Prepared; }
    bool HasFailed() const { return state == State::Failed; }
    bool IsPlaying() const { return isPlaying && IsPrepared(); }
    bool CanSeek() const { return canSeek; }
    int FramesShown() const { return framesShown; }

    QString clip;  // a video of the content
    QString url;   // http or https; any other fails
    bool loops = false;
    bool withSound = false;
    bool playsOutOfView = false;

signals:
    void prepared();
    void ended();

private:
    enum class State { Empty, Preparing, Prepared, Failed };

    QUrl Address() const;
    void Open(std::unique_ptr<VideoDecoder> opened);
    void Follow();
    void Fail(const QString& reason);

    std::unique_ptr<VideoDecoder> decoder;
    QMetaObject::Connection following;
    State state = State::Empty;
    bool isPlaying = false;
    bool isAtEnd = false;
    bool canSeek = false;
    bool isSoundOn = false;
    int framesShown = 0;
    qint64 positionMs = 0;
    qint64 durationMs = 0;
};

}  // namespace engine
