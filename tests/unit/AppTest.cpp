/*
 * Drives the app's loop by hand for tests and collects Qt's log output. Frames advances only the
 * app's clock, while RunUntil also lets real time pass.
 */
#include "unit/AppTest.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <mutex>

namespace {

std::mutex consoleMutex;
std::string console;

}  // namespace

void AppTest::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        QCoreApplication::processEvents();
        engine::Loop::Get().Step(FrameTime);
    }
}

bool AppTest::RunUntil(const std::function<bool()>& condition) {
    // The condition is tested before the deadline, so one that already holds returns true without
    // a step.
    for (const QDeadlineTimer deadline(20'000); !condition(); QThread::msleep(2)) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents();
        engine::Loop::Get().Step(0.002);
    }
    return true;
}

ConsoleCapture::ConsoleCapture() {
    console.clear();
    // Qt takes a plain function pointer here, so the lambda cannot capture and the text goes to a
    // file-level buffer.
    previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        const std::scoped_lock lock(consoleMutex);
        console += message.toStdString() + '\n';
    });
}

ConsoleCapture::~ConsoleCapture() { qInstallMessageHandler(previous); }

std::string ConsoleCapture::Text() const {
    const std::scoped_lock lock(consoleMutex);
    return console;
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // Qt reads the platform name when the application object is made, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    engine::Engine::PrepareProcess();
    const QGuiApplication qt(argc, argv);
    return RUN_ALL_TESTS();
}
