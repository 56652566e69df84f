/*
 * Keeps each star's notice board, with its posts, votes, likes and replies, and the star's about
 * and rules texts, and answers the app's commands on them. Board's constructor creates the tables
 * and registers a handler for each command. A handler throws Failure to refuse; otherwise it
 * writes to the database, answers the sender and, where others see the change, pushes the fresh
 * list, pinned post, replies or texts to them. In memory Board holds who looked at which post
 * last, the reply lists already loaded, and who was shown fans where; View fills the first of
 * these, which reply pushes depend on.
 */
#include "features/Board.h"

#include "core/Secrets.h"
#include "features/Fandoms.h"
#include "features/Friends.h"
#include "protocol/Message.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <set>
#include "protocol/Limits.h"

namespace backend {
namespace {

using namespace protocol;

constexpr qsizetype maxPost = Limit::boardPost;
constexpr qsizetype maxStarText = Limit::boardStarText;
constexpr qsizetype maxReply = Limit::boardReply;
constexpr qsizetype maxTitle = Limit::voteTitle;
constexpr qsizetype maxChoices = 5;
// Counted in UTF-16 units of the raw JSON, unlike the other text limits here, which count code
// points of the decoded text.
constexpr qsizetype maxBodyText = 16 * 1024;
constexpr int suggestedFans = 12;
// Stored in board_posts.kind and sent as FLAG_TYPE, so renumbering would change the meaning of
// saved rows as well as of the wire.
enum Kind { Normal = 0, Pic = 1, Vote = 2 };
// The wire's numbers, which run opposite to the pinned column: 0 means pinned here, while the
// column holds 1 for a pinned post. PostKeys, Create and Modify translate between the two.
enum Pin { Pinned = 0, Unpinned = 1 };
enum Result { Done = 0, Refused = 1 };

const QString defaultAbout = QStringLiteral("A place for everyone in %1's fandom, %2.");
const QString defaultRules = QStringLiteral("Be kind to each other. No spam, no spoilers.");

// One row of the board with the writer's name and rank joined in. It is a copy, so it keeps the
// state from before any update a handler makes afterwards; Modify and Delete rely on that for
// isPinned.
struct Post {
    QString id;
    int star = 0;
    Midx writer = 0;
    int kind = Normal;
    QString comment;
    QString picture;
    QString voteTitle;
    qint64 at = 0;
    bool isPinned = false;
    QString writerName;
    /// The writer's rank in the post's star.
    int permission = 3;
};

/// The columns that make a Post, from board_posts p joined with the writer's members m.
constexpr char postColumns[] =
    "SELECT p.id, p.star, p.writer, p.kind, p.comment, p.picture, p.vote_title, p.at, p.pinned, m.name, "
    "CASE WHEN m.role_star = p.star THEN m.role ELSE 3 END FROM board_posts p JOIN members m ON m.midx = p.writer ";

// Goes by position: the columns in postColumns, the indexes here and the order of Post's fields
// must change together. The rank is 3 for a writer without a role in this star, the number of
// Role::Normal.
Post PostOf(const Database::Row& row) {
    return Post{row[0].toString(), row[1].toInt(),    row[2].toLongLong(), row[3].toInt(),
                row[4].toString(), row[5].toString(), row[6].toString(),   row[7].toLongLong(),
                row[8].toBool(),   row[9].toString(), row[10].toInt()};
}

// A role counts in its own star alone: a moderator of star 4 is no administrator of star 5. A
// member without a role has an empty roleStar, which equals no index.
bool IsAdministrator(const Member& member, const Star& star) {
    return member.roleStar == star.index && member.role != Role::Normal;
}

/// Only a picture that the member was given the id of, under the notice board's folder.
void CheckPicture(Server& server, Midx writer, const QString& key) {
    // The pattern is anchored with \A and \z because $ would also accept a line break at the end.
    // The query runs only for a key of the right form, and asks for this writer's row, so an id
    // given to another member is refused.
    static const QRegularExpression noticeImage(R"(\AChatNoticeImage/[0-9A-Za-z]{1,64}\z)");
    if (!noticeImage.match(key).hasMatch() ||
        !server.database.Scalar("SELECT 1 FROM issued_pictures WHERE key = ? AND midx = ?", {key, writer}).isValid())
        throw Failure("a picture is posted under an id that the writer was given");
}

/// The body as it is stored and sent: "comment", and "picURL" for a picture post, written here.
QString Body(const QString& comment, const QString& picture) {
    QJsonObject body{{"comment", comment}};
    // Text and vote posts are stored with an empty picture, so their body has no "picURL" key at
    // all.
    if (!picture.isEmpty()) body["picURL"] = picture;
    return QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact));
}

struct ParsedBody {
    QString comment;
    QString picture;
};

// Takes the app's body apart into the two values that are stored. Other keys are ignored and so do
// not reach other members, because Body builds the JSON anew from these two.
ParsedBody ParseBody(const QString& text) {
    // Checked before parsing, so that an oversized body costs no JSON work.
    if (text.size() > maxBodyText) throw Failure("the body is too long");
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject()) throw Failure("the body is a JSON object");
    const QJsonObject body = document.object();
    if (!body["comment"].isString()) throw Failure("the body's comment is a text");
    // A body may leave "picURL" out, which gives an empty picture, but a null or a number under
    // that key is refused.
    if (body.contains("picURL") && !body["picURL"].isString()) throw Failure("the body's picture is a text");
    ParsedBody parsed{body["comment"].toString(), body["picURL"].toString()};
    // toUcs4 counts code points, so an emoji that takes two UTF-16 units counts as one character.
    if (parsed.comment.toUcs4().size() > maxPost) throw Failure("a post has at most 2,000 characters");
    return parsed;
}

