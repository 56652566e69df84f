/*
 * Feeds the presence field by hand in a loaded room scene: proximity lists and variable updates go
 * straight into its handlers, and the tests then count avatars and read their poses. Join has to
 * come first, since it sets the room, loads the scene and lets the field take updates. Peers are
 * plain user objects whose variables a test edits before it reports the changed names. The last
 * test instead sends messages through a connected app and waits for the party room and its board
 * to follow.
 */
#include <QVector2D>

#include "chatroom/info/SmartInfoBoard.h"
#include "engine/graphics/Scenery.h"
#include "party/PartyInfoContainer.h"
#include "protocol/Keys.h"
#include "protocol/Message.h"
#include "unit/app/InState.h"
#include "unit/net/ConnectedApp.h"
#include "unit/world/SceneTest.h"
#include "world/avatar/BaseCharacter.h"
#include "world/avatar/UserName.h"
#include "world/movement/CameraMove.h"
#include "world/presence/Field.h"
#include "world/presence/Presence.h"
#include "world/rooms/PartyMaister.h"

using namespace presence;
using namespace Flag;
using protocol::Object;

class Presence : public SceneTest {
protected:
    // Changes rooms without a server. Any group but Lobby becomes room 2 with the party room
    // scene. The old visit is left before the new room is set, and the closing update concerns the
    // own user and names no variable.
    void Join(const QString& group) {
        LeaveField();
        game.currentJoinRoom = std::make_shared<platform::Room>(platform::Room{group == "Lobby" ? 1 : 2, group, group});
        Load(group == "Lobby" ? SceneDefine::Lobby : SceneDefine::Partyroom);
        ClearPlayer();
        ContinueUpdateUsersCharacters();
        SendVariable();
        field.OnUserVariableUpdate({std::make_shared<platform::User>(platform::User{.id = 1, .isItMe = true}), {}});
    }

    // The stance says (9, 0, 9) but the entry point says (2, 0, 3), so a test can tell which of
    // the two placed an avatar. The body copies the own character's looks, which come from the
    // tables, and changes only the member index.
    std::shared_ptr<platform::User> Peer(int id, qint64 midx) const {
        Object variables = WriteStance({{9, 0, 9}, 90});
        variables.PutObject(Var::body, WriteBody(game.myCharacterInfo).PutLong(FLAG_USER_MIDX, midx));
        return std::make_shared<platform::User>(
            platform::User{.id = id, .variables = variables.PutInt(Var::action, 128), .entryPoint = {2, 0, 3}});
    }

    void Announce(const platform::UserPtr& user) { field.OnProximityListUpdate({game.currentJoinRoom, {user}, {}}); }

    // The value must be on the user before the update is reported, because the update itself
    // carries just the user and the variable's name.
    void Change(const std::shared_ptr<platform::User>& user, const QString& name, const protocol::Value& value) {
        user->variables.Put(name, value);
        field.OnUserVariableUpdate({user, {name}});
    }

    // The own avatar counts too, so 1 means that no peer is shown.
    static qsizetype AvatarCount() { return engine::FindAll<BaseCharacter>().size(); }

    Field& field = *Field::Instance();
};

TEST_F(Presence, APeerAppearsAtItsEntryPointGlidesAndGoes) {
    Join("Lobby");
    const auto peer = Peer(5, 50);
    Change(peer, Var::x, 9.0);
    EXPECT_EQ(AvatarCount(), 1) << "only a proximity list spawns";

    Announce(peer);
    const QPointer<BaseCharacter> avatar = field.remotePlayers.value(5);
    ASSERT_TRUE(avatar);
    EXPECT_EQ(avatar->Position(), QVector3D(2, 0, 3));
    EXPECT_NEAR(avatar->Yaw(), 90, 0.01);
    EXPECT_EQ(avatar->GetCurrentAnimID(), 128);

    // Frames takes the avatar from x = 2 to 3, a tenth of the way to 12: a new position is
    // approached, not taken at once.
    Change(peer, Var::x, 12.0);
    Frames();
    EXPECT_FLOAT_EQ(avatar->Position().x(), 3);
    // From y = -2 the next change places the avatar directly, with no frame in between: x comes
    // from the update, y and z from the stance.
    avatar->SetPosition({0, -2, 0});
    Change(peer, Var::x, 4.0);
    EXPECT_EQ(avatar->Position(), QVector3D(4, 0, 9)) << "one that has fallen out jumps back";

    Change(peer, Var::body, peer->variables.GetObject(Var::body).PutText(FLAG_USER_NAME, "Renamed"));
    EXPECT_EQ(avatar->userName->userNameText.value(), "Renamed");

    // Connection 6 has the member index 50 of connection 5, so its avatar replaces the old one.
    // The late departure of 5 must not remove it: the count stays at 2 until 6 itself goes.
    const auto reconnected = Peer(6, 50);
    Announce(reconnected);
    EXPECT_FALSE(engine::IsAlive(avatar));
    field.OnProximityListUpdate({game.currentJoinRoom, {}, {peer}});
    EXPECT_EQ(AvatarCount(), 2);
    field.OnProximityListUpdate({game.currentJoinRoom, {}, {reconnected}});
    EXPECT_EQ(AvatarCount(), 1);
}

