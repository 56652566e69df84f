#include "chatparty/EmoticonManager.h"

#include "data/TableManager.h"
#include "engine/Resources.h"

void EmoticonManager::Initialized() {
    constexpr int EmoticonCount = 55;
    for (int number = 1; number <= EmoticonCount; ++number) LoadEmoticon(number);
}

void EmoticonManager::LoadEmoticon(int number) {
    auto rows = TableManager::Instance()->GetChatEmoticonInfoWithGroup(number);
    std::ranges::stable_sort(rows, {}, &Table::ChatEmoticonInfo::Index);
    QList<DelaySprite> frames;
    for (const auto& row : rows) frames.append({row->Delay, engine::Resources::Get().Require(row->ImagePath).Image()});
    AnimationSprites.insert(number, frames);
}