// Handles the board's commands for all stars from one object, which owns the in-memory state
// below. Its helpers come in three groups: those that find and check, those that build what is
// told and push it, and the command handlers.
class Board : public QObject {
public:
    explicit Board(Server& server);

private:
    using Handler = void (Board::*)(const Request&);
    // Wraps a member function as a command's handler. The lambda holds a bare this, so the Board
    // must live as long as the commands can be called.
    Commands::Route Route(Handler handler, std::function<void(const Request&, Object)> refuse = {}) {
        return {[this, handler](const Request& request) { (this->*handler)(request); }, std::move(refuse)};
    }

    // Stars, posts and who may act
    /// The star a request names, else that of the sender's room; none when neither names one.
    const Star* NamedStar(const Request& request) const;
    const Star& RequiredStar(const Request& request) const;
    /// The sender, who must be one of the star's administrators.
    Member Administrator(const Request& request, const Star& star) const;
    std::optional<Post> FindPost(const QString& id) const;
    Post RequiredPost(const Request& request) const;
    /// The star's posts, oldest first.
    QList<Object> Posts(int star) const;

    // What is told
    Object PostKeys(const Post& post) const;
    QList<Object> Choices(const Post& post, bool withCounts) const;
    Object VoteResult(const Post& post, Midx voter) const;
    Object PinnedPost(const Star* star) const;
    QList<Object> Replies(const QString& post) const;
    /// One frame to everyone in the star's party room and chat parties.
    void PushToStar(const Star& star, const QString& command, const Object& params) const;
    void PushList(int star) const;
    void PushPinned(int star) const;
    void PushReplies(const QString& post) const;
    void PushStarTexts(const Star& star);
    // Does the database change and the push to the chat parties together; Create sets its pin
    // inside its own transaction instead.
    void SetPinned(const Post& post, bool isPinned);
    /// Members of the party's star present in the sender's chat party, whom the sender may ask to be friends.
    void SuggestFans(const Request& request);

    // Commands
    void List(const Request& request);
    void View(const Request& request);
    void Create(const Request& request);
    void BeginModify(const Request& request);
    void Modify(const Request& request);
    void Delete(const Request& request);
    void CastVote(const Request& request);
    void Like(const Request& request);
    void WriteReply(const Request& request);
    void DeleteReply(const Request& request);
    void ReportReply(const Request& request);
    void ReplyWithPinnedPost(const Request& request);
    void ReplyWithStarTexts(const Request& request);
    void UpdateAbout(const Request& request);
    void UpdateRules(const Request& request);
    void UpdateStarText(const Request& request, const char* column, const QString& key);
    void ReplyWithStarDetail(const Request& request);

    Server& server;
    /// The post each member looked at last, who is told of its replies.
    QHash<Midx, QString> viewing;
    /// The replies of posts that have been viewed, as they are sent, so that a new reply is not read back each time.
    mutable QHash<QString, QList<Object>> replyLists;
    /// The chat parties each member has been shown fans in.
    std::set<std::pair<Midx, QString>> suggested;
};

// Keeps the reason that came with the refusal and adds the result to it.
void RefuseWithResult(const Request& request, Object why) { request.Reply(why.PutInt(Flag::FLAG_RESULT, Refused)); }

