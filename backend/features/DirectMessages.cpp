/*
 * Stores one-to-one messages in the database and answers the private chat commands.
 * AddDirectMessages creates one long-lived object and routes the packets to its handlers, which
 * refuse a request by throwing Failure. direct_messages holds a message once for both sides, while
 * direct_conversations holds each side's own read, muted and cleared marks, so clearing or muting
 * by one member leaves the other's view alone. A message from a sender whom the recipient blocks
 * is stored as withheld: the sender sees it as usual, but it stays out of the recipient's lists,
 * pushes and lookups.
 */
#include "features/DirectMessages.h"

#include "core/Files.h"
#include "features/Friends.h"
#include "features/PictureStore.h"
#include "protocol/Codec.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include "protocol/Limits.h"

namespace backend {
namespace {

using protocol::Object;

constexpr qsizetype maxText = Limit::directMessage;
/// A body longer than this cannot hold a text of 1,000 characters, however it is escaped.
constexpr qsizetype maxBody = 8 * maxText;
constexpr int friendPage = 20;
constexpr int senderGrade = 3;
constexpr QLatin1String idPrefix{"dm-"};
/// A history goes in one reply: at most half a frame, so that the envelope and the keys have room.
constexpr qsizetype historyBytes = protocol::maxFrameSize / 2;
constexpr qsizetype historyItems = protocol::maxItems / 2;
/// Seven keys and the element: no more messages than this can fit.
constexpr qsizetype historyMessages = historyItems / 8;

QString TextId(qint64 id) { return idPrefix + QString::number(id); }

/// The row of a text id; 0 for an id that is no direct message's.
qint64 RowOf(const QString& id) {
    // "dm-42" gives 42, while "dm-x", "dm-0" and an id without the prefix give 0. Rows number from
    // 1, so a query for row 0 finds nothing and callers need no separate check.
    if (!id.startsWith(idPrefix)) return 0;
    bool isNumber = false;
    const qint64 row = QStringView(id).mid(idPrefix.size()).toLongLong(&isNumber);
    return isNumber && row > 0 ? row : 0;
}

/// A kept message, as far as who may see it.
struct Kept {
    Midx sender = 0;
    Midx recipient = 0;
    bool isWithheld = false;
    QString picture;

    // A sender sees its own message even when it is withheld; the recipient does not. The hidden
    // and cleared marks play no part here, so a deleted or cleared message still counts as seen.
    bool IsSeenBy(Midx reader) const { return sender == reader || (recipient == reader && !isWithheld); }
    // Meaningful only for a reader who is one of the two sides: anyone else would be given the
    // sender. MarkUnread therefore checks IsSeenBy first.
    Midx PeerOf(Midx reader) const { return reader == sender ? recipient : sender; }
};

/// The message with this text id, if there is one.
std::optional<Kept> FindKept(Server& server, const QString& id) {
    // An id that RowOf turns into 0 matches no row, so a malformed id and an unknown one both end
    // as nullopt.
    const Database::Row row =
        server.database
            .Run("SELECT sender, recipient, withheld, picture FROM direct_messages WHERE id = ?", {RowOf(id)})
            .value(0);
    if (row.isEmpty()) return std::nullopt;
    return Kept{row[0].toLongLong(), row[1].toLongLong(), row[2].toBool(), row[3].toString()};
}

/// The emoticon numbers of the table that the app draws them from.
QSet<qint64> ReadEmoticons(const QDir& content) {
    QSet<qint64> numbers;
    QXmlStreamReader xml(ReadFile(content.filePath("Data/ChatEmoticon.xml")));
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"ChatEmoticonInfo")
            numbers.insert(xml.attributes().value("Group").toLongLong());
    }
    // The loop also ends at the first XML error, so without this check a damaged file would pass
    // as a shorter table and valid emoticons would be refused later.
    if (xml.hasError()) throw Failure("the emoticon table is damaged: " + xml.errorString());
    return numbers;
}

