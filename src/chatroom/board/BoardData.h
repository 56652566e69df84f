#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QSizeF>
#include <QString>

#include "protocol/Object.h"

// What the notice board's replies carry, read so that nothing a peer wrote can do more than show as plain text.
namespace board {

enum class eChatAnnounceType { Normal = 0, Pic = 1, Vote = 2 };

inline constexpr int kPostLength = 2000;  // also About and Rules
inline constexpr int kReplyLength = 300;
inline constexpr int kTitleLength = 60;  // a vote's title and each choice
inline constexpr int kMaxChoices = 5;

// Only a key that the board's store issues is shown as a picture.
bool IsNoticePicture(const QString& key);

// A post's body is a JSON object as text with "comment" and, for a picture post, "picURL".
struct PostBody {
    QString comment;
    QString picURL;  // empty unless it is a board picture key
};
PostBody ReadBody(const QString& body);
// The list's text: the comment, or the whole body when it has none.
QString ListText(const QString& body);
QString WriteBody(const QString& comment, const QString& picURL = {});

// "MM/dd/yyyy h:mm AM", in UTC.
QString DateText(qint64 milliseconds);

struct NoticeBoardInfo {
    Q_GADGET
    Q_PROPERTY(QString boardID MEMBER boardID)
    Q_PROPERTY(QString userName MEMBER userName)
    Q_PROPERTY(qint64 midx MEMBER midx)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString picture MEMBER picture)
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(int type MEMBER type)
    Q_PROPERTY(bool own MEMBER own)

public:
    QString boardID;
    QString userName;
    qint64 midx = 0;
    QString comment;  // the body as received
    qint64 timeStamp = 0;
    qint32 type = 0;
    qint32 permission = 0;
    QString hiImage;
    // For the row
    QString text;
    QString picture;
    QString date;
    bool own = false;

    static NoticeBoardInfo Parse(const protocol::Object& row, qint64 self);
    bool IsSame(const NoticeBoardInfo& other) const;
};
// Oldest first; a row that cannot be read is logged and left out.
QList<NoticeBoardInfo> ParseList(const protocol::Object& reply, qint64 self);

struct VoteInfo {
    Q_GADGET
    Q_PROPERTY(QString voteID MEMBER voteID)
    Q_PROPERTY(QString desc MEMBER desc)
    Q_PROPERTY(QString photoURL MEMBER photoURL)
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(double share MEMBER share)
    Q_PROPERTY(bool bResult MEMBER bResult)
    Q_PROPERTY(bool bSelect MEMBER bSelect)
    Q_PROPERTY(bool picked MEMBER picked)

public:
    QString voteID;
    QString desc;
    QString photoURL;
    int count = 0;
    double share = 0;  // of all votes, 0 to 1
    bool bResult = false;
    bool bSelect = false;
    bool picked = false;  // chosen and not yet sent
};
// The choices of a view or vote reply; a negative count reads 0.
QList<VoteInfo> ParseChoices(const QList<protocol::Object>& rows, const QString& ownChoice);
// Counts from a vote reply, by choice id; a choice that it leaves out counts 0.
void ApplyCounts(QList<VoteInfo>& choices, const QList<protocol::Object>& counts, const QString& ownChoice);

struct ReplyInfo {
    Q_GADGET
    Q_PROPERTY(QString replyID MEMBER replyID)
    Q_PROPERTY(qint64 midx MEMBER midx)
    Q_PROPERTY(QString userName MEMBER userName)
    Q_PROPERTY(QString desc MEMBER desc)
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(bool own MEMBER own)

public:
    QString replyID;
    qint64 midx = 0;
    QString userName;
    QString desc;
    QString date;
    bool own = false;
};
QList<ReplyInfo> ParseReplies(const protocol::Object& push, qint64 self);

// The editor's preview box: the picture fitted into a square of `box`.
QSizeF FitPreview(double width, double height, double box = 400);

}  // namespace board