// The game server becomes the QObject parent and so deletes the Board. The tables are created only
// when absent, so rows from earlier runs stay.
Board::Board(Server& server) : QObject(&server.game), server(server) {
    Database& database = server.database;
    database.Run(R"(CREATE TABLE IF NOT EXISTS board_posts (
        id TEXT PRIMARY KEY, star INTEGER NOT NULL, writer INTEGER NOT NULL, kind INTEGER NOT NULL,
        comment TEXT NOT NULL, picture TEXT NOT NULL, vote_title TEXT NOT NULL, at INTEGER NOT NULL,
        pinned INTEGER NOT NULL))");
    database.Run("CREATE INDEX IF NOT EXISTS board_posts_by_star ON board_posts (star)");
    // A choice's id is unique only within its post, hence the key of two columns. Lookups must
    // name the post as well.
    database.Run(R"(CREATE TABLE IF NOT EXISTS board_choices (
        post TEXT NOT NULL, id TEXT NOT NULL, position INTEGER NOT NULL, text TEXT NOT NULL, picture TEXT,
        PRIMARY KEY (post, id)))");
    // The key allows one vote per member and post, which is what lets CastVote's REPLACE swap an
    // earlier choice for the new one.
    database.Run(R"(CREATE TABLE IF NOT EXISTS board_votes (
        post TEXT NOT NULL, midx INTEGER NOT NULL, choice TEXT NOT NULL, PRIMARY KEY (post, midx)))");
    database.Run(R"(CREATE TABLE IF NOT EXISTS board_likes (
        post TEXT NOT NULL, midx INTEGER NOT NULL, PRIMARY KEY (post, midx)))");
    database.Run(R"(CREATE TABLE IF NOT EXISTS board_replies (
        id TEXT PRIMARY KEY, post TEXT NOT NULL, writer INTEGER NOT NULL, text TEXT NOT NULL, at INTEGER NOT NULL))");
    database.Run("CREATE INDEX IF NOT EXISTS board_replies_by_post ON board_replies (post)");
    // Both texts may be NULL, which stands for the default text. Setting one of them leaves the
    // other at its default.
    database.Run(R"(CREATE TABLE IF NOT EXISTS star_texts (
        star INTEGER PRIMARY KEY, about TEXT, rules TEXT))");

    // A member who leaves a chat party and comes back is shown fans again. The handler reads
    // user.room, so the signal must come while the room is still set.
    connect(&server.rooms, &Rooms::Leaving, this, [this](Session& user) {
        if (user.room->group == RoomGroup::StarChat) suggested.erase({user.midx, user.room->name});
    });

    Commands& commands = server.commands;
    // A refusal of these would read as a list, a count or a text, so it goes unanswered.
    commands.Add(Packet::PACKET_NOTICE_BOARD_LIST, Route(&Board::List, Commands::Silently));
    commands.Add(Packet::PACKET_BOARD_LIKE, Route(&Board::Like, Commands::Silently));
    commands.Add(Packet::PACKET_PARTY_ROOM_INFO_DETAIL, Route(&Board::ReplyWithStarTexts, Commands::Silently));
    commands.Add(Packet::PACKET_SMART_INFO_DETAIL, Route(&Board::ReplyWithStarDetail, Commands::Silently));
    // The app waits for a vote's answer with the choice picked, and tells a refusal by its reason.
    commands.Add(Packet::PACKET_NOTICE_BOARD_VOTE, Route(&Board::CastVote));
    // These say "FLAG_RESULT" 1 when refused; a missing result would read as success.
    for (const auto& [command, handler] : {std::pair{Packet::PACKET_NOTICE_BOARD_VIEW, &Board::View},
                                           {Packet::PACKET_NOTICE_BOARD_CREATE, &Board::Create},
                                           {Packet::PACKET_NOTICE_BOARD_MODIFY_BEGIN, &Board::BeginModify},
                                           {Packet::PACKET_NOTICE_BOARD_MODIFY, &Board::Modify},
                                           {Packet::PACKET_NOTICE_BOARD_DELETE, &Board::Delete}})
        commands.Add(command, Route(handler, RefuseWithResult));
    commands.Add(Packet::PACKET_BOARD_REPLY_WRITE, Route(&Board::WriteReply));
    commands.Add(Packet::PACKET_BOARD_REPLY_DELETE, Route(&Board::DeleteReply));
    commands.Add(Packet::PACKET_REPORT_NOTICE_BOARD_REPLY, Route(&Board::ReportReply));
    commands.Add(Packet::PACKET_CHAT_ABOUT_UPDATE, Route(&Board::UpdateAbout));
    commands.Add(Packet::PACKET_CHAT_RULE_UPDATE, Route(&Board::UpdateRules));
    // The last step of the chat party's join chain waits for this, refused or not.
    commands.Add(Packet::PACKET_BOARD_NOTI_SEND,
                 Route(&Board::ReplyWithPinnedPost, [this](const Request& request, Object why) {
                     // The refusal has the shape of a normal answer without a pinned post, with
                     // the reason's keys added, so the app finds the fields it waits for. A null
                     // star makes PinnedPost skip the database.
                     Object reply = PinnedPost(nullptr);
                     for (const auto& [key, value] : why) reply.Put(key, value);
                     request.Reply(reply);
                 }));
}

// Stars, posts and who may act

const Star* Board::NamedStar(const Request& request) const {
    if (request.params.Contains(Flag::FLAG_STAR_NAME)) {
        const QString name = request.params.GetText(Flag::FLAG_STAR_NAME);
        // A name that is sent but unknown gives null and does not fall back to the room's star;
        // otherwise a mistaken name would act on another board. Only a missing or empty name uses
        // the room.
        if (!name.isEmpty()) return server.catalogue.FindStar(name);
    }
    const Room* room = request.session.room;
    return room ? room->star : nullptr;
}

const Star& Board::RequiredStar(const Request& request) const {
    const Star* star = NamedStar(request);
    if (!star) throw Failure("no such star");
    return *star;
}

// Asks the members' records on each call, not the session, for the role. Callers that need only
// the check may drop the result, as UpdateStarText does.
Member Board::Administrator(const Request& request, const Star& star) const {
    const Member member = server.members.Get(request.session.midx);
    if (!IsAdministrator(member, star)) throw Failure("only the star's administrators do this");
    return member;
}

std::optional<Post> Board::FindPost(const QString& id) const {
    // The joined QByteArray is a temporary that lives until the end of this statement, so its
    // constData must not be kept for later. The join with members means that a post whose writer
    // has no record is not found.
    const QList<Database::Row> rows =
        server.database.Run((QByteArray(postColumns) + "WHERE p.id = ?").constData(), {id});
    if (rows.isEmpty()) return std::nullopt;
    return PostOf(rows[0]);
}

Post Board::RequiredPost(const Request& request) const {
    const std::optional<Post> post = FindPost(request.params.GetText(Flag::FLAG_CHAT_BOARD_ID));
    if (!post) throw Failure("the post is gone");
    return *post;
}

// What is told

Object Board::PostKeys(const Post& post) const {
    // The keys shared by the list, the view and the start of an edit. View and BeginModify add
    // their own on top, so a key added here reaches all three.
    return Object()
        .PutText(Flag::FLAG_CHAT_BOARD_ID, post.id)
        .PutLong(Flag::FLAG_USER_MIDX, post.writer)
        .PutText(Flag::FLAG_USER_NAME, post.writerName)
        .PutText(Flag::FLAG_CHAT_BOARD_COMMENT, Body(post.comment, post.picture))
        .PutLong(Flag::FLAG_TIMESTAMP, post.at)
        .PutInt(Flag::FLAG_TYPE, post.kind)
        .PutText(Flag::FLAG_CHAT_BOARD_VOTE_TITLE, post.voteTitle)
        .PutInt(Flag::FLAG_CHAT_BOARD_NOTICE_SET, post.isPinned ? Pinned : Unpinned)
        .PutInt(Flag::FLAG_CHAT_USER_PERMISSION, post.permission);
}

