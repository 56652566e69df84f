/*
 * Turns the server's board rows into posts, vote choices and replies ready to show, and writes the
 * body of a new post. A post's body is either plain text or a JSON object with a comment and a
 * picture key; WriteBody makes the second form and ReadBody takes it apart. Each row is read on
 * its own, so a damaged one is logged and costs only itself. Vote shares are worked out last, from
 * the counts of the choices that could be read.
 */
#include "chatroom/board/BoardData.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTimeZone>
#include <algorithm>

#include "app/Logger.h"
#include "media/PictureAddress.h"
#include "protocol/Keys.h"

namespace board {

// Both tests must hold: the key lies under the board's own folder and has the form of a storage
// key.
bool IsNoticePicture(const QString& key) {
    return key.startsWith(QLatin1String("ChatNoticeImage/")) && PictureAddress::IsStorageKey(key);
}

PostBody ReadBody(const QString& body) {
    const QJsonDocument document = QJsonDocument::fromJson(body.toUtf8());
    // Plain text is no JSON object and gives an empty body, which ListText relies on.
    if (!document.isObject()) return {};
    const QJsonObject object = document.object();
    PostBody read;
    if (object.value("comment").isString()) read.comment = object.value("comment").toString();
    // A value that is missing or not a string becomes empty here and is passed over without a log
    // line.
    const QString picture = object.value("picURL").toString();
    if (IsNoticePicture(picture))
        read.picURL = picture;
    else if (!picture.isEmpty())
        Logger::Log("A board picture that is no key of the board's was left out", LogLevel::WARN);
    return read;
}

QString ListText(const QString& body) {
    const QString comment = ReadBody(body).comment;
    // A plain "hello" has no comment to read, so it is shown as it stands.
    return comment.isEmpty() ? body : comment;
}

QString WriteBody(const QString& comment, const QString& picURL) {
    QJsonObject object{{"comment", comment}};
    // The key is left out when there is no picture, so a text post carries its comment alone.
    if (!picURL.isEmpty()) object.insert("picURL", picURL);
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QString DateText(qint64 milliseconds) {
    // The time is given in UTC with English AM and PM, whatever the device is set to: 0 becomes
    // 01/01/1970 12:00 AM.
    return QLocale(QLocale::English)
        .toString(QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC), "MM/dd/yyyy h:mm AP");
}

NoticeBoardInfo NoticeBoardInfo::Parse(const protocol::Object& row, qint64 self) {
    NoticeBoardInfo info;
    info.boardID = row.GetText(Flag::FLAG_CHAT_BOARD_ID);
    info.midx = row.GetLong(Flag::FLAG_USER_MIDX);
    info.comment = row.GetText(Flag::FLAG_CHAT_BOARD_COMMENT);
    info.timeStamp = row.GetLong(Flag::FLAG_TIMESTAMP);
    info.type = row.GetInt(Flag::FLAG_TYPE);
    info.userName = row.GetText(Flag::FLAG_USER_NAME);
    info.permission = row.GetInt(Flag::FLAG_CHAT_USER_PERMISSION);
    // The raw body stays in comment; the text, picture and date to show are derived from what the
    // server sent.
    info.text = ListText(info.comment);
    if (info.type == static_cast<int>(eChatAnnounceType::Pic)) info.picture = ReadBody(info.comment).picURL;
    info.date = DateText(info.timeStamp);
    info.own = info.midx == self;
    return info;
}

bool NoticeBoardInfo::IsSame(const NoticeBoardInfo& other) const {
    // The derived text, picture and date need no comparison, since they follow from the comment,
    // type and time compared here.
    return boardID == other.boardID && userName == other.userName && midx == other.midx && comment == other.comment &&
           timeStamp == other.timeStamp && type == other.type && permission == other.permission;
}

QList<NoticeBoardInfo> ParseList(const protocol::Object& reply, qint64 self) {
    QList<NoticeBoardInfo> posts;
    for (const protocol::Object& row : reply.GetObjectArray(Flag::FLAG_CHAT_BOARD_LIST)) {
        try {
            posts.append(NoticeBoardInfo::Parse(row, self));
        } catch (const protocol::TypeError& error) {
            Logger::Log(QString("A board post could not be read: %1").arg(error.what()), LogLevel::WARN);
        }
    }
    // Oldest first; posts of the same time keep the server's order.
    std::ranges::stable_sort(posts, {}, &NoticeBoardInfo::timeStamp);
    return posts;
}

namespace {

void Share(QList<VoteInfo>& choices) {
    qint64 total = 0;
    for (const VoteInfo& choice : choices) total += choice.count;
    // Counts of 3 and 1 give 0.75 and 0.25. Without votes each share is 0, which avoids a division
    // by zero.
    for (VoteInfo& choice : choices) choice.share = total > 0 ? double(choice.count) / double(total) : 0;
}

}  // namespace

QList<VoteInfo> ParseChoices(const QList<protocol::Object>& rows, const QString& ownChoice) {
    QList<VoteInfo> choices;
    for (const protocol::Object& row : rows) {
        try {
            VoteInfo choice;
            choice.voteID = row.GetText(Flag::FLAG_CHAT_BOARD_VOTE_ID);
            choice.desc = row.GetText(Flag::FLAG_CHAT_BOARD_VOTE_COMMENT);
            const QString picture = row.GetText(Flag::FLAG_CHAT_BOARD_VOTE_IMAGE);
            if (IsNoticePicture(picture)) choice.photoURL = picture;
            choice.count = std::max(0, row.GetInt(Flag::FLAG_COUNT));
            // Results show once this user has voted; an empty ownChoice means no vote yet.
            choice.bResult = !ownChoice.isEmpty();
            choice.bSelect = !ownChoice.isEmpty() && ownChoice == choice.voteID;
            // Appended only after the whole row was read, so no half-filled choice gets in.
            choices.append(choice);
        } catch (const protocol::TypeError& error) {
            Logger::Log(QString("A vote choice could not be read: %1").arg(error.what()), LogLevel::WARN);
        }
    }
    Share(choices);
    return choices;
}

void ApplyCounts(QList<VoteInfo>& choices, const QList<protocol::Object>& counts, const QString& ownChoice) {
    for (VoteInfo& choice : choices) {
        // Starts from 0, so a choice that the new counts leave out loses its old number. If a
        // choice is named twice, the later row wins.
        choice.count = 0;
        for (const protocol::Object& row : counts) {
            try {
                if (row.GetText(Flag::FLAG_CHAT_BOARD_VOTE_ID) == choice.voteID)
                    choice.count = std::max(0, row.GetInt(Flag::FLAG_COUNT));
            } catch (const protocol::TypeError&) {
                Logger::Log("A vote count could not be read", LogLevel::WARN);
            }
        }
        // Unlike in ParseChoices, results show here even when ownChoice is empty.
        choice.bResult = true;
        choice.bSelect = choice.voteID == ownChoice;
        // The pick made on the screen is dropped; bSelect now marks the vote that counts.
        choice.picked = false;
    }
    Share(choices);
}

QList<ReplyInfo> ParseReplies(const protocol::Object& push, qint64 self) {
    QList<ReplyInfo> replies;
    for (const protocol::Object& row : push.GetObjectArray(Flag::FLAG_CHAT_BOARD_REPLY_LIST)) {
        try {
            ReplyInfo reply;
            reply.midx = row.GetLong(Flag::FLAG_USER_MIDX);
            reply.userName = row.GetText(Flag::FLAG_USER_NAME);
            reply.replyID = row.GetText(Flag::FLAG_CHAT_BOARD_REPLY_ID);
            reply.desc = row.GetText(Flag::FLAG_CHAT_BOARD_REPLY);
            reply.date = DateText(row.GetLong(Flag::FLAG_TIMESTAMP));
            reply.own = reply.midx == self;
            replies.append(reply);
        } catch (const protocol::TypeError& error) {
            Logger::Log(QString("A board reply could not be read: %1").arg(error.what()), LogLevel::WARN);
        }
    }
    // Replies keep the order of the push; they are not sorted as posts are.
    return replies;
}

QSizeF FitPreview(double width, double height, double box) {
    // An unknown size gets the full square, and the division below is spared a zero.
    if (width <= 0 || height <= 0) return {box, box};
    // The longer side takes the box and the other follows: in a box of 50, 200 by 100 becomes 50
    // by 25, and 100 by 200 becomes 25 by 50. Small pictures are enlarged the same way.
    QSizeF size = height < width   ? QSizeF(box, box / (width / height))
                  : width < height ? QSizeF(width / height * box, box)
                                   : QSizeF(box, box);
    const double over = std::max(size.width(), size.height()) / box;
    return over > 1 ? size / over : size;
}

}  // namespace board