TEST_F(Presence, UnsoundLooksSpawnNothingAndChangeNothing) {
    Join("Lobby");
    const QPointer<BaseCharacter> mine = game.MyPlayer;
    const auto shown = Peer(5, 50);
    Announce(shown);
    const Object good = Peer(6, 60)->variables.GetObject(Var::body);

    // Each body is tried both as a newcomer's first looks and as a change to a shown avatar. The
    // last three spoil one field of a copy of good: an impossible hair id, a hair id given as the
    // face, and an eye id sent as text.
    for (const protocol::Value& body :
         {protocol::Value(), protocol::Value("body"), protocol::Value(Object()),
          protocol::Value(Object(good).PutInt(FLAG_USER_HAIR, -7)),
          protocol::Value(Object(good).PutInt(FLAG_USER_FACE, game.myCharacterInfo.hairID)),
          protocol::Value(Object(good).PutText(FLAG_USER_EYE, "100"))}) {
        const auto peer = Peer(6, 60);
        peer->variables.Put(Var::body, body);
        Announce(peer);
        Change(shown, Var::body, body);
        EXPECT_EQ(AvatarCount(), 2);
        EXPECT_EQ(field.remotePlayers.value(5)->HairID, game.myCharacterInfo.hairID);
    }

    Announce(Peer(7, game.MIDX));
    Frames();
    EXPECT_TRUE(mine && game.MyPlayer == mine);
    EXPECT_EQ(AvatarCount(), 2);
}

TEST_F(Presence, UnsoundPosesAreIgnored) {
    Join("Lobby");
    const auto peer = Peer(5, 50);
    Announce(peer);
    const BaseCharacter& avatar = *field.remotePlayers.value(5);
    // 1e300 is a finite double but beyond the range of float, so a test for infinity before
    // narrowing would not catch it.
    for (const protocol::Value& value : std::initializer_list<protocol::Value>{qQNaN(), qInf(), 1e300, "far", {}}) {
        Change(peer, Var::x, value);
        Change(peer, Var::action, value);
        Frames();
        EXPECT_EQ(avatar.Position(), QVector3D(2, 0, 3));
        EXPECT_EQ(avatar.GetCurrentAnimID(), 128);
    }

    const auto nowhere = Peer(6, 60);
    nowhere->entryPoint.y = qQNaN();
    Announce(nowhere);
    EXPECT_EQ(AvatarCount(), 2);
}

TEST_F(Presence, ListsWaitWhileSkippedAndEndWithTheVisit) {
    Join("Lobby");
    // A list that arrives while updates are skipped is held back, not lost: the peer appears on
    // continuing, without a second announcement.
    SkipUpdateUsersCharacters();
    Announce(Peer(5, 50));
    EXPECT_EQ(AvatarCount(), 1);
    ContinueUpdateUsersCharacters();
    EXPECT_EQ(AvatarCount(), 2);

    Join("PartyRoom");
    Join("Lobby");
    EXPECT_EQ(AvatarCount(), 1);
}

TEST_F(Presence, TheOwnAvatarStartsWhereItsWayInLeads) {
    // Looks in the scene that is loaded at the time of the call, so it must follow the Join it
    // belongs to.
    const auto pointOf = [](const QString& marker) {
        return engine::Find<engine::Scenery>()->Marker(marker)->position;
    };
    const auto expectStart = [&](QVector3D position, float yaw) {
        EXPECT_EQ(game.InitPos, position);
        EXPECT_EQ(game.MyPlayer->Position(), position);
        EXPECT_NEAR(game.MyPlayer->Yaw(), yaw, 0.01);
        EXPECT_NEAR(game.CameraMove->Yaw(), yaw, 0.01);
        EXPECT_NEAR(game.CameraMove->Angles().x(), -17, 0.01);
    };

    game.lastLobbyPos = game.lastPartyRoomPos = {1, 0, 2};
    Join("Lobby");
    expectStart({1, 0, 2}, 180);
    Join("Lobby");
    expectStart(pointOf("LobbyStartingPoint"), 180);

    // Coming from a chatroom outranks the remembered position without using it up, so the next
    // Join still starts at (1, 0, 2). Coming from the party list, further down, outranks it too,
    // but there the Join after it starts at the usual point.
    game.isFromChatroomToPartyRoom = true;
    Join("PartyRoom");
    expectStart(pointOf("ChatPartyEnterPoint"), 270);
    Join("PartyRoom");
    expectStart({1, 0, 2}, 180);
    game.lastPartyRoomPos = {1, 0, 2};
    game.PartyInfoContainer->SetFromPartyList();
    Join("PartyRoom");
    expectStart(pointOf("InsideStreamingZonePoint"), 180);
    EXPECT_TRUE(PartyMaister::Partyroom().Initializer.IsInsideStreamingZone);
    Join("PartyRoom");
    expectStart(pointOf("PartyRoomStartingPoint"), 180);
    EXPECT_FALSE(PartyMaister::Partyroom().Initializer.IsInsideStreamingZone);
}

