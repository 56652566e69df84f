#pragma once

#include "engine/Routine.h"

namespace engine {

// A clip is an animation of a layout, named by its objectName. Both functions throw when the layout has no such clip.

// Plays the clip from its start and ends when it does.
Routine PlayClip(QObject* layout, QString name);

// The clip's `duration`, in seconds.
double ClipLength(const QObject* layout, const QString& name);

}  // namespace engine
