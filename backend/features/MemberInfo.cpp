/*
 * Serves small pieces of member data to the app and to the operator: a timed banner, blocked
 * words, push ids and a listing of members. The banner lives in two settings, its text and its end
 * time, from which Notice builds the same object for a push to everyone and for a single member's
 * request. A member who signs in later therefore sees the time that is really left.
 */
#include "Server.h"
#include "features/Friends.h"

namespace backend {
namespace {

using protocol::Object;

// Turns the stored end time into seconds left, rounded up so that a banner still running never
// reads as 0: 1 ms left gives 1, and 1500 ms gives (1500 + 999) / 1000 = 2. Once the time is over,
// or if no end was ever set, both the seconds and the text go out empty, which means no banner.
Object Notice(Server& server) {
    const qint64 left = server.database.Setting("notice/end").toLongLong() - QDateTime::currentMSecsSinceEpoch();
    const qint64 seconds = left > 0 ? (left + 999) / 1000 : 0;
    return Object()
        .PutLong(Flag::FLAG_TIME, seconds)
        .PutText(Flag::FLAG_NOTICE_MESSAGE, seconds ? server.database.Setting("notice/text").toString() : QString());
}

// With 0 seconds the end time is now, so Notice pushes an empty banner and clears the one on
// screen. The length limits do not apply then, since the text is not sent.
QString ShowNotice(Server& server, const QStringList& arguments) {
    const qint64 seconds = ParseNumber(arguments[0]);
    const QString text = arguments.mid(1).join(' ');
    if (seconds > 0 && (text.isEmpty() || text.size() > 1000)) throw Failure("a notice has 1 to 1000 characters");
    // Both settings have to be written before the push, because Notice reads them back from the
    // database.
    server.database.SetSetting("notice/text", text);
    server.database.SetSetting("notice/end", QDateTime::currentMSecsSinceEpoch() + seconds * 1000);
    server.game.PushToMembers(Packet::PACKET_QUOVARA_NOTICE, Notice(server));
    return {};
}

void ReplyWithBlockedWords(Server& server, const Request& request) {
    QList<Object> rows;
    for (const QString& word : server.members.BlockedWords(request.session.midx))
        rows.append(Object().PutText(Flag::FLAG_WORD_BLOCK, word));
    request.Reply(Object().PutObjectArray(Flag::FLAG_WORD_BLOCK_LIST, rows));
}

QString BlockWords(Server& server, const QStringList& arguments) {
    const Midx midx = server.members.Get(arguments[0]).midx;
    for (const QString& word : arguments.mid(1)) server.members.BlockWord(midx, word);
    return {};
}

// An id over 256 characters is refused before anything is stored, so the member keeps the earlier
// one.
void SetPushId(Server& server, const Request& request) {
    const QString pushId = request.params.GetText(Flag::FLAG_USER_PUSHID);
    if (pushId.size() > 256) throw Failure("the push id is too long");
    server.members.SetPushId(request.session.midx, pushId);
}

QString ListMembers(Server& server, const QStringList&) {
    QStringList lines;
    for (const Member& member : server.members.All()) {
        // Stays null for a member without a star and for an index the catalogue does not find; the
        // column is then empty.
        const Star* star = member.star ? server.catalogue.FindStar(*member.star) : nullptr;
        const Session* session = server.game.SessionOf(member.midx);
        // A member with a session but no room yet is "online"; one in a room is listed by the
        // room's name.
        const QString place = !session ? "offline" : session->room ? session->room->name : "online";
        const Looks& looks = member.looks;
        lines.append(TabSeparated({QString::number(member.midx), member.name, star ? star->name : QString(), place,
                                   looks.gender, QString::number(looks.hair), QString::number(looks.face),
                                   QString::number(looks.costume), QString::number(looks.eye)}));
    }
    return lines.join('\n');
}

}  // namespace

void AddMemberInfo(Server& server) {
    // The app asks for the banner at its first lobby entry after signing in, with its menu on screen.
    const auto replyWithNotice = [&server](const Request& request) {
        request.Reply(Notice(server));
        NoticeWaitingRequests(server, request.session);
    };
    server.commands.Add(Packet::PACKET_QUOVARA_NOTICE, {replyWithNotice});
    server.commands.Add(Packet::PACKET_WORD_BLOCK_LIST, {server.Bind(ReplyWithBlockedWords)});
    server.commands.Add(Packet::PACKET_CS_EXTERNALID, {server.Bind(SetPushId), Commands::Silently});

    server.admin.Add("notice SECONDS [TEXT]...", "show a banner to everyone for so long; 0 removes it",
                     server.Bind(ShowNotice));
    server.admin.Add("block MEMBER WORD...", "add to the member's blocked words, from the next lobby join",
                     server.Bind(BlockWords));
    server.admin.Add("members", "list members: index, name, star, whereabouts, gender, hair, face, costume, eye",
                     server.Bind(ListMembers));
}

}  // namespace backend