/// A member's side of the conversation with a peer.
struct Side {
    // These defaults stand for a conversation without a row, and must agree with the column
    // defaults of direct_conversations and the COALESCE values in ListConversations.
    int read = 1;
    int muted = 0;
    /// The last message cleared from the member's view.
    qint64 clearedTo = 0;
};

/// One of the four bodies, written compactly with its members in the order that the app looks for them.
struct Body {
    QString compact;
    /// The storage key of a picture message.
    QString picture;
};

class DirectMessages : public QObject {
public:
    explicit DirectMessages(Server& server);

    Server& server;
    // Read once at construction, so a changed table takes effect only with a new object.
    const QSet<qint64> emoticons;

    // Commands
    void ListConversations(const Request& request);
    void ReplyWithHistory(const Request& request);
    void ReplyWithPictures(const Request& request);
    void Send(const Request& request);
    void DeleteMessage(const Request& request);
    void DeleteConversation(const Request& request);
    void SetMuted(const Request& request);
    void MarkUnread(const Request& request);
    void ListFriends(const Request& request);
    void ReplyWithRelation(const Request& request);

    /// The other member named by FLAG_USER_MIDX; never the caller.
    Member Peer(const Request& request) const;
    Body ParseBody(Midx sender, const QString& raw) const;
    Side SideOf(Midx member, Midx peer);
    // The statement must take its values in the order value, member, peer, as SetFlag binds them.
    void SetFlag(const char* sql, Midx member, Midx peer, const QVariant& value);
    /// The values for a condition on the messages that the reader sees of a conversation: its own, and the peer's
    /// that were not withheld.
    QVariantList Visible(Midx reader, Midx peer) const { return {reader, peer, peer, reader}; }
};

// The game object is the QObject parent and so owns this one, which is why AddDirectMessages can
// create it with new and never delete it. A damaged emoticon table makes construction fail before
// any table is created.
DirectMessages::DirectMessages(Server& server)
    : QObject(&server.game), server(server), emoticons(ReadEmoticons(server.options.content)) {
    Database& database = server.database;
    // AUTOINCREMENT keeps ids growing and never reuses one. The clear marks depend on that: every
    // message sent after a clear must have an id above the mark.
    database.Run(R"(CREATE TABLE IF NOT EXISTS direct_messages (
        id INTEGER PRIMARY KEY AUTOINCREMENT, sender INTEGER NOT NULL, recipient INTEGER NOT NULL, body TEXT NOT NULL,
        at INTEGER NOT NULL, picture TEXT NOT NULL DEFAULT '', hidden INTEGER NOT NULL DEFAULT 0,
        withheld INTEGER NOT NULL DEFAULT 0))");
    // This index serves lookups of one pair in a given direction, in id order; the next one serves
    // a recipient's messages from all senders, as ListConversations needs.
    database.Run("CREATE INDEX IF NOT EXISTS direct_messages_by_pair ON direct_messages (sender, recipient, id)");
    database.Run("CREATE INDEX IF NOT EXISTS direct_messages_by_recipient ON direct_messages (recipient, id)");
    database.Run(R"(CREATE TABLE IF NOT EXISTS direct_conversations (
        member INTEGER NOT NULL, peer INTEGER NOT NULL, read INTEGER NOT NULL DEFAULT 1,
        muted INTEGER NOT NULL DEFAULT 0, cleared_to INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (member, peer)))");
}

// Handlers call this before they touch the tables, so a conversation with oneself or with a member
// without a character gets no row. Send makes the same checks within its own combined query.
Member DirectMessages::Peer(const Request& request) const {
    const Midx midx = request.params.GetLong(Flag::FLAG_USER_MIDX);
    if (midx == request.session.midx) throw Failure("that is the caller");
    const Member peer = server.members.Get(midx);
    if (!peer.HasCharacter()) throw Failure("the member has no character");
    return peer;
}

