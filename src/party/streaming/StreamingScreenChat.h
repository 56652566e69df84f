#pragma once

#include <QHash>
#include <QStringList>

#include "engine/ViewProperty.h"
#include "engine/graphics/SceneObject.h"
#include "party/streaming/StreamingPartyInfo.h"
#include "ui/kit/RowModel.h"

// One line of the live chat as its row shows it.
struct StreamingScreenChatContent {
    Q_GADGET
    Q_PROPERTY(QString markup MEMBER markup)
    Q_PROPERTY(QString badge MEMBER badge)
    Q_PROPERTY(qint64 midx MEMBER midx)

public:
    QString markup;
    QString badge;  // the icon of the sender's role, or none
    qint64 midx = 0;
};

// The live chat beside the big screen: the newest line first, at most 15, each sender's name in a colour of its own.
class StreamingScreenChat : public engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RowModel* lines MEMBER ListView CONSTANT)

public:
    static constexpr int MaxLines = 15;
    static inline const QStringList Palette{"#dcebff", "#e4ff93", "#ffe8ff", "#ffdddd", "#c8ffff", "#ffffdd"};

    void Init();
    void ClearChat();
    void OnStreamingScreenRecieveMessage(const StreamingPartyInfo::StreamingScreenChatInfo& info);
    void SwitchActiveObject(bool isOn) { isActiveLook = isOn; }
    // Sends a line of the shared input; an empty one sends nothing.
    static void OnStreamingScreenSendMessage(const QString& text);

    QString SetChatBubbleColorByMIDX(qint64 midx);

    VIEW_PROPERTY(bool, isActiveLook);

    RowModel* const ListView = new RowModel(this);
    QList<StreamingPartyInfo::StreamingScreenChatInfo> chatContentData;  // the newest first

private:
    QStringList ChatColorList;
    QHash<qint64, QString> ChatColorDictionary;
};
