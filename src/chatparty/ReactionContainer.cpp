/*
 * Hands out bubble rows for reactions and takes them back, growing the model only when a kind has
 * none at rest.
 */
#include "chatparty/ReactionContainer.h"

#include "engine/Random.h"

int ReactionContainer::GetReactionObject(int kind) {
    QQueue<int>& queue = resting[kind];
    const int bubble = queue.isEmpty() ? CreateReactionBubbleImage(kind) : queue.dequeue();
    ReactionBubble row = Bubbles->At<ReactionBubble>(bubble);
    row.flight = ++flights;
    Bubbles->Set(bubble, row);
    return bubble;
}

void ReactionContainer::ReturnReactionObject(int bubble) {
    if (bubble < 0 || bubble >= Bubbles->Count()) return;
    QQueue<int>& queue = resting[Bubbles->At<ReactionBubble>(bubble).kind];
    // A bubble returned twice must not be queued twice, or two flights would share its row.
    if (!queue.contains(bubble)) queue.enqueue(bubble);
}

int ReactionContainer::CreateReactionBubbleImage(int kind) {
    Bubbles->Append(QList<ReactionBubble>{{kind, engine::RandomReal(lowestX, highestX), 0}});
    return Bubbles->Count() - 1;
}