// Validates a body and rewrites it, so that what is stored and sent is the server's own compact
// JSON and not the client's spelling. Throws Failure for anything but the accepted key sets.
Body DirectMessages::ParseBody(Midx sender, const QString& raw) const {
    if (raw.size() > maxBody) throw Failure(QString("a body has at most %1 characters").arg(maxBody));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(raw.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) throw Failure("a body is a JSON object");
    const QJsonObject body = document.object();
    // QJsonObject returns its keys sorted, so {"text":...,"emo":...} and the reverse both compare
    // equal to {"emo", "text"}. Comparing whole lists also refuses a body with any further key, or
    // "pic" together with text.
    const QStringList keys = body.keys();
    Body parsed;
    if (keys == QStringList{"pic"}) {
        parsed.picture = body["pic"].toString();
        RequireIssuedChatImage(server, sender, parsed.picture);
    } else if (keys == QStringList{"text"} || keys == QStringList{"emo", "text"} || keys == QStringList{"emo"}) {
        if (body.contains("text")) {
            if (!body["text"].isString()) throw Failure("a text is a string");
            // Counts code points, not UTF-16 units: an emoji outside the basic plane is one
            // character here but two in QString::size().
            const qsizetype characters = body["text"].toString().toUcs4().size();
            if (characters < 1 || characters > maxText)
                throw Failure(QString("a text has 1 to 1,000 characters, not %1").arg(characters));
        }
        if (body.contains("emo")) {
            const QJsonValue emo = body["emo"];
            // A value that is not a number becomes -1 and is refused. The range is tested before
            // the cast to qint64, since converting a double that does not fit is undefined; the
            // floor test refuses numbers such as 3.5.
            const double number = emo.toDouble(-1);
            if (!emo.isDouble() || number < 0 || number > INT32_MAX || number != std::floor(number) ||
                !emoticons.contains(qint64(number)))
                throw Failure("an emoticon is the number of one in the table");
        }
    } else {
        throw Failure("a body holds text, an emoticon, both, or a picture");
    }
    // Sorted keys put "emo" before "text", as the app writes them.
    parsed.compact = QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact));
    return parsed;
}

// One member's marks for a peer. The pair is directional: (7, 9) and (9, 7) are separate rows with
// separate marks.
Side DirectMessages::SideOf(Midx member, Midx peer) {
    const Database::Row row =
        server.database
            .Run("SELECT read, muted, cleared_to FROM direct_conversations WHERE member = ? AND peer = ?",
                 {member, peer})
            .value(0);
    if (row.isEmpty()) return {};
    return {row[0].toInt(), row[1].toInt(), row[2].toLongLong()};
}

// The update alone would match nothing for a pair without a row, and the flag would be lost. The
// insert first creates the row with its defaults and leaves an existing one as it is.
void DirectMessages::SetFlag(const char* sql, Midx member, Midx peer, const QVariant& value) {
    server.database.Run("INSERT OR IGNORE INTO direct_conversations (member, peer) VALUES (?, ?)", {member, peer});
    server.database.Run(sql, {value, member, peer});
}

