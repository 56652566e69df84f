/*
 * Finds a layout's animations by objectName, to play one inside a routine or to tell its length.
 */
#include "engine/Clips.h"

#include "engine/Guard.h"

namespace engine {
namespace {

QObject* FindClip(const QObject* layout, const QString& name) {
    if (auto* clip = layout->findChild<QObject*>(name)) return clip;
    throw Error("No such clip: " + name);
}

}  // namespace

Routine PlayClip(QObject* layout, QString name) {
    // Turns null if the clip is deleted during a wait, which ends the loop below.
    const QPointer<QObject> clip = FindClip(layout, name);
    QMetaObject::invokeMethod(clip, "restart");
    while (clip && clip->property("running").toBool()) co_await NextFrame();
}

double ClipLength(const QObject* layout, const QString& name) {
    return FindClip(layout, name)->property("duration").toInt() / 1000.0;
}

}  // namespace engine
