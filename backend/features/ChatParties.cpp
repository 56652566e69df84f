/*
 * Runs the chat parties of the stars, from opening through talk and moderation to closing. An
 * accepted create or enter only records an admission; the room's admits hook spends it when the
 * member joins, and the signals of server.rooms then drive what is pushed about who is present.
 * The parties map, keyed by room name, holds each open party, while ranks are read from
 * server.members whenever they are needed. A ticker updates the durations, gives points and
 * milestones, and closes parties left without an administrator. The free functions at the end
 * reach the one ChatParties object through a pointer.
 */
#include "features/ChatParties.h"

#include "core/Secrets.h"
#include "features/Board.h"
#include "features/DirectMessages.h"
#include "features/Fandoms.h"
#include "features/Friends.h"
#include "features/PictureStore.h"
#include "protocol/Message.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <deque>
#include "protocol/Limits.h"

namespace backend {
namespace {

using namespace protocol;
using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

// Also the highest number that the chat-max command accepts, so a party can be made smaller than
// this but not larger.
constexpr int defaultMaximum = 1000;
constexpr qsizetype maxTitle = Limit::chatPartyTitle;
constexpr qsizetype maxBody = Limit::chatMessage;
constexpr qsizetype maxListedUpdates = 100;
// Once a message is pushed out of this window it can no longer be deleted, listed among the
// pictures or found for a report by its id.
constexpr qsizetype keptMessages = 10'000;
constexpr auto reactionGap = 500ms;
/// How long an accepted enter or create waits for its join.
constexpr auto admissionLife = 60s;
/// How long a party may wait for its first administrator, its creator, to walk in.
constexpr auto adminlessLife = 60s;
// The length of one counting period: Tick gives points when a party's running time passes a
// multiple of this, so at 300, 600, 900 seconds and so on.
constexpr qint64 checkSeconds = 300;
constexpr qint64 pointsPerTalker = 5;
// Must stay in ascending order, because the loops over it keep the last entry that the running
// time has reached.
constexpr int milestoneHours[] = {1, 3, 6, 10};
constexpr int cocreatorPlaces = 4;
constexpr int moderatorPlaces = 7;
constexpr int eventRunning = 1;

/// A member's rank in a party: a smaller number is a higher one, and below Talker an administrator.
enum Permission { Owner, CoCreator, Moderator, Talker };
// The numbers are part of the protocol: SetRestriction casts the 0, 1 or 2 of a request straight
// to this type, so the order must not change.
enum class Restriction { None, Mute, Kick };
enum EntranceType { NoParty = 0, OpenParty = 2 };
// What Check answers to a member who asks whether a party may be created, before the create itself
// is sent.
enum CheckResult { MayCreate = 0, HasNoRole = 1, AlreadyOpen = 3 };
enum AdminFull { CoCreatorsFull = 0, ModeratorsFull = 1 };
constexpr int accepted = 0;
constexpr int refused = 1;
constexpr int timePoints = 0;

// What is remembered of a message after it was pushed. The text is not kept; the rest serves
// deletion, the list of pictures and reports.
struct Message {
    QString id;
    Midx sender = 0;
    QString senderName;
    qint64 time = 0;
    /// The storage key of a picture message.
    QString picture;
    // A deleted message stays in the deque with this set, so a report can still find its sender
    // and picture. The list of pictures leaves it out.
    bool isHidden = false;
};

// One open party. It lives as a value in the parties map, whose nodes do not move, so pointers and
// references to it hold until Close erases it.
struct ChatParty {
    QString id;
    const Star* star = nullptr;
    QString title;
    // Set once at the opening. Whatever roles change later, this is the member who may give the
    // share link.
    Midx creator = 0;
    QString creatorName;
    Room* room = nullptr;
    int maximum = defaultMaximum;
    qint64 startMs = 0;
    // When each member's create or enter was accepted. An entry reserves a place under the maximum
    // until the member joins or 60 seconds have passed.
    QHash<Midx, SteadyClock::time_point> admitted;
    // Holds just mutes and kicks: lifting a restriction removes the entry. It is kept by member
    // and not by session, so leaving and coming back does not clear it.
    QHash<Midx, Restriction> restrictions;
    // The name as it was when the restriction was set, so that the list can be shown without
    // looking up each member.
    QHash<Midx, QString> restrictedNames;
    QString shareLink;
    std::deque<Message> messages;
    // The number in the newest message id. It goes on counting when old messages are dropped, so
    // an id is not used twice in a party.
    qint64 lastMessage = 0;
    QHash<Midx, SteadyClock::time_point> lastReaction;
    // How many whole periods of checkSeconds have been dealt with, whether or not they brought
    // points.
    qint64 countedChecks = 0;
    int reachedHours = 0;
    // The last time Changed found an administrator in the room, or the opening if none has come.
    // Tick measures adminlessLife from here, on the steady clock, so setting the server's clock
    // does not shorten the wait.
    SteadyClock::time_point adminlessSince = SteadyClock::now();
    /// Whether the members have yet to be told of a change of who is there.
    bool isListStale = false;
};

/// The bare storage key of a picture that the member was given an id for, or empty for a body without one.
QString PictureOf(Server& server, Midx sender, const QString& body) {
    // Ordinary text is not a JSON object, so it parses to an empty one, has no "pic" and returns
    // as no picture. A body that carries text or an emo beside the pic is not counted as a picture
    // either.
    const QJsonObject message = QJsonDocument::fromJson(body.toUtf8()).object();
    if (!message.contains("pic") || message.contains("text") || message.contains("emo")) return {};
    const QString key = message["pic"].toString();
    // A Failure from here refuses the whole message; Chat depends on that to take back the record
    // it has already begun.
    RequireIssuedChatImage(server, sender, key);
    return key;
}

// The object behind the party commands, hooks and admin commands. It is a QObject child of
// server.game, which therefore deletes it, and its timers and signal connections end with it.
// Handlers refuse by throwing Failure.
class ChatParties : public QObject {
public:
    explicit ChatParties(Server& server);
    ~ChatParties() override;

private:
    using Handler = void (ChatParties::*)(const Request&);
    // Binds a member function to this object, so the returned route must not be called after the
    // object is gone. The second part answers a refusal in the form that the app expects for that
    // command.
    Commands::Route Route(Handler handler, std::function<void(const Request&, Object)> refuse = {}) {
        return {[this, handler](const Request& request) { (this->*handler)(request); }, std::move(refuse)};
    }

    // Finding parties and ranks
    ChatParty* Find(const QString& id);
    ChatParty* OpenPartyOf(const Star& star);
    /// The party that the sender is in, whatever the request names.
    ChatParty& OwnParty(const Request& request);
    /// A chat id, or a star whose party is open.
    ChatParty& ParseParty(const QString& argument);
    int PermissionOf(const ChatParty& party, Midx midx) const;
    QHash<Midx, int> Ranks(const Star& star) const;
    Session* Present(const ChatParty& party, Midx midx) const;
    /// The member named by FLAG_USER_MIDX, whom the sender outranks as an administrator.
    Member Outranked(const Request& request, const ChatParty& party) const;

    // What is told
    Object RoomData(const ChatParty& party) const;
    /// The answer to an accepted create or enter.
    Object Acceptance(const ChatParty& party, Midx midx) const;
    Object Entrance(const Star& star);
    Object AdminLists(const Star& star) const;
    void PushToParty(const ChatParty& party, const QString& command, const Object& params,
                     const Session* except = nullptr) const;
    void PushEntrance(const Star& star);
    /// After someone came, went or changed rank: the list of users and of administrators present.
    void Changed(ChatParty& party);
    void PushUserList(ChatParty& party);
    void RolesChanged(const Star& star, const QList<std::pair<Member, int>>& changes);
    /// The places of that permission are all taken.
    void PushAdminFull(Session& session, int permission) const;
    bool MayGrant(const ChatParty& party, Midx granter, int permission) const;
    bool IsFull(const Star& star, int permission) const;
    /// Gives an offered role, when the granter may still give it and a place is free.
    void Accept(ChatParty& party, Midx member, Midx granter, int permission);
    /// Admits the member to the party's next join and answers as an accepted enter, or throws why not.
    void Admit(const Request& request, ChatParty& party);
    void TakeIn(ChatParty& party, Midx midx);

    // Life of a party
    bool Admits(const QString& id, Session& user);
    void Joined(Session& user);
    void Leaving(Session& user);
    void Close(ChatParty& party, const QString& reason);
    void Tick();
    void Restrict(ChatParty& party, const Member& target, Restriction restriction);