// The inner query turns each visible message into a row keyed by the other member, and the outer
// one keeps one row per peer. The body, time and hidden flag next to MAX(m.id) come from that
// newest row, which SQLite guarantees for a query with a single MAX or MIN; adding a second such
// aggregate would break the match. If the clear mark is 9 and the newest message is 9, the peer is
// absent until message 10 arrives.
void DirectMessages::ListConversations(const Request& request) {
    const Midx self = request.session.midx;
    QList<Object> rows;
    // The newest visible message with each peer, after the caller's clear mark.
    for (const Database::Row& row : server.database.Run(
             R"(SELECT m.peer, MAX(m.id), m.body, m.at, m.hidden, members.name,
                    COALESCE(c.read, 1), COALESCE(c.muted, 0)
                FROM (SELECT id, CASE WHEN sender = ? THEN recipient ELSE sender END AS peer, body, at, hidden
                      FROM direct_messages WHERE sender = ? OR (recipient = ? AND withheld = 0)) AS m
                JOIN members ON members.midx = m.peer
                LEFT JOIN direct_conversations c ON c.member = ? AND c.peer = m.peer
                WHERE m.id > COALESCE(c.cleared_to, 0)
                GROUP BY m.peer ORDER BY MAX(m.id) DESC)",
             {self, self, self, self})) {
        rows.append(Object()
                        .PutLong(Flag::FLAG_USER_MIDX, row[0].toLongLong())
                        .PutText(Flag::FLAG_MESSAGE_IDX, TextId(row[1].toLongLong()))
                        .PutText(Flag::FLAG_USER_NAME, row[5].toString())
                        .PutText(Flag::FLAG_CHAT_MESSAGE, row[2].toString())
                        .PutInt(Flag::FLAG_UNNOTI_FLAG, row[7].toInt())
                        .PutByte(Flag::FLAG_MESSAGE_READ, quint8(row[6].toInt()))
                        .PutByte(Flag::FLAG_MESSAGE_HIDE, quint8(row[4].toInt()))
                        .PutLong(Flag::FLAG_TIMESTAMP, row[3].toLongLong()));
    }
    request.Reply(Object().PutObjectArray(Flag::FLAG_DM_LIST, rows));
}

// Answers with the newest part of a conversation and marks it read for the caller. When not
// everything fits, it is the oldest messages that are left out.
void DirectMessages::ReplyWithHistory(const Request& request) {
    const Midx self = request.session.midx;
    const Member peer = Peer(request);
    const qint64 clearedTo = SideOf(self, peer.midx).clearedTo;
    const QString selfName = server.members.Get(self).name;

    QList<Object> messages;
    qsizetype bytes = 0;
    qsizetype items = 0;
    // The values follow the placeholders: reader and peer for the reader's own messages, peer and
    // reader for the other direction, then the clear mark and the limit.
    QVariantList values = Visible(self, peer.midx);
    values << clearedTo << historyMessages;
    // Newest first, as many as fit; then put in the order of the screen.
    for (const Database::Row& row :
         server.database.Run("SELECT id, sender, body, at, hidden FROM direct_messages WHERE ((sender = ? AND "
                             "recipient = ?) OR (sender = ? AND recipient = ? AND withheld = 0)) AND id > ? "
                             "ORDER BY id DESC LIMIT ?",
                             values)) {
        const Midx sender = row[1].toLongLong();
        Object message = Object()
                             .PutLong(Flag::FLAG_USER_MIDX, sender)
                             .PutText(Flag::FLAG_MESSAGE_IDX, TextId(row[0].toLongLong()))
                             .PutByte(Flag::FLAG_MESSAGE_HIDE, quint8(row[4].toInt()))
                             .PutInt(Flag::FLAG_CHAT_USER_PERMISSION, senderGrade)
                             .PutText(Flag::FLAG_SENDER_USER_NAME, sender == self ? selfName : peer.name)
                             .PutLong(Flag::FLAG_TIMESTAMP, row[3].toLongLong())
                             .PutText(Flag::FLAG_CHAT_MESSAGE, row[2].toString());
        // Sizes are added up before the message is accepted, so the one that would cross a limit
        // is dropped and the reply stays within both budgets.
        bytes += protocol::EncodeFrame(message).size();
        // The extra one is the array element that holds the message: seven keys and the element
        // make eight items, the divisor in historyMessages.
        items += message.Size() + 1;
        if (bytes > historyBytes || items > historyItems) break;
        messages.append(std::move(message));
    }
    std::ranges::reverse(messages);
    // Opening the history is what marks a conversation read, even if it is empty. It undoes both
    // the mark that Send sets for a recipient and the one from MarkUnread.
    SetFlag("UPDATE direct_conversations SET read = ? WHERE member = ? AND peer = ?", self, peer.midx, 1);
    request.Reply(Object()
                      .PutLong(Flag::FLAG_USER_MIDX, peer.midx)
                      .PutInt(Flag::FLAG_USER_RELATION, static_cast<int>(CallerRelation(server, self, peer.midx)))
                      .PutText(Flag::FLAG_USER_NAME, peer.name)
                      .PutObjectArray(Flag::FLAG_DM_CONTENTS_LIST, messages));
}

