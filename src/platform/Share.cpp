/*
 * Puts text, or a picture together with its text, on the system clipboard in place of what was
 * there.
 */
#include "platform/Share.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace platform {

void ShareText(const QString& message, const QString& subject) {
    QGuiApplication::clipboard()->setText(subject.isEmpty() ? message : subject + '\n' + message);
}

void SharePicture(const QImage& picture, const QString& fileName, const QString& message, const QString& subject) {
    // The clipboard takes ownership of this object, so it is not deleted here.
    auto* shared = new QMimeData;
    shared->setImageData(picture);
    shared->setText(subject.isEmpty() ? message : subject + '\n' + message);
    shared->setData("application/x-kde-suggestedfilename", (fileName + ".png").toUtf8());
    QGuiApplication::clipboard()->setMimeData(shared);
}

}  // namespace platform
