#pragma once

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QString>

// One row of a chat's message list, as the model-to-view step fills it. `kind` names the row's template.
struct ChatRow {
    Q_GADGET
    Q_PROPERTY(QString kind MEMBER kind)
    Q_PROPERTY(int index MEMBER index)
    Q_PROPERTY(qint64 midx MEMBER midx)
    Q_PROPERTY(QString cidx MEMBER cidx)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString photo MEMBER photo)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString time MEMBER time)
    Q_PROPERTY(bool showTime MEMBER showTime)
    Q_PROPERTY(bool own MEMBER own)
    Q_PROPERTY(bool continued MEMBER continued)
    Q_PROPERTY(bool hidden MEMBER hidden)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(int mark MEMBER mark)
    Q_PROPERTY(int emoticon MEMBER emoticon)
    Q_PROPERTY(QString picture MEMBER picture)
    Q_PROPERTY(bool card MEMBER card)
    Q_PROPERTY(QString ogTitle MEMBER ogTitle)
    Q_PROPERTY(QString ogDesc MEMBER ogDesc)
    Q_PROPERTY(QString ogImage MEMBER ogImage)
    Q_PROPERTY(QString ogUrl MEMBER ogUrl)
    Q_PROPERTY(bool celebrating MEMBER celebrating)
    Q_PROPERTY(QPointF padding MEMBER padding)
    Q_PROPERTY(QPointF widePadding MEMBER widePadding)
    Q_PROPERTY(QSizeF bubble MEMBER bubble)

public:
    QString kind = "PaddingObject";
    int index = -1;  // of the message in its container
    qint64 midx = 0;
    QString cidx;
    QString name;
    QString photo;
    QString text;  // plain text
    QString time;
    bool showTime = false;
    bool own = false;
    bool continued = false;  // a run of one sender goes on: no name, no picture
    bool hidden = false;
    QColor color = Qt::white;  // the bubble's; the sender's in a party, the pair's in a conversation
    int mark = -1;             // the sender's role: 0 host, 1 co-creator, 2 moderator, -1 none
    int emoticon = 0;          // 1 to 55; 0 shows none
    QString picture;           // "ChatImage/<id>", or empty
    bool card = false;         // the link's preview is shown
    QString ogTitle;
    QString ogDesc;
    QString ogImage;
    QString ogUrl;
    bool celebrating = false;  // an achievement whose animation runs
    // The bubble: its content plus `padding`, or `widePadding` for text that wraps; or `bubble`, where that is given.
    QPointF padding;
    QPointF widePadding;
    QSizeF bubble;
};
