/*
 * Keeps a bubble 2.4 units above the object it follows, and makes it transparent once that object
 * is gone.
 */
#include "world/chat/UISpeechBubble.h"

#include "engine/Routine.h"

void UISpeechBubble::SetText(const QString& text, float time) {
    speechText = text;
    // Places the bubble now, not at the next late frame.
    OnLateFrame();
    engine::After(this, time, [this] { engine::Destroy(this); });
}

void UISpeechBubble::OnLateFrame() {
    constexpr float Height = 2.4F;
    const bool isFollowing = engine::IsAlive(objectToFollow);
    opacity = isFollowing ? 1 : 0;
    if (isFollowing) SetPosition(objectToFollow->Position() + engine::Up * Height);
}

#include "moc_UISpeechBubble.cpp"
