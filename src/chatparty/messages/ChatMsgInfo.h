#pragma once

#include <QPointF>
#include <QSizeF>
#include <QString>

// How message bubbles are measured, in layout units. A bubble is its content plus a padding that depends on the row's
// template: x across, y down; it leaves room for the sender's name on the rows that show one.
namespace ChatMsgInfo {

constexpr double maxTextWidth = 600;
constexpr double URLRectHorizontal = 500;
constexpr double EmoticonRectHorizontal = 300;
constexpr double StandardImageSize = 450;

// How much narrower an own message's bubble is when it continues a run, and how far it moves in from the edge.
constexpr double SameUserNarrowing = 20;

struct Padding {
    QPointF padding;
    QPointF second;  // text wider than maxTextWidth; a link's hidden card. The same as `padding` where none is given.
};

// The padding of a template; none for templates that are not sized by their content.
Padding Of(const QString& kind);

// The bubble of an emoticon alone, which does not grow with its content.
QSizeF EmoticonBubble(bool named);

}  // namespace ChatMsgInfo
