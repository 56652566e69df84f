#pragma once

#include <QHash>
#include <QImage>

#include "app/Singleton.h"

// The frames of the chat emoticons, each loaded when it is first shown. The emoticon table must be there by then.
class EmoticonManager : public Singleton<EmoticonManager> {
public:
    static constexpr int EmoticonCount = 55;

    struct DelaySprite {
        float delay;  // seconds
        QImage sprite;
    };

    // None for a number that is no emoticon's.
    const QList<DelaySprite>& Frames(int number);

private:
    QHash<int, QList<DelaySprite>> AnimationSprites;  // by emoticon number, once shown
};
