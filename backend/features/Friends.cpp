/*
 * Keeps friendships, friend requests, blocks, reports and chat party invitations in the database,
 * and tells the members concerned who are signed in. AddFriends creates the tables and binds the
 * handlers to app and administrator commands. A handler that changes something checks the request
 * first, throwing Failure if it does not hold, then writes, replies to the caller and lastly
 * pushes to the other member. Chat parties are reached through hooks set from outside, which may
 * be empty. Relations and whereabouts are worked out afresh from the tables and live sessions
 * whenever they are asked for.
 */
#include "features/Friends.h"

#include "protocol/Limits.h"
#include "protocol/Message.h"

namespace backend {
namespace {

using namespace protocol;

// Rows in one page of the friend list and of its search. The list counts pages from 1 and the
// search from 0, so page 1 starts at row 0 in the list but at row 20 in the search.
constexpr int friendPage = 20;
constexpr int suggestionPage = 20;
constexpr qsizetype maxSearchWord = Limit::searchWord;
constexpr qsizetype maxReportSubject = 2048;
// Sent as FLAG_NOTI_TYPE in PACKET_NOTI_MESSAGE, both when a request arrives and when waiting ones
// are announced.
constexpr int friendRequestNotice = 1;
constexpr int friendAcceptedNotice = 3;
// Tells the receiver of a cancel message who withdrew the request: the member who cancels gets Own
// in the reply, the member who had been asked gets ByOther.
enum class Cancel { ByOther = 0, Own = 1 };

/// SQLite takes a null QString as NULL.
QString NotNull(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }

// One set of hooks for the whole process, built on first use, so setters may run before any server
// exists. Each hook may be empty, and callers must test it first: titles fall back to the room's
// name, joining fails, and granting a role is skipped.
ChatPartyHooks& ChatParties() {
    static ChatPartyHooks hooks;
    return hooks;
}

QString TitleOf(const Room& room) {
    const auto& titleOf = ChatParties().titleOf;
    return titleOf ? titleOf(room) : room.name;
}

// Accepts null, so callers can pass a session's room without checking that the member is in one.
bool IsChatParty(const Room* room) { return room && room->group == RoomGroup::StarChat; }

/// The member a request names, who must have a character and be another than the caller.
Member Other(Server& server, const Request& request, const QString& key) {
    const Midx midx = request.params.GetLong(key);
    if (midx == request.session.midx) throw Failure("that is the caller");
    const Member member = server.members.Get(midx);
    if (!member.HasCharacter()) throw Failure("there is no member " + QString::number(midx));
    return member;
}

// Looks in one direction: a request from 5 to 7 is found with (5, 7) and not with (7, 5).
bool HasAsked(Server& server, Midx from, Midx to) {
    return server.database.Scalar("SELECT 1 FROM friend_requests WHERE sender = ? AND target = ?", {from, to})
        .isValid();
}

/// Within a transaction.
void BefriendWithin(Server& server, Midx one, Midx other) {
    // A friendship is two rows, one for each direction, so that a search by member alone finds all
    // of that member's friends. Rows that exist are left as they are and keep their old date.
    // Requests go in both directions, because no request may outlive the friendship it asked for.
    const qint64 now = server.clock.Now().toSecsSinceEpoch();
    server.database.Run("INSERT OR IGNORE INTO friends VALUES (?, ?, ?), (?, ?, ?)",
                        {one, other, now, other, one, now});
    server.database.Run("DELETE FROM friend_requests WHERE (sender = ? AND target = ?) OR (sender = ? AND target = ?)",
                        {one, other, other, one});
}

// Opens its own transaction, and SQLite does not nest them. Code that is already inside one, as in
// AnswerAll and MakeFriends, must call BefriendWithin instead.
void Befriend(Server& server, Midx one, Midx other) {
    server.database.Transaction([&] { BefriendWithin(server, one, other); });
}

// A member who is not signed in gets nothing, and the message is not kept. The tables still hold
// the change, so the lists show it later.
void Push(Server& server, Midx to, const QString& command, const Object& params) {
    if (Session* session = server.game.SessionOf(to)) session->Push(command, params);
}

// The row depends on who looks: a member who blocks the viewer appears offline and without a
// location. Mind the order of the arguments, viewer first.
Object FriendRow(Server& server, Midx viewer, Midx midx, const QString& name) {
    const Whereabouts where = WhereaboutsOf(server, midx, viewer);
    return Object()
        .PutLong(Flag::FLAG_USER_MIDX, midx)
        .PutText(Flag::FLAG_USER_NAME, name)
        .PutInt(Flag::FLAG_USER_ONLINE, where.online)
        .PutText(Flag::FLAG_USER_LOCATION, where.location);
}

/// Tells a member whose request was just accepted: the new friend's row, as an accept's reply has it, and a notice.
void NoticeAccepted(Server& server, Midx requester, Midx accepter) {
    const QString name = server.members.Get(accepter).name;
    // The requester is the viewer here, since the row goes to the requester and describes the
    // accepter.
    Push(server, requester, Packet::PACKET_ADD_FRIEND,
         FriendRow(server, requester, accepter, name).PutBool(Flag::FLAG_FLAG, true));
    Push(server, requester, Packet::PACKET_NOTI_MESSAGE,
         Object()
             .PutLong(Flag::FLAG_USER_MIDX, accepter)
             .PutInt(Flag::FLAG_NOTI_TYPE, friendAcceptedNotice)
             .PutText(Flag::FLAG_NOTI_MESSAGE, name + " accepted your friend request"));
}

struct Friend {
    Midx midx;
    QString name;
};

/// The member's friends by name, leaving out those whom the member blocks.
QList<Friend> FriendsOf(Server& server, Midx midx) {
    // Leaves out members whom this one blocks, but keeps those who block this one. The latter stay
    // in the list and look offline through WhereaboutsOf.
    QList<Friend> friends;
    for (const Database::Row& row : server.database.Run(
             "SELECT m.midx, m.name FROM friends f JOIN members m ON m.midx = f.friend WHERE f.member = ? "
             "AND f.friend NOT IN (SELECT blocked FROM blocks WHERE blocker = ?)",
             {midx, midx}))
        friends.append({row[0].toLongLong(), row[1].toString()});
    // Names that differ only in case, such as "anna" and "Anna", compare as equal, so the index
    // decides between them. Without that the order could change from one request to the next, and
    // a friend could show up on two pages or on none.
    std::ranges::sort(friends, [](const Friend& one, const Friend& other) {
        const int order = one.name.compare(other.name, Qt::CaseInsensitive);
        return order ? order < 0 : one.midx < other.midx;
    });
    return friends;
}

// Cuts at most size rows out of the sorted list, beginning at row first. With 45 friends, first 40
// and size 20 it returns rows 40 to 44; a start past the end gives an empty list. Whereabouts are
// looked up just for the rows returned.
QList<Object> Page(Server& server, Midx viewer, const QList<Friend>& friends, qint64 first, int size) {
    QList<Object> rows;
    for (qint64 i = std::max<qint64>(first, 0); i < friends.size() && rows.size() < size; ++i)
        rows.append(FriendRow(server, viewer, friends[i].midx, friends[i].name));
    return rows;
}

// An empty word is allowed and matches every name. The length counts UTF-16 units, so a character
// outside the basic plane counts as two.
QString SearchWord(const Request& request) {
    const QString word = request.params.GetText(Flag::FLAG_SEARCH_WORD);
    if (word.size() > maxSearchWord) throw Failure("the search word is too long");
    return word;
}

// Takes the list by value, since it removes from its own copy. The order is kept, so the result
// can be paged as it is.
QList<Friend> Matching(QList<Friend> friends, const QString& word) {
    friends.removeIf([&](const Friend& one) { return !one.name.contains(word, Qt::CaseInsensitive); });
    return friends;
}

// The four that change a friendship

void RequestFriend(Server& server, const Request& request) {
    // The checks run from the target's existence to the state between the two, and the first that
    // fails decides the message. Nothing is written before all of them have passed.
    const Midx self = request.session.midx;
    const Midx targetMidx = request.params.GetLong(Flag::FLAG_USER_TO_MIDX);
    if (targetMidx == self) throw Failure("that is the caller");
    // Who the target is and what stands between the two, in one look: a request waits for its push on this, and
    // each statement costs more than its search.
    const Database::Row between =
        server.database
            .Run(
                "SELECT EXISTS (SELECT 1 FROM friends WHERE member = ? AND friend = ?), "
                "EXISTS (SELECT 1 FROM blocks WHERE (blocker = ? AND blocked = ?) OR (blocker = ? AND blocked = ?)), "
                "EXISTS (SELECT 1 FROM friend_requests WHERE sender = ? AND target = ?), "
                "EXISTS (SELECT 1 FROM friend_requests WHERE sender = ? AND target = ?), "
                "(SELECT name FROM members WHERE midx = ?), (SELECT name FROM members WHERE midx = ?)",
                {self, targetMidx, self, targetMidx, targetMidx, self, self, targetMidx, targetMidx, self, self,
                 targetMidx})
            .value(0);
    // Columns of the row: 0 already friends, 1 a block in either direction, 2 the caller has
    // asked, 3 the target has asked, 4 the caller's name, 5 the target's name. An unknown index
    // leaves column 5 NULL, which becomes an empty name.
    const Member target{.midx = targetMidx, .name = between.value(5).toString()};
    if (!target.HasCharacter()) throw Failure("there is no member " + QString::number(targetMidx));
    if (between.value(0).toBool()) throw Failure("already friends");
    if (between.value(1).toBool()) throw Failure("a block stands between");
    if (between.value(2).toBool()) throw Failure("already asked");
    const Member me{.midx = self, .name = between.value(4).toString()};
    if (between.value(3).toBool()) {
        // The two requests cross: both asked, so both are friends.
        Befriend(server, self, target.midx);
        // The caller gets the same reply as for an ordinary request. The friendship itself is told
        // to the target, whose earlier request has now been accepted.
        request.Reply(Object().PutLong(Flag::FLAG_USER_TO_MIDX, target.midx));
        NoticeAccepted(server, target.midx, self);
        return;
    }
    // A plain INSERT, unlike the one for friends: the pair is the table's primary key, and the
    // check of column 2 has already ruled out a second row.
    server.database.Run("INSERT INTO friend_requests VALUES (?, ?, ?)",
                        {self, target.midx, server.clock.Now().toSecsSinceEpoch()});
    request.Reply(Object().PutLong(Flag::FLAG_USER_TO_MIDX, target.midx));
    const Object asked = Object().PutLong(Flag::FLAG_USER_MIDX, self).PutText(Flag::FLAG_USER_NAME, me.name);
    // The target's inbox grows by this one row. FLAG_TYPE is 1 here, while the full list from
    // ReplyWithRequests carries 0 under the same command.
    Push(server, target.midx, Packet::PACKET_LIST_REQUEST_FRIEND,
         Object().PutObjectArray(Flag::FLAG_FRIEND_LIST, {asked}).PutInt(Flag::FLAG_TYPE, 1));
    Push(server, target.midx, Packet::PACKET_NOTI_MESSAGE,
         Object()
             .PutLong(Flag::FLAG_USER_MIDX, self)
             .PutInt(Flag::FLAG_NOTI_TYPE, friendRequestNotice)
             .PutText(Flag::FLAG_NOTI_MESSAGE, me.name + " wants to be your friend"));
}

/// Accepts (FLAG_FLAG true) or ignores a request that the member FLAG_USER_MIDX made to the caller.
void AnswerRequest(Server& server, const Request& request) {
    const Midx self = request.session.midx;
    const Member requester = Other(server, request, Flag::FLAG_USER_MIDX);
    const bool accept = request.params.GetBool(Flag::FLAG_FLAG);
    // Without this check a member could become the friend of someone who never asked, simply by
    // sending an accept.
    if (!HasAsked(server, requester.midx, self)) throw Failure("no such request");
    if (accept)
        Befriend(server, self, requester.midx);
    else
        server.database.Run("DELETE FROM friend_requests WHERE sender = ? AND target = ?", {requester.midx, self});
    // Both answers return the requester's row, and FLAG_FLAG repeats which one was taken. The row
    // is built after the write. A requester who is ignored is not told.
    request.Reply(FriendRow(server, self, requester.midx, requester.name).PutBool(Flag::FLAG_FLAG, accept));
    if (accept) NoticeAccepted(server, requester.midx, self);
}

void Unfriend(Server& server, const Request& request) {
    const Midx self = request.session.midx;
    const Member other = Other(server, request, Flag::FLAG_USER_MIDX);
    // Looking at one direction is enough, because the two rows of a friendship are written and
    // deleted together.
    if (!AreFriends(server, self, other.midx)) throw Failure("not friends");
    server.database.Run("DELETE FROM friends WHERE (member = ? AND friend = ?) OR (member = ? AND friend = ?)",
                        {self, other.midx, other.midx, self});
    request.Reply(Object().PutLong(Flag::FLAG_USER_MIDX, other.midx));
    Push(server, other.midx, Packet::PACKET_FRIEND_DELETE, Object().PutLong(Flag::FLAG_USER_MIDX, self));
}

/// A block keeps a friendship and drops the requests between the two; the other's inbox loses the blocker's.
void Block(Server& server, const Request& request) {
    const Midx self = request.session.midx;
    const Member other = Other(server, request, Flag::FLAG_USER_MIDX);
    // Must be read before the transaction, which deletes the request. Read afterwards it would be
    // false, and the other's inbox would keep showing a request that is gone.
    const bool hadAsked = HasAsked(server, self, other.midx);
    // Both statements succeed or neither does, so a block never stands beside a request it should
    // have dropped. Blocking twice keeps the first row and its date.
    server.database.Transaction([&] {
        server.database.Run("INSERT OR IGNORE INTO blocks VALUES (?, ?, ?)",
                            {self, other.midx, server.clock.Now().toSecsSinceEpoch()});
        server.database.Run(
            "DELETE FROM friend_requests WHERE (sender = ? AND target = ?) OR (sender = ? AND target = ?)",
            {self, other.midx, other.midx, self});
    });
    request.Reply(Object().PutLong(Flag::FLAG_USER_MIDX, other.midx));
    // The other member sees an ordinary withdrawal and no word of the block. A request that went
    // the opposite way is dropped without a message.
    if (hadAsked)
        Push(server, other.midx, Packet::PACKET_FRIEND_RQUEST_CANCEL,
             Object()
                 .PutInt(Flag::FLAG_FLAG, static_cast<int>(Cancel::ByOther))
                 .PutLong(Flag::FLAG_USER_FROM_MIDX, self)
                 .PutLong(Flag::FLAG_USER_TO_MIDX, other.midx));
}

void Unblock(Server& server, const Request& request) {
    const Midx self = request.session.midx;
    const Member other = Other(server, request, Flag::FLAG_USER_MIDX);
    // Just the caller's own block counts. If the other blocks the caller too, that block stays and
    // still shows in the relation replied.
    if (!Blocks(server, self, other.midx)) throw Failure("not blocked");
    server.database.Run("DELETE FROM blocks WHERE blocker = ? AND blocked = ?", {self, other.midx});
    // A block kept the friendship, so what is left is told: the card would otherwise show a friend as a stranger.
    request.Reply(Object()
                      .PutLong(Flag::FLAG_USER_MIDX, other.midx)
                      .PutInt(Flag::FLAG_USER_RELATION, static_cast<int>(CallerRelation(server, self, other.midx))));
}

void CancelRequest(Server& server, const Request& request) {
    const Midx self = request.session.midx;
    // The message names both ends of the request, and the caller may withdraw nothing but a
    // request of its own.
    if (request.params.GetLong(Flag::FLAG_USER_FROM_MIDX) != self) throw Failure("the requester is another member");
    const Member target = Other(server, request, Flag::FLAG_USER_TO_MIDX);
    if (!HasAsked(server, self, target.midx)) throw Failure("no such request");
    server.database.Run("DELETE FROM friend_requests WHERE sender = ? AND target = ?", {self, target.midx});
    // Both members get the same three fields, and just the flag differs. If 5 withdraws a request
    // to 7, both messages say from 5 to 7, with Own for 5 and ByOther for 7.
    const auto answer = [&](Cancel flag) {
        return Object()
            .PutInt(Flag::FLAG_FLAG, static_cast<int>(flag))
            .PutLong(Flag::FLAG_USER_FROM_MIDX, self)
            .PutLong(Flag::FLAG_USER_TO_MIDX, target.midx);
    };
    request.Reply(answer(Cancel::Own));
    Push(server, target.midx, Packet::PACKET_FRIEND_RQUEST_CANCEL, answer(Cancel::ByOther));
}

/// Accepts (FLAG_TYPE 0) or ignores (1) the requests of the members listed. A member listed who has no request
/// waiting (withdrawn, or dropped by a block, while the inbox was open) is passed over, so that the others are
/// answered.
void AnswerAll(Server& server, const Request& request) {
    const Midx self = request.session.midx;
    const QList<qint64> requesters = request.params.GetLongArray(Flag::FLAG_USER_LIST);
    const int type = request.params.GetInt(Flag::FLAG_TYPE);
    if (type != 0 && type != 1) throw Failure("no such answer");
    // Collected inside the transaction and told after it. If a statement throws, the whole answer
    // is undone and nobody has heard of a friendship that does not exist.
    QList<Midx> accepted;
    server.database.Transaction([&] {
        for (const qint64 requester : requesters) {
            // Also takes care of an index listed twice: the first pass deletes the request, so the
            // second finds none and skips it.
            if (!HasAsked(server, requester, self)) continue;
            if (type == 0) {
                BefriendWithin(server, self, requester);
                accepted.append(requester);
            } else {
                server.database.Run("DELETE FROM friend_requests WHERE sender = ? AND target = ?", {requester, self});
            }
        }
    });
    request.Reply();
    for (const Midx requester : accepted) NoticeAccepted(server, requester, self);
}

// Lists

void ReplyWithFriends(Server& server, const Request& request) {
    const Midx self = request.session.midx;
    const qint32 page = request.params.GetInt(Flag::FLAG_PAGE);
    if (page < 1) throw Failure("pages count from 1");
    // The whole list is loaded for every page, since the reply also holds the total and the number
    // online.
    const QList<Friend> friends = FriendsOf(server, self);
    // Counts over all friends, not just the page. A friend who blocks the caller counts as
    // offline, in line with the rows.
    const auto online = std::ranges::count_if(
        friends, [&](const Friend& one) { return WhereaboutsOf(server, one.midx, self).online != 0; });
    // The page is widened to 64 bits before it is multiplied, as a large page number times 20
    // would overflow 32 bits. Page 3 starts at row 40.
    request.Reply(Object()
                      .PutObjectArray(Flag::FLAG_USER_LIST,
                                      Page(server, self, friends, qint64(page - 1) * friendPage, friendPage))
                      .PutLong(Flag::FLAG_COUNT, friends.size())
                      .PutLong(Flag::FLAG_FRIEND_ONLINE_COUNT, online));
}

void ReplyWithFoundFriends(Server& server, const Request& request) {
    const Midx self = request.session.midx;
    const qint32 page = request.params.GetInt(Flag::FLAG_PAGE);
    if (page < 0) throw Failure("pages count from 0");
    const QString word = SearchWord(request);
    // Filters before paging, so page numbers refer to the matches and not to the full list.
    const QList<Friend> found = Matching(FriendsOf(server, self), word);
    request.Reply(
        Object()
            .PutObjectArray(Flag::FLAG_USER_LIST, Page(server, self, found, qint64(page) * friendPage, friendPage))
            .PutText(Flag::FLAG_SEARCH_WORD, word));
}

/// Friends who are not in the caller's chat party, whom the caller may invite there.
void ReplyWithSuggestions(Server& server, const Request& request, bool isSearch) {
    const Midx self = request.session.midx;
    const qint32 page = request.params.GetInt(Flag::FLAG_PAGE);
    if (page < 0) throw Failure("pages count from 0");
    // Outside a search the word is empty, which matches every name, so both commands can share the
    // code below.
    const QString word = isSearch ? SearchWord(request) : QString();
    QList<Friend> friends = Matching(FriendsOf(server, self), word);
    const Room* room = request.session.room;
    // When the caller is in no chat party nobody is removed, and the reply is simply the list of
    // friends.
    if (IsChatParty(room)) {
        friends.removeIf([&](const Friend& one) {
            const Session* session = server.game.SessionOf(one.midx);
            // Friends who are offline stay in the list. The rooms are compared by address, so this
            // relies on members of one room sharing one Room object.
            return session && session->room == room;
        });
    }
    Object reply = Object().PutObjectArray(Flag::FLAG_USER_LIST,
                                           Page(server, self, friends, qint64(page) * suggestionPage, suggestionPage));
    if (isSearch) reply.PutText(Flag::FLAG_SEARCH_WORD, word);
    request.Reply(reply);
}

void ReplyWithRequests(Server& server, const Request& request) {
    // Ordered by rowid, which grows with each insert, so the oldest request comes first. Requests
    // from blocked members need no filter here, because Block deletes them.
    QList<Object> rows;
    for (const Database::Row& row : server.database.Run(
             "SELECT m.midx, m.name FROM friend_requests r JOIN members m ON m.midx = r.sender WHERE r.target = ? "
             "ORDER BY r.rowid",
             {request.session.midx}))
        rows.append(Object()
                        .PutLong(Flag::FLAG_USER_MIDX, row[0].toLongLong())
                        .PutText(Flag::FLAG_USER_NAME, row[1].toString()));
    request.Reply(Object().PutObjectArray(Flag::FLAG_FRIEND_LIST, rows).PutInt(Flag::FLAG_TYPE, 0));
}

/// One key for each blocked member and nothing else: the app reads every key as a member, so it goes out
/// without the request's id.
void PushBlockList(Server& server, const Request& request) {
    Object reply;
    for (const Database::Row& row : server.database.Run(
             "SELECT m.midx, m.name FROM blocks b JOIN members m ON m.midx = b.blocked WHERE b.blocker = ? "
             "ORDER BY b.rowid",
             {request.session.midx})) {
        // The key is the member's index in decimal, so member 42 is found under "42". The primary
        // key of blocks prevents a second entry for the same member.
        reply.PutObject(row[0].toString(), Object()
                                               .PutLong(Flag::FLAG_USER_MIDX, row[0].toLongLong())
                                               .PutText(Flag::FLAG_USER_NAME, row[1].toString()));
    }
    request.session.Push(request.command, reply);
}

void ReplyToReport(Server& server, const Request& request) {
    const Midx reported = request.params.GetLong(Flag::FLAG_USER_MIDX);
    // The subject is left out, as FileReport demands for a user report. A report that breaks a
    // rule throws here, so the reply goes out only once the report is stored.
    FileReport(server, {.reporter = request.session.midx,
                        .reported = reported,
                        .kind = ReportKind::User,
                        .reason = request.params.GetInt(Flag::FLAG_REPORT_TYPE),
                        .comment = request.params.GetText(Flag::FLAG_REPORT_MESSAGE)});
    request.Reply(Object().PutLong(Flag::FLAG_USER_MIDX, reported));
}

/// Follows a friend into a party room or a chat party.
void JoinFriend(Server& server, const Request& request) {
    const Midx self = request.session.midx;
    const Member other = Other(server, request, Flag::FLAG_USER_MIDX);
    // A friend who blocks the caller gives the same failure as a stranger, so the answer does not
    // reveal the block.
    if (!AreFriends(server, self, other.midx) || Blocks(server, other.midx, self)) throw Failure("not a friend");
    const Session* session = server.game.SessionOf(other.midx);
    // Being offline and being in no room both end as null, which passes by the two cases below and
    // reaches the final failure.
    Room* room = session ? session->room : nullptr;
    if (room && room->group == RoomGroup::PartyRoom) {
        // Party rooms are not joined here: the message just hands the app the star's name.
        request.session.Push(Packet::PACKET_STAR_PARTY_ENTER, Object().PutText(Flag::FLAG_STAR_NAME, room->star->name));
        return;
    }
    const auto& join = ChatParties().join;
    // The hook takes over the request from here. Without a hook, a friend in a chat party cannot
    // be followed and the failure below applies.
    if (IsChatParty(room) && join) return join(request, *room);
    throw Failure("the friend is in no room that can be joined");
}

void ReplyWithInvitations(Server& server, const Request& request) {
    QList<Object> rows;
    for (const Database::Row& row : server.database.Run(
             "SELECT inviter, chat, role, title FROM invitations WHERE invitee = ? AND read = 0 ORDER BY id",
             {request.session.midx})) {
        // FLAG_NOTI_TYPE holds the offered role here, not one of the notice kinds defined above.
        rows.append(Object()
                        .PutLong(Flag::FLAG_USER_MIDX, row[0].toLongLong())
                        .PutText(Flag::FLAG_UID, row[1].toString())
                        .PutInt(Flag::FLAG_NOTI_TYPE, row[2].toInt())
                        .PutText(Flag::FLAG_CHAT_TITLE, row[3].toString()));
    }
    request.Reply(Object().PutObjectArray(Flag::FLAG_LIST, rows));
}

/// Marks the caller's invitations from that member to that chat party read; FLAG_TYPE 0 accepts the role offered.
void ReadInvitation(Server& server, const Request& request) {
    const Midx self = request.session.midx;
    const qint64 inviter = request.params.GetLong(Flag::FLAG_USER_MIDX);
    const QString chat = request.params.GetText(Flag::FLAG_UID);
    const int type = request.params.GetInt(Flag::FLAG_TYPE);
    if (type != 0 && type != 1) throw Failure("no such answer");
    // The newest unread invitation decides the role. If the same member invited the caller first
    // as viewer and then as moderator, accepting grants moderator, and the update below marks both
    // as read.
    const QVariant role = server.database.Scalar(
        "SELECT role FROM invitations WHERE invitee = ? AND inviter = ? AND chat = ? AND read = 0 ORDER BY id DESC",
        {self, inviter, chat});
    if (!role.isValid()) throw Failure("no such invitation");
    server.database.Run("UPDATE invitations SET read = 1 WHERE invitee = ? AND inviter = ? AND chat = ?",
                        {self, inviter, chat});
    const auto& grantRole = ChatParties().grantRole;
    // Declining ends with the invitations marked read, and no role is granted.
    if (type == 0 && grantRole) grantRole(self, inviter, chat, role.toInt());
    request.Reply(
        Object().PutInt(Flag::FLAG_TYPE, type).PutLong(Flag::FLAG_USER_MIDX, inviter).PutText(Flag::FLAG_UID, chat));
}

// Admin

QString Invite(Server& server, const QStringList& arguments) {
    const Member from = server.members.Get(arguments[0]);
    const Member to = server.members.Get(arguments[1]);
    if (from.midx == to.midx || !from.HasCharacter() || !to.HasCharacter())
        throw Failure("two members with characters");
    const QString& chat = arguments[2];
    if (chat.isEmpty() || chat.size() > 64) throw Failure("a chat party's id has 1 to 64 characters");
    // The position in the list is the role number that is stored and later handed to grantRole:
    // owner is 0 and viewer is 4. Reordering the words would change the meaning of rows already
    // saved.
    const int role = ParseChoice(arguments[3], {"owner", "co-creator", "moderator", "talker", "viewer"});
    const Room* room = server.rooms.Find(chat);
    // The chat party need not be open. If no such room is found, the id itself serves as the
    // title.
    AddInvitation(server, from.midx, to.midx, chat, role, room ? TitleOf(*room) : chat);
    return {};
}

QString MakeFriends(Server& server, const QStringList& arguments) {
    const Member first = server.members.Get(arguments[0]);
    // All names are resolved before anything is written, so one wrong name leaves the friendships
    // untouched.
    QList<Member> others;
    for (const QString& argument : arguments.mid(1)) {
        const Member other = server.members.Get(argument);
        if (other.midx == first.midx) throw Failure("a member cannot befriend itself");
        others.append(other);
    }
    server.database.Transaction([&] {
        // Blocks are not looked at here, and nobody is notified. Waiting requests between the
        // members are dropped as usual.
        for (const Member& other : others) BefriendWithin(server, first.midx, other.midx);
    });
    return {};
}

QString ListReports(Server& server, const QStringList&) {
    // Indexed by the stored kind, so the order must follow ReportKind. A number outside the list
    // prints as an empty field.
    static const QStringList kinds{"user", "message", "chat picture", "board reply"};
    QStringList lines;
    for (const Database::Row& row : server.database.Run(
             "SELECT id, at, reporter, reported, kind, reason, subject, comment FROM reports ORDER BY id")) {
        lines.append(TabSeparated({row[0].toString(),
                                   QDateTime::fromSecsSinceEpoch(row[1].toLongLong(), Qt::UTC).toString(Qt::ISODate),
                                   row[2].toString(), row[3].toString(), kinds.value(row[4].toInt()), row[5].toString(),
                                   row[6].toString(), row[7].toString()}));
    }
    return lines.join('\n');
}

}  // namespace

// Asks for one direction, which stands for both, as friendships are stored in pairs.
bool AreFriends(Server& server, Midx one, Midx other) {
    return server.database.Scalar("SELECT 1 FROM friends WHERE member = ? AND friend = ?", {one, other}).isValid();
}

// One direction only: a block by 5 on 7 says nothing about whether 7 blocks 5.
bool Blocks(Server& server, Midx blocker, Midx blocked) {
    return server.database.Scalar("SELECT 1 FROM blocks WHERE blocker = ? AND blocked = ?", {blocker, blocked})
        .isValid();
}

// Settles the case by rank. The caller's own block hides everything else, then friendship counts,
// then a block by the other, and last the open requests. For example, a friend who blocks the
// caller yields FriendBlocked, while a stranger who does so yields one of the two NotFriendBlocked
// codes.
RelationCode CallerRelation(Server& server, Midx self, Midx other) {
    if (Blocks(server, self, other)) return RelationCode::Block;
    const bool blocked = Blocks(server, other, self);
    if (AreFriends(server, self, other)) return blocked ? RelationCode::FriendBlocked : RelationCode::Friend;
    const bool asked = HasAsked(server, self, other);
    if (blocked) return asked ? RelationCode::NotFriendBlockedReq : RelationCode::NotFriendBlockedEmpty;
    const bool wasAsked = HasAsked(server, other, self);
    if (asked && wasAsked) return RelationCode::PairRequest;
    if (asked) return RelationCode::RequestFriend;
    return wasAsked ? RelationCode::ReceiveFriend : RelationCode::Empty;
}

// Swaps just the two codes for a one-sided request: where self has asked other, CallerRelation
// says RequestFriend and this says ReceiveFriend. The rest still describes self's side, so it is
// not the same as calling CallerRelation with the members exchanged.
RelationCode Relation(Server& server, Midx self, Midx other) {
    const RelationCode code = CallerRelation(server, self, other);
    if (code == RelationCode::RequestFriend) return RelationCode::ReceiveFriend;
    return code == RelationCode::ReceiveFriend ? RelationCode::RequestFriend : code;
}

Whereabouts WhereaboutsOf(Server& server, Midx midx, Midx viewer) {
    const Session* session = server.game.SessionOf(midx);
    // Online codes are 0 offline, 1 lobby, 2 another room and 3 party room. The block tested is
    // that of the member looked at against the viewer; a block by the viewer does not hide
    // anything here.
    if (!session || Blocks(server, midx, viewer)) return {0, {}};
    const Room* room = session->room;
    // A member who is signed in but in no room is shown in the lobby too. This comes before the
    // group is looked at, so the lobby never gets a chat party's title.
    if (!room || room->name == "Lobby") return {1, "Lobby"};
    if (room->group == RoomGroup::PartyRoom) return {3, room->star->name + " party room"};
    return {2, TitleOf(*room)};
}

// Does not look for an earlier invitation, so a member can hold several unread ones to the same
// chat party. The title is saved as it is now and does not follow later changes.
void AddInvitation(Server& server, Midx inviter, Midx invitee, const QString& chat, int role, const QString& title) {
    server.database.Run(
        "INSERT INTO invitations (inviter, invitee, chat, role, title, read, at) VALUES (?, ?, ?, ?, ?, 0, ?)",
        {inviter, invitee, chat, role, title, server.clock.Now().toSecsSinceEpoch()});
}

// Uses up an invitation: the first call returns true and a second one false, unless a new
// invitation came in between. The role must match as well, so an unread offer of another role in
// the same chat party stays open.
bool TakeInvitation(Server& server, Midx inviter, Midx invitee, const QString& chat, int role) {
    // One thread answers every request, so nothing comes between the two.
    const bool isPending = server.database
                               .Scalar(
                                   "SELECT 1 FROM invitations WHERE invitee = ? AND inviter = ? AND chat = ? AND "
                                   "role = ? AND read = 0",
                                   {invitee, inviter, chat, role})
                               .isValid();
    server.database.Run("UPDATE invitations SET read = 1 WHERE invitee = ? AND inviter = ? AND chat = ? AND role = ?",
                        {invitee, inviter, chat, role});
    return isPending;
}

// Replaces all hooks at once, the title hook included. A title set with SetChatPartyTitles has to
// be set after this call, or it is lost.
void SetChatPartyHooks(ChatPartyHooks hooks) { ChatParties() = std::move(hooks); }

void SetChatPartyTitles(std::function<QString(const Room&)> titleOf) { ChatParties().titleOf = std::move(titleOf); }

QString ChatPartyTitle(const Room& room) { return TitleOf(room); }

void FileReport(Server& server, const Report& report) {
    // Reasons count from 1, so a field that was missing and read as 0 is refused.
    if (report.reason < 1 || report.reason > reportReasons) throw Failure("no such reason");
    if (report.comment.size() > maxReportComment) throw Failure("the comment is too long");
    if (report.subject.size() > maxReportSubject) throw Failure("the subject is too long");
    // A user report is fully described by the member reported, while the other kinds must name
    // what is reported in the subject.
    if (report.kind == ReportKind::User && report.subject.size()) throw Failure("a user report has no subject");
    if (report.kind != ReportKind::User && report.subject.isEmpty()) throw Failure("the report names nothing");
    // The other kinds may leave the member at 0, meaning nobody, and then skip these checks. For a
    // user report 0 does not pass, because a member has to be found.
    if (report.reported || report.kind == ReportKind::User) {
        if (report.reported == report.reporter) throw Failure("that is the caller");
        if (!server.members.Get(report.reported).HasCharacter()) throw Failure("there is no such member");
    }
    // Subject and comment are NOT NULL columns, and the subject of a user report is empty. NotNull
    // keeps a null QString from making the insert fail.
    server.database.Run(
        "INSERT INTO reports (at, reporter, reported, kind, reason, subject, comment) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)",
        {server.clock.Now().toSecsSinceEpoch(), report.reporter, report.reported, static_cast<int>(report.kind),
         report.reason, NotNull(report.subject), NotNull(report.comment)});
}

void NoticeWaitingRequests(Server& server, Session& session) {
    const qint64 waiting =
        server.database.Scalar("SELECT COUNT(*) FROM friend_requests WHERE target = ?", {session.midx}).toLongLong();
    // Without waiting requests the member hears nothing, rather than getting a notice that counts
    // zero.
    if (waiting == 0) return;
    // The index sent is the receiver's own, as one notice may stand for requests from several
    // members.
    session.Push(
        Packet::PACKET_NOTI_MESSAGE,
        Object()
            .PutLong(Flag::FLAG_USER_MIDX, session.midx)
            .PutInt(Flag::FLAG_NOTI_TYPE, friendRequestNotice)
            .PutText(Flag::FLAG_NOTI_MESSAGE, waiting == 1 ? QStringLiteral("A friend request is waiting")
                                                           : QString("%1 friend requests are waiting").arg(waiting)));
}

void AddFriends(Server& server) {
    // The tables must exist before any handler runs. IF NOT EXISTS lets this run at each start
    // without touching stored data, but it also means that a changed column list here does not
    // alter a table that already exists.
    Database& database = server.database;
    database.Run(R"(CREATE TABLE IF NOT EXISTS friends (
        member INTEGER NOT NULL, friend INTEGER NOT NULL, since INTEGER NOT NULL, PRIMARY KEY (member, friend)))");
    database.Run(R"(CREATE TABLE IF NOT EXISTS friend_requests (
        sender INTEGER NOT NULL, target INTEGER NOT NULL, at INTEGER NOT NULL, PRIMARY KEY (sender, target)))");
    // The primary key begins with the sender, so it does not help to find requests by target,
    // which the inbox and the count of waiting requests do.
    database.Run("CREATE INDEX IF NOT EXISTS friend_requests_by_target ON friend_requests (target)");
    database.Run(R"(CREATE TABLE IF NOT EXISTS blocks (
        blocker INTEGER NOT NULL, blocked INTEGER NOT NULL, at INTEGER NOT NULL, PRIMARY KEY (blocker, blocked)))");
    database.Run(R"(CREATE TABLE IF NOT EXISTS reports (
        id INTEGER PRIMARY KEY AUTOINCREMENT, at INTEGER NOT NULL, reporter INTEGER NOT NULL, reported INTEGER NOT NULL,
        kind INTEGER NOT NULL, reason INTEGER NOT NULL, subject TEXT NOT NULL, comment TEXT NOT NULL))");
    database.Run(R"(CREATE TABLE IF NOT EXISTS invitations (
        id INTEGER PRIMARY KEY AUTOINCREMENT, inviter INTEGER NOT NULL, invitee INTEGER NOT NULL, chat TEXT NOT NULL,
        role INTEGER NOT NULL, title TEXT NOT NULL, read INTEGER NOT NULL, at INTEGER NOT NULL))");

    Commands& commands = server.commands;
    commands.Add(Packet::PACKET_REQUEST_FRIEND, {server.Bind(RequestFriend)});
    commands.Add(Packet::PACKET_ADD_FRIEND, {server.Bind(AnswerRequest)});
    commands.Add(Packet::PACKET_FRIEND_DELETE, {server.Bind(Unfriend)});
    commands.Add(Packet::PACKET_FRIEND_BLOCK_ADD, {server.Bind(Block)});
    commands.Add(Packet::PACKET_FRIEND_BLOCK_DELETE, {server.Bind(Unblock)});
    commands.Add(Packet::PACKET_FRIEND_RQUEST_CANCEL, {server.Bind(CancelRequest)});
    commands.Add(Packet::PACKET_CS_FRIEND_REQUEST_ALL_ACCEPT, {server.Bind(AnswerAll)});
    commands.Add(Packet::PACKET_FRIEND_LIST, {server.Bind(ReplyWithFriends)});
    commands.Add(Packet::PACKET_FRIEND_LIST_SEARCH, {server.Bind(ReplyWithFoundFriends)});
    // These two need a third argument, so they are lambdas. They hold the server by reference, and
    // it must outlive the commands.
    commands.Add(Packet::PACKET_SUGGEST_FRIEND,
                 {[&server](const Request& request) { ReplyWithSuggestions(server, request, false); }});
    commands.Add(Packet::PACKET_SUGGEST_FRIEND_SEARCH,
                 {[&server](const Request& request) { ReplyWithSuggestions(server, request, true); }});
    commands.Add(Packet::PACKET_LIST_REQUEST_FRIEND, {server.Bind(ReplyWithRequests)});
    // PushBlockList never calls Reply, but answers with a push under the same command.
    commands.Add(Packet::PACKET_FRIEND_BLOCK_LIST, {server.Bind(PushBlockList), Commands::Silently});
    commands.Add(Packet::PACKET_REPORT_USER, {server.Bind(ReplyToReport)});
    commands.Add(Packet::PACKET_JOIN_TO_FRIEND_ROOM, {server.Bind(JoinFriend)});
    commands.Add(Packet::PACKET_CHATROOM_NOTI_LIST, {server.Bind(ReplyWithInvitations)});
    commands.Add(Packet::PACKET_CHATROOM_NOTI_READ, {server.Bind(ReadInvitation)});

    server.admin.Add("friend MEMBER MEMBER...", "make the first member a friend of each of the others",
                     server.Bind(MakeFriends));
    server.admin.Add("reports", "list reports: id, time, reporter, reported, kind, reason, subject, comment",
                     server.Bind(ListReports));
    server.admin.Add("invite FROM TO CHATROOM owner|co-creator|moderator|talker|viewer",
                     "put an invitation to a chat party into a member's inbox", server.Bind(Invite));
}

}  // namespace backend