// Lists the pictures of a conversation, oldest first, under the same visibility and clear mark as
// the history. Deleted messages are left out here, whereas the history keeps them with
// FLAG_MESSAGE_HIDE set. The read mark does not change.
void DirectMessages::ReplyWithPictures(const Request& request) {
    const Midx self = request.session.midx;
    const Member peer = Peer(request);
    const QString selfName = server.members.Get(self).name;
    QVariantList values = Visible(self, peer.midx);
    values << SideOf(self, peer.midx).clearedTo;
    QList<Object> pictures;
    for (const Database::Row& row : server.database.Run(
             "SELECT id, sender, picture, at FROM direct_messages WHERE ((sender = ? AND recipient = ?) "
             "OR (sender = ? AND recipient = ? AND withheld = 0)) AND id > ? AND picture != '' AND "
             "hidden = 0 ORDER BY id",
             values)) {
        const Midx sender = row[1].toLongLong();
        pictures.append(Object()
                            .PutLong(Flag::FLAG_USER_MIDX, sender)
                            .PutText(Flag::FLAG_USER_NAME, sender == self ? selfName : peer.name)
                            .PutText(Flag::FLAG_PHOTO_URL, row[2].toString())
                            .PutLong(Flag::FLAG_TIMESTAMP, row[3].toLongLong())
                            .PutText(Flag::FLAG_MESSAGE_IDX, TextId(row[0].toLongLong())));
    }
    request.Reply(Object().PutObjectArray(Flag::FLAG_PHOTOINFO_LIST, pictures));
}

