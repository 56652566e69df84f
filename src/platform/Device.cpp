/*
 * Gives access to what belongs to the device: ids kept on disk, the desktop's link handler and the
 * on-screen keyboard.
 */
#include "platform/Device.h"

#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QInputMethod>
#include <QRectF>
#include <QUuid>

#include "platform/Files.h"
#include "platform/Profile.h"

namespace platform {

QString StableId(const QString& name) {
    const QString path = Profile::Get().PathOf(name + ".id");
    QFile stored(path);
    QUuid id =
        stored.open(QFile::ReadOnly) ? QUuid::fromString(QString::fromLatin1(stored.read(64)).trimmed()) : QUuid();
    // A missing file and one whose text is not a UUID both end here as a null id. WriteFile()
    // throws on failure, so an id that could not be kept is not returned.
    if (id.isNull()) {
        id = QUuid::createUuid();
        WriteFile(path, id.toByteArray(QUuid::WithoutBraces));
    }
    return id.toString(QUuid::WithoutBraces);
}

bool OpenUrl(const QUrl& url) {
    // Any other scheme could open a local file or start a program.
    static const QStringList schemes{"http", "https", "market"};
    if (schemes.contains(url.scheme()) && QDesktopServices::openUrl(url)) return true;
    qInfo().noquote() << "Cannot open" << url.toDisplayString();
    return false;
}

namespace {
std::optional<double> standInKeyboard;
}

double KeyboardHeight() {
    if (standInKeyboard) return *standInKeyboard;
    const QInputMethod* input = QGuiApplication::inputMethod();
    return input && input->isVisible() ? input->keyboardRectangle().height() : 0;
}

void StandInKeyboardHeight(std::optional<double> height) { standInKeyboard = height; }

}  // namespace platform
