#include "engine/video/VideoDecoder.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QDir>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTemporaryFile>
#include <QThread>
#include <QVideoFrame>
#include <QVideoSink>
#include <mutex>

namespace engine {
namespace {

QThread* VideoThread() {
    static QThread* const thread = [] {
        qAddPostRoutine([] {
            thread->quit();
            thread->wait();
            delete thread;
        });
        auto* made = new QThread;
        made->setObjectName("Video");
        made->start();
        return made;
    }();
    return thread;
}

// QVideoFrame::toImage() goes through a graphics context of its own and back, which is slow without a graphics card.
// So the planar form that decoders give is converted here.
QImage ToImage(QVideoFrame frame) {
    if (frame.pixelFormat() != QVideoFrameFormat::Format_YUV420P) return frame.toImage();
    if (!frame.map(QVideoFrame::ReadOnly)) return {};

    struct Weights {
        int redV, greenU, greenV, blueU;  // in 256ths
    };
    const bool isHighDefinition = frame.surfaceFormat().colorSpace() == QVideoFrameFormat::ColorSpace_BT709;
    const Weights weights = isHighDefinition ? Weights{459, 55, 136, 541} : Weights{409, 100, 208, 516};
    const auto byte = [](int value) { return static_cast<uchar>(std::clamp(value >> 8, 0, 255)); };

    QImage image(frame.size(), QImage::Format_RGBA8888);
    for (int row = 0, width = image.width(); row < image.height(); ++row) {
        const uchar* lumas = frame.bits(0) + row * frame.bytesPerLine(0);
        const uchar* us = frame.bits(1) + row / 2 * frame.bytesPerLine(1);
        const uchar* vs = frame.bits(2) + row / 2 * frame.bytesPerLine(2);
        uchar* pixel = image.scanLine(row);
        for (int column = 0; column < width; ++column, pixel += 4) {
            const int luma = 298 * (lumas[column] - 16) + 128, u = us[column / 2] - 128, v = vs[column / 2] - 128;
            pixel[0] = byte(luma + weights.redV * v);
            pixel[1] = byte(luma - weights.greenU * u - weights.greenV * v);
            pixel[2] = byte(luma + weights.blueU * u);
            pixel[3] = 255;
        }
    }
    frame.unmap();
    return image;
}

}  // namespace

class VideoDecoder::Worker : public QObject {
public:
    ~Worker() override { delete player; }  // while there is still a status for it to report to

    void Open(const QUrl& url, const QByteArray& video, bool loops, bool withSound) {
        player = new QMediaPlayer(this);
        if (withSound && !QMediaDevices::audioOutputs().isEmpty()) {
            audio = new QAudioOutput(this);
            audio->setMuted(true);
            player->setAudioOutput(audio);
        }
        auto* sink = new QVideoSink(this);
        connect(sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
            if (!frame.isValid()) return;
            // A frame's own time counts from the last seek, the player's from the start.
            Report(&Status::frameMs, player->position());
            Report(&Status::frame, ToImage(frame));
            // Not while the frame is still being handed over: a pause then breaks the stream off.
            if (std::exchange(isShowingOne, false))
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        if (!isRunning) player->pause();
                        SetMuted(isMuted);
                    },
                    Qt::QueuedConnection);
        });
        connect(player, &QMediaPlayer::durationChanged, this, [this](qint64 ms) { Report(&Status::durationMs, ms); });
        connect(player, &QMediaPlayer::seekableChanged, this, [this](bool can) { Report(&Status::isSeekable, can); });
        connect(player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString& text) {
            Report(&Status::error, text.isEmpty() ? QString("It cannot be played") : text);
        });
        connect(player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus now) {
            // Queued, since whether it can seek is told just after this.
            if (now == QMediaPlayer::LoadedMedia)
                QMetaObject::invokeMethod(
                    this, [this] { Report(&Status::isLoaded, true); }, Qt::QueuedConnection);
            if (now == QMediaPlayer::EndOfMedia) Report(&Status::hasEnded, true);
        });
        player->setVideoSink(sink);
        player->setLoops(loops ? QMediaPlayer::Infinite : QMediaPlayer::Once);
        if (video.isEmpty()) return player->setSource(url);
        // In a file of its own, which the demuxer reads wherever it needs to, as it does any file.
        auto* file = new QTemporaryFile(QDir::temp().filePath("quovara-video-XXXXXX.webm"), this);
        if (!file->open() || file->write(video) != video.size() || !file->flush())
            return Report(&Status::error, "It cannot be held: " + file->errorString());
        isWhole = true;
        player->setSource(QUrl::fromLocalFile(file->fileName()));
    }

    // A seek before the first play of a stream may be lost, so it waits for the play. A whole video seeks at once; a
    // paused one plays, silently, until it shows the frame there.
    void SetRunning(bool value) {
        isRunning = value;
        value ? player->play() : player->pause();
        if (value && pendingSeekMs >= 0) player->setPosition(std::exchange(pendingSeekMs, -1));
    }
    void Seek(qint64 ms) {
        const bool isPlaying = player->playbackState() == QMediaPlayer::PlayingState;
        if (!isWhole && !isPlaying) {
            pendingSeekMs = ms;
            return;
        }
        player->setPosition(ms);
        if (isPlaying) return;
        isShowingOne = true;
        if (audio) audio->setMuted(true);
        player->play();
    }
    void SetMuted(bool value) {
        isMuted = value;
        if (audio && !isShowingOne) audio->setMuted(value);
    }

    Status Take() {
        const std::scoped_lock lock(mutex);
        const Status taken = status;
        status.frame = {};
        status.hasEnded = false;
        return taken;
    }

private:
    template <class T>
    void Report(T Status::*field, T value) {
        const std::scoped_lock lock(mutex);
        status.*field = std::move(value);
    }

    QMediaPlayer* player = nullptr;
    QAudioOutput* audio = nullptr;
    qint64 pendingSeekMs = -1;
    bool isWhole = false;
    bool isRunning = false;
    bool isShowingOne = false;
    bool isMuted = true;
    std::mutex mutex;
    Status status;
};

VideoDecoder::VideoDecoder(const QUrl& url, bool loops, bool withSound) : VideoDecoder({}, url, loops, withSound) {}

VideoDecoder::VideoDecoder(const QByteArray& video, const QUrl& name, bool loops, bool withSound) : worker(new Worker) {
    worker->moveToThread(VideoThread());
    QMetaObject::invokeMethod(
        worker, [worker = worker, video, name, loops, withSound] { worker->Open(name, video, loops, withSound); });
}

VideoDecoder::~VideoDecoder() { worker->deleteLater(); }

void VideoDecoder::SetRunning(bool value) {
    if (std::exchange(isRunning, value) != value)
        QMetaObject::invokeMethod(worker, [worker = worker, value] { worker->SetRunning(value); });
}

void VideoDecoder::Seek(qint64 ms) {
    QMetaObject::invokeMethod(worker, [worker = worker, ms] { worker->Seek(ms); });
}

void VideoDecoder::SetMuted(bool value) {
    QMetaObject::invokeMethod(worker, [worker = worker, value] { worker->SetMuted(value); });
}

VideoDecoder::Status VideoDecoder::Poll() { return worker->Take(); }

}  // namespace engine