// The subquery counts votes for each choice, so one that nobody picked still appears, with 0. The
// order is that of position, as the writer sent the choices.
QList<Object> Board::Choices(const Post& post, bool withCounts) const {
    QList<Object> choices;
    for (const Database::Row& row : server.database.Run(
             "SELECT c.id, c.text, c.picture, (SELECT COUNT(*) FROM board_votes v WHERE v.post = c.post AND "
             "v.choice = c.id) FROM board_choices c WHERE c.post = ? ORDER BY c.position",
             {post.id})) {
        Object choice = Object()
                            .PutText(Flag::FLAG_CHAT_BOARD_VOTE_ID, row[0].toString())
                            .PutText(Flag::FLAG_CHAT_BOARD_VOTE_COMMENT, row[1].toString())
                            .PutText(Flag::FLAG_CHAT_BOARD_VOTE_IMAGE, row[2].toString());
        if (withCounts) choice.PutInt(Flag::FLAG_COUNT, row[3].toInt());
        choices.append(choice);
    }
    return choices;
}

// Sends just the id and count of each choice, since the texts and pictures went out with the view.
// The voter's own pick is read back from the table, so it must be stored before this is called.
Object Board::VoteResult(const Post& post, Midx voter) const {
    QList<Object> counts;
    for (const Object& choice : Choices(post, true))
        counts.append(Object()
                          .PutText(Flag::FLAG_CHAT_BOARD_VOTE_ID, choice.GetText(Flag::FLAG_CHAT_BOARD_VOTE_ID))
                          .PutInt(Flag::FLAG_COUNT, choice.GetInt(Flag::FLAG_COUNT)));
    return Object()
        .PutText(Flag::FLAG_CHAT_BOARD_ID, post.id)
        .PutText(Flag::FLAG_CHAT_BOARD_VOTE_TITLE, post.voteTitle)
        .PutText(Flag::FLAG_CHAT_BOARD_VOTE_TYPE,
                 server.database.Scalar("SELECT choice FROM board_votes WHERE post = ? AND midx = ?", {post.id, voter})
                     .toString())
        .PutObjectArray(Flag::FLAG_CHAT_BOARD_VOTE_LIST, counts);
}

Object Board::PinnedPost(const Star* star) const {
    // Reads a single id, relying on the rule that a star has at most one pinned post. Create and
    // SetPinned keep it by clearing the star's pins before setting a new one.
    const QVariant id =
        star ? server.database.Scalar("SELECT id FROM board_posts WHERE star = ? AND pinned = 1", {star->index})
             : QVariant();
    // With no pinned post both texts go out empty, which is also how PushPinned tells a chat party
    // that the pin was taken off.
    const std::optional<Post> post = id.isValid() ? FindPost(id.toString()) : std::nullopt;
    return Object()
        .PutText(Flag::FLAG_CHAT_BOARD_ID, post ? post->id : QString())
        .PutText(Flag::FLAG_CHAT_BOARD_COMMENT, post ? Body(post->comment, post->picture) : QString());
}

// Answers from replyLists when the post is there, else reads the table and keeps the result.
// Whoever changes board_replies must update or remove the entry, as WriteReply, DeleteReply and
// Delete do, or viewers go on getting the old list. The rowid orders replies written in the same
// millisecond.
QList<Object> Board::Replies(const QString& post) const {
    if (const auto cached = replyLists.constFind(post); cached != replyLists.cend()) return *cached;
    QList<Object> replies;
    for (const Database::Row& row :
         server.database.Run("SELECT r.id, r.writer, m.name, r.text, r.at FROM board_replies r JOIN members m ON "
                             "m.midx = r.writer WHERE r.post = ? ORDER BY r.at, r.rowid",
                             {post}))
        replies.append(Object()
                           .PutText(Flag::FLAG_CHAT_BOARD_REPLY_ID, row[0].toString())
                           .PutLong(Flag::FLAG_USER_MIDX, row[1].toLongLong())
                           .PutText(Flag::FLAG_USER_NAME, row[2].toString())
                           .PutText(Flag::FLAG_CHAT_BOARD_REPLY, row[3].toString())
                           .PutLong(Flag::FLAG_TIMESTAMP, row[4].toLongLong()));
    replyLists.insert(post, replies);
    return replies;
}

void Board::PushToStar(const Star& star, const QString& command, const Object& params) const {
    // Encoded once, and the same bytes go to each user, rather than encoding the whole list again
    // per connection.
    const QByteArray frame = EncodeFrame(
        MakeMessage(Op::ExtensionResponse).PutText(Field::command, command).PutObject(Field::params, params));
    for (Room* room : server.rooms.RoomsOf(star)) {
        for (Session* user : room->users) user->Send(frame);
    }
}

QList<Object> Board::Posts(int star) const {
    QList<Object> posts;
    for (const Database::Row& row :
         server.database.Run((QByteArray(postColumns) + "WHERE p.star = ? ORDER BY p.at, p.rowid").constData(), {star}))
        posts.append(PostKeys(PostOf(row)));
    return posts;
}

// Sends the whole list, not a difference, after a post is created, changed or deleted. A star that
// is no longer in the catalogue has no rooms to tell, so nothing is sent.
void Board::PushList(int star) const {
    if (const Star* found = server.catalogue.FindStar(star))
        PushToStar(*found, Packet::PACKET_NOTICE_BOARD_LIST,
                   Object().PutObjectArray(Flag::FLAG_CHAT_BOARD_LIST, Posts(star)));
}

