#include "features/Fandoms.h"

#include "core/Files.h"
#include "features/Streaming.h"
#include "protocol/Message.h"

namespace backend {
namespace {

using namespace protocol;

enum class ShopState { Open, OpenButCantBuy, Close };
constexpr int noChatParty = 0;

const Star& StarOfRoom(const Request& request) {
    const Room* room = request.session.room;
    if (!room || !room->star) throw Failure("not in a party room");
    return *room->star;
}

/// Brings the variables of the stars' rooms up to date with what is stored.
void RefreshRooms(Server& server) {
    for (const Star& star : server.catalogue.Stars()) {
        QList<Object> administrators;
        for (const Member& member : server.members.Administrators(star.index)) {
            administrators.append(Object()
                                      .PutLong(Flag::FLAG_USER_MIDX, member.midx)
                                      .PutInt(Flag::FLAG_USER_ADMIN_TYPE, static_cast<int>(member.role)));
        }
        Room& room = server.rooms.Of(star);
        server.rooms.SetVariable(room, RoomVariable::Administrators, administrators);
        server.rooms.SetVariable(room, RoomVariable::FandomVita, static_cast<double>(VitaPoints(server, star)));
    }
}

void ReplyWithRole(Server& server, const Request& request) {
    const Member member = server.members.Get(request.session.midx);
    const Star* star = member.roleStar ? server.catalogue.FindStar(*member.roleStar) : nullptr;
    request.Reply(Object()
                      .PutInt(Flag::FLAG_USER_ADMIN_TYPE, static_cast<int>(member.role))
                      .PutText(Flag::FLAG_STAR_NAME, star ? star->name : QString())
                      .PutText(Flag::FLAG_FANDOM_NAME, star ? star->fandom : QString()));
}

/// A missing role would read as 0, the ambassador's.
void ReplyWithNoRole(const Request& request, Object why) {
    request.Reply(why.PutInt(Flag::FLAG_USER_ADMIN_TYPE, static_cast<int>(Role::Normal)));
}

void ReplyWithChatPartyDoor(const Request& request) {
    request.Reply(Object()
                      .PutInt(Flag::FLAG_ACTIVE_TYPE, noChatParty)
                      .PutText(Flag::FLAG_CHAT_TITLE, {})
                      .PutInt(Flag::FLAG_CHAT_TALKER_CNT, 0)
                      .PutInt(Flag::FLAG_CHAT_TALKER_MAX, 0)
                      .PutText(Flag::FLAG_CHAT_ROOM_ID, {}));
}

void ReplyWithRoomInfo(Server& server, const Request& request) {
    const Star& star = StarOfRoom(request);
    const Member ambassador = Ambassador(server, star);
    request.Reply(Object()
                      .PutInt(Flag::FLAG_STAR_INDEX, star.index)
                      .PutText(Flag::FLAG_STAR_NAME, star.name)
                      .PutText(Flag::FLAG_FANDOM_NAME, star.fandom)
                      .PutText(Flag::FLAG_USER_NAME, ambassador.name)
                      .PutLong(Flag::FLAG_USER_MIDX, ambassador.midx)
                      .PutInt(Flag::FLAG_ACTIVE_TYPE, StreamingActiveType(star)));
}

void ReplyWithFigures(Server& server, const Request& request) {
    const Star& star = StarOfRoom(request);
    request.Reply(Object()
                      .PutInt(Flag::FLAG_TYPE, request.params.GetInt(Flag::FLAG_TYPE))
                      .PutInt(Flag::FLAG_MEMBERSHIP, server.members.CountFans(star.index))
                      .PutInt(Flag::FLAG_COUNT, static_cast<qint32>(request.session.room->users.size()))
                      .PutText(Flag::FLAG_GRADE, Grade(server, star))
                      .PutInt(Flag::FLAG_TOTAL_EXP, static_cast<qint32>(VitaPoints(server, star))));
}

void SetStreamingAdmin(Server& server, const Session& user, bool isJoining) {
    QList<qint64> present = user.room->variables.GetLongArray(RoomVariable::StreamingAdminList);
    if (!isJoining)
        present.removeAll(user.midx);
    else if (!present.contains(user.midx))
        present.append(user.midx);
    server.rooms.SetVariable(*user.room, RoomVariable::StreamingAdminList, present);
}

void JoinStreaming(Server& server, const Request& request) {
    const bool isAdministrator = server.members.Get(request.session.midx).roleStar == StarOfRoom(request).index;
    SetStreamingAdmin(server, request.session, request.params.GetBool(Flag::FLAG_STREAMING_JOINING) && isAdministrator);
    request.Reply();
}

void ReplyWithVitaPoints(Server& server, const Request& request) {
    const QString name = request.params.GetText(Flag::FLAG_STAR_NAME);
    const Star* star = name.isEmpty()
                           ? server.catalogue.FindStar(server.members.Get(request.session.midx).star.value_or(-1))
                           : server.catalogue.FindStar(name);
    if (!star) throw Failure("no such star");
    request.Reply(Object().PutLong(Flag::FLAG_VITAPOINTS, VitaPoints(server, *star)));
}

void ReplyWithShopState(Server& server, const Request& request) {
    // The columns are the id, then opening and closing time, then the start and end of purchases.
    const QStringList times = ReadTable(server.CdnFile("ContentData/FandomShopOperation.txt"), ',').value(0);
    const auto isNowBetween = [&](int start, int end) {
        const QDateTime now = server.clock.Now();
        return QDateTime::fromString(times.value(start), Qt::ISODate) <= now &&
               now < QDateTime::fromString(times.value(end), Qt::ISODate);
    };
    ShopState state = ShopState::Close;
    if (isNowBetween(1, 2)) state = isNowBetween(3, 4) ? ShopState::Open : ShopState::OpenButCantBuy;
    request.Reply(Object().PutInt(Flag::FLAG_STATUS, static_cast<int>(state)));
}

void ReplyWithClosedShop(const Request& request, Object why) {
    request.Reply(why.PutInt(Flag::FLAG_STATUS, static_cast<int>(ShopState::Close)));
}

Object EventStatus(Server& server) {
    return Object().PutInt(Flag::FLAG_TYPE, server.database.Setting("event/phase").toInt());
}

QString SetEventPhase(Server& server, const QStringList& arguments) {
    server.database.SetSetting("event/phase", ParseNumber(arguments[0], 0, 4));
    server.game.PushToMembers(Packet::PACKET_EVENT_STATUS, EventStatus(server));
    return {};
}

QString SetRole(Server& server, const QStringList& arguments) {
    const Member member = server.members.Get(arguments[0]);
    const auto role = static_cast<Role>(ParseChoice(arguments[1], {"ambassador", "co-creator", "moderator", "none"}));
    if (!member.HasCharacter() || !member.star) throw Failure("the member has not completed sign-up");
    server.members.SetRole(member.midx, role,
                           arguments.size() > 2 ? server.ParseStar(arguments[2]).index : *member.star);
    RefreshRooms(server);
    return {};
}

QString SetVitaPoints(Server& server, const QStringList& arguments) {
    server.database.Run("REPLACE INTO fandoms VALUES (?, ?)",
                        {server.ParseStar(arguments[0]).index, ParseNumber(arguments[1])});
    RefreshRooms(server);
    return {};
}

}  // namespace

qint64 VitaPoints(Server& server, const Star& star) {
    return server.database.Scalar("SELECT vita FROM fandoms WHERE star = ?", {star.index}).toLongLong();
}

QString Grade(const Server& server, const Star& star) {
    const int fans = server.members.CountFans(star.index);
    if (fans >= 1000) return "Legend";
    if (fans >= 100) return "Star";
    return fans >= 10 ? "Rising" : "Rookie";
}

void GainVitaPoints(Server& server, const Star& star, qint64 points) {
    if (points <= 0) return;
    server.database.Run(
        "INSERT INTO fandoms VALUES (?, ?) ON CONFLICT (star) DO UPDATE SET vita = vita + excluded.vita",
        {star.index, points});
    server.rooms.SetVariable(server.rooms.Of(star), RoomVariable::FandomVita,
                             static_cast<double>(VitaPoints(server, star)));
}

Member Ambassador(const Server& server, const Star& star) {
    const Member first = server.members.Administrators(star.index).value(0);
    return first.role == Role::Ambassador ? first : Member();
}

void AddFandoms(Server& server) {
    server.database.Run("CREATE TABLE IF NOT EXISTS fandoms (star INTEGER PRIMARY KEY, vita INTEGER NOT NULL)");
    RefreshRooms(server);
    QObject::connect(&server.rooms, &Rooms::Leaving,
                     [&server](const Session& user) { SetStreamingAdmin(server, user, false); });

    Commands& commands = server.commands;
    commands.Add(Packet::PACKET_USER_ADMIN_INFO, {server.Bind(ReplyWithRole), ReplyWithNoRole});
    commands.Add(Packet::PACKET_CHAT_PARTY_ENTRANCE, {ReplyWithChatPartyDoor});
    commands.Add(Packet::PACKET_PARTY_ROOM_INFO, {server.Bind(ReplyWithRoomInfo)});
    commands.Add(Packet::PACKET_SMART_INFO, {server.Bind(ReplyWithFigures)});
    commands.Add(Packet::PACKET_STREAMING_JOINING_ADMINS, {server.Bind(JoinStreaming)});
    commands.Add(Packet::PACKET_CHECK_VITAPOINTS, {server.Bind(ReplyWithVitaPoints)});
    commands.Add(Packet::PACKET_FANDOMSHOP_STATUS, {server.Bind(ReplyWithShopState), ReplyWithClosedShop});
    commands.Add(Packet::PACKET_EVENT_STATUS,
                 {[&server](const Request& request) { request.Reply(EventStatus(server)); }});
    // The app takes any reply to these as points earned, and this backend gives none for check-ins or links.
    for (const Name command : {Packet::PACKET_CHECKIN_NOTI, Packet::PACKET_LINK_ADD_POINT})
        commands.Add(command, {[](const Request&) {}, Commands::Silently});

    server.admin.Add("event PHASE", "set the fandom event: 0 none, 1 running, 2 counting, 3 results, 4 over",
                     server.Bind(SetEventPhase));
    server.admin.Add("role MEMBER ambassador|co-creator|moderator|none [STAR]",
                     "give a role in a fandom, by default the member's own", server.Bind(SetRole));
    server.admin.Add("vita STAR POINTS", "set a fandom's vita points, which rank its room", server.Bind(SetVitaPoints));
}

}  // namespace backend