// Checks the pair, stores the message, answers the sender and then pushes to the recipient if it
// is connected. Nothing is written until every check has passed.
void DirectMessages::Send(const Request& request) {
    const Midx self = request.session.midx;
    const Midx peerMidx = request.params.GetLong(Flag::FLAG_USER_MIDX);
    if (peerMidx == self) throw Failure("that is the caller");
    // All that the message waits on, in one look, since each statement costs more than its search.
    const Database::Row between =
        server.database
            .Run(
                "SELECT EXISTS (SELECT 1 FROM members WHERE midx = ?), (SELECT name FROM members WHERE midx = ?), "
                "EXISTS (SELECT 1 FROM friends WHERE member = ? AND friend = ?), "
                "EXISTS (SELECT 1 FROM blocks WHERE blocker = ? AND blocked = ?), "
                "EXISTS (SELECT 1 FROM blocks WHERE blocker = ? AND blocked = ?), "
                "(SELECT name FROM members WHERE midx = ?), "
                "(SELECT muted FROM direct_conversations WHERE member = ? AND peer = ?), "
                "(SELECT muted FROM direct_conversations WHERE member = ? AND peer = ?)",
                {peerMidx, peerMidx, self, peerMidx, self, peerMidx, peerMidx, self, self, self, peerMidx, peerMidx,
                 self})
            .value(0);
    // The columns are: 0 the peer exists, 1 its name, 2 the sender has it as a friend, 3 the
    // sender blocks it, 4 it blocks the sender, 5 the sender's name, 6 the sender's muted flag, 7
    // the peer's. A change to the SELECT must keep the bound values and these indexes in step.
    if (!between.value(0).toBool()) throw Failure("there is no member " + QString::number(peerMidx));
    const QString peerName = between.value(1).toString();
    if (peerName.isEmpty()) throw Failure("the member has no character");
    // Only the sender's own friends row is looked up, in the direction from sender to recipient.
    if (!between.value(2).toBool()) throw Failure("messages go to friends only");
    if (between.value(3).toBool()) throw Failure("the sender blocks the recipient");
    const Body body = ParseBody(self, request.params.GetText(Flag::FLAG_CHAT_MESSAGE));
    // A recipient who blocks the sender gets nothing; the sender sees the message as sent.
    const bool isWithheld = between.value(4).toBool();
    const QString selfName = between.value(5).toString();
    const qint64 now = server.clock.NowMs();
    qint64 id = 0;
    // The message and the recipient's unread mark are stored together or not at all. The reply and
    // the push come after the transaction, so neither side hears of a message that was not kept.
    server.database.Transaction([&] {
        id = server.database
                 .Scalar(
                     "INSERT INTO direct_messages (sender, recipient, body, at, picture, withheld) "
                     "VALUES (?, ?, ?, ?, ?, ?) RETURNING id",
                     {self, peerMidx, body.compact, now, body.picture.isNull() ? QString("") : body.picture,
                      isWithheld ? 1 : 0})
                 .toLongLong();
        // A withheld message must not turn the recipient's conversation unread, as nothing new
        // would be there to see. The condition on the upsert spares a write when the conversation
        // is unread already.
        if (!isWithheld)
            server.database.Run(
                "INSERT INTO direct_conversations (member, peer, read) VALUES (?, ?, 0) "
                "ON CONFLICT (member, peer) DO UPDATE SET read = 0 WHERE read <> 0",
                {peerMidx, self});
    });
    // Builds the copy for one side. If 7 writes to 9, both copies name 7 in FLAG_USER_MIDX, but
    // the target is the receiver's own peer: 9 in the copy for 7, and 7 in the copy for 9. The
    // read byte is 1 only for the sender.
    const auto messageFor = [&](Midx receiver, const QString& receiverPeerName, Midx receiverPeer, int muted) {
        return Object()
            .PutLong(Flag::FLAG_USER_MIDX, self)
            .PutText(Flag::FLAG_MESSAGE_IDX, TextId(id))
            .PutByte(Flag::FLAG_MESSAGE_HIDE, 0)
            .PutInt(Flag::FLAG_CHAT_USER_PERMISSION, senderGrade)
            .PutText(Flag::FLAG_SENDER_USER_NAME, selfName)
            .PutLong(Flag::FLAG_TIMESTAMP, now)
            .PutText(Flag::FLAG_CHAT_MESSAGE, body.compact)
            .PutLong(Flag::FLAG_TARGET_USER_MIDX, receiverPeer)
            .PutText(Flag::FLAG_TARGET_USER_NAME, receiverPeerName)
            .PutByte(Flag::FLAG_MESSAGE_READ, receiver == self ? 1 : 0)
            .PutInt(Flag::FLAG_UNNOTI_FLAG, muted);
    };
    // Without a row for the pair the muted column is NULL, which toInt turns into 0, the same as
    // the default.
    request.Reply(messageFor(self, peerName, peerMidx, between.value(6).toInt()));
    // A recipient without a session gets no push and finds the message in its list later. Muting
    // does not stop the push; the recipient's own flag travels with it.
    if (Session* session = server.game.SessionOf(peerMidx); session && !isWithheld)
        session->Push(request.command, messageFor(peerMidx, selfName, self, between.value(7).toInt()));
}

// Marks a message as hidden for both sides. An id of another kind finds no message, and the
// recipient is refused like any stranger.
void DirectMessages::DeleteMessage(const Request& request) {
    const QString id = request.params.GetText(Flag::FLAG_MESSAGE_IDX);
    const std::optional<Kept> message = FindKept(server, id);
    if (!message || message->sender != request.session.midx) throw Failure("only the sender deletes a message");
    // The row stays, so the id keeps its place in the history and can still be the newest message
    // of a conversation; only the flag tells that it was deleted.
    server.database.Run("UPDATE direct_messages SET hidden = 1 WHERE id = ?", {RowOf(id)});
    const Object reply = Object().PutText(Flag::FLAG_MESSAGE_IDX, id);
    request.Reply(reply);
    // The recipient never received a withheld message, so a push about its deletion would reveal
    // that it existed.
    if (Session* session = server.game.SessionOf(message->recipient); session && !message->isWithheld)
        session->Push(request.command, reply);
}

