/*
 * Preloads the bubble templates once the item is complete, then keeps spawning a random one every
 * 0.5 to 1.2 seconds, each destroyed after its own lifetime.
 */
#include "world/chat/ChatBubble.h"

#include "app/ResInstance.h"
#include "engine/Random.h"

namespace {

using enum ChatBubble::eBubbleType;

// Each type below None needs an entry, since Spawn() looks it up with at(), which throws on a
// missing key.
const std::map<ChatBubble::eBubbleType, QString> bubblePath{
    {Clap, "ClapBubbleImage"}, {Heart, "HeartBubbleImage"}, {Surprise, "SurpriseBubbleImage"}, {TT, "TTBubbleImage"}};

}  // namespace

void ChatBubble::componentComplete() {
    QQuickItem::componentComplete();
    for (const auto& [type, path] : bubblePath) ResInstance::Instance()->PreLoadObject(path);
    engine::StartRoutine(this, Spawn());
}

engine::Routine ChatBubble::Spawn() {
    while (true) {
        // None serves as the upper bound, so it must stay last in the enum.
        const auto type = static_cast<eBubbleType>(engine::RandomInt(0, static_cast<int>(None)));
        auto* bubble =
            qobject_cast<QQuickItem*>(ResInstance::Instance()->GetObject(bubblePath.at(type)).Instantiate(this));
        bubble->setX(bubble->x() + engine::RandomReal(-100, 70));
        engine::After(bubble, bubble->property("lifetime").toDouble(), [bubble] { engine::Destroy(bubble); });
        co_await engine::Seconds(engine::RandomReal(0.5, 1.2));
    }
}

#include "moc_ChatBubble.cpp"
