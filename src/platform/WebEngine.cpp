#include "platform/WebEngine.h"

#include <unistd.h>
#include <QByteArray>
#include <QCoreApplication>
#include <QQuickWindow>

namespace platform {

void PrepareWebEngine() {
    if (geteuid() == 0) {
        QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        if (!flags.contains("--no-sandbox")) qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags + " --no-sandbox");
    }
    // What the web views need of the application, so that their library, tens of megabytes, is loaded only with the
    // first of them: a context that shares with theirs, on OpenGL.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
}

}  // namespace platform