// Clears the conversation from the caller's view only, by moving the caller's clear mark; no
// message is removed and the peer still sees them all.
void DirectMessages::DeleteConversation(const Request& request) {
    const Midx self = request.session.midx;
    const Member peer = Peer(request);
    // Withheld messages count here too, since the mark only has to reach the newest id of the
    // pair. Without any message the result is NULL, which becomes 0.
    const QVariant last = server.database.Scalar(
        "SELECT MAX(id) FROM direct_messages WHERE (sender = ? AND recipient = ?) OR (sender = ? AND recipient = ?)",
        Visible(self, peer.midx));
    // MAX keeps the mark from moving back: with a mark of 40, a value of 0 leaves it at 40.
    // Messages from 41 on bring the conversation back into the list.
    SetFlag("UPDATE direct_conversations SET cleared_to = MAX(cleared_to, ?) WHERE member = ? AND peer = ?", self,
            peer.midx, last.toLongLong());
    request.Reply(Object().PutLong(Flag::FLAG_USER_MIDX, peer.midx));
}

// Stores the caller's choice for one peer. ListConversations and Send report it back, and the
// other side is not told.
void DirectMessages::SetMuted(const Request& request) {
    const Member peer = Peer(request);
    const int muted = request.params.GetInt(Flag::FLAG_UNNOTI_FLAG);
    if (muted != 0 && muted != 1) throw Failure("notifications are off (1) or on (0)");
    SetFlag("UPDATE direct_conversations SET muted = ? WHERE member = ? AND peer = ?", request.session.midx, peer.midx,
            muted);
    request.Reply(Object().PutLong(Flag::FLAG_USER_MIDX, peer.midx).PutInt(Flag::FLAG_UNNOTI_FLAG, muted));
}

// The unread mark belongs to the whole conversation: the message id only serves to find the peer,
// and any message the caller can see will do, its own included.
void DirectMessages::MarkUnread(const Request& request) {
    const Midx self = request.session.midx;
    const QString id = request.params.GetText(Flag::FLAG_MESSAGE_IDX);
    const std::optional<Kept> message = FindKept(server, id);
    if (!message || !message->IsSeenBy(self)) throw Failure("no such message in the caller's conversations");
    SetFlag("UPDATE direct_conversations SET read = ? WHERE member = ? AND peer = ?", self, message->PeerOf(self), 0);
    request.Reply(Object().PutText(Flag::FLAG_MESSAGE_IDX, id));
}

// Leaves out friends whom the caller blocks, but not those who block the caller. The name filter
// runs before the paging, so page numbers count matches, not friends.
void DirectMessages::ListFriends(const Request& request) {
    const Midx self = request.session.midx;
    const qint32 page = request.params.GetInt(Flag::FLAG_PAGE);
    if (page < 0) throw Failure("pages count from 0");
    const QString word = request.params.GetText(Flag::FLAG_SEARCH_WORD);
    QList<Member> found;
    for (const Database::Row& row : server.database.Run(
             "SELECT f.friend FROM friends f JOIN members m ON m.midx = f.friend WHERE f.member = ? AND NOT EXISTS "
             "(SELECT 1 FROM blocks WHERE blocker = ? AND blocked = f.friend) ORDER BY m.name COLLATE NOCASE, m.midx",
             {self, self})) {
        const Member member = server.members.Get(row[0].toLongLong());
        if (member.name.contains(word, Qt::CaseInsensitive)) found.append(member);
    }
    QList<Object> rows;
    // Page 2 covers matches 40 to 59. The product is computed as qsizetype so that a large page
    // number does not overflow an int where that type is 64 bits wide, and a page past the end
    // gives an empty list.
    for (const Member& member : found.mid(qsizetype(page) * friendPage, friendPage)) {
        const Whereabouts where = WhereaboutsOf(server, member.midx, self);
        rows.append(Object()
                        .PutLong(Flag::FLAG_USER_MIDX, member.midx)
                        .PutInt(Flag::FLAG_USER_ONLINE, where.online)
                        .PutText(Flag::FLAG_USER_NAME, member.name)
                        .PutText(Flag::FLAG_USER_LOCATION, where.location));
    }
    request.Reply(Object().PutObjectArray(Flag::FLAG_USER_LIST, rows).PutText(Flag::FLAG_SEARCH_WORD, word));
}

