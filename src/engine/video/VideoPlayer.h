#pragma once

#include "engine/graphics/Surface.h"
#include "engine/video/VideoDecoder.h"

namespace engine {

// A surface that shows a silent video. While it is out of view the video waits, so nothing is decoded or uploaded.
//   VideoPlayer { marker: "HallScreen0"; clip: "Videos/Hall0"; loops: true }
class VideoPlayer : public engine::Surface {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString clip MEMBER clip)
    Q_PROPERTY(bool loops MEMBER loops)

public:
    using Surface::Surface;

    // Opens `url`, or `clip` without one, in place of what it had. A failure is logged and leaves the picture as it is.
    void Prepare();
    // From now on, or from when it is prepared.
    void Play() { isPlaying = true; }

    bool IsPrepared() const { return state == State::Prepared; }
    bool HasFailed() const { return state == State::Failed; }
    bool IsPlaying() const { return isPlaying && IsPrepared(); }
    bool CanSeek() const { return canSeek; }
    int FramesShown() const { return framesShown; }

    QString clip;  // a video of the content
    QString url;   // http or https; any other fails
    bool loops = false;

signals:
    void prepared();
    void ended();

private:
    enum class State { Empty, Preparing, Prepared, Failed };

    QUrl Address() const;
    void Follow();
    void Fail(const QString& reason);

    std::unique_ptr<VideoDecoder> decoder;
    QMetaObject::Connection following;
    State state = State::Empty;
    bool isPlaying = false;
    bool canSeek = false;
    int framesShown = 0;
};

}  // namespace engine