    // Commands
    void Create(const Request& request);
    /// Opens the party under that id and answers under that name.
    void Open(const Request& request, const QString& id, const QString& title, const QString& replyName);
    void Enter(const Request& request);
    void Chat(const Request& request);
    void React(const Request& request);
    void Delete(const Request& request);
    void Mute(const Request& request);
    void Kick(const Request& request);
    void ListRestrictions(const Request& request);
    void SetRestriction(const Request& request);
    void SetPermission(const Request& request);
    void ReplyWithAdmins(const Request& request);
    void RefuseWithAdmins(const Request& request, Object why) const;
    void UpdateAdmins(const Request& request);
    void ReplyWithPictures(const Request& request);
    void ReplyWithEntrance(const Request& request);
    void Check(const Request& request);
    void ListFandomParties(const Request& request);
    void KeepShareLink(const Request& request);
    void ReplyWithRelation(const Request& request);
    void ReportPicture(const Request& request);
    void ReportMessage(const Request& request);
    /// The message of the sender's party with the id that the request names, if any.
    const Message* NamedMessage(const Request& request);
    void ReplyWithShareLink(const Request& request);

    // Admin commands
    QString List(const QStringList& arguments);
    QString SetTime(const QStringList& arguments);
    QString SetMaximum(const QStringList& arguments);

    Server& server;
    // Keyed by the room's name, which is also the party's id. Work put off to a later turn keeps
    // the id and calls Find again, since the party may have been erased in between.
    std::map<QString, ChatParty> parties;
    /// The party that each member was in when its connection was lost, until the member joins a room again.
    QHash<Midx, QString> droppedFrom;
    QTimer ticker;