void Board::PushPinned(int star) const {
    const Star* found = server.catalogue.FindStar(star);
    if (!found) return;
    const Object pinned = PinnedPost(found);
    for (Room* room : server.rooms.RoomsOf(*found)) {
        // The pinned post is shown in chat parties, so the star's other rooms are passed over,
        // unlike in PushToStar.
        if (room->group != RoomGroup::StarChat) continue;
        for (Session* user : room->users) user->Push(Packet::PACKET_BOARD_NOTI_SEND, pinned);
    }
}

void Board::PushReplies(const QString& post) const {
    const Object replies = Object()
                               .PutText(Flag::FLAG_CHAT_BOARD_ID, post)
                               .PutObjectArray(Flag::FLAG_CHAT_BOARD_REPLY_LIST, Replies(post));
    const QByteArray frame = EncodeFrame(MakeMessage(Op::ExtensionResponse)
                                             .PutText(Field::command, Packet::PACKET_BOARD_REPLY_LIST)
                                             .PutObject(Field::params, replies));
    // One pass over the connections, rather than a search of them for each viewer.
    for (Session* session : server.game.Sessions())
        if (viewing.value(session->midx) == post) session->Send(frame);
}

void Board::PushStarTexts(const Star& star) {
    PushToStar(star, Packet::PACKET_PARTY_ROOM_INFO_DETAIL,
               Object()
                   .PutText(Flag::FLAG_CHAT_INFOMATION, StarAbout(server, star))
                   .PutText(Flag::FLAG_CHAT_RULES, StarRules(server, star)));
}

void Board::SetPinned(const Post& post, bool isPinned) {
    // Nothing is written or pushed when the pin does not change. Modify therefore makes its own
    // push when the text of a post that stays pinned is edited.
    if (post.isPinned == isPinned) return;
    server.database.Transaction([&] {
        // Clearing comes first: in the other order it would take off the pin just set. The
        // transaction keeps the two updates together, so a failure between them cannot leave the
        // star without its old pin.
        if (isPinned) server.database.Run("UPDATE board_posts SET pinned = 0 WHERE star = ?", {post.star});
        server.database.Run("UPDATE board_posts SET pinned = ? WHERE id = ?", {isPinned ? 1 : 0, post.id});
    });
    PushPinned(post.star);
}

void Board::SuggestFans(const Request& request) {
    const Session& self = request.session;
    const Room* room = self.room;
    // The insert comes last in the condition, so a member is recorded only when really in a chat
    // party. It fails for a pair already there, which limits the push to once per stay; the
    // Leaving handler removes the pair.
    if (!room || room->group != RoomGroup::StarChat || !suggested.insert({self.midx, room->name}).second) return;
    QList<Object> fans;
    for (const Session* user : room->users) {
        // Stops at the first 12 who qualify, in the room's own order, so the relation and member
        // lookups end there too.
        if (fans.size() >= suggestedFans) break;
        // Neither friends, nor asked, nor blocked either way: someone a friend request can go to.
        if (user->midx == self.midx || CallerRelation(server, self.midx, user->midx) != RelationCode::Empty ||
            server.members.Get(user->midx).star != room->star->index)
            continue;
        fans.append(
            Object().PutLong(Flag::FLAG_USER_MIDX, user->midx).PutText(Flag::FLAG_USER_NAME, user->characterName));
    }
    request.session.Push(Packet::PACKET_CHATROOM_SUGGESTED_FRIEND_LIST,
                         Object().PutObjectArray(Flag::FLAG_SAME_FANDOM_LIST, fans));
}

// Commands

void Board::List(const Request& request) {
    // With no star to go by the answer is an empty list, not a refusal.
    const Star* star = NamedStar(request);
    request.Reply(Object().PutObjectArray(Flag::FLAG_CHAT_BOARD_LIST, star ? Posts(star->index) : QList<Object>()));
}

// Answers with the post, its likes and the viewer's own like and vote, then sends the replies as a
// separate push.
void Board::View(const Request& request) {
    const Post post = RequiredPost(request);
    const Midx self = request.session.midx;
    Object reply =
        PostKeys(post)
            .PutInt(Flag::FLAG_RESULT, Done)
            .PutInt(Flag::FLAG_CHAT_BOARD_LIKE_COUNT,
                    server.database.Scalar("SELECT COUNT(*) FROM board_likes WHERE post = ?", {post.id}).toInt())
            .PutInt(Flag::FLAG_CHAT_BOARD_LIKE_TYPE,
                    server.database.Scalar("SELECT 1 FROM board_likes WHERE post = ? AND midx = ?", {post.id, self})
                            .isValid()
                        ? 1
                        : 0)
            .PutText(
                Flag::FLAG_CHAT_BOARD_VOTE_TYPE,
                server.database.Scalar("SELECT choice FROM board_votes WHERE post = ? AND midx = ?", {post.id, self})
                    .toString());
    // Other kinds of post have no choices, so the key is left out rather than sent empty.
    if (post.kind == Vote) reply.PutObjectArray(Flag::FLAG_CHAT_BOARD_VOTE_LIST, Choices(post, true));
    request.Reply(reply);
    // From here on PushReplies includes this member. The entry stays until the member views
    // another post, so a member follows one post at a time.
    viewing[self] = post.id;
    request.session.Push(Packet::PACKET_BOARD_REPLY_LIST,
                         Object()
                             .PutText(Flag::FLAG_CHAT_BOARD_ID, post.id)
                             .PutObjectArray(Flag::FLAG_CHAT_BOARD_REPLY_LIST, Replies(post.id)));
}

