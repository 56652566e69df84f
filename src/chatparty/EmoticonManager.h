#pragma once

#include <QHash>
#include <QImage>

#include "app/Singleton.h"

// The frames of the chat emoticons, loaded when it is made. The emoticon table must be there by then.
class EmoticonManager : public Singleton<EmoticonManager> {
public:
    struct DelaySprite {
        float delay;  // seconds
        QImage sprite;
    };

    QHash<int, QList<DelaySprite>> AnimationSprites;  // by emoticon number

private:
    void Initialized() override;
    void LoadEmoticon(int number);
};