    // These three are the way in for other features and need the private map and methods of the
    // one instance.
    friend QList<OpenChatParty> backend::OpenChatParties(Server& server);
    friend std::optional<QString> backend::ChatPartyToRejoin(Server& server, Midx midx);
    friend void backend::OpenChatPartyAs(Server& server, const Request& request, const QString& id,
                                         const QString& title);
};

// Set by the constructor and cleared by the destructor. The free functions below test it, as they
// may be called when no chat parties are served.
ChatParties* instance = nullptr;

/// The answer to a refused create or enter: the app reads the result, and for an enter the reason.
void RefuseWithResult(const Request& request, Object why) {
    request.Reply(Object()
                      .PutInt(Flag::FLAG_RESULT, refused)
                      .PutText(Flag::FLAG_RESULT_MSG, why.GetText(Flag::FLAG_ERROR_MESSAGE))
                      .PutText(Flag::FLAG_ERROR_CODE, why.GetText(Flag::FLAG_ERROR_CODE))
                      .PutText(Flag::FLAG_ERROR_MESSAGE, why.GetText(Flag::FLAG_ERROR_MESSAGE)));
}

ChatParties::ChatParties(Server& server) : QObject(&server.game), server(server) {
    instance = this;
    connect(&server.rooms, &Rooms::Joined, this, &ChatParties::Joined);
    connect(&server.rooms, &Rooms::Leaving, this, &ChatParties::Leaving);
    // However a role was given or taken, the star's rooms are told so.
    connect(&server.rooms, &Rooms::VariableChanged, this, [this](Room& room, const QString& name) {
        // Changed itself sets a variable of the room, ChatAdminList. Testing for Administrators
        // keeps that from leading back here.
        ChatParty* party = room.group == RoomGroup::StarChat ? Find(room.name) : nullptr;
        if (party && name == RoomVariable::Administrators) Changed(*party);
    });
    ticker.callOnTimeout(this, &ChatParties::Tick);
    ticker.start(1s);

    Commands& commands = server.commands;
    commands.Add(Packet::PACKET_STAR_CHAT_CREATE, Route(&ChatParties::Create, RefuseWithResult));
    commands.Add(Packet::PACKET_STAR_CHAT_ENTER, Route(&ChatParties::Enter, RefuseWithResult));
    // These answer with a push to the whole party, which a refusal must not look like.
    commands.Add(Packet::PACKET_CHAT, Route(&ChatParties::Chat, Commands::Silently));
    commands.Add(Packet::PACKET_REACTION, Route(&ChatParties::React, Commands::Silently));
    commands.Add(Packet::PACKET_CHATPARTY_DELETE_MESSAGE, Route(&ChatParties::Delete, Commands::Silently));
    commands.Add(Packet::PACKET_CHAT_PERMISSION, Route(&ChatParties::SetPermission, Commands::Silently));
    commands.Add(Packet::PACKET_CHAT_MUTE_USER, Route(&ChatParties::Mute));
    // An accepted kick is answered with a result number, so a refused one takes the same form,
    // while a mute is answered with an empty reply.
    commands.Add(Packet::PACKET_CHAT_KICK_USER, Route(&ChatParties::Kick, RefuseWithResult));
    // A refusal of these would open a popup or a share without anything to show.
    commands.Add(Packet::PACKET_CHAT_USER_RESTRICTION_LIST, Route(&ChatParties::ListRestrictions, Commands::Silently));
    commands.Add(Packet::PACKET_CHAT_USER_RELATION, Route(&ChatParties::ReplyWithRelation, Commands::Silently));
    commands.Add(Packet::PACKET_CHAT_DEEP_LINK_SHARE, Route(&ChatParties::ReplyWithShareLink, Commands::Silently));
    commands.Add(Packet::PACKET_REPORT_CHAT_IMAGE, Route(&ChatParties::ReportPicture));
    commands.Add(Packet::PACKET_REPORT_MESSAGE, Route(&ChatParties::ReportMessage));
    commands.Add(Packet::PACKET_CHAT_USER_RESTRICTION, Route(&ChatParties::SetRestriction));
    const auto refuseWithAdmins = [this](const Request& request, Object why) { RefuseWithAdmins(request, why); };
    commands.Add(Packet::PACKET_ADMIN_INFO, Route(&ChatParties::ReplyWithAdmins, refuseWithAdmins));
    commands.Add(Packet::PACKET_ADMIN_UPDATE, Route(&ChatParties::UpdateAdmins, refuseWithAdmins));
    commands.Add(Packet::PACKET_PICTURE_LIST, Route(&ChatParties::ReplyWithPictures));
    commands.Add(Packet::PACKET_CHAT_PARTY_ENTRANCE, Route(&ChatParties::ReplyWithEntrance));
    commands.Add(Packet::PACKET_STAR_CHAT_CHECK, Route(&ChatParties::Check));
    commands.Add(Packet::PACKET_RANDOM_FANDOM_CHAT_LIST, Route(&ChatParties::ListFandomParties));
    // The app expects no answer to these two.
    commands.Add(Packet::PACKTE_CHAT_DEEP_LINK, Route(&ChatParties::KeepShareLink, Commands::Silently));
    commands.Add(Packet::PACKET_CHAT_DEEP_LINK_JOIN, {[](const Request& request) {
                                                          qInfo() << "member" << request.session.midx
                                                                  << "came to a chat party by its link";
                                                      },
                                                      Commands::Silently});

    // The hooks let other features name, join and give roles in a party without knowing this
    // class. They capture this, which is why the destructor has to take them back.
    SetChatPartyHooks({.titleOf =
                           [this](const Room& room) {
                               const ChatParty* party = Find(room.name);
                               return party ? party->title : room.name;
                           },
                       .join =
                           [this](const Request& request, Room& room) {
                               // A follower is answered as one who asks to enter, a refusal too.
                               const Request entry{request.session, Packet::PACKET_STAR_CHAT_ENTER, request.params};
                               // The failure is caught here because the request came in under
                               // another command; left to that command's route, the refusal would
                               // not go out as an answer to an enter.
                               try {
                                   ChatParty* party = Find(room.name);
                                   if (!party) throw Failure("NotExistChatRoom");
                                   Admit(entry, *party);
                               } catch (const Failure& failure) {
                                   RefuseWithResult(entry,
                                                    Object()
                                                        .PutText(Flag::FLAG_ERROR_CODE, ErrorClass::DATA_MISMATCH)
                                                        .PutText(Flag::FLAG_ERROR_MESSAGE, failure.what()));
                               }
                           },
                       .grantRole =
                           [this](Midx member, Midx inviter, const QString& chat, int role) {
                               // The role arrives as a plain number from outside. Accept is meant
                               // for the two roles that can be offered, so others are passed over.
                               if (role != CoCreator && role != Moderator) return;
                               ChatParty* party = Find(chat);
                               if (!party) throw Failure("the chat party has closed");
                               Accept(*party, member, inviter, role);
                           }});

    server.admin.Add("chat-parties", "list the open chat parties", std::bind_front(&ChatParties::List, this));
    server.admin.Add("chat-time CHAT SECONDS", "set how long a chat party (by id or star) has been running",
                     std::bind_front(&ChatParties::SetTime, this));
    server.admin.Add("chat-max CHAT N", "set how many may be in a chat party (by id or star) at once, up to 1000",
                     std::bind_front(&ChatParties::SetMaximum, this));
}

ChatParties::~ChatParties() {
    // The hooks go first, since they hold a pointer to this object. The instance is cleared only
    // if it is still this one, so a newer object would keep its place.
    SetChatPartyHooks({});
    if (instance == this) instance = nullptr;
}

// Finding parties and ranks

ChatParty* ChatParties::Find(const QString& id) {
    // Null means that no such party is open, which is an ordinary outcome: callers use it to learn
    // whether a party has closed since they noted its id.
    const auto found = parties.find(id);
    return found == parties.end() ? nullptr : &found->second;
}

ChatParty* ChatParties::OpenPartyOf(const Star& star) {
    // Stars are compared by address, so the argument must be the catalogue's own object and not a
    // copy. The first match is enough, because Open refuses a second party for a star.
    for (auto& [id, party] : parties) {
        if (party.star == &star) return &party;
    }
    return nullptr;
}

ChatParty& ChatParties::OwnParty(const Request& request) {
    const Room* room = request.session.room;
    // Close erases the party at once but the room a little later. A request from a member still in
    // that room finds no party in between and is refused here.
    ChatParty* party = room && room->group == RoomGroup::StarChat ? Find(room->name) : nullptr;
    if (!party) throw Failure("not in a chat party");
    return *party;
}

ChatParty& ChatParties::ParseParty(const QString& argument) {
    // An id is tried before a star, so an argument that could be read as both means the party with
    // that id.
    if (ChatParty* party = Find(argument)) return *party;
    ChatParty* party = OpenPartyOf(server.ParseStar(argument));
    if (!party) throw Failure("the star has no open chat party");
    return *party;
}

int ChatParties::PermissionOf(const ChatParty& party, Midx midx) const {
    const Member member = server.members.Get(midx);
    // The numbers of Role must match those of Permission for this cast to hold. A role counts only
    // in its own star: a moderator (2) of one star is a Talker (3) in the party of another, and so
    // is a member without a role.
    return member.roleStar == party.star->index ? static_cast<int>(member.role) : Talker;
}

QHash<Midx, int> ChatParties::Ranks(const Star& star) const {
    QHash<Midx, int> ranks;
    // One query gives the ranks for a whole room, where PermissionOf would look up each member.
    // Those missing from the result are Talkers, which callers supply as the default.
    for (const Member& member : server.members.Administrators(star.index))
        ranks[member.midx] = static_cast<int>(member.role);
    return ranks;
}

Session* ChatParties::Present(const ChatParty& party, Midx midx) const {
    // Looks through the sessions in the room, so it is null for a member who is online but
    // elsewhere. The pointer is for use at once, as the session may leave.
    const auto found = std::ranges::find(party.room->users, midx, &Session::midx);
    return found == party.room->users.end() ? nullptr : *found;
}

Member ChatParties::Outranked(const Request& request, const ChatParty& party) const {
    const int own = PermissionOf(party, request.session.midx);
    const Member target = server.members.Get(request.params.GetLong(Flag::FLAG_USER_MIDX));
    // Equal ranks are refused too, which also keeps members from acting on themselves. A moderator
    // (2) may act on a Talker (3), but not on another moderator (2) or a co-creator (1). The
    // target need not be in the room.
    if (own >= Talker || PermissionOf(party, target.midx) <= own)
        throw Failure("only an administrator acts on a member of lower rank");
    return target;
}

// What is told

Object ChatParties::RoomData(const ChatParty& party) const {
    // The part of an accepted answer that is the same for each member; Acceptance adds the
    // member's own rank. The count is taken at the moment of the call, so one about to join is not
    // in it yet.
    return Object()
        .PutInt(Flag::FLAG_CHAT_TALKER_CNT, static_cast<qint32>(party.room->users.size()))
        .PutInt(Flag::FLAG_CHAT_TALKER_MAX, party.maximum)
        .PutInt(Flag::FLAG_CHAT_USER_MAX, party.maximum)
        .PutLong(Flag::FLAG_AMBASSADOR, Ambassador(server, *party.star).midx)
        .PutText(Flag::FLAG_STAR_NAME, party.star->name)
        .PutText(Flag::FLAG_FANDOM_NAME, party.star->fandom)
        .PutText(Flag::FLAG_CHAT_TITLE, party.title)
        .PutText(Flag::FLAG_UID, party.id)
        .PutText(Flag::FLAG_CHAT_INFOMATION, StarAbout(server, *party.star))
        .PutText(Flag::FLAG_CHAT_RULES, StarRules(server, *party.star))
        .PutText(Flag::FLAG_USER_NAME, party.creatorName);
}

// Also gives an answer when no party is open: NoParty, empty texts and the default maximum.
// PushEntrance relies on this to tell of a closing.
Object ChatParties::Entrance(const Star& star) {
    const ChatParty* party = OpenPartyOf(star);
    return Object()
        .PutInt(Flag::FLAG_ACTIVE_TYPE, party ? OpenParty : NoParty)
        .PutText(Flag::FLAG_CHAT_TITLE, party ? party->title : QString())
        .PutInt(Flag::FLAG_CHAT_TALKER_CNT, party ? static_cast<qint32>(party->room->users.size()) : 0)
        .PutInt(Flag::FLAG_CHAT_TALKER_MAX, party ? party->maximum : defaultMaximum)
        .PutText(Flag::FLAG_CHAT_ROOM_ID, party ? party->id : QString());
}

// Sorts the star's administrators into the lists by role. It serves as the answer to a query, to
// an update and to a refusal, so all three have the same form.
Object ChatParties::AdminLists(const Star& star) const {
    QList<Object> cocreators;
    QList<Object> moderators;
    Object lists;
    for (const Member& member : server.members.Administrators(star.index)) {
        const Object entry = Object()
                                 .PutText(Flag::FLAG_USER_NAME, member.name)
                                 .PutLong(Flag::FLAG_USER_MIDX, member.midx)
                                 .PutInt(Flag::FLAG_CHAT_USER_PERMISSION, static_cast<int>(member.role))
                                 .PutInt(Flag::FLAG_FLAG, 0);
        if (member.role == Role::CoCreator) cocreators.append(entry);
        if (member.role == Role::Moderator) moderators.append(entry);
        if (member.role == Role::Ambassador) lists.PutObject(Flag::FLAG_AMBASSADOR, entry);
    }
    // The ambassador goes last, when there is one.
    Object arrays = Object()
                        .PutObjectArray(Flag::FLAG_CHAT_CHANGE_COCREATOR, cocreators)
                        .PutObjectArray(Flag::FLAG_CHAT_CHANGE_MODER, moderators);
    for (const auto& [key, value] : lists) arrays.Put(key, value);
    return arrays;
}

// With except left null, the push reaches everyone in the room, the sender included. Chat, React
// and Delete count on that, as they send no separate reply.
void ChatParties::PushToParty(const ChatParty& party, const QString& command, const Object& params,
                              const Session* except) const {
    // One frame for all: a party may hold a thousand.
    const QByteArray frame = EncodeFrame(
        MakeMessage(Op::ExtensionResponse).PutText(Field::command, command).PutObject(Field::params, params));
    for (Session* user : party.room->users) {
        if (user != except) user->Send(frame);
    }
}

// Goes to the members in the star's own room, who see whether a party is open, and not to those
// inside the party.
void ChatParties::PushEntrance(const Star& star) {
    const Object entrance = Entrance(star);
    for (Session* user : server.rooms.Of(star).users) user->Push(Packet::PACKET_CHAT_PARTY_ENTRANCE, entrance);
}

// Settles two things at different times: the list of administrators at once, because Leaving reads
// it straight after the call, and the list of users at the end of the loop's turn.
void ChatParties::Changed(ChatParty& party) {
    const QHash<Midx, int> ranks = Ranks(*party.star);
    QList<qint64> administrators;
    for (const Session* user : party.room->users) {
        // A member can appear in the room through more than one session, and must still be listed
        // once.
        if (ranks.value(user->midx, Talker) < Talker && !administrators.contains(user->midx))
            administrators.append(user->midx);
    }
    if (!administrators.isEmpty()) party.adminlessSince = SteadyClock::now();
    server.rooms.SetVariable(*party.room, RoomVariable::ChatAdminList, administrators);
    // A crowd that comes or goes at once is told once, at the end of this turn of the loop, and not once a member.
    if (std::exchange(party.isListStale, true)) return;
    // The id is captured and not the reference, because the party may close before the timer
    // fires.
    QTimer::singleShot(0, this, [this, id = party.id] {
        if (ChatParty* stale = Find(id)) PushUserList(*stale);
    });
}

void ChatParties::PushUserList(ChatParty& party) {
    // Cleared before anything is sent, so that a later change asks for a new push. If it stayed
    // set, Changed would return early from then on and the list would never be sent again.
    party.isListStale = false;
    // Ranks are read again at this point, so several role changes in one turn are told in their
    // final state.
    const QHash<Midx, int> ranks = Ranks(*party.star);
    QList<Object> users;
    for (const Session* user : party.room->users) {
        users.append(Object()
                         .PutLong(Flag::FLAG_USER_MIDX, user->midx)
                         .PutText(Flag::FLAG_USER_NAME, user->characterName)
                         .PutInt(Flag::FLAG_CHAT_USER_PERMISSION, ranks.value(user->midx, Talker)));
    }
    PushToParty(party, Packet::PACKET_NOTI_CHAT_USER_LIST,
                Object()
                    .PutInt(Flag::FLAG_CHAT_TALKER_CNT, static_cast<qint32>(users.size()))
                    .PutText(Flag::FLAG_UID, party.id)
                    .PutObjectArray(Flag::FLAG_USER_LIST, users));
    PushEntrance(*party.star);
}

void ChatParties::RolesChanged(const Star& star, const QList<std::pair<Member, int>>& changes) {
    // The new roles must already be in server.members. The rooms are refreshed even if the star
    // has no open party, because its other rooms show the administrators too.
    RefreshRooms(server);
    ChatParty* party = OpenPartyOf(star);
    if (!party) return;
    for (const auto& [member, permission] : changes) {
        // The flag is 1 for a role given and 0 for one taken. A member made moderator is sent
        // permission 2 with flag 1; one who lost the role is sent permission 3 with flag 0.
        PushToParty(*party, Packet::PACKET_CHAT_PERMISSION,
                    Object()
                        .PutText(Flag::FLAG_USER_NAME, member.name)
                        .PutLong(Flag::FLAG_USER_MIDX, member.midx)
                        .PutInt(Flag::FLAG_CHAT_USER_PERMISSION, permission)
                        .PutInt(Flag::FLAG_FLAG, permission < Talker ? 1 : 0));
    }
}

void ChatParties::PushAdminFull(Session& session, int permission) const {
    // One name only: the app may listen under both.
    session.Push(Packet::PACKET_PACKET_CHAT_NOTI_ADMIN_FULL,
                 Object().PutInt(Flag::FLAG_TYPE, permission == CoCreator ? CoCreatorsFull : ModeratorsFull));
}

// Life of a party

bool ChatParties::Admits(const QString& id, Session& user) {
    // Called by the room when somebody tries to join. An admission accepted 59 seconds ago still
    // lets the member in, one of 60 seconds does not, and a kick since then overrides it.
    ChatParty* party = Find(id);
    if (!party) return false;
    const auto admission = party->admitted.constFind(user.midx);
    const bool isAdmitted = admission != party->admitted.cend() && SteadyClock::now() - *admission < admissionLife &&
                            party->restrictions.value(user.midx) != Restriction::Kick;
    // Spent by the attempt, whatever its outcome, so each join needs its own accepted enter. It
    // must come after the test above, which reads through an iterator to this entry.
    party->admitted.remove(user.midx);
    return isAdmitted;
}

void ChatParties::Joined(Session& user) {
    droppedFrom.remove(user.midx);
    ChatParty* party = user.room->group == RoomGroup::StarChat ? Find(user.room->name) : nullptr;
    if (!party) return;
    // The newcomer is left out here but learns who is present, itself included, from the list that
    // Changed sends.
    PushToParty(*party, Packet::PACKET_NOTI_ENTER_CHAT,
                Object().PutLong(Flag::FLAG_USER_MIDX, user.midx).PutText(Flag::FLAG_USER_NAME, user.characterName),
                &user);
    Changed(*party);
}

void ChatParties::Leaving(Session& user) {
    ChatParty* party = user.room->group == RoomGroup::StarChat ? Find(user.room->name) : nullptr;
    // Done before the return below, so that leaving a room of another kind also forgets an earlier
    // party.
    droppedFrom.remove(user.midx);
    if (!party) return;
    // A member who asked to leave as the connection went is not taken back.
    if (user.HasEnded() && !user.isLeavingRoom) droppedFrom[user.midx] = party->id;
    // Forgotten on leaving, so the table does not grow with everyone who ever reacted.
    party->lastReaction.remove(user.midx);
    PushToParty(*party, Packet::PACKET_NOTI_LEAVE_CHAT,
                Object().PutLong(Flag::FLAG_USER_MIDX, user.midx).PutText(Flag::FLAG_USER_NAME, user.characterName));
    // Read before Changed writes the list anew. The party closes only if this member was on the
    // old list and the new one is empty; a Talker who leaves before the creator has walked in
    // therefore closes nothing. This needs the leaving session to be out of the room's users
    // already.
    const bool wasAdministrator = party->room->variables.GetLongArray(RoomVariable::ChatAdminList).contains(user.midx);
    Changed(*party);
    if (wasAdministrator && party->room->variables.GetLongArray(RoomVariable::ChatAdminList).isEmpty())
        Close(*party, "its last administrator left");
}

// Erases the party, so the caller's reference is dead on return and must not be used again.
void ChatParties::Close(ChatParty& party, const QString& reason) {
    qInfo().noquote() << "chat party" << party.id << "of" << party.star->name << "closed:" << reason;
    // The members are told first, since after the erase there is no party left to push to.
    PushToParty(party, Packet::PACKET_GOOH, {});
    // The star and the id are taken out of the party before it is erased. The id in particular is
    // needed as a copy, because the deferred closing of the room uses it later.
    const Star& star = *party.star;
    const QString id = party.id;
    parties.erase(id);
    // Must follow the erase: Entrance looks for an open party, and would otherwise still announce
    // this one.
    PushEntrance(star);
    // The room may be in the middle of a leave, so it goes once that is over.
    QTimer::singleShot(0, this, [this, id] {
        // Looked up again by name, as the room may have gone by itself before this runs.
        if (Room* room = server.rooms.Find(id)) server.rooms.Close(*room);
    });
}

void ChatParties::Tick() {
    // The running time follows the server's clock, so it moves when that clock is set. The waits
    // for a join or an administrator use the steady clock instead.
    const qint64 now = server.clock.NowMs();
    const bool isEventRunning = server.database.Setting("event/phase").toInt() == eventRunning;
    // Gathered here and closed after the loop, because Close erases from the map that the loop
    // walks.
    std::vector<ChatParty*> deserted;
    for (auto& [id, party] : parties) {
        // If the server's clock is set back to before the start, the party counts as just begun
        // and not as running for a negative time.
        const qint64 seconds = std::max<qint64>(0, (now - party.startMs) / 1000);
        server.rooms.SetVariable(*party.room, RoomVariable::ChatDuration, static_cast<double>(seconds));
        // Runs from 300 down to 1 and never shows 0: at 299 seconds it is 300 - 299 = 1, and at
        // 300 seconds it is 300 - 0 = 300 again.
        server.rooms.SetVariable(*party.room, RoomVariable::TimeUntilNextCheck,
                                 static_cast<double>(checkSeconds - seconds % checkSeconds));

        const qint64 checks = seconds / checkSeconds;
        // If several periods passed since the last tick, they bring points once: going from 299 to
        // 900 seconds raises the count from 0 to 3 in one step. The count also advances while no
        // event runs, so an event that starts later does not pay for earlier time.
        if (checks > party.countedChecks) {
            party.countedChecks = checks;
            // Based on the sessions in the room at this moment: with 20 of them, 5 * 20 = 100
            // points. An empty room gives 0, which is not reported.
            const auto points = pointsPerTalker * static_cast<qint64>(party.room->users.size());
            if (isEventRunning && points > 0) {
                GainVitaPoints(server, *party.star, points);
                PushToParty(party, Packet::PACKET_VITA_METER_POINT_LOG,
                            Object()
                                .PutInt(Flag::FLAG_VITA_METER_POINT_TYPE, timePoints)
                                .PutLong(Flag::FLAG_VITAPOINTS, points));
            }
        }
        // The newest milestone passed, once; the app writes the number it is given as hours.
        int reached = party.reachedHours;
        // At 7 hours, 25,200 seconds, the loop passes 3,600, 10,800 and 21,600 but not 36,000, and
        // so ends with 6.
        for (const int hours : milestoneHours) {
            if (seconds >= hours * 3600) reached = hours;
        }
        if (reached > party.reachedHours) {
            party.reachedHours = reached;
            PushToParty(party, Packet::PACKET_CHAT_ACHIEVEMENT,
                        Object().PutLong(Flag::FLAG_ACHIEVEMENT_MINUTES, reached));
        }
        // The empty list alone is not enough: a new party starts with one, and its creator has
        // adminlessLife to join.
        if (party.room->variables.GetLongArray(RoomVariable::ChatAdminList).isEmpty() &&
            SteadyClock::now() - party.adminlessSince > adminlessLife)
            deserted.push_back(&party);
    }
    // The pointers stay good while their neighbours are closed, since erasing from a std::map
    // moves no other entry.
    for (ChatParty* party : deserted) Close(*party, "no administrator came");
}

// Sets or lifts a restriction without asking who may do so; callers check with Outranked first. It
// works on absent members too, who then simply get no push.
void ChatParties::Restrict(ChatParty& party, const Member& target, Restriction restriction) {
    Session* present = Present(party, target.midx);
    // Lifting is silent. It allows a kicked member to enter again but does not bring the member
    // back.
    if (restriction == Restriction::None) {
        party.restrictions.remove(target.midx);
        party.restrictedNames.remove(target.midx);
        return;
    }
    // A member has one restriction at a time, so a kick takes the place of a mute and the other
    // way round.
    party.restrictions[target.midx] = restriction;
    party.restrictedNames[target.midx] = target.name;
    if (restriction == Restriction::Mute) {
        if (present)
            present->Push(Packet::PACKET_CHAT_NOTI_MUTE_USER, Object().PutLong(Flag::FLAG_USER_MIDX, target.midx));
        return;
    }
    // An enter that was accepted but not yet used must not let the kicked member in, nor go on
    // holding a place.
    party.admitted.remove(target.midx);
    // Role offers for this party are withdrawn from the inbox, for both roles and from each
    // current administrator, so that a kicked member cannot still take one up.
    for (const int role : {CoCreator, Moderator}) {
        for (const Member& administrator : server.members.Administrators(party.star->index))
            TakeInvitation(server, administrator.midx, target.midx, party.id, role);
    }
    if (present) {
        // Sent before the leave, so the app hears why it is out before the room lets go of it.
        present->Push(Packet::PACKET_CHAT_NOTI_KICK_USER);
        // The app goes to the party room by itself; until then it hears nothing more of the party.
        server.rooms.Leave(*present);
    }
}

// Commands

void ChatParties::Create(const Request& request) {
    QString id;
    // Drawn again until no room of any kind has the name, because a party's id doubles as the name
    // of its room.
    do id = "chat" + RandomText(16, QLatin1String("0123456789abcdefghijklmnopqrstuvwxyz"));
    while (server.rooms.Find(id));
    Open(request, id, request.params.GetText(Flag::FLAG_CHAT_TITLE), request.command);
}

// All checks come before the first change, so a refused opening leaves neither a room nor a party
// behind. The star is the one the member has a role in, not one named by the request.
void ChatParties::Open(const Request& request, const QString& id, const QString& title, const QString& replyName) {
    const Member member = server.members.Get(request.session.midx);
    const Star* star = member.roleStar ? server.catalogue.FindStar(*member.roleStar) : nullptr;
    if (!star || (member.role != Role::Ambassador && member.role != Role::CoCreator))
        throw Failure("only an ambassador or a co-creator opens a chat party");
    // Counts code points and not the UTF-16 units of QString::size: an emoji outside the basic
    // plane is one character here, where size would say 2.
    const qsizetype characters = title.toUcs4().size();
    if (characters < 1 || characters > maxTitle)
        throw Failure(QString("a title has 1 to 40 characters, not %1").arg(characters));
    if (OpenPartyOf(*star)) throw Failure("the star's chat party is open already");
    if (server.rooms.Find(id)) throw Failure("a room has that name");
    Room& room = server.rooms.Open(id, RoomGroup::StarChat, *star);
    // The variables get their first values before anyone can join. Administrators is copied from
    // the star's room so that both rooms start with the same list.
    room.variables.PutLongArray(RoomVariable::ChatAdminList, {})
        .PutDouble(RoomVariable::ChatDuration, 0)
        .PutDouble(RoomVariable::TimeUntilNextCheck, static_cast<double>(checkSeconds))
        .Put(RoomVariable::Administrators, server.rooms.Of(*star).variables.Get(RoomVariable::Administrators));
    // Captures the id and not the party, which is added below and may be erased before the room is
    // closed.
    room.admits = [this, id](Session& user) { return Admits(id, user); };

    // This creates the entry and so starts adminlessSince: from now on the creator has 60 seconds
    // to join before Tick may close the party.
    ChatParty& party = parties[id];
    party.id = id;
    party.star = star;
    party.title = title;
    party.creator = member.midx;
    party.creatorName = member.name;
    party.room = &room;
    party.startMs = server.clock.NowMs();
    // The creator comes in by the same path as the others and needs an admission for the room's
    // hook to let it through.
    party.admitted[member.midx] = SteadyClock::now();
    qInfo().noquote() << "member" << member.midx << "opened chat party" << id << "of" << star->name;
    request.ReplyAs(replyName, Acceptance(party, member.midx));
    PushEntrance(*star);
}

// Lays the room's data over the result and the member's rank in one flat object. The id is in both
// parts with the same value, so the overlap does no harm.
Object ChatParties::Acceptance(const ChatParty& party, Midx midx) const {
    Object reply = Object()
                       .PutInt(Flag::FLAG_RESULT, accepted)
                       .PutText(Flag::FLAG_UID, party.id)
                       .PutInt(Flag::FLAG_CHAT_USER_PERMISSION, PermissionOf(party, midx));
    for (const auto& [key, value] : RoomData(party)) reply.Put(key, value);
    return reply;
}

void ChatParties::Enter(const Request& request) {
    ChatParty* party = Find(request.params.GetText(Flag::FLAG_UID));
    // The texts of an enter's refusal, here and in TakeIn, are fixed words that the app reads, so
    // they must not be reworded like ordinary messages.
    if (!party) throw Failure("NotExistChatRoom");
    Admit(request, *party);
}

void ChatParties::Admit(const Request& request, ChatParty& party) {
    TakeIn(party, request.session.midx);
    request.Reply(Acceptance(party, request.session.midx));
}

// Reserves a place for the member's next join, or throws Kicked or OverflowUser. It sends nothing,
// so both Admit and ChatPartyToRejoin can use it.
void ChatParties::TakeIn(ChatParty& chatParty, Midx midx) {
    ChatParty* party = &chatParty;
    if (party->restrictions.value(midx) == Restriction::Kick) throw Failure("Kicked");
    const auto now = SteadyClock::now();
    // Expired admissions are cleared before counting; otherwise members who never joined would go
    // on holding places.
    erase_if(party->admitted, [&](const auto& admission) { return now - admission.value() >= admissionLife; });
    // Sessions of the same member are left out, so one who is already in the room is not refused
    // for filling its own place.
    const auto others =
        std::ranges::count_if(party->room->users, [&](const Session* user) { return user->midx != midx; });
    // Members present and members expected both count, the asking one excepted. With a maximum of
    // 1,000, 990 others present and 10 admissions, a member who owns one of these makes 990 + 10 -
    // 1 = 999 and gets in, while a stranger makes 1,000 and is refused.
    if (others + party->admitted.size() - party->admitted.contains(midx) >= static_cast<qsizetype>(party->maximum))
        throw Failure("OverflowUser");
    // Asking again while an admission still waits starts its 60 seconds anew.
    party->admitted[midx] = now;
}

void ChatParties::Chat(const Request& request) {
    ChatParty& party = OwnParty(request);
    const Session& sender = request.session;
    const QString body = request.params.GetText(Flag::FLAG_CHAT_MESSAGE);
    // This limit counts UTF-16 units, unlike that of a title, so an emoji outside the basic plane
    // takes 2 of the 4,096.
    if (body.size() > maxBody)
        throw Failure(QString("a message has at most 4,096 characters, not %1").arg(body.size()));
    if (party.restrictions.value(sender.midx) == Restriction::Mute) throw Failure("the member is muted");

    // The record is built in place at the end of the deque and is not complete until its picture
    // has been checked.
    Message& message = party.messages.emplace_back();
    // Unique beyond the party, for the reports that name it.
    message.id = QString("%1-%2").arg(party.id).arg(++party.lastMessage);
    message.sender = sender.midx;
    message.senderName = sender.characterName;
    message.time = server.clock.NowMs();
    try {
        message.picture = PictureOf(server, sender.midx, body);
    } catch (const Failure&) {
        // Takes the unfinished record back out. Its number stays used, so the ids may skip one but
        // do not repeat.
        party.messages.pop_back();
        throw;
    }
    // Removing from the front of a deque leaves references to its other elements valid, so message
    // can still be used in the push below.
    if (party.messages.size() > keptMessages) party.messages.pop_front();
    PushToParty(party, Packet::PACKET_CHAT,
                Object()
                    .PutLong(Flag::FLAG_USER_MIDX, sender.midx)
                    .PutText(Flag::FLAG_MESSAGE_IDX, message.id)
                    .PutByte(Flag::FLAG_MESSAGE_HIDE, 0)
                    .PutInt(Flag::FLAG_CHAT_USER_PERMISSION, PermissionOf(party, sender.midx))
                    .PutText(Flag::FLAG_SENDER_USER_NAME, sender.characterName)
                    .PutLong(Flag::FLAG_TIMESTAMP, message.time)
                    .PutText(Flag::FLAG_CHAT_MESSAGE, body));
}

void ChatParties::React(const Request& request) {
    ChatParty& party = OwnParty(request);
    const int type = request.params.GetInt(Flag::FLAG_REACTION_TYPE);
    if (type < 1 || type > 4) throw Failure("reactions are 1 to 4");
    const auto now = SteadyClock::now();
    const auto last = party.lastReaction.constFind(request.session.midx);
    // A refused reaction does not reach the line that stores the time. Someone who keeps pressing
    // therefore still gets one through each 500 ms, counted from the last accepted one.
    if (last != party.lastReaction.cend() && now - *last < reactionGap)
        throw Failure("one reaction a member each half second");
    party.lastReaction[request.session.midx] = now;
    // Tells the kind of reaction but not who sent it.
    PushToParty(party, Packet::PACKET_REACTION, Object().PutInt(Flag::FLAG_REACTION_TYPE, type));
}

void ChatParties::Delete(const Request& request) {
    ChatParty& party = OwnParty(request);
    const QString id = request.params.GetText(Flag::FLAG_MESSAGE_IDX);
    const auto message = std::ranges::find(party.messages, id, &Message::id);
    if (message == party.messages.end()) throw Failure("no such message");
    const Midx actor = request.session.midx;
    // Anyone their own; an administrator those of lower rank and of those who have left.
    const int own = PermissionOf(party, actor);
    // Ranks are compared strictly: a moderator (2) may delete a Talker's message (3), but not that
    // of a co-creator (1) or another moderator while they are present. Once such an author has
    // left the room, any administrator may.
    const bool mayDelete =
        message->sender == actor ||
        (own < Talker && (!Present(party, message->sender) || own < PermissionOf(party, message->sender)));
    if (!mayDelete) throw Failure("the member may not delete this message");
    // Marked and not erased, so that reports still find the message.
    message->isHidden = true;
    PushToParty(party, Packet::PACKET_CHATPARTY_DELETE_MESSAGE,
                Object().PutText(Flag::FLAG_MESSAGE_IDX, id).PutByte(Flag::FLAG_MESSAGE_HIDE, 1));
}

void ChatParties::Mute(const Request& request) {
    ChatParty& party = OwnParty(request);
    Restrict(party, Outranked(request, party), Restriction::Mute);
    request.Reply();
}

void ChatParties::Kick(const Request& request) {
    ChatParty& party = OwnParty(request);
    Restrict(party, Outranked(request, party), Restriction::Kick);
    request.Reply(Object().PutInt(Flag::FLAG_RESULT, accepted));
}

void ChatParties::ListRestrictions(const Request& request) {
    ChatParty& party = OwnParty(request);
    if (PermissionOf(party, request.session.midx) >= Talker) throw Failure("only administrators see restrictions");
    QList<Object> kicked;
    QList<Object> muted;
    // An entry here is either a kick or a mute, since Restrict removes the entry when a
    // restriction is lifted; whatever is not a kick can therefore go to the muted.
    for (const auto& [midx, restriction] : party.restrictions.asKeyValueRange()) {
        (restriction == Restriction::Kick ? kicked : muted)
            .append(Object()
                        .PutLong(Flag::FLAG_USER_MIDX, midx)
                        .PutText(Flag::FLAG_USER_NAME, party.restrictedNames.value(midx)));
    }
    request.Reply(Object()
                      .PutText(Flag::FLAG_UID, party.id)
                      .PutInt(Flag::FLAG_COUNT, static_cast<qint32>(kicked.size() + muted.size()))
                      .PutObjectArray(Flag::FLAG_CHAT_KICK_LIST, kicked)
                      .PutObjectArray(Flag::FLAG_CHAT_MUTE_LIST, muted));
}

void ChatParties::SetRestriction(const Request& request) {
    ChatParty& party = OwnParty(request);
    const int state = request.params.GetInt(Flag::FLAG_CHAT_USERRESTRICTION_TYPE);
    // Must come before the cast to Restriction below, which would take any number.
    if (state < 0 || state > 2) throw Failure("a restriction is 0, 1 or 2");
    const Member target = Outranked(request, party);
    Restrict(party, target, static_cast<Restriction>(state));
    request.Reply(
        Object().PutLong(Flag::FLAG_USER_MIDX, target.midx).PutInt(Flag::FLAG_CHAT_USERRESTRICTION_TYPE, state));
}

// One command serves both ends of an offer. An administrator sends it naming itself as the
// granter, which puts an invitation in the receiver's inbox; the receiver sends it back with the
// same granter to take the role.
void ChatParties::SetPermission(const Request& request) {
    ChatParty& party = OwnParty(request);
    const Midx sender = request.session.midx;
    // The flag names read the other way round: TO carries the one who gives the role and FROM the
    // one who gets it. If 7 offers a role to 9, both requests have TO = 7 and FROM = 9, and only
    // the sender differs.
    const Midx granter = request.params.GetLong(Flag::FLAG_USER_TO_MIDX);
    const Midx receiver = request.params.GetLong(Flag::FLAG_USER_FROM_MIDX);
    const int permission = request.params.GetInt(Flag::FLAG_CHAT_USER_PERMISSION);
    if (permission != CoCreator && permission != Moderator) throw Failure("only co-creators and moderators are made");
    if (granter != sender || receiver == sender) {
        // Taking a role: only the one that was offered, to the sender, by that granter, while it waits in the inbox.
        if (receiver != sender || !TakeInvitation(server, granter, sender, party.id, permission))
            throw Failure("no such offer was made to the member");
        // The invitation has been taken out of the inbox by now. If Accept finds that it no longer
        // stands, a new offer is needed.
        return Accept(party, sender, granter, permission);
    }
    const Member target = server.members.Get(receiver);
    Session* present = Present(party, receiver);
    // An offer goes only to someone in the room, and only upwards: a moderator (2) may be offered
    // co-creator (1), but a co-creator is not offered moderator. A member with a role in another
    // star is turned away.
    if (!MayGrant(party, sender, permission) || !present || PermissionOf(party, receiver) <= permission ||
        (target.roleStar && target.roleStar != party.star->index))
        throw Failure("the member may not offer this role to this member");
    // Told by a push of its own, because refusals of this command are silent and the administrator
    // would see nothing. Accept checks again, as the places may fill up while the offer waits.
    if (IsFull(*party.star, permission)) return PushAdminFull(request.session, permission);
    // A repeated offer stands once in the inbox.
    TakeInvitation(server, sender, receiver, party.id, permission);
    AddInvitation(server, sender, receiver, party.id, permission, party.title);
    present->Push(permission == CoCreator ? Packet::PACKET_NOTI_COCREATOR : Packet::PACKET_NOTI_MODERATOR,
                  Object()
                      .PutText(Flag::FLAG_UID, party.id)
                      .PutText(Flag::FLAG_CHAT_TITLE, party.title)
                      .PutText(Flag::FLAG_USER_NAME, request.session.characterName)
                      .PutLong(Flag::FLAG_CHAT_OWNER, sender)
                      .PutText(Flag::FLAG_STAR_NAME, party.star->name));
}

bool ChatParties::MayGrant(const ChatParty& party, Midx granter, int permission) const {
    // An ambassador offers either role, a co-creator that of moderator.
    const int own = PermissionOf(party, granter);
    return own == Owner || (own == CoCreator && permission == Moderator);
}

// Asked before a role is added, so a count equal to the places is already full: a fourth
// co-creator fits while there are 3, and a fifth does not. UpdateAdmins counts after its changes
// and so compares with > instead.
bool ChatParties::IsFull(const Star& star, int permission) const {
    const int places = permission == CoCreator ? cocreatorPlaces : moderatorPlaces;
    const QList<Member> administrators = server.members.Administrators(star.index);
    return std::ranges::count(administrators, static_cast<Role>(permission), &Member::role) >= places;
}

// Repeats the checks of the offer, because time has passed: the granter may have lost the rank,
// the member may have gained another role, or the places may be taken.
void ChatParties::Accept(ChatParty& party, Midx member, Midx granter, int permission) {
    const Member target = server.members.Get(member);
    // Null when the member is not connected; the role can still be given, and only the notice of
    // full places is skipped.
    Session* session = server.game.SessionOf(member);
    if (!MayGrant(party, granter, permission) || PermissionOf(party, member) <= permission ||
        (target.roleStar && target.roleStar != party.star->index))
        throw Failure("the offer no longer stands");
    if (IsFull(*party.star, permission)) {
        if (session) PushAdminFull(*session, permission);
        return;
    }
    // Stored before RolesChanged, which lets the rooms read the roles again. The target was
    // fetched earlier and still shows the old role, but just its name and number are used from
    // here on.
    server.members.SetRole(member, static_cast<Role>(permission), party.star->index);
    qInfo() << "member" << member << "took the role" << permission << "from member" << granter;
    RolesChanged(*party.star, {{target, permission}});
}

void ChatParties::ReplyWithAdmins(const Request& request) {
    const Star* star = server.catalogue.FindStar(request.params.GetText(Flag::FLAG_STAR_NAME));
    if (!star) throw Failure("no such star");
    request.Reply(AdminLists(*star));
}

void ChatParties::RefuseWithAdmins(const Request& request, Object why) const {
    // The app takes any answer as the lists, so a refusal carries them as they stand.
    const Star* star = nullptr;
    // Reading the name may be the very thing that failed in the first place, and a second failure
    // here must not keep the answer from going out.
    try {
        star = server.catalogue.FindStar(request.params.GetText(Flag::FLAG_STAR_NAME));
    } catch (const std::exception&) {
        // A star name of another type names no star.
    }
    Object reply = star ? AdminLists(*star)
                        : Object()
                              .PutObjectArray(Flag::FLAG_CHAT_CHANGE_COCREATOR, {})
                              .PutObjectArray(Flag::FLAG_CHAT_CHANGE_MODER, {});
    // The reason for the refusal is laid over the lists, so the app gets both in one object.
    for (const auto& [key, value] : why) reply.Put(key, value);
    request.Reply(reply);
}

// Applies a list of role changes as a whole. They are tried out on a copy of the current roles,
// the places are counted on the result, and only then is anything stored.
void ChatParties::UpdateAdmins(const Request& request) {
    const Star* star = server.catalogue.FindStar(request.params.GetText(Flag::FLAG_STAR_NAME));
    if (!star) throw Failure("no such star");
    if (Ambassador(server, *star).midx != request.session.midx)
        throw Failure("only the star's ambassador appoints administrators");
    const QList<Object> updates = request.params.GetObjectArray(Flag::FLAG_USER_LIST);
    if (updates.size() > maxListedUpdates) throw Failure("too many changes at once");

    // All are checked before any is made: one that cannot be made refuses the whole list.
    QHash<Midx, int> roles;
    for (const Member& member : server.members.Administrators(star->index))
        roles[member.midx] = static_cast<int>(member.role);
    QList<std::pair<Member, int>> changes;
    // Each change sees the ones before it, so order matters. For one moderator, removing the role
    // and then adding co-creator goes 2, 3, 1 and is accepted; adding first fails, because the
    // member still has another role.
    for (const Object& update : updates) {
        const Member target = server.members.Get(update.GetLong(Flag::FLAG_USER_MIDX));
        const int kind = update.GetInt(Flag::FLAG_USER_ADMIN_TYPE);
        const int change = update.GetInt(Flag::FLAG_TYPE);
        if (kind != CoCreator && kind != Moderator) throw Failure("administrators are co-creators or moderators");
        if (change != 0 && change != 1) throw Failure("a change adds (1) or removes (0)");
        if (!target.HasCharacter() || target.midx == request.session.midx ||
            (target.roleStar && target.roleStar != star->index))
            throw Failure(QString("member %1 cannot be appointed in %2").arg(target.midx).arg(star->name));
        const int role = roles.value(target.midx, Talker);
        // Adding a role that the member has, or removing one that it has not, falls through both
        // branches. It is neither an error nor a change.
        if (change == 1 && role != kind) {
            if (role != Talker) throw Failure(QString("member %1 has another role").arg(target.midx));
            roles[target.midx] = kind;
            changes.append({target, kind});
        } else if (change == 0 && role == kind) {
            roles[target.midx] = Talker;
            changes.append({target, Talker});
        }
    }
    // Counted on the final state, so an exchange fits in a full list: 7 moderators, one removed
    // and one added, are 7 again. If a role has too many, the app gets the unchanged lists and the
    // notice, and nothing is stored.
    for (const int kind : {CoCreator, Moderator}) {
        const int places = kind == CoCreator ? cocreatorPlaces : moderatorPlaces;
        if (std::ranges::count(roles, kind) > places) {
            request.Reply(AdminLists(*star));
            return PushAdminFull(request.session, kind);
        }
    }
    // Talker has no counterpart to cast to: a removed role is stored as Role::Normal.
    for (const auto& [member, role] : changes)
        server.members.SetRole(member.midx, role == Talker ? Role::Normal : static_cast<Role>(role), star->index);
    RolesChanged(*star, changes);
    request.Reply(AdminLists(*star));
}

void ChatParties::ReplyWithPictures(const Request& request) {
    const ChatParty& party = OwnParty(request);
    QList<Object> pictures;
    // The pictures come oldest first and reach back only as far as the kept messages do.
    for (const Message& message : party.messages) {
        if (message.picture.isEmpty() || message.isHidden) continue;
        pictures.append(Object()
                            .PutLong(Flag::FLAG_USER_MIDX, message.sender)
                            .PutText(Flag::FLAG_USER_NAME, message.senderName)
                            .PutText(Flag::FLAG_PHOTO_URL, message.picture)
                            .PutLong(Flag::FLAG_TIMESTAMP, message.time)
                            .PutText(Flag::FLAG_MESSAGE_IDX, message.id));
    }
    request.Reply(Object().PutObjectArray(Flag::FLAG_PHOTOINFO_LIST, pictures));
}

// The star is taken from the room that the member is in, so this is refused outside a room and in
// one without a star.
void ChatParties::ReplyWithEntrance(const Request& request) {
    const Room* room = request.session.room;
    if (!room || !room->star) throw Failure("not in a party room");
    request.Reply(Entrance(*room->star));
}

void ChatParties::Check(const Request& request) {
    const Member member = server.members.Get(request.session.midx);
    const Star* star = member.roleStar ? server.catalogue.FindStar(*member.roleStar) : nullptr;
    const bool mayCreate = star && (member.role == Role::Ambassador || member.role == Role::CoCreator);
    // The role is tested first, which also protects the dereference: without a role the star may
    // be null. Nothing is reserved by this answer, and Open checks the same conditions again.
    const int result = !mayCreate ? HasNoRole : OpenPartyOf(*star) ? AlreadyOpen : MayCreate;
    request.Reply(Object().PutInt(Flag::FLAG_CHAT_CHECK_RESULT, result));
}

void ChatParties::ListFandomParties(const Request& request) {
    const Member member = server.members.Get(request.session.midx);
    const Star* own = member.star ? server.catalogue.FindStar(*member.star) : nullptr;
    QList<Object> rows;
    for (const auto& [id, party] : parties) {
        // Goes by the star that the member follows, not the one it has a role in. Parties of other
        // stars with the same fandom are listed too, and a member without a star gets an empty
        // list.
        if (!own || party.star->fandom != own->fandom) continue;
        rows.append(Object()
                        .PutText(Flag::FLAG_CHAT_TITLE, party.title)
                        .PutInt(Flag::FLAG_CHAT_TALKER_CNT, static_cast<qint32>(party.room->users.size()))
                        .PutInt(Flag::FLAG_CHAT_TALKER_MAX, party.maximum)
                        .PutText(Flag::FLAG_UID, party.id));
    }
    // The map gives its parties in the order of their ids; shuffling keeps the same ones from
    // standing first in each answer.
    std::shuffle(rows.begin(), rows.end(), *QRandomGenerator::global());
    request.Reply(Object().PutObjectArray(Flag::FLAG_STAR_CHAT_INFO_LIST, rows));
}

void ChatParties::KeepShareLink(const Request& request) {
    ChatParty& party = OwnParty(request);
    const QString link = request.params.GetText(Flag::FLAG_CHAT_DEEP_LINK_URL);
    if (party.creator != request.session.midx) throw Failure("only the party's creator gives its link");
    if (link.isEmpty() || link.size() > maxBody) throw Failure("a link has 1 to 4,096 characters");
    party.shareLink = link;
}

void ChatParties::ReplyWithShareLink(const Request& request) {
    const ChatParty& party = OwnParty(request);
    if (party.shareLink.isEmpty()) throw Failure("the party's creator has given no link");
    request.Reply(Object().PutText(Flag::FLAG_CHAT_DEEP_LINK_URL, party.shareLink));
}

void ChatParties::ReplyWithRelation(const Request& request) {
    const ChatParty& party = OwnParty(request);
    const Member target = server.members.Get(request.params.GetLong(Flag::FLAG_USER_MIDX));
    request.Reply(
        Object()
            .PutInt(Flag::FLAG_CHAT_USER_PERMISSION, PermissionOf(party, target.midx))
            .PutInt(Flag::FLAG_USER_RELATION, static_cast<int>(Relation(server, request.session.midx, target.midx)))
            .PutText(Flag::FLAG_USER_NAME, target.name)
            .PutLong(Flag::FLAG_USER_MIDX, target.midx));
}

// Returns null where OwnParty would throw, because a report may also concern a direct message sent
// outside any party. The pointer leads into the party's deque, so use it before messages are added
// or dropped.
const Message* ChatParties::NamedMessage(const Request& request) {
    const Room* room = request.session.room;
    const ChatParty* party = room ? Find(room->name) : nullptr;
    if (!party) return nullptr;
    const auto found = std::ranges::find(party->messages, request.params.GetText(Flag::FLAG_MESSAGE_IDX), &Message::id);
    return found == party->messages.end() ? nullptr : &*found;
}

void ChatParties::ReportPicture(const Request& request) {
    // What the party or the conversation knows of the message counts over what the request says of it.
    const Message* message = NamedMessage(request);
    const bool isKnown = message && !message->picture.isEmpty();
    // A direct message with that id comes first, then a picture of the party. The sender and
    // address in the request are used only if neither is found, as for a picture too old to be
    // kept.
    const auto direct = FindDirectMessage(server, request.params.GetText(Flag::FLAG_MESSAGE_IDX), request.session.midx);
    if (direct && direct->picture.isEmpty()) throw Failure("the message is no picture");
    const Midx sender = direct    ? direct->sender
                        : isKnown ? message->sender
                                  : request.params.GetLong(Flag::FLAG_USER_MIDX);
    const QString picture = direct    ? direct->picture
                            : isKnown ? message->picture
                                      : request.params.GetText(Flag::FLAG_PHOTO_URL);
    FileReport(server,
               {request.session.midx, sender, ReportKind::ChatPicture, request.params.GetInt(Flag::FLAG_REPORT_TYPE),
                request.params.GetText(Flag::FLAG_REPORT_MESSAGE), picture});
    request.Reply(Object().PutText(Flag::FLAG_ERROR_MESSAGE, "complete"));
}

void ChatParties::ReportMessage(const Request& request) {
    const QString id = request.params.GetText(Flag::FLAG_MESSAGE_IDX);
    if (id.isEmpty()) throw Failure("no message is named");
    const Message* message = NamedMessage(request);
    // The party's record names the sender if there is one, then the direct message. If neither is
    // known, the report is still filed, with the sender of a default DirectMessage.
    FileReport(server, {request.session.midx,
                        message ? message->sender
                                : FindDirectMessage(server, id, request.session.midx).value_or(DirectMessage()).sender,
                        ReportKind::Message, request.params.GetInt(Flag::FLAG_REPORT_TYPE),
                        request.params.GetText(Flag::FLAG_REPORT_MESSAGE), id});
    request.Reply(Object().PutText(Flag::FLAG_MESSAGE_IDX, id));
}

// Admin commands

QString ChatParties::List(const QStringList&) {
    QStringList lines;
    for (const auto& [id, party] : parties) {
        lines << TabSeparated({id, party.star->name, party.title,
                               QString("%1/%2").arg(party.room->users.size()).arg(party.maximum),
                               QString("%1 s").arg((server.clock.NowMs() - party.startMs) / 1000), party.creatorName});
    }
    return lines.join('\n');
}

QString ChatParties::SetTime(const QStringList& arguments) {
    ChatParty& party = ParseParty(arguments[0]);
    const qint64 seconds = ParseNumber(arguments[1], 0, 1'000'000);
    const qint64 before = (server.clock.NowMs() - party.startMs) / 1000;
    // The start is moved and no duration is stored: for 3,600 seconds it becomes the present time
    // less 3,600,000 ms, and Tick derives the rest.
    party.startMs = server.clock.NowMs() - seconds * 1000;
    // Going back, the counts and milestones start again from there; going on, the next second brings them.
    if (seconds < before) {
        // Set back to 4,000 seconds, the party has 4,000 / 300 = 13 counted periods and has
        // reached hour 1. Neither is announced again: the next points are due at 4,200 seconds and
        // the next milestone at 3 hours.
        party.countedChecks = seconds / checkSeconds;
        party.reachedHours = 0;
        for (const int hours : milestoneHours) {
            if (seconds >= hours * 3600) party.reachedHours = hours;
        }
    }
    // Shows the new time at once and not up to a second later. Tick may also close the party, so
    // the reference must not be used after it.
    Tick();
    return {};
}

QString ChatParties::SetMaximum(const QStringList& arguments) {
    ChatParty& party = ParseParty(arguments[0]);
    // Lowering the maximum puts nobody out. It is looked at when a member asks to enter, so a
    // fuller party just takes in no one new until enough have left.
    party.maximum = static_cast<int>(ParseNumber(arguments[1], 1, defaultMaximum));
    PushEntrance(*party.star);
    return {};
}

}  // namespace

// Not a leak: the constructor makes server.game the parent, which deletes the object.
void AddChatParties(Server& server) { new ChatParties(server); }

QList<OpenChatParty> OpenChatParties(Server&) {
    QList<OpenChatParty> open;
    if (!instance) return open;
    for (const auto& [id, party] : instance->parties) {
        open.append({party.id, party.star, party.title, party.creator, party.creatorName,
                     static_cast<int>(party.room->users.size()), party.maximum, party.startMs});
    }
    // Oldest party first; those started in the same millisecond keep the order of their ids.
    std::ranges::stable_sort(open, {}, &OpenChatParty::startMs);
    return open;
}

std::optional<QString> ChatPartyToRejoin(Server&, Midx midx) {
    if (!instance) return {};
    // Null if the member was not dropped from a party, or if that party has closed since.
    ChatParty* party = instance->Find(instance->droppedFrom.value(midx));
    if (!party) return {};
    try {
        // Coming back is held to the same terms as an enter: a member kicked meanwhile, or a party
        // now full, means no return. On success the admission is in place, and the join has to
        // follow within 60 seconds.
        instance->TakeIn(*party, midx);
    } catch (const Failure& failure) {
        qInfo().noquote() << "member" << midx << "does not come back to chat party" << party->id << ":"
                          << failure.what();
        return {};
    }
    return party->id;
}

void OpenChatPartyAs(Server&, const Request& request, const QString& id, const QString& title) {
    if (!instance) throw Failure("chat parties are not served");
    // Answers under the name of the create command, whichever command the request came in by, and
    // refuses on the same grounds as Create.
    instance->Open(request, id, title, Packet::PACKET_STAR_CHAT_CREATE);
}

}  // namespace backend