// Checks and gathers everything before the transaction, so a refusal leaves no half-made post. The
// writer is answered first, then everyone in the star's rooms gets the new list.
void Board::Create(const Request& request) {
    const Star& star = RequiredStar(request);
    const Member writer = Administrator(request, star);
    const ParsedBody body = ParseBody(request.params.GetText(Flag::FLAG_CHAT_BOARD_COMMENT));
    const QString voteTitle = request.params.GetText(Flag::FLAG_CHAT_BOARD_VOTE_TITLE);
    if (voteTitle.toUcs4().size() > maxTitle) throw Failure("a vote's title has at most 60 characters");
    const int pin = request.params.GetInt(Flag::FLAG_CHAT_BOARD_NOTICE_SET);
    if (pin != Pinned && pin != Unpinned) throw Failure("a post is pinned (0) or not (1)");

    struct Choice {
        QString text;
        QString picture;
    };
    QList<Choice> choices;
    for (const Object& choice : request.params.GetObjectArray(Flag::FLAG_CHAT_BOARD_VOTE)) {
        const QString text = choice.GetText(Flag::FLAG_CHAT_BOARD_VOTE_COMMENT);
        // A null, as a choice without a picture sends it, reads as empty.
        const QString picture = choice.GetText(Flag::FLAG_CHAT_BOARD_VOTE_IMAGE);
        // Length and picture are checked before blank rows are dropped, so a blank row with a
        // picture that was not given to the writer still refuses the post.
        if (text.toUcs4().size() > maxTitle) throw Failure("a choice has at most 60 characters");
        if (!picture.isEmpty()) CheckPicture(server, writer.midx, picture);
        // Blank means nothing but white space; the text that is kept is stored as sent, without
        // trimming.
        if (!text.trimmed().isEmpty()) choices.append({text, picture});
    }
    // Counted after the blanks are gone: six rows with one blank leave five and pass.
    if (choices.size() > maxChoices) throw Failure("a vote has at most five choices");
    // Rows sent make a vote: one that keeps fewer than two choices is refused, not saved as another kind of post.
    if (!request.params.GetObjectArray(Flag::FLAG_CHAT_BOARD_VOTE).isEmpty() && choices.size() < 2)
        throw Failure("a vote has at least two choices that are not blank");
    // A vote wins over a picture: with two or more choices the body's picture is neither checked
    // nor stored. By now there are either no choices or two to five, because a single one was
    // refused above.
    const int kind = choices.size() >= 2 ? Vote : body.picture.isEmpty() ? Normal : Pic;
    if (kind == Pic) CheckPicture(server, writer.midx, body.picture);
    if (kind != Vote) choices.clear();

    // The id is the primary key and what later requests name the post by, so it is drawn at random
    // from 36 characters, 16 times.
    const QString id = "post" + RandomText(16, QLatin1String("0123456789abcdefghijklmnopqrstuvwxyz"));
    server.database.Transaction([&] {
        // The old pin is cleared before the insert, in the same transaction, so the new row is the
        // only pinned one.
        if (pin == Pinned) server.database.Run("UPDATE board_posts SET pinned = 0 WHERE star = ?", {star.index});
        // The values go by position and must follow the order of the columns in CREATE TABLE. The
        // text columns are NOT NULL, so a missing picture or title goes in as an empty text and
        // not as a null QString.
        server.database.Run(
            "INSERT INTO board_posts VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {id, star.index, writer.midx, kind, body.comment, kind == Pic ? body.picture : QString(""),
             voteTitle.isNull() ? QString("") : voteTitle, server.clock.NowMs(), pin == Pinned ? 1 : 0});
        // Ids count from 1 and positions from 0: the third choice has id "3" and position 2. Votes
        // refer to the id.
        for (qsizetype i = 0; i < choices.size(); ++i)
            server.database.Run("INSERT INTO board_choices VALUES (?, ?, ?, ?, ?)",
                                {id, QString::number(i + 1), i, choices[i].text,
                                 choices[i].picture.isEmpty() ? QVariant() : choices[i].picture});
    });
    qInfo().noquote() << "member" << writer.midx << "posted" << id << "on" << star.name << "'s board";
    request.Reply(Object().PutInt(Flag::FLAG_RESULT, Done).PutText(Flag::FLAG_CHAT_BOARD_ID, id));
    PushList(star.index);
    // A post that is not pinned leaves the star's pinned post as it was, so the chat parties need
    // no push for it.
    if (pin == Pinned) PushPinned(star.index);
}

// Gives the writer the stored post to edit; nothing is locked or changed until Modify.
void Board::BeginModify(const Request& request) {
    const Post post = RequiredPost(request);
    if (post.writer != request.session.midx) throw Failure("only the writer changes a post");
    Object reply = PostKeys(post);
    // The counts are left out, as they play no part in an edit.
    if (post.kind == Vote) reply.PutObjectArray(Flag::FLAG_CHAT_BOARD_VOTE_LIST, Choices(post, false));
    request.Reply(reply);
}

void Board::Modify(const Request& request) {
    const Post post = RequiredPost(request);
    if (post.writer != request.session.midx) throw Failure("only the writer changes a post");
    // Only the text changes: the picture and the vote stay as they are.
    const ParsedBody body = ParseBody(request.params.GetText(Flag::FLAG_CHAT_BOARD_COMMENT));
    const int pin = request.params.GetInt(Flag::FLAG_CHAT_BOARD_NOTICE_SET);
    if (pin != Pinned && pin != Unpinned) throw Failure("a post is pinned (0) or not (1)");
    server.database.Run("UPDATE board_posts SET comment = ? WHERE id = ?", {body.comment, post.id});
    SetPinned(post, pin == Pinned);
    // Here post still holds the pin from before the update. Pinned and staying pinned, SetPinned
    // did nothing, yet the chat parties show the old text, so they are told here. If the pin
    // changed, SetPinned has already told them; if the post was and stays unpinned, they have
    // nothing to learn.
    if (post.isPinned && pin == Pinned) PushPinned(post.star);
    request.Reply(Object().PutInt(Flag::FLAG_RESULT, Done).PutText(Flag::FLAG_CHAT_BOARD_ID, post.id));
    PushList(post.star);
}

