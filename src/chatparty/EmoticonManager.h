#pragma once

#include <QHash>
#include <QImage>

#include "app/Singleton.h"
#include "data/TableManager.h"

// The frames of the chat emoticons, all made from the emoticon table when the instance is, at start-up; rows and
// previews play from these shared lists. The table must be there by then.
class EmoticonManager : public Singleton<EmoticonManager> {
public:
    static constexpr int EmoticonCount = 55;

    struct DelaySprite {
        float delay;  // seconds
        QImage sprite;
    };

    // Empty for a number that is no emoticon's, or one the table has no rows for.
    const QList<DelaySprite>& Frames(int number) const;
    // Builds and keeps one emoticon's list.
    void LoadEmoticon(int number);
    // In the order of their Index, ties in table order. A frame whose image is missing shows none for its delay.
    static QList<DelaySprite> MakeFrames(TableManager::Emoticons rows);

private:
    void Initialized() override;

    QHash<int, QList<DelaySprite>> AnimationSprites;  // by emoticon number
};
