#pragma once

#include <QHash>
#include <QQueue>

#include "ui/kit/RowModel.h"

// One reaction bubble of the screen: its kind, where across it rises (about the middle of the reaction area), and
// how many flights the screen had sent up when it began its last.
struct ReactionBubble {
    Q_GADGET
    Q_PROPERTY(int kind MEMBER kind)
    Q_PROPERTY(double x MEMBER x)
    Q_PROPERTY(int flight MEMBER flight)

public:
    int kind = 0;
    double x = 0;
    int flight = 0;
};

// The bubbles of the reactions, a queue of resting ones for each kind. A kind gets a new bubble only while none of its
// own rests, so there are never more of a kind than have been in the air at once, and a bubble keeps its place.
class ReactionContainer {
public:
    static constexpr double lowestX = -100;
    static constexpr double highestX = 70;

    explicit ReactionContainer(QObject* owner) : Bubbles(new RowModel(owner)) {}

    // Sends a bubble of that kind up, and answers its row.
    int GetReactionObject(int kind);
    // Its flight is over: it rests at the end of its kind's queue.
    void ReturnReactionObject(int bubble);

    RowModel* const Bubbles;

private:
    int CreateReactionBubbleImage(int kind);

    QHash<int, QQueue<int>> resting;  // by kind
    int flights = 0;
};
