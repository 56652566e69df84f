/*
 * Turns the rows of the emoticon table into frame lists, keyed by emoticon number. The lists are
 * built up front in Initialized, so a later lookup reads the hash and builds nothing.
 */
#include "chatparty/EmoticonManager.h"

#include "app/Logger.h"
#include "engine/Resources.h"

void EmoticonManager::Initialized() {
    for (int number = 1; number <= EmoticonCount; ++number) LoadEmoticon(number);
}

const QList<EmoticonManager::DelaySprite>& EmoticonManager::Frames(int number) const {
    static const QList<DelaySprite> none;
    const auto found = AnimationSprites.constFind(number);
    // The answer is a reference, so a miss needs an empty list that outlives the call.
    return found == AnimationSprites.cend() ? none : *found;
}

void EmoticonManager::LoadEmoticon(int number) {
    AnimationSprites.insert(number, MakeFrames(TableManager::Instance()->GetChatEmoticonInfoWithGroup(number)));
}

QList<EmoticonManager::DelaySprite> EmoticonManager::MakeFrames(TableManager::Emoticons rows) {
    std::ranges::stable_sort(rows, {}, &Table::ChatEmoticonInfo::Index);
    // Frames repeat their images: each is read once, and shared.
    QHash<QString, QImage> images;
    QList<DelaySprite> frames;
    for (const auto& row : rows) {
        auto image = images.constFind(row->ImagePath);
        if (image == images.cend()) {
            const auto resource = engine::Resources::Get().Find(row->ImagePath);
            if (!resource) Logger::Log("The emoticon frame " + row->ImagePath + " is missing", LogLevel::WARN);
            // A missing image is stored as a null one, so further frames with that path neither
            // search nor log again.
            image = images.insert(row->ImagePath, resource ? resource->Image() : QImage());
        }
        frames.append({row->Delay, *image});
    }
    return frames;
}
