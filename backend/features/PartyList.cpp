/*
 * Tells the app which parties are running and what state the parties and plans of a star are in.
 * Both replies are put together at the time of the request from what the streaming, chat party and
 * reminder features report, and nothing is kept here. Row gives both kinds of party the same
 * shape, and the list adds the head counts that differ. StarTypeFor and PermissionIn look at a
 * star from one member's side and can be called from other features.
 */
#include "features/ChatParties.h"
#include "features/Fandoms.h"
#include "features/Reminders.h"
#include "features/Streaming.h"

namespace backend {
namespace {

using namespace protocol;

constexpr qsizetype chatPartyPage = 10;
enum PartyStatus { NotCreate = 0, Created = 1, Creating = 2 };

// Builds the keys that streaming and chat parties share. The star type depends on the viewer, the
// name and permission on the starter. A starter of 0 means there is no member to look up: the name
// is then empty and the permission 3.
Object Row(Server& server, Midx viewer, const Star& star, const QString& id, const QString& title, Midx starter) {
    const std::optional<Member> starterMember =
        starter ? std::optional<Member>(server.members.Get(starter)) : std::nullopt;
    return Object()
        .PutText(Flag::FLAG_UID, id)
        .PutText(Flag::FLAG_USER_NAME, starterMember ? starterMember->name : QString())
        .PutText(Flag::FLAG_FANDOM_NAME, star.fandom)
        .PutText(Flag::FLAG_STAR_NAME, star.name)
        .PutText(Flag::FLAG_CHAT_TITLE, title)
        .PutInt(Flag::FLAG_STAR_TYPE, StarTypeFor(server, viewer, star))
        .PutInt(Flag::FLAG_PERMISSION, starterMember ? PermissionIn(*starterMember, star) : 3);
}

/// Page 0 holds every streaming party, and each page ten chat parties, oldest first.
void ReplyWithPartyList(Server& server, const Request& request) {
    const qint32 page = request.params.GetInt(Flag::FLAG_PAGE);
    // A negative page would make the start index below negative and read before the list's
    // beginning.
    if (page < 0) throw Failure("pages count from 0");
    const Midx viewer = request.session.midx;

    QList<Object> streaming;
    if (page == 0) {
        for (const LiveStreamingParty& party : LiveStreamingParties(server)) {
            // A streaming party is its star's room, so the room's name is its id.
            streaming.append(Row(server, viewer, *party.star, party.star->name, party.title, party.starter)
                                 .PutInt(Flag::FLAG_COUNT, party.users));
        }
    }
    QList<Object> chat;
    const QList<OpenChatParty> open = OpenChatParties(server);
    // The product is taken in 64 bits, since a large page times ten would not fit in 32. With 23
    // open parties, page 2 starts at index 20 and holds three; page 3 starts at 30, past the end,
    // and is empty. Pages are cut from the current list, so a party that closes between two
    // requests shifts the later ones forward.
    for (qint64 i = qint64(page) * chatPartyPage; i < open.size() && chat.size() < chatPartyPage; ++i) {
        const OpenChatParty& party = open[i];
        chat.append(Row(server, viewer, *party.star, party.id, party.title, party.creator)
                        .PutInt(Flag::FLAG_CHAT_TALKER_CNT, party.talkers)
                        .PutInt(Flag::FLAG_CHAT_TALKER_MAX, party.maximum));
    }
    request.Reply(Object()
                      .PutObjectArray(Flag::FLAG_STREAMING_PARTY_LIST, streaming)
                      .PutObjectArray(Flag::FLAG_CHAT_PARTY_LIST, chat));
}

// A lock held by another member comes first: the answer is Creating even where a plan already
// exists.
int ReminderStatus(Server& server, const Star& star, PartyKind kind, Midx midx) {
    if (IsPlanLockedByOther(server, star, kind, midx)) return Creating;
    return PlannedPartyOf(server, star, kind) ? Created : NotCreate;
}

/// The state of the parties and plans of the star in which the member has a role; zeros for a member without one.
void ReplyWithPartyStatus(Server& server, const Request& request) {
    const Member member = server.members.Get(request.session.midx);
    // Needs both a role other than Normal and a star for it; otherwise the reply keeps the zeros
    // set below.
    const Star* star =
        member.role != Role::Normal && member.roleStar ? server.catalogue.FindStar(*member.roleStar) : nullptr;
    Object reply = Object()
                       .PutInt(Flag::FLAG_CHAT_PARTY_TYPE, NotCreate)
                       .PutInt(Flag::FLAG_STREAMING_PARTY_TYPE, NotCreate)
                       .PutInt(Flag::FLAG_CHAT_REMINDER_TYPE, NotCreate)
                       .PutInt(Flag::FLAG_STREAMING_REMINDER_TYPE, NotCreate)
                       .PutText(Flag::FLAG_UID, {})
                       .PutText(Flag::FLAG_CHAT_TITLE, {});
    if (star) {
        const QList<OpenChatParty> open = OpenChatParties(server);
        // Stars are compared by address, which works as long as both pointers lead to the same
        // catalogue entry.
        const bool isChatOpen =
            std::ranges::any_of(open, [&](const OpenChatParty& party) { return party.star == star; });
        // Looked up apart from ReminderStatus because the reply also carries the plan's id and
        // title. They are filled in even when the status says Creating.
        const std::optional<PlannedParty> chatPlan = PlannedPartyOf(server, *star, PartyKind::Chat);
        reply.PutInt(Flag::FLAG_CHAT_PARTY_TYPE, isChatOpen ? Created : NotCreate)
            .PutInt(Flag::FLAG_STREAMING_PARTY_TYPE, IsStreamingPartyOn(*star) ? Created : NotCreate)
            .PutInt(Flag::FLAG_CHAT_REMINDER_TYPE, ReminderStatus(server, *star, PartyKind::Chat, member.midx))
            .PutInt(Flag::FLAG_STREAMING_REMINDER_TYPE,
                    ReminderStatus(server, *star, PartyKind::Streaming, member.midx))
            .PutText(Flag::FLAG_UID, chatPlan ? chatPlan->id : QString())
            .PutText(Flag::FLAG_CHAT_TITLE, chatPlan ? chatPlan->title : QString());
    }
    request.Reply(reply);
}

}  // namespace

// Gives 2 for the viewer's own star, 1 for its event star and 0 for others. The own star is
// checked first, so a star that is both counts as 2. A viewer without a star matches none, as an
// empty optional equals no index.
int StarTypeFor(Server& server, Midx viewer, const Star& star) {
    const Member member = server.members.Get(viewer);
    if (member.star == star.index) return 2;
    return EventStar(server, viewer) == star.index ? 1 : 0;
}

// A role holds for one star: a member whose role star is 7 has that role for star 7 and Normal for
// star 8.
int PermissionIn(const Member& member, const Star& star) {
    return member.roleStar == star.index ? static_cast<int>(member.role) : static_cast<int>(Role::Normal);
}

void AddPartyList(Server& server) {
    server.commands.Add(Packet::PACKET_PARTY_LIST, {server.Bind(ReplyWithPartyList)});
    server.commands.Add(Packet::PACKET_PARTY_STATUS_INFO, {server.Bind(ReplyWithPartyStatus)});
}

}  // namespace backend
