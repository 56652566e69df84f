/*
 * Takes a signed-in member through sign-up: a birthday and a star in either order, then a
 * character with a free name and valid looks. Once the character exists, the birthday is closed
 * and an update changes the looks but not the name. Replies about the star or the character are
 * built from the stored member, and refusals reuse the same builders so that the app is told what
 * still stands. The admin's add-member does all of this in one step, without a birthday.
 */
#include "Server.h"
#include "features/Fandoms.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace backend {
namespace {

using protocol::Object;

constexpr int minimumAge = 13;
// What CheckName gives for a good name, in its order: length, characters, taken.
const QList<qint32> allRulesPassed{0, 0, 0};

/// 0 for each rule that the name keeps: its length, its characters, and that nobody has it.
QList<qint32> CheckName(const Server& server, const QString& name) {
    // The anchors span the whole text. With $ in place of \z, a name with a line break at its end
    // would match.
    static const QRegularExpression plain(R"(\A[A-Za-z0-9_]+\z)");
    // Each broken rule turns into a 1. A free name "ab!" gives {1, 1, 0}: too short, and with a
    // character outside the set.
    return {name.size() < 5 || name.size() > 15, !plain.match(name).hasMatch(), server.members.IsNameTaken(name)};
}

void RequireFreeName(const Server& server, const QString& name) {
    if (CheckName(server, name) != allRulesPassed)
        throw Failure("a name has 5 to 15 letters, digits or underscores, and is not taken");
}

// Hands the looks back, so that a check can stand inside the call that stores them.
Looks RequireValid(const Server& server, const Looks& looks) {
    if (!server.catalogue.IsValid(looks)) throw Failure("these parts do not make an avatar");
    return looks;
}

Looks ReadLooks(const Server& server, const Object& params) {
    // The braces fill Looks by position, so the order gender, hair, face, costume, eye has to
    // match its fields.
    return RequireValid(server, {params.GetText(Flag::FLAG_USER_GENDER), params.GetInt(Flag::FLAG_USER_HAIR),
                                 params.GetInt(Flag::FLAG_USER_FACE), params.GetInt(Flag::FLAG_USER_COSTUME),
                                 params.GetInt(Flag::FLAG_USER_EYE)});
}

// A default Star stands in both for a member who has chosen none and for an index the catalogue
// does not know, so callers can read the fields without a test.
Star StarOf(const Server& server, const Member& member) {
    const Star* star = member.star ? server.catalogue.FindStar(*member.star) : nullptr;
    return star ? *star : Star();
}

/// The member's character, with what `reply` holds already (the reason of a refusal).
void ReplyWithCharacterAnd(Server& server, const Request& request, Object reply) {
    // Read anew, because callers arrive here just after storing a change and their own copy is
    // older.
    const Member member = server.members.Get(request.session.midx);
    // Without a character the reply holds the count of 0 and whatever was passed in, and none of
    // the fields below.
    reply.PutInt(Flag::FLAG_COUNT, member.HasCharacter() ? 1 : 0);
    if (member.HasCharacter()) {
        const Star star = StarOf(server, member);
        const std::optional<int> eventIndex = EventStar(server, member.midx);
        // No event star, or one the catalogue does not know, goes out as empty texts and index 0.
        const Star* eventStar = eventIndex ? server.catalogue.FindStar(*eventIndex) : nullptr;
        reply.PutLong(Flag::FLAG_USER_MIDX, member.midx)
            .PutText(Flag::FLAG_USER_NAME, member.name)
            .PutText(Flag::FLAG_USER_GENDER, member.looks.gender)
            .PutInt(Flag::FLAG_USER_HAIR, member.looks.hair)
            .PutInt(Flag::FLAG_USER_FACE, member.looks.face)
            .PutInt(Flag::FLAG_USER_EYE, member.looks.eye)
            .PutInt(Flag::FLAG_USER_COSTUME, member.looks.costume)
            .PutText(Flag::FLAG_FANDOM_NAME, star.fandom)
            .PutText(Flag::FLAG_STAR_NAME, star.name)
            .PutText(Flag::FLAG_EVENT_STAR_FANDOM, eventStar ? eventStar->fandom : QString())
            .PutText(Flag::FLAG_EVENT_STAR_NAME, eventStar ? eventStar->name : QString())
            .PutText(Flag::FLAG_USER_PUSHID, member.pushId)
            .PutInt(Flag::FLAG_STAR_INDEX, star.index)
            .PutInt(Flag::FLAG_EVENT_STAR_INDEX, eventStar ? eventStar->index : 0);
    }
    request.ReplyAs(Packet::PACKET_CHARACTER, reply);
}

void ReplyWithCharacter(Server& server, const Request& request) { ReplyWithCharacterAnd(server, request, {}); }

void SetBirthday(Server& server, const Request& request) {
    const Member member = server.members.Get(request.session.midx);
    // The birthday may be sent again and replaced until the character is made.
    if (member.HasCharacter()) throw Failure("sign-up is complete");
    const QDate birthday = QDate::fromString(request.params.GetText(Flag::FLAG_BIRTH), u"yyyyMMdd");
    if (!birthday.isValid()) throw Failure("not a date");
    // Someone who turns thirteen today passes, while someone who does so tomorrow is refused.
    if (birthday > QDate::currentDate().addYears(-minimumAge)) throw Failure("too young");
    server.members.SetBirthday(member.midx, birthday);
    request.Reply(Object().PutText(Flag::FLAG_ERROR_MESSAGE, {}));
}

void SearchStars(Server& server, const Request& request) {
    const QString word = request.params.GetText(Flag::FLAG_SEARCH_WORD).trimmed();
    Object rows;
    for (const Star& star : server.catalogue.Stars()) {
        if (!star.Matches(word)) continue;
        // Keys count the matches, not places in the catalogue: the first hit is "0", the next "1",
        // since the size is read before the row goes in.
        rows.PutObject(QString::number(rows.Size()),
                       Object().PutInt(Flag::FLAG_STAR_INDEX, star.index).PutText(Flag::FLAG_STAR_TAG, star.name));
    }
    request.Reply(rows);
}

/// The app takes the member's star from every such reply, so a refusal too names the one that stands.
void ReplyWithStar(Server& server, const Request& request, Object reply) {
    // Serves as the refusal handler too, where nobody may be signed in. Index 0 then means a
    // default Star instead of a member lookup.
    const Star star = request.session.midx ? StarOf(server, server.members.Get(request.session.midx)) : Star();
    request.Reply(reply.PutInt(Flag::FLAG_STAR_INDEX, star.index)
                      .PutText(Flag::FLAG_STAR_NAME, star.name)
                      .PutText(Flag::FLAG_FANDOM_NAME, star.fandom)
                      .PutText(Flag::FLAG_STAR_PHOTO, star.photo)
                      .PutText(Flag::FLAG_STAR_LINK, star.link));
}

void ChooseStar(Server& server, const Request& request) {
    const Star* star = server.catalogue.FindStar(request.params.GetInt(Flag::FLAG_STAR_INDEX));
    if (!star) throw Failure("no such star");
    // Stored before the reply, which reads the star back from the member.
    server.members.SetStar(request.session.midx, star->index);
    // From here on, SignOut sends the app back to sign-in instead of ending the connection.
    request.session.canBeSignedOut = true;
    ReplyWithStar(server, request, Object().PutText(Flag::FLAG_ERROR_MESSAGE, {}));
}

void ReplyWithNameCheck(Server& server, const Request& request) {
    const QList<qint32> flags = CheckName(server, request.params.GetText(Flag::FLAG_USER_NAME));
    request.Reply(Object().PutIntArray(Flag::FLAG_CHARACTER_VERIFY, flags));
}

/// To the app, a reply without flags is a pass.
void FailNameCheck(const Request& request, Object why) {
    // The failure is not tied to one rule, so all three flags are raised.
    request.Reply(why.PutIntArray(Flag::FLAG_CHARACTER_VERIFY, {1, 1, 1}));
}

void CreateCharacter(Server& server, const Request& request) {
    const Member member = server.members.Get(request.session.midx);
    if (member.HasCharacter()) throw Failure("the member has a character");
    if (!member.hasBirthday || !member.star) throw Failure("a birthday and a star come first");
    const QString name = request.params.GetText(Flag::FLAG_USER_NAME);
    // Checked again because the name check reserves nothing: another member may have taken the
    // name between the two requests.
    RequireFreeName(server, name);
    // ReadLooks runs before the call, so looks that are refused leave the member without a
    // character.
    server.members.SetCharacter(member.midx, name, ReadLooks(server, request.params));
    ReplyWithCharacter(server, request);
}

void UpdateCharacter(Server& server, const Request& request) {
    const Member member = server.members.Get(request.session.midx);
    if (!member.HasCharacter()) throw Failure("the member has no character");
    // The name is passed back as stored and one in the request is not read. A name check here
    // would fail, since the member's own name counts as taken.
    server.members.SetCharacter(member.midx, member.name, ReadLooks(server, request.params));
    ReplyWithCharacter(server, request);
}

void KeepCharacter(Server& server, const Request& request, const Object& why) {
    // The old looks, and why the new ones were not taken.
    request.session.midx ? ReplyWithCharacterAnd(server, request, why) : request.ReplyAs(Packet::PACKET_CHARACTER, why);
}

QString AddMember(Server& server, const QStringList& arguments) {
    QCommandLineParser parser;
    for (const char* option : {"gender", "hair", "face", "costume", "eye", "star", "block"})
        parser.addOption({option, {}, "value"});
    // The parser takes the first text for the program's name, so "add-member" fills that place and
    // the real arguments follow.
    if (!parser.parse(QStringList{"add-member"} + arguments)) throw Failure(parser.errorText());
    if (parser.positionalArguments().size() != 1) throw Failure("give one name");
    const QString name = parser.positionalArguments().first();
    RequireFreeName(server, name);
    const Star& star = parser.isSet("star") ? server.ParseStar(parser.value("star")) : server.catalogue.Stars().first();

    QString output;
    // The member is added before the options are read, as its index feeds the defaults. The
    // transaction is there so that a bad option does not leave a member half made.
    server.database.Transaction([&] {
        const Midx midx = server.members.Add();
        const QStringList genders{"Male", "Female"};
        // Without a choice, even indexes are male and odd ones female: member 7 gives 7 % 2 = 1,
        // "Female".
        const qsizetype gender = parser.isSet("gender") ? ParseChoice(parser.value("gender"), genders) : midx % 2;
        Looks looks = server.catalogue.SampleLooks(genders[gender], midx);
        // The sample supplies every part, and each option given overwrites one through its
        // pointer. The mix may no longer fit together, so it is checked as a whole before it is
        // stored.
        for (const auto& [option, id] : {std::pair{"hair", &looks.hair}, std::pair{"face", &looks.face},
                                         std::pair{"costume", &looks.costume}, std::pair{"eye", &looks.eye}}) {
            if (parser.isSet(option)) *id = static_cast<int>(ParseNumber(parser.value(option)));
        }
        server.members.SetStar(midx, star.index);
        server.members.SetCharacter(midx, name, RequireValid(server, looks));
        for (const QString& word : parser.values("block")) server.members.BlockWord(midx, word);
        output = QString("%1 %2").arg(midx).arg(server.members.MakeAccessKey(midx));
    });
    return output;
}

}  // namespace

