#pragma once

#include <gmock/gmock.h>
#include <QTemporaryDir>

#include "app/Application.h"

// A fresh application with an empty profile and a window that is never shown. Its clock moves only when the test says.
class AppTest : public testing::Test {
protected:
    static constexpr double FrameTime = 0.02;

    static void Frames(int count = 1);
    static void Pass(double seconds) { Frames(qRound(seconds / FrameTime)); }
    // For what really takes time (sockets, threads): makes frames and turns Qt's event loop. False after 20 real
    // seconds.
    [[nodiscard]] static bool RunUntil(const std::function<bool()>& condition);

    QTemporaryDir folder;
    Application application{{.profileFolder = folder.filePath("profile")}};
};

// Collects what is written to the console while it lives.
class ConsoleCapture {
public:
    ConsoleCapture();
    ~ConsoleCapture();
    std::string Text() const;

private:
    QtMessageHandler previous;
};

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