// Touches neither table of this feature, so asking for the relation leaves the read mark alone.
void DirectMessages::ReplyWithRelation(const Request& request) {
    const Member peer = Peer(request);
    request.Reply(
        Object()
            .PutInt(Flag::FLAG_USER_RELATION, static_cast<int>(Relation(server, request.session.midx, peer.midx)))
            .PutLong(Flag::FLAG_USER_MIDX, peer.midx));
}

}  // namespace

std::optional<DirectMessage> FindDirectMessage(Server& server, const QString& id, Midx reader) {
    // The prefix alone decides between the two negative outcomes: an id without it yields none, so
    // a caller can look elsewhere, while "dm-x" or an unknown row throws.
    if (!id.startsWith(idPrefix)) return std::nullopt;
    const std::optional<Kept> message = FindKept(server, id);
    if (!message || !message->IsSeenBy(reader)) throw Failure("no such message in the caller's conversations");
    return DirectMessage{message->sender, message->picture};
}

// To be called once per server, as each call creates another handler object and adds the routes
// again.
void AddDirectMessages(Server& server) {
    DirectMessages& dm = *new DirectMessages(server);
    // Wraps a member function as a route. The lambda holds the object by reference, so the routes
    // may run only while the game object, its owner, is alive.
    const auto route = [&dm](void (DirectMessages::*handler)(const Request&), bool isAnswered) {
        Commands::Route route{[&dm, handler](const Request& request) { (dm.*handler)(request); }};
        if (!isAnswered) route.refuse = Commands::Silently;
        return route;
    };
    Commands& commands = server.commands;
    // Refusals go back where the app reads FLAG_ERROR_CODE first; elsewhere it would take them for a value.
    commands.Add(Packet::PACKET_PRIVATECHAT_LIST, route(&DirectMessages::ListConversations, true));
    commands.Add(Packet::PACKET_PRIVATECHAT_MESSAGE_LIST, route(&DirectMessages::ReplyWithHistory, true));
    commands.Add(Packet::PACKET_PRIVATECHAT_MESSAGE, route(&DirectMessages::Send, true));
    commands.Add(Packet::PACKET_DM_FRIEND_LIST, route(&DirectMessages::ListFriends, true));
    commands.Add(Packet::PACKET_PRIVATECHAT_PICTURE_LIST, route(&DirectMessages::ReplyWithPictures, false));
    commands.Add(Packet::PACKET_PRIVATECHAT_DELETE_MESSAGE, route(&DirectMessages::DeleteMessage, false));
    commands.Add(Packet::PACKET_PRIVATECHAT_DELETE, route(&DirectMessages::DeleteConversation, false));
    commands.Add(Packet::PACKET_DM_NOT_NOTI, route(&DirectMessages::SetMuted, false));
    commands.Add(Packet::PACKET_UNREAD_MESSAGE, route(&DirectMessages::MarkUnread, false));
    commands.Add(Packet::PACKET_USER_RELATIONSHIP, route(&DirectMessages::ReplyWithRelation, false));
}

}  // namespace backend
