/*
 * Answers the app's requests to look at a member, from a short card to the full profile, and at a
 * star's score. The member handlers first pass the requested number through Subject, which turns
 * away members without a character, and then gather data from the catalogue, the charts and the
 * friends feature. Nothing is stored or changed here. A member has up to three stars that are
 * looked up separately: its own, its event star and the one in which it has a role.
 */
#include "features/Fandoms.h"
#include "features/Friends.h"
#include "features/PictureStore.h"

#include "protocol/Message.h"

namespace backend {
namespace {

using namespace protocol;

/// The member a request looks at, who must have a character. Oneself is allowed.
Member Subject(Server& server, qint64 midx) {
    // Having an entry is not enough: a member who has not made a character yet is reported as
    // missing, so the handlers below can count on a character.
    const Member member = server.members.Get(midx);
    if (!member.HasCharacter()) throw Failure("there is no member " + QString::number(midx));
    return member;
}

// Null both for a member who has chosen no star and for an index the catalogue does not find, so
// callers have to check before using it.
const Star* StarOf(const Server& server, const Member& member) {
    return member.star ? server.catalogue.FindStar(*member.star) : nullptr;
}

// Has to give the form of key that the picture store accepts for uploads: member 42 gets
// UserProfileImage/Dev/42.png after the bucket. The address is built without looking whether a
// picture is there.
QString PictureAddress(Server& server, Midx midx) {
    return server.clientSettings.value("store/url") + '/' + server.clientSettings.value("store/bucket") +
           "/UserProfileImage/" + serverFolder + '/' + QString::number(midx) + ".png";
}

/// The member's event star, as its choice told it; empty keys while none is chosen.
Object& PutEventStar(Server& server, Midx midx, Object& reply) {
    const std::optional<int> index = EventStar(server, midx);
    const Star* star = index ? server.catalogue.FindStar(*index) : nullptr;
    // The keys are put in even without a star, with empty texts and zeros. The result is the reply
    // that was passed in, so it must outlive the call; a temporary cannot be given.
    return reply.PutText(Flag::FLAG_EVENT_STAR_NAME, star ? star->name : QString())
        .PutText(Flag::FLAG_EVENT_STAR_FANDOM, star ? star->fandom : QString())
        .PutText(Flag::FLAG_EVENT_STAR_PHOTO, star ? star->photo : QString())
        .PutLong(Flag::FLAG_EVENT_STAR_RANK, star ? ChartRank(server, *star) : 0)
        .PutDouble(Flag::FLAG_EVENT_STAR_SCORE, star ? static_cast<double>(VitaPoints(server, *star)) : 0)
        .PutText(Flag::FLAG_EVENT_STAR_LINK, star ? star->link : QString())
        .PutInt(Flag::FLAG_EVENT_STAR_INDEX, star ? star->index : 0);
}

// The short view of a member. The relation is read from the viewer's side with CallerRelation: if
// member 5 has asked member 9, then 5 sees 1 on 9's card and 9 sees 2 on 5's. Swapping the two
// arguments would turn requests round.
void ReplyWithCard(Server& server, const Request& request) {
    const Member member = Subject(server, request.params.GetLong(Flag::FLAG_USER_MIDX));
    const Star* star = StarOf(server, member);
    Object card = Object()
                      .PutLong(Flag::FLAG_USER_MIDX, member.midx)
                      .PutText(Flag::FLAG_USER_NAME, member.name)
                      .PutText(Flag::FLAG_FANDOM_NAME, star ? star->fandom : QString())
                      .PutText(Flag::FLAG_STAR_NAME, star ? star->name : QString())
                      .PutInt(Flag::FLAG_STAR_INDEX, star ? star->index : 0)
                      .PutInt(Flag::FLAG_USER_RELATION,
                              static_cast<int>(CallerRelation(server, request.session.midx, member.midx)));
    // The card shows the event star only where the keys are there, so they are left out while none is chosen.
    const std::optional<int> eventStar = EventStar(server, member.midx);
    // Needs both a chosen index and a star in the catalogue for it; if either is missing, the card
    // goes out without the two keys.
    if (const Star* chosen = eventStar ? server.catalogue.FindStar(*eventStar) : nullptr)
        card.PutText(Flag::FLAG_EVENT_STAR_NAME, chosen->name).PutInt(Flag::FLAG_EVENT_STAR_INDEX, chosen->index);
    request.Reply(card);
}

// Sends the parts of the character's appearance as stored. No star or relation is involved, so the
// answer is the same for whoever asks.
void ReplyWithLooks(Server& server, const Request& request) {
    const Member member = Subject(server, request.params.GetLong(Flag::FLAG_USER_MIDX));
    request.Reply(Object()
                      .PutLong(Flag::FLAG_USER_MIDX, member.midx)
                      .PutText(Flag::FLAG_USER_GENDER, member.looks.gender)
                      .PutInt(Flag::FLAG_USER_HAIR, member.looks.hair)
                      .PutInt(Flag::FLAG_USER_FACE, member.looks.face)
                      .PutInt(Flag::FLAG_USER_COSTUME, member.looks.costume)
                      .PutInt(Flag::FLAG_USER_EYE, member.looks.eye));
}

// The full view: the card's data plus rank, score, picture and link of the member's own star,
// followed by the same for the event star. A member without a star of its own gets empty texts and
// zeros, so the set of keys stays the same.
void ReplyWithProfile(Server& server, const Request& request) {
    const Member member = Subject(server, request.params.GetLong(Flag::FLAG_USER_MIDX));
    const Star* star = StarOf(server, member);
    // A named object and not a temporary, because PutEventStar takes it by reference and returns
    // that reference.
    Object reply = Object()
                       .PutLong(Flag::FLAG_USER_MIDX, member.midx)
                       .PutInt(Flag::FLAG_USER_RELATION,
                               static_cast<int>(CallerRelation(server, request.session.midx, member.midx)))
                       .PutText(Flag::FLAG_USER_NAME, member.name)
                       .PutText(Flag::FLAG_FANDOM_NAME, star ? star->fandom : QString())
                       .PutText(Flag::FLAG_STAR_NAME, star ? star->name : QString())
                       .PutLong(Flag::FLAG_STAR_RANK, star ? ChartRank(server, *star) : 0)
                       .PutDouble(Flag::FLAG_STAR_SCORE, star ? static_cast<double>(VitaPoints(server, *star)) : 0)
                       .PutText(Flag::FLAG_STAR_PHOTO, star ? star->photo : QString())
                       .PutText(Flag::FLAG_STAR_LINK, star ? star->link : QString())
                       .PutInt(Flag::FLAG_STAR_INDEX, star ? star->index : 0);
    request.Reply(PutEventStar(server, member.midx, reply));
}

/// The keys are the wire's own, in camelCase.
void ReplyWithUserData(Server& server, const Request& request) {
    const Member member = Subject(server, request.params.GetLong("userId"));
    const Star* star = StarOf(server, member);
    // The star in which the member has a role, which may differ from its own star. It decides both
    // admin keys below: without it the role is given as 4 and the name is empty, whatever role the
    // member record holds.
    const Star* adminStar = member.roleStar ? server.catalogue.FindStar(*member.roleStar) : nullptr;
    const std::optional<int> eventIndex = EventStar(server, member.midx);
    const Star* eventStar = eventIndex ? server.catalogue.FindStar(*eventIndex) : nullptr;
    request.Reply(
        Object()
            .PutText("userName", member.name)
            .PutLong("userId", member.midx)
            .PutText("userPicture", PictureAddress(server, member.midx))
            .PutInt("userRelationship", static_cast<int>(CallerRelation(server, request.session.midx, member.midx)))
            .PutText("eventStar", eventStar ? eventStar->name : QString())
            .PutText("ultimateStar", star ? star->name : QString())
            .PutInt("admin", adminStar ? static_cast<int>(member.role) : 4)
            .PutText("adminStar", adminStar ? adminStar->name : QString()));
}

/// The score a profile follows during an event: the rank is the star's place on its chart (0 off the chart).
void ReplyWithScore(Server& server, const Request& request) {
    // The star comes by name here, not by member, so the score can be asked for without opening a
    // profile.
    const Star& star = server.ParseStar(request.params.GetText(Flag::FLAG_STAR_NAME));
    request.Reply(Object()
                      .PutDouble(Flag::FLAG_STAR_SCORE, static_cast<double>(VitaPoints(server, star)))
                      .PutLong(Flag::FLAG_STAR_RANK, ChartRank(server, star)));
}

}  // namespace

void AddProfiles(Server& server) {
    Commands& commands = server.commands;
    commands.Add(Packet::PACKET_QUOVITE_INFO, {server.Bind(ReplyWithCard)});
    commands.Add(Packet::PACKET_CHARACTER_PROFILE, {server.Bind(ReplyWithLooks)});
    commands.Add(Packet::PACKET_QUOVITE_PROFILE, {server.Bind(ReplyWithProfile)});
    commands.Add(Packet::PACKET_USER_DATA, {server.Bind(ReplyWithUserData)});
    commands.Add(Packet::PACKET_STAR_SCORE, {server.Bind(ReplyWithScore)});
}

}  // namespace backend
