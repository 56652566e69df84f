/*
 * Tracks who is in which room and passes on joins, leaves, chat lines, user variables and room
 * variables. A session and its room point at each other: Join and Leave change room.users and
 * user.room together. A user joins first, then publishes through SetUserVariables, and becomes
 * visible only once position and body are set, when Announce sends descriptions both ways. After
 * that isAnnounced decides who gets presence, while chat and room variables go to everyone in
 * room.users.
 */
#include "game/Rooms.h"

#include "protocol/Keys.h"
#include "protocol/Message.h"

namespace backend {

using namespace protocol;

namespace {

constexpr qsizetype maxMessageLength = 1000;

// With these limits, whatever users publish, a proximity list fits into a frame.
constexpr qsizetype maxVariableLength = 64;
constexpr qsizetype maxBodyKeys = 16;
constexpr qsizetype usersPerList = 128;

// Counts on the order of Type: whatever comes before Text passes without a size check, and other
// types after it fail. A string of 64 UTF-16 units passes, one of 65 does not.
bool IsPlain(const Value& value) {
    const QString* text = value.If<QString>();
    return text ? text->size() <= maxVariableLength : value.GetType() < Type::Text;
}

// A body must carry the session's own midx and character name, so a client cannot appear to the
// room as someone else.
bool IsOwnBody(const Session& user, const Value& value) {
    const Object* body = value.If<Object>();
    if (!body || body->Size() > maxBodyKeys) return false;
    const auto isPlain = [](const Entry& entry) { return IsPlain(entry.key) && IsPlain(entry.value); };
    return body->Get(Flag::FLAG_USER_MIDX) == Value(user.midx) &&
           body->Get(Flag::FLAG_USER_NAME) == Value(user.characterName) && std::ranges::all_of(*body, isPlain);
}

bool MayPublish(const Session& user, const QString& name, const Value& value) {
    using namespace UserVariable;
    if (name == body) return IsOwnBody(user, value);
    return (name == x || name == y || name == z || name == rot || name == action) && IsPlain(value);
}

bool HasPresence(const Session& user) {
    using namespace UserVariable;
    return std::ranges::all_of(std::array{x, y, z, body}, [&](Name name) { return user.variables.Contains(name); });
}

Object Describe(const Session& user) {
    return Object()
        .PutInt(Field::id, user.id)
        .PutText(Field::name, user.characterName)
        .PutObject(Field::variables, user.variables);
}

void SendToAll(const Room& room, const Object& message) {
    const QByteArray frame = EncodeFrame(message);
    for (Session* user : room.users) user->Send(frame);
}

void SendToAnnounced(const Room& room, const QByteArray& frame) {
    for (Session* user : room.users) {
        if (user->isAnnounced) user->Send(frame, Pace::Batched);
    }
}

}  // namespace

Rooms::Rooms(const Catalogue& catalogue) {
    Add("Lobby", RoomGroup::Lobby, nullptr);
    for (const Star& star : catalogue.Stars()) {
        Add(star.name, RoomGroup::PartyRoom, &star)
            .variables.PutDouble(RoomVariable::FandomVita, 0)
            .PutDouble(RoomVariable::StreamingDuration, 0)
            .PutDouble(RoomVariable::TimeUntilNextCheck, 0);
    }
}

Room& Rooms::Add(const QString& name, const QString& group, const Star* star) {
    // The map's nodes do not move, so references to a room and the pointers in sessions hold until
    // it is erased. The first id is 0, as lastId starts at -1.
    const auto [place, isNew] = rooms.try_emplace(name, Room{++lastId, name, group, star});
    if (!isNew) throw std::logic_error("two rooms are named " + name.toStdString());
    place->second.variables.PutObjectArray(RoomVariable::Administrators, {})
        .PutLongArray(RoomVariable::StreamingAdminList, {})
        .PutInt(RoomVariable::UserCount, 0);
    return place->second;
}

std::vector<Room*> Rooms::RoomsOf(const Star& star) {
    std::vector<Room*> found;
    for (auto& [name, room] : rooms) {
        if (room.star == &star) found.push_back(&room);
    }
    return found;
}

Room& Rooms::Open(const QString& name, const QString& group, const Star& star) { return Add(name, group, &star); }

// Each Leave takes its user out of room.users, which is what ends the loop. The reference dangles
// once this returns.
void Rooms::Close(Room& room) {
    while (!room.users.empty()) Leave(*room.users.back());
    rooms.erase(room.name);
}

Room* Rooms::Find(const QString& name) {
    const auto found = rooms.find(name);
    return found == rooms.end() ? nullptr : &found->second;
}

void Rooms::Join(Session& user, Room& room, const QString& characterName) {
    Leave(user);
    // Counted before the newcomer is added: with two users inside, those two are told 3, and the
    // newcomer reads the same 3 among the variables of RoomJoined.
    SetVariable(room, RoomVariable::UserCount, static_cast<qint32>(room.users.size() + 1));
    room.users.push_back(&user);
    user.room = &room;
    user.characterName = characterName;
    user.Send(MakeMessage(Op::RoomJoined)
                  .PutInt(Field::id, room.id)
                  .PutText(Field::name, room.name)
                  .PutText(Field::group, room.group)
                  .PutObject(Field::variables, room.variables));
    Q_EMIT Joined(user);
}

void Rooms::Leave(Session& user) {
    if (!user.room) return;
    Room& room = *user.room;
    // Off the list first, so that neither the removal nor the new count is sent to the one who
    // leaves.
    std::erase(room.users, &user);
    Q_EMIT Leaving(user);
    user.room = nullptr;
    user.variables = {};
    user.DropPresence();
    if (std::exchange(user.isAnnounced, false))
        SendToAnnounced(room, EncodeFrame(MakeMessage(Op::ProximityList).PutIntArray(Field::removed, {user.id})));
    SetVariable(room, RoomVariable::UserCount, static_cast<qint32>(room.users.size()));
}

void Rooms::SetUserVariables(Session& user, const Object& variables) {
    Object accepted;
    for (const auto& [name, value] : variables) {
        if (MayPublish(user, name, value)) accepted.Put(name, value);
    }
    if (accepted.Size() < variables.Size()) qInfo() << "session" << user.id << "set a variable that it may not";
    if (accepted.IsEmpty()) return;
    for (const auto& [name, value] : accepted) user.variables.Put(name, value);

    const QByteArray frame = PresenceFrame(user.id, accepted);
    if (user.isAnnounced) {
        for (Session* peer : user.room->users) {
            if (peer->isAnnounced) peer->SendPresence(user.id, accepted, frame);
        }
        return;
    }
    // Until the announcement the user alone hears of its updates; the others get its variables all
    // at once from Announce.
    user.Send(frame);
    if (HasPresence(user)) Announce(user);
}

void Rooms::Announce(Session& newcomer) {
    const auto listOf = [](const QList<Object>& users) {
        return EncodeFrame(MakeMessage(Op::ProximityList).PutObjectArray(Field::added, users));
    };
    // The newcomer's isAnnounced is still false here, which keeps it out of both this notice and
    // the list of others below.
    SendToAnnounced(*newcomer.room, listOf({Describe(newcomer)}));

    QList<Object> others;
    for (const Session* user : newcomer.room->users) {
        if (user->isAnnounced) others.append(Describe(*user));
    }
    // 300 others go out as lists of 128, 128 and 44; with no others, nothing is sent.
    for (qsizetype first = 0; first < others.size(); first += usersPerList)
        newcomer.Send(listOf(others.mid(first, usersPerList)));
    newcomer.isAnnounced = true;
}

void Rooms::SendPublicMessage(const Session& sender, const QString& text) {
    QString line = text.left(maxMessageLength);
    // The cut counts UTF-16 units and may split a pair: an emoji on units 1000 and 1001 leaves a
    // lone half, and the line shrinks to 999.
    if (!line.isEmpty() && line.back().isHighSurrogate()) line.chop(1);
    SendToAll(*sender.room,
              MakeMessage(Op::PublicMessage).PutObject(Field::user, Describe(sender)).PutText(Field::text, line));
}

void Rooms::SetVariable(Room& room, const QString& name, const Value& value) {
    if (room.variables.Get(name) == value) return;
    // Stored before anyone is told, so a slot on VariableChanged already finds the new value in
    // the room.
    room.variables.Put(name, value);
    SendToAll(room, MakeMessage(Op::RoomVariables).PutObject(Field::variables, Object().Put(name, value)));
    Q_EMIT VariableChanged(room, name);
}

}  // namespace backend

#include "moc_Rooms.cpp"
