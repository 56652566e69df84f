#pragma once

#include <QImage>
#include <QUrl>
#include <memory>

namespace engine {

// One video being read by Qt Multimedia, without sound. All of that happens on a thread of its own, since starting
// GStreamer, opening an address and pausing each may block for longer than a frame.
class VideoDecoder {
public:
    struct Status {
        bool isLoaded = false;
        bool isSeekable = false;
        bool hasEnded = false;
        QString error;
        QImage frame;  // null unless there is a new one
    };

    VideoDecoder(const QUrl& url, bool loops);
    ~VideoDecoder();
    Q_DISABLE_COPY_MOVE(VideoDecoder)

    void SetRunning(bool value);
    // The frame and the end are each reported once.
    Status Poll();

private:
    class Worker;

    Worker* worker;
    bool isRunning = false;
};

}  // namespace engine
