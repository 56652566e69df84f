#pragma once

#include <QImage>
#include <QUrl>
#include <memory>

namespace engine {

// One video being read by Qt Multimedia, with its sound when asked and when the machine has an output for it. All of
// that happens on a thread of its own, since starting GStreamer, opening an address and pausing each may block for
// longer than a frame.
class VideoDecoder {
public:
    struct Status {
        bool isLoaded = false;
        bool isSeekable = false;
        bool hasEnded = false;
        QString error;
        QImage frame;           // null unless there is a new one
        qint64 frameMs = 0;     // where the last frame stands in the video
        qint64 durationMs = 0;  // 0 while unknown
    };

    VideoDecoder(const QUrl& url, bool loops, bool withSound = false);
    // A whole video that has been fetched, which `name` only names. It can start at any second: a stream from the web
    // cannot, since its demuxer reads it forwards only and refuses the player's seeks (they give an end).
    VideoDecoder(const QByteArray& video, const QUrl& name, bool loops, bool withSound = false);
    ~VideoDecoder();
    Q_DISABLE_COPY_MOVE(VideoDecoder)

    void SetRunning(bool value);
    void Seek(qint64 ms);
    void SetMuted(bool value);
    // The frame and the end are each reported once.
    Status Poll();

private:
    class Worker;

    Worker* worker;
    bool isRunning = false;
};

}  // namespace engine