// However they come into the streaming zone, no two stand on one spot, and every spot is inside the zone.
TEST_F(Presence, ViewersInTheStreamingZoneStandOnSpotsOfTheirOwn) {
    // 100 lies between the indices 200 and 50 of the two peers that take the same spot below, so
    // the own avatar once stays and once gives way.
    game.myCharacterInfo.midx = 100;
    game.PartyInfoContainer->SetFromPartyList();
    Join("PartyRoom");
    const QVector3D first = game.MyPlayer->Position();
    EXPECT_EQ(first, engine::Find<engine::Scenery>()->Marker("InsideStreamingZonePoint")->position)
        << "an empty zone fills from its usual point";
    const auto standAt = [&](int id, qint64 midx, QVector3D at) {
        const auto peer = Peer(id, midx);
        peer->entryPoint = {at.x(), at.y(), at.z()};
        Announce(peer);
        return peer;
    };

    // Two came at once and each took the first spot: the greater member index steps aside, the other stays.
    const auto later = standAt(5, 200, first);
    EXPECT_EQ(game.MyPlayer->Position(), first);
    field.OnProximityListUpdate({game.currentJoinRoom, {}, {later}});  // it stepped aside on its own screen
    standAt(6, 50, first);
    const QVector3D moved = game.MyPlayer->Position();
    EXPECT_GT(QVector2D(moved.x() - first.x(), moved.z() - first.z()).length(), 1) << "stepped off the shared spot";

    // More, to the zone's last spot: each spot handed out is one that nobody stands on.
    for (int id = 7; id < 50; ++id) standAt(id, id, FreeSpotInStreamingZone());
    // Ids 7 to 49 were also used as member indices, which keeps them clear of the 50 of connection
    // 6. A repeated index would replace an avatar and leave fewer spots to compare.
    QList<QVector3D> taken;
    for (const auto& avatar : std::as_const(field.remotePlayers)) taken.append(avatar->Position());
    for (qsizetype a = 0; a < taken.size(); ++a) {
        for (qsizetype b = a + 1; b < taken.size(); ++b)
            EXPECT_GT(QVector2D(taken[a].x() - taken[b].x(), taken[a].z() - taken[b].z()).length(), 1)
                << a << " and " << b << " stand together";
    }
    // Walked onto each spot in turn, the own avatar is in the zone before the screen.
    for (const QVector3D spot : taken) {
        // Going back to (0, 0, 12) in between makes the avatar enter each spot anew instead of
        // stepping over from the last one.
        game.MyPlayer->SetPosition({0, 0, 12});
        Frames(2);
        game.MyPlayer->SetPosition(spot);
        Frames(2);
        EXPECT_TRUE(game.CameraMove->IsWatching()) << spot.x() << ", " << spot.z();
    }
}

// The party room's variables as the game server changes them, several in one update.
class PresenceOfTheRoom : public ConnectedApp {};

TEST_F(PresenceOfTheRoom, AnUpdateOfTheVitaAndTheCountTogetherTakesBoth) {
    TableManager::Instance()->LoadAll();
    const auto load = engine::Scenes::Get().Load(SceneDefine::Partyroom);
    ASSERT_TRUE(RunUntil([&] { return load->isDone; }));
    Frames();
    ASSERT_NE(SmartInfoBoard::Current(), nullptr);
    const InState inTheRoom(eQuovaraStates::Partyroom);
    Write(protocol::MakeMessage(protocol::Op::RoomJoined)
              .PutInt(protocol::Field::id, 2)
              .PutText(protocol::Field::name, "Partyroom")
              .PutText(protocol::Field::group, "Partyroom"));
    // Messages take effect some time after they are written, so the field is entered only once the
    // join has arrived.
    ASSERT_TRUE(RunUntil([this] { return Server().LastJoinedRoom() != nullptr; }));
    EnterField();

    Write(protocol::MakeMessage(protocol::Op::RoomVariables)
              .PutObject(protocol::Field::variables, Object()
                                                         .PutDouble(protocol::RoomVariable::FandomVita, 1200)
                                                         .PutInt(protocol::RoomVariable::UserCount, 7)));
    EXPECT_TRUE(RunUntil([] { return PartyMaister::Partyroom().fandomVita == 1200; }));
    // Looks the board up at each poll, so one that disappears reads as "gone" and fails the
    // comparison instead of being dereferenced.
    const auto count = [] {
        return SmartInfoBoard::Current() ? SmartInfoBoard::Current()->roomUserCountText.value() : "gone";
    };
    EXPECT_TRUE(RunUntil([&] { return count() == "7"; })) << "the count came with the vita: " << count().toStdString();
    LeaveField();
}
