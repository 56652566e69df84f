/*
 * Lets a star's ambassador page through or search the friends who could be given a role, lets a
 * member toggle blocked words, and lets a chat party's guest invite friends. AddAdministration
 * ties each command to a handler, which checks the whole request first and throws Failure to
 * refuse it, so a refused request has changed nothing. Candidates are read and sorted anew for
 * each page, and no state is kept here between requests.
 */
#include "features/Fandoms.h"
#include "features/Friends.h"
#include "protocol/Limits.h"

namespace backend {
namespace {

using namespace protocol;

constexpr int candidatePage = 30;
constexpr qsizetype maxSearchWord = Limit::searchWord;
constexpr qsizetype minBlockedWord = Limit::blockedWordMin;
constexpr qsizetype maxBlockedWord = Limit::blockedWordMax;
constexpr qsizetype maxBlockedWords = 100;
constexpr qsizetype maxInvited = 100;
constexpr int talkerInvitation = 3;
// These numbers go out in FLAG_TYPE and tell the app which way the toggle went.
enum WordChange { Removed = 0, Added = 1 };

struct Candidate {
    Midx midx;
    QString name;
};

/// The ambassador's friends who have no role in any fandom and whose name holds the word, in any case.
QList<Candidate> Candidates(Server& server, Midx ambassador, const QString& word) {
    QList<Candidate> candidates;
    // Friends the ambassador has blocked are left out in SQL, while the name is matched below in
    // Qt, where % and _ in the word are plain characters. An empty word is held by each name, so
    // the plain listing uses the same path.
    for (const Database::Row& row :
         server.database.Run("SELECT m.midx, m.name FROM friends f JOIN members m ON m.midx = f.friend "
                             "WHERE f.member = ? AND m.role_star IS NULL "
                             "AND f.friend NOT IN (SELECT blocked FROM blocks WHERE blocker = ?)",
                             {ambassador, ambassador})) {
        const QString name = row[1].toString();
        if (name.contains(word, Qt::CaseInsensitive)) candidates.append({row[0].toLongLong(), name});
    }
    // Equal names fall back to the index. Without that tie-break two requests could order
    // namesakes differently, and a candidate could show up on two pages or on none.
    std::ranges::sort(candidates, [](const Candidate& one, const Candidate& other) {
        const int order = one.name.compare(other.name, Qt::CaseInsensitive);
        return order ? order < 0 : one.midx < other.midx;
    });
    return candidates;
}

void ReplyWithCandidates(Server& server, const Request& request, bool isSearch) {
    const Midx self = request.session.midx;
    const Star* star = server.catalogue.FindStar(request.params.GetText(Flag::FLAG_STAR_NAME));
    // The sender's own index is passed to Candidates as the ambassador's, which holds only because
    // of this check.
    if (!star || Ambassador(server, *star).midx != self) throw Failure("only the star's ambassador appoints");
    const qint32 page = request.params.GetInt(Flag::FLAG_PAGE);
    if (page < 0) throw Failure("pages count from 0");
    const QString word = isSearch ? request.params.GetText(Flag::FLAG_SEARCH_WORD) : QString();
    if (word.size() > maxSearchWord) throw Failure("the search word is too long");

    const QList<Candidate> candidates = Candidates(server, self, word);
    QList<Object> rows;
    // The product is taken in 64 bits, since a large page number times 30 would overflow an int.
    // Page 2 starts at candidate 60 and ends before 90; a page past the end gives an empty list.
    // Whereabouts are looked up just for the rows of the page.
    for (qint64 i = qint64(page) * candidatePage; i < candidates.size() && rows.size() < candidatePage; ++i) {
        const Whereabouts where = WhereaboutsOf(server, candidates[i].midx, self);
        rows.append(Object()
                        .PutLong(Flag::FLAG_USER_MIDX, candidates[i].midx)
                        .PutText(Flag::FLAG_USER_NAME, candidates[i].name)
                        .PutInt(Flag::FLAG_USER_ONLINE, where.online)
                        .PutText(Flag::FLAG_USER_LOCATION, where.location));
    }
    // The page and the word tell a late answer from the newest search's.
    Object reply = Object().PutObjectArray(Flag::FLAG_USER_LIST, rows).PutInt(Flag::FLAG_PAGE, page);
    if (isSearch) reply.PutText(Flag::FLAG_SEARCH_WORD, word);
    request.Reply(reply);
}

/// Adds a word that is not blocked yet, removes one that is; the same word in another case is another word.
void ToggleBlockedWord(Server& server, const Request& request) {
    const Midx self = request.session.midx;
    const QString word = request.params.GetText(Flag::FLAG_WORD_BLOCK);
    const QStringList words = server.members.BlockedWords(self);
    // Removal comes before the length and count checks, so a member with 100 words can still take
    // one off.
    if (words.contains(word)) {
        server.database.Run("DELETE FROM blocked_words WHERE midx = ? AND word = ?", {self, word});
        request.Reply(Object().PutText(Flag::FLAG_WORD_BLOCK, word).PutInt(Flag::FLAG_TYPE, Removed));
        return;
    }
    if (word.size() < minBlockedWord || word.size() > maxBlockedWord)
        throw Failure(QString("a blocked word has 3 to 15 characters, not %1").arg(word.size()));
    if (words.size() >= maxBlockedWords) throw Failure("a member blocks at most 100 words");
    server.members.BlockWord(self, word);
    request.Reply(Object().PutText(Flag::FLAG_WORD_BLOCK, word).PutInt(Flag::FLAG_TYPE, Added));
}

/// Invites friends into the sender's chat party: a push to those online, and a row in each one's inbox.
void InviteFriends(Server& server, const Request& request) {
    const Session& sender = request.session;
    const Room* room = sender.room;
    if (!room || room->group != RoomGroup::StarChat) throw Failure("invitations are sent from a chat party");
    const QList<qint64> invited = request.params.GetLongArray(Flag::FLAG_MIDX_LIST);
    if (invited.isEmpty() || invited.size() > maxInvited) throw Failure("1 to 100 friends are invited at once");
    QList<qint64> friends;
    // One member who fails the check refuses the whole request, before anything is stored. Repeats
    // are dropped, so 5, 7, 5 becomes 5, 7, though the limit of 100 counts the list as sent.
    for (const qint64 midx : invited) {
        if (!AreFriends(server, sender.midx, midx) || Blocks(server, midx, sender.midx))
            throw Failure(QString("member %1 is not a friend").arg(midx));
        if (!friends.contains(midx)) friends.append(midx);
    }
    const QString title = ChatPartyTitle(*room);
    const Object invitation = Object()
                                  .PutText(Flag::FLAG_UID, room->name)
                                  .PutText(Flag::FLAG_CHAT_TITLE, title)
                                  .PutText(Flag::FLAG_USER_NAME, sender.characterName)
                                  .PutLong(Flag::FLAG_USER_MIDX, sender.midx)
                                  .PutLong(Flag::FLAG_CHAT_OWNER, Ambassador(server, *room->star).midx);
    // One transaction for the whole list: either each friend's inbox gets the invitation or none
    // does.
    server.database.Transaction([&] {
        // A repeated invitation stands once in the inbox.
        for (const qint64 midx : friends) {
            TakeInvitation(server, sender.midx, midx, room->name, talkerInvitation);
            AddInvitation(server, sender.midx, midx, room->name, talkerInvitation, title);
        }
    });
    request.Reply(Object().PutLongArray(Flag::FLAG_MIDX_LIST, friends));
    // The pushes wait until the rows are committed, so nobody is told of an invitation that failed
    // to be stored. A friend without a session finds it in the inbox.
    for (const qint64 midx : friends) {
        if (Session* session = server.game.SessionOf(midx))
            session->Push(Packet::PACKET_NOTI_INVITE_FRIEND, invitation);
    }
}

}  // namespace

void AddAdministration(Server& server) {
    Commands& commands = server.commands;
    commands.Add(Packet::PACKET_SUGGEST_ADMIN,
                 {[&server](const Request& request) { ReplyWithCandidates(server, request, false); }});
    commands.Add(Packet::PACKET_SUGGEST_ADMIN_SEARCH,
                 {[&server](const Request& request) { ReplyWithCandidates(server, request, true); }});
    // The app toggles whatever word an answer carries, so a refusal goes unanswered.
    commands.Add(Packet::PACKET_WORD_BLOCK, {server.Bind(ToggleBlockedWord), Commands::Silently});
    commands.Add(Packet::PACKET_INVITE_FRIEND, {server.Bind(InviteFriends)});
}

}  // namespace backend
