#include "chatparty/EmoticonManager.h"

#include "data/TableManager.h"
#include "engine/Resources.h"

const QList<EmoticonManager::DelaySprite>& EmoticonManager::Frames(int number) {
    static const QList<DelaySprite> none;
    if (number < 1 || number > EmoticonCount) return none;
    if (const auto found = AnimationSprites.constFind(number); found != AnimationSprites.cend()) return *found;
    auto rows = TableManager::Instance()->GetChatEmoticonInfoWithGroup(number);
    std::ranges::stable_sort(rows, {}, &Table::ChatEmoticonInfo::Index);
    QList<DelaySprite> frames;
    for (const auto& row : rows) frames.append({row->Delay, engine::Resources::Get().Require(row->ImagePath).Image()});
    return *AnimationSprites.insert(number, frames);
}