// Any administrator of the post's star may delete it, whoever wrote it, while changing it is left
// to the writer.
void Board::Delete(const Request& request) {
    const Post post = RequiredPost(request);
    const Star* star = server.catalogue.FindStar(post.star);
    const Member member = server.members.Get(request.session.midx);
    if (!star || !IsAdministrator(member, *star)) throw Failure("only the star's administrators delete posts");
    // The tables have no foreign keys, so the choices, votes, likes and replies are removed by
    // hand. A new table that refers to posts needs its own line here.
    server.database.Transaction([&] {
        for (const char* sql : {"DELETE FROM board_posts WHERE id = ?", "DELETE FROM board_choices WHERE post = ?",
                                "DELETE FROM board_votes WHERE post = ?", "DELETE FROM board_likes WHERE post = ?",
                                "DELETE FROM board_replies WHERE post = ?"})
            server.database.Run(sql, {post.id});
    });
    replyLists.remove(post.id);
    request.Reply(Object().PutInt(Flag::FLAG_RESULT, Done).PutText(Flag::FLAG_CHAT_BOARD_ID, post.id));
    PushList(post.star);
    // Uses the copy read before the deletion; the push then carries empty texts, which clears the
    // post from the chat parties.
    if (post.isPinned) PushPinned(post.star);
}

void Board::CastVote(const Request& request) {
    const Post post = RequiredPost(request);
    if (post.kind != Vote) throw Failure("the post has no vote");
    const QString choice = request.params.GetText(Flag::FLAG_CHAT_BOARD_VOTE_ID);
    // Both the post and the id must match: ids such as "1" exist in many votes.
    if (!server.database.Scalar("SELECT 1 FROM board_choices WHERE post = ? AND id = ?", {post.id, choice}).isValid())
        throw Failure("no such choice");
    // A second vote replaces the first, so a member can change the choice but not vote twice. The
    // new counts go to the voter alone.
    server.database.Run("REPLACE INTO board_votes VALUES (?, ?, ?)", {post.id, request.session.midx, choice});
    request.Reply(VoteResult(post, request.session.midx));
}

// A toggle: the first request adds the like, the next takes it off. The answer gives the state
// after the change, with the count read again from the table.
void Board::Like(const Request& request) {
    const Post post = RequiredPost(request);
    const Midx self = request.session.midx;
    const bool wasLiked =
        server.database.Scalar("SELECT 1 FROM board_likes WHERE post = ? AND midx = ?", {post.id, self}).isValid();
    if (wasLiked)
        server.database.Run("DELETE FROM board_likes WHERE post = ? AND midx = ?", {post.id, self});
    else
        server.database.Run("INSERT INTO board_likes VALUES (?, ?)", {post.id, self});
    request.Reply(
        Object()
            .PutText(Flag::FLAG_CHAT_BOARD_ID, post.id)
            .PutInt(Flag::FLAG_CHAT_BOARD_LIKE_TYPE, wasLiked ? 0 : 1)
            .PutInt(Flag::FLAG_CHAT_BOARD_LIKE_COUNT,
                    server.database.Scalar("SELECT COUNT(*) FROM board_likes WHERE post = ?", {post.id}).toInt()));
}

void Board::WriteReply(const Request& request) {
    // Everyone viewing the post waits for this, so only what the reply needs is read: the post's whole row with its
    // writer's and the replier's whole member row took longer together than storing the reply.
    const QString post = request.params.GetText(Flag::FLAG_CHAT_BOARD_ID);
    if (!server.database.Scalar("SELECT 1 FROM board_posts WHERE id = ?", {post}).isValid())
        throw Failure("the post is gone");
    const QString text = request.params.GetText(Flag::FLAG_CHAT_BOARD_REPLY);
    const qsizetype characters = text.toUcs4().size();
    // White space alone is refused, but the text is stored untrimmed and its length counts the
    // spaces around it. The length is in code points.
    if (text.trimmed().isEmpty() || characters > maxReply) throw Failure("a reply has 1 to 300 characters");
    const QString id = "reply" + RandomText(16, QLatin1String("0123456789abcdefghijklmnopqrstuvwxyz"));
    const qint64 at = server.clock.NowMs();
    const Midx writer = request.session.midx;
    server.database.Run("INSERT INTO board_replies VALUES (?, ?, ?, ?, ?)", {id, post, writer, text, at});
    // The list is extended only if it is already loaded. Starting an entry here would leave it
    // with this one reply and hide the older ones; without an entry, PushReplies reads the table,
    // which has the new row by now. Adding at the end matches the order by time in Replies.
    if (const auto cached = replyLists.find(post); cached != replyLists.end())
        cached->append(
            Object()
                .PutText(Flag::FLAG_CHAT_BOARD_REPLY_ID, id)
                .PutLong(Flag::FLAG_USER_MIDX, writer)
                .PutText(Flag::FLAG_USER_NAME,
                         server.database.Scalar("SELECT name FROM members WHERE midx = ?", {writer}).toString())
                .PutText(Flag::FLAG_CHAT_BOARD_REPLY, text)
                .PutLong(Flag::FLAG_TIMESTAMP, at));
    // The viewers first: the writer's answer only carries the id.
    PushReplies(post);
    request.Reply(Object().PutText(Flag::FLAG_CHAT_BOARD_REPLY_ID, id));
}

