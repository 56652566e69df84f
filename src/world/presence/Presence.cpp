/*
 * Chooses where the own avatar starts, tells the server, and switches the listening to a room on
 * and off. SendVariable picks a pose by room type, stores its position in InitPos and sends pose,
 * looks and action; the echo reaches Field, which spawns the avatar. The streaming zone functions
 * share one ordered list of spots and judge which are taken by the avatars in Field's
 * remotePlayers. Between EnterField and LeaveField, changed room variables are read from the last
 * joined room and handed to the party room's displays.
 */
#include "world/presence/Presence.h"

#include <QVector2D>
#include <algorithm>
#include <array>

#include "app/GameInstance.h"
#include "chatroom/info/SmartInfoBoard.h"
#include "fandom/points/VitaMeter.h"
#include "net/ServerInstance.h"
#include "party/PartyInfoContainer.h"
#include "world/avatar/BaseCharacter.h"
#include "world/movement/CameraMove.h"
#include "world/movement/PlayerController.h"
#include "world/presence/Field.h"
#include "world/rooms/PartyMaister.h"
#include "world/rooms/RoomInfo.h"

namespace presence {
namespace {

using namespace protocol::RoomVariable;

QVector3D PointOf(CharacterPositionType type) { return CharacterPositionDefine::GetCharacterPosition(type); }

// Newcomers stand in a row across the starting place, by member index, instead of inside each other.
QVector3D StartingSpot(CharacterPositionType type, qint64 midx) {
    // Member 7 gives (7 - 1) % 5 = 1 and stands 1.25 to the side. The unsigned cast keeps the
    // index in range for member index 0 as well: -1 wraps to 2^64 - 1, whose remainder by 5 is 0.
    constexpr std::array Offsets{0.F, 1.25F, -1.25F, 2.5F, -2.5F};
    return PointOf(type) + QVector3D(Offsets[static_cast<quint64>(midx - 1) % Offsets.size()], 0, 0);
}

// The spots of the streaming zone, in the order they fill: rows across it, from its usual point towards the screen.
constexpr float SpotStride = 1.25F;
constexpr std::array SpotsAcross{0, 1, -1, 2, -2, 3, -3, 4, -4};
// Nine spots to a row make 45 in all. The tenth is the middle of the second row, at z - 1.25 from
// the zone's point.
constexpr int SpotRows = 5;

QList<QVector3D> StreamingZoneSpots() {
    const QVector3D point = PointOf(CharacterPositionType::InsideStreamingZonePoint);
    QList<QVector3D> spots;
    for (int row = 0; row < SpotRows; ++row) {
        for (const int across : SpotsAcross)
            spots.append(point +
                         QVector3D(static_cast<float>(across) * SpotStride, 0, -static_cast<float>(row) * SpotStride));
    }
    return spots;
}

// Distance on the ground: height is left out, so an avatar in the air still holds its spot.
float Apart(QVector3D a, QVector3D b) { return QVector2D(a.x() - b.x(), a.z() - b.z()).length(); }

// The others' avatars in the room, each with its member index.
QList<const BaseCharacter*> OtherAvatars() {
    const BaseCharacter* own = GameInstance::Instance()->MyPlayer;
    QList<const BaseCharacter*> others;
    for (const QPointer<BaseCharacter>& avatar : std::as_const(Field::Instance()->remotePlayers)) {
        // The map holds the own avatar too, and its pointers turn null once an avatar is
        // destroyed.
        if (avatar && avatar != own) others.append(avatar);
    }
    return others;
}

bool IsTaken(QVector3D spot, const QList<const BaseCharacter*>& others) {
    // Half a stride, 0.625, is the largest radius at which one avatar cannot take two neighbouring
    // spots, which lie 1.25 apart.
    return std::ranges::any_of(
        others, [&](const BaseCharacter* other) { return Apart(spot, other->Position()) < SpotStride / 2; });
}

Stance StartInPartyRoom(GameInstance& game) {
    using enum CharacterPositionType;
    PartyroomManager& room = PartyMaister::Partyroom();
    // Read here and left set: PlaceOnArrival clears it when the avatar spawns, and turns the
    // avatar to the same yaw.
    if (game.isFromChatroomToPartyRoom) {
        if (game.CameraMove) game.CameraMove->SetRotation(CharacterPositionDefine::GetCameraQuaternion());
        room.SetInitialilzeInfo_IsInsideStreamingZone(true);
        return {PointOf(ChatPartyEnterPoint), ChatPartyExitYaw};
    }
    if (game.PartyInfoContainer->isFromPartyList()) {
        const QVector3D inside = FreeSpotInStreamingZone();
        // PlaceOnArrival prefers a stored position to InitPos. Without this line the avatar would
        // spawn at its old place while the server had been told the new one.
        if (game.lastPartyRoomPos) game.lastPartyRoomPos = inside;
        room.SetInitialilzeInfo_IsInsideStreamingZone(true);
        return {inside, ArrivalYaw};
    }
    if (game.lastPartyRoomPos) return {*game.lastPartyRoomPos, ArrivalYaw};
    room.SetInitialilzeInfo_IsInsideStreamingZone(false);
    return {StartingSpot(PartyRoomStartingPoint, game.MIDX), ArrivalYaw};
}

Stance ChooseStart(GameInstance& game) {
    switch (CurrentRoomKind()) {
    case RoomType::Lobby:
        return {game.lastLobbyPos.value_or(StartingSpot(CharacterPositionType::LobbyStartingPoint, game.MIDX)),
                ArrivalYaw};
    case RoomType::PartyRoom: return StartInPartyRoom(game);
    default: return {game.InitPos, ArrivalYaw};
    }
}

template <class T>
std::optional<T> ReadRoomVariable(protocol::Name name) {
    const platform::RoomPtr room = ServerInstance::Instance()->LastJoinedRoom();
    const T* value = room ? room->variables.Get(name).template If<T>() : nullptr;
    return value ? std::optional(*value) : std::nullopt;
}

// A double's whole part; none when it has none that fits.
std::optional<qint64> WholeRoomVariable(protocol::Name name) {
    const std::optional<double> value = ReadRoomVariable<double>(name);
    // The bound lies below 2^63, about 9.22e18, so the cast cannot overflow, and NaN fails the
    // comparison. 1234.9 becomes 1234.
    return value && std::abs(*value) < 9e18 ? std::optional(static_cast<qint64>(*value)) : std::nullopt;
}

void OnRoomVariablesUpdate(const platform::RoomVariablesEvent& event) {
    if (GameInstance::Instance()->GetCurrentState() != eQuovaraStates::Partyroom) return;
    // One update may carry several of them: each is taken.
    if (event.changedVars.contains(FandomVita.ToString())) DoCheckVitaPointInPartyRoom();
    if (event.changedVars.contains(UserCount.ToString())) DoCheckUserCountInPartyRoom();
    // The time until the next check is read along with the duration; a change of it alone passes
    // nothing on here.
    if (event.changedVars.contains(StreamingDuration.ToString())) DoCheckStreamingDurationInPartyRoom();
}

}  // namespace

RoomType CurrentRoomKind() {
    const platform::RoomPtr& room = GameInstance::Instance()->currentJoinRoom;
    return room ? RoomInfo::Of(*room).myRoomType : RoomType::None;
}

void SendVariable() {
    GameInstance& game = *GameInstance::Instance();
    const Stance start = ChooseStart(game);
    // Has to be stored before the request: its echo spawns the avatar, which is put at InitPos
    // when no last position is kept.
    game.InitPos = start.position;
    protocol::Object variables = WriteStance(start);
    variables.PutObject(Var::body, WriteBody(game.myCharacterInfo)).PutInt(Var::action, AnimationDefine::Idle);
    ServerInstance::Instance()->SendSetUserVariablesRequest(variables);
}

QVector3D FreeSpotInStreamingZone() {
    const QList<QVector3D> spots = StreamingZoneSpots();
    const QList<const BaseCharacter*> others = OtherAvatars();
    const auto free = std::ranges::find_if(spots, [&](QVector3D spot) { return !IsTaken(spot, others); });
    // A zone full to its last spot takes one more at the back, among the others.
    return free != spots.end() ? *free : spots.back();
}

void KeepApartInStreamingZone() {
    const BaseCharacter* own = GameInstance::Instance()->MyPlayer;
    if (!own || CurrentRoomKind() != RoomType::PartyRoom) return;
    const QList<QVector3D> spots = StreamingZoneSpots();
    // An avatar that has walked off its spot is left where its user put it.
    const bool isOnSpot =
        std::ranges::any_of(spots, [&](QVector3D spot) { return Apart(spot, own->Position()) < 0.01F; });
    const QList<const BaseCharacter*> others = OtherAvatars();
    const bool yields = std::ranges::any_of(others, [&](const BaseCharacter* other) {
        // Comparing member indexes makes just one of two avatars move: of members 12 and 40 on the
        // same spot, 40 steps aside.
        return Apart(other->Position(), own->Position()) < SpotStride / 2 && other->midx < own->midx;
    });
    if (!isOnSpot || !yields) return;
    const QVector3D spot = FreeSpotInStreamingZone();
    TranslateMyPlayer(spot.x(), spot.y(), spot.z());
}

void SendBody() {
    ServerInstance::Instance()->SendSetUserVariablesRequest(
        protocol::Object().PutObject(Var::body, WriteBody(GameInstance::Instance()->myCharacterInfo)));
}

void EnterField() {
    ServerInstance* server = ServerInstance::Instance();
    if (!server->sfxInstance) return;
    Field* field = Field::Instance();
    field->isEntered = true;
    server->onUserVariablesUpdate.Subscribe(field, &Field::OnUserVariableUpdate);
    server->onProximityListUpdate.Subscribe(field, &Field::OnProximityListUpdate);
    // A free function, registered under the field so that Unsubscribe(field) removes it as well.
    server->onRoomVariablesUpdate.Subscribe(field, OnRoomVariablesUpdate);
}

void LeaveField() {
    Field* field = Field::Instance();
    field->isEntered = false;
    field->_updateAddAndRemoveUsersCharacters.ForgetRooms();
    ServerInstance* server = ServerInstance::Instance();
    server->onUserVariablesUpdate.Unsubscribe(field);
    server->onProximityListUpdate.Unsubscribe(field);
    server->onRoomVariablesUpdate.Unsubscribe(field);
}

void ClearPlayer() {
    // Drops the pointers and destroys nothing. With MyPlayer null, the next update of the own user
    // spawns an avatar.
    GameInstance::Instance()->MyPlayer = nullptr;
    GameInstance::Instance()->MyPlayerController = nullptr;
    Field::Instance()->remotePlayers.clear();
}

void SkipUpdateUsersCharacters() { Field::Instance()->_updateAddAndRemoveUsersCharacters.SetSkip(true); }

void ContinueUpdateUsersCharacters() {
    UpdateAddAndRemoveUsersCharacters& keeper = Field::Instance()->_updateAddAndRemoveUsersCharacters;
    // Must come first: UpdateCharacters returns at once while skipping is set.
    keeper.SetSkip(false);
    keeper.UpdateCharacters();
}

void DoCheckVitaPointInPartyRoom() {
    const auto points = WholeRoomVariable(FandomVita);
    if (!points) return;
    PartyMaister::Partyroom().SetVitaMeterText(*points);
    if (VitaMeterController* meter = fandom::VitaMeter()) meter->SetVitaMeterText(*points);
}

void DoCheckUserCountInPartyRoom() {
    // Read as a 32-bit integer, unlike the points and durations, which are read as doubles.
    const auto count = ReadRoomVariable<qint32>(UserCount);
    if (!count) return;
    if (const auto& party = PartyMaister::Partyroom().Party) party->SetUserCount(*count);
    if (SmartInfoBoard* board = SmartInfoBoard::Current()) board->SetRoomUserCount(*count);
}

void DoCheckStreamingDurationInPartyRoom() {
    const auto& party = PartyMaister::Partyroom().Party;
    const auto duration = WholeRoomVariable(StreamingDuration);
    if (!duration || !party) return;
    party->SetStreamingTimer(*duration);
    // Optional: without it the streaming timer is still set, and the board timer is left alone.
    if (const auto remaining = WholeRoomVariable(TimeUntilNextCheck)) party->SetBoardTimer(*remaining);
}

void ShowSpeechBubble(const platform::UserPtr& user, const QString& message) {
    if (BaseCharacter* avatar = user ? Field::Instance()->remotePlayers.value(user->id) : nullptr)
        avatar->ShowSpeechBubble(message);
}

}  // namespace presence