void AddSignUp(Server& server) {
    Commands& commands = server.commands;
    commands.Add(Packet::PACKET_CHARACTER, {server.Bind(ReplyWithCharacter)});
    commands.Add(Packet::PACKET_MEMBER_BIRTH, {server.Bind(SetBirthday)});
    commands.Add(Packet::PACKET_SEARCH_TAG, {server.Bind(SearchStars)});
    // The second handler answers refusals: it gets the reason as its reply and adds the star to
    // it.
    commands.Add(Packet::PACKET_MEMBER_TAG, {server.Bind(ChooseStar), server.Bind(ReplyWithStar)});
    commands.Add(Packet::PACKET_CHARACTER_NAME_CHECK, {server.Bind(ReplyWithNameCheck), FailNameCheck});
    commands.Add(Packet::PACKET_CREATE_CHARACTER, {server.Bind(CreateCharacter)});
    commands.Add(Packet::PACKET_UPDATE_CHARACTER, {server.Bind(UpdateCharacter), server.Bind(KeepCharacter)});

    server.admin.Add(
        "add-member NAME [--gender Male|Female] [--hair|--face|--costume|--eye ID]... [--star STAR] [--block WORD]...",
        "make a member who is past sign-up; prints the member index and an access key", server.Bind(AddMember));
}

}  // namespace backend
