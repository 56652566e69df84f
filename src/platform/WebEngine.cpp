#include "platform/WebEngine.h"

#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <unistd.h>
#include <QByteArray>

namespace platform {

void PrepareWebEngine() {
    if (geteuid() == 0) {
        QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        if (!flags.contains("--no-sandbox")) qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags + " --no-sandbox");
    }
    QtWebEngineQuick::initialize();
}

}  // namespace platform
