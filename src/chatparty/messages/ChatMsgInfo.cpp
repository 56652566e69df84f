#include "chatparty/messages/ChatMsgInfo.h"

#include <QHash>

namespace ChatMsgInfo {

Padding Of(const QString& kind) {
    static const QHash<QString, Padding> paddings = {
        {"ChatMsgItemText", {{133, 77}, {133, 60}}},
        {"ChatMsgItemTextMeNoName", {{133, 60}, {133, 60}}},
        {"ChatMsgItemTextNoName", {{110, 60}, {110, 60}}},
        {"ChatMsgItemURL", {{133, 493}, {133, 77}}},
        {"ChatMsgItemURLMeNoName", {{133, 475}, {133, 60}}},
        {"ChatMsgItemURLNoName", {{110, 480}, {110, 60}}},
        {"ChatMsgItemEmoticonWithText", {{133, 416}, {133, 416}}},
        {"ChatMsgItemEmoticonWithTextMeNoName", {{133, 375}, {133, 375}}},
        {"ChatMsgItemEmoticonWithTextNoName", {{110, 375}, {110, 375}}},
        {"ChatMsgItemPicture", {{133, 98}, {133, 98}}},
        {"ChatMsgItemPictureMeNoName", {{133, 60}, {133, 60}}},
        {"ChatMsgItemPictureNoName", {{110, 60}, {110, 60}}},
    };
    return paddings.value(kind);
}

// The nameless bubble holds the emoticon with 55 to either side and 25 above and below; the named one adds the name
// above and the room of the first bubble of a run, as the padding of its other templates does.
QSizeF EmoticonBubble(bool named) { return named ? QSizeF(433, 372) : QSizeF(410, 350); }

}  // namespace ChatMsgInfo