void Board::DeleteReply(const Request& request) {
    const Post post = RequiredPost(request);
    const QString id = request.params.GetText(Flag::FLAG_CHAT_BOARD_REPLY_ID);
    const QVariant writer =
        server.database.Scalar("SELECT writer FROM board_replies WHERE id = ? AND post = ?", {id, post.id});
    if (!writer.isValid()) throw Failure("no such reply");
    const Star* star = server.catalogue.FindStar(post.star);
    const Midx self = request.session.midx;
    // If the star is not in the catalogue, there is no ambassador to ask for, and only the reply's
    // writer may delete it.
    if (writer.toLongLong() != self && (!star || Ambassador(server, *star).midx != self))
        throw Failure("only its writer or the star's ambassador deletes a reply");
    server.database.Run("DELETE FROM board_replies WHERE id = ?", {id});
    // Must come before PushReplies, which would otherwise send the loaded list with the deleted
    // reply still in it.
    replyLists.remove(post.id);
    request.Reply(Object().PutText(Flag::FLAG_CHAT_BOARD_REPLY_ID, id));
    PushReplies(post.id);
}

void Board::ReportReply(const Request& request) {
    const QString id = request.params.GetText(Flag::FLAG_CHAT_BOARD_REPLY_ID);
    if (id.isEmpty()) throw Failure("no reply is named");
    // The reply is looked up by id alone, without its post. For one that is already gone the value
    // is invalid and reads as 0, which is passed on as the writer.
    const QVariant writer = server.database.Scalar("SELECT writer FROM board_replies WHERE id = ?", {id});
    FileReport(server,
               {request.session.midx, writer.toLongLong(), ReportKind::BoardReply,
                request.params.GetInt(Flag::FLAG_REPORT_TYPE), request.params.GetText(Flag::FLAG_REPORT_MESSAGE), id});
    request.Reply(Object().PutText(Flag::FLAG_CHAT_BOARD_REPLY_ID, id));
}

void Board::ReplyWithPinnedPost(const Request& request) {
    // The answer goes first because the join chain waits for it; the suggestions need several
    // lookups and follow as a push. A request that names no star gets the empty answer.
    request.Reply(PinnedPost(NamedStar(request)));
    SuggestFans(request);
}

void Board::ReplyWithStarTexts(const Request& request) {
    const Star& star = RequiredStar(request);
    request.Reply(Object()
                      .PutText(Flag::FLAG_CHAT_INFOMATION, StarAbout(server, star))
                      .PutText(Flag::FLAG_CHAT_RULES, StarRules(server, star)));
}

void Board::UpdateAbout(const Request& request) { UpdateStarText(request, "about", Flag::FLAG_CHAT_INFOMATION); }

void Board::UpdateRules(const Request& request) { UpdateStarText(request, "rules", Flag::FLAG_CHAT_RULES); }

// Shared by both texts: column says where the text is stored and key where the request carries it.
// The new texts are pushed to the star's rooms, the sender's included if the sender is in one.
void Board::UpdateStarText(const Request& request, const char* column, const QString& key) {
    const Star& star = RequiredStar(request);
    // Called for its refusal; the member it gives is not needed.
    Administrator(request, star);
    const QString text = request.params.GetText(key);
    if (text.toUcs4().size() > maxStarText) throw Failure("at most 2,000 characters");
    // The column is one of two names written here, never the request's.
    const QByteArray sql = QByteArray("INSERT INTO star_texts (star, ") + column + ") VALUES (?, ?) " +
                           "ON CONFLICT (star) DO UPDATE SET " + column + " = excluded." + column;
    // The upsert touches the named column only, so saving the rules keeps the about text. An empty
    // text is stored as empty and not as NULL, since NULL would bring the default back after an
    // administrator cleared the text.
    server.database.Run(sql.constData(), {star.index, text.isNull() ? QString("") : text});
    request.Reply();
    // So that a second edit starts from this text.
    PushStarTexts(star);
}

void Board::ReplyWithStarDetail(const Request& request) {
    const Star& star = RequiredStar(request);
    const qint64 points = VitaPoints(server, star);
    // The rank is one more than the number of stars with more points, so equal stars share a rank:
    // points of 50, 40, 40 and 10 give 1, 2, 2 and 4. Points are worked out for each star in the
    // catalogue on every request.
    qint64 rank = 1;
    for (const Star& other : server.catalogue.Stars()) {
        if (other.index != star.index && VitaPoints(server, other) > points) ++rank;
    }
    request.Reply(Object()
                      .PutInt(Flag::FLAG_STAR_INDEX, star.index)
                      .PutLong(Flag::FLAG_STAR_RANK, rank)
                      .PutDouble(Flag::FLAG_STAR_SCORE, static_cast<double>(points))
                      .PutText(Flag::FLAG_STAR_PHOTO, star.photo));
}

}  // namespace

QString StarAbout(Server& server, const Star& star) {
    // A star without a row and a row whose column is NULL both read as null here and get the
    // default.
    const QVariant about = server.database.Scalar("SELECT about FROM star_texts WHERE star = ?", {star.index});
    // Both values go into one arg call, which fills them in a single pass, so a "%2" inside a
    // star's name stays as it is.
    return about.isNull() ? defaultAbout.arg(star.name, star.fandom) : about.toString();
}

QString StarRules(Server& server, const Star& star) {
    // An empty text that an administrator saved is not null, so it is shown as empty rather than
    // as the default.
    const QVariant rules = server.database.Scalar("SELECT rules FROM star_texts WHERE star = ?", {star.index});
    return rules.isNull() ? defaultRules : rules.toString();
}

// The pointer is not kept: the constructor hands the Board to the game server as its parent, which
// deletes it.
void AddBoard(Server& server) { new Board(server); }

}  // namespace backend
