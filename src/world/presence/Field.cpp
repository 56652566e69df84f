/*
 * Turns server events into avatars, and the own avatar's movement into user variables. An update
 * of the own user spawns the own avatar if there is none; updates of others go to their entry in
 * remotePlayers, whose interpolation glides toward the new pose. Others come and go by proximity
 * lists, which lead to SpawnRemotePlayer and RemoveRemotePlayer. The other way round, OnFixedStep
 * compares the own avatar with the pose last published and sends the difference. SendVariable has
 * to choose the start before the own avatar spawns, since PlaceOnArrival falls back on the InitPos
 * it stores.
 */
#include "world/presence/Field.h"

#include "app/GameInstance.h"
#include "data/TableManager.h"
#include "net/ServerInstance.h"
#include "ui/UIInstance.h"
#include "ui/hud/UIMainHUD.h"
#include "world/avatar/BaseCharacter.h"
#include "world/avatar/UserName.h"
#include "world/movement/CameraMove.h"
#include "world/movement/PlayerController.h"
#include "world/movement/TouchPanel.h"
#include "world/presence/Presence.h"
#include "world/presence/SimpleRemoteInterpolation.h"

namespace presence {
namespace {

Stance StanceOf(const BaseCharacter& avatar) { return {avatar.Position(), avatar.Yaw()}; }

// Uses up the stored position, and turns the camera unless the way out of a chat party has done so.
void PlaceOnArrival(BaseCharacter& avatar) {
    GameInstance& game = *GameInstance::Instance();
    const RoomType room = CurrentRoomKind();
    // The flag is cleared here and not where the start is chosen, which merely reads it. Outside a
    // party room the exchange is not reached, so the flag stays set for the arrival it is meant
    // for.
    if (room == RoomType::PartyRoom && std::exchange(game.isFromChatroomToPartyRoom, false)) {
        avatar.SetPosition(game.InitPos);
        avatar.SetYaw(ChatPartyExitYaw);
    } else if (room == RoomType::Lobby || room == RoomType::PartyRoom) {
        std::optional<QVector3D>& last = room == RoomType::Lobby ? game.lastLobbyPos : game.lastPartyRoomPos;
        // Taking the stored position empties it, so a later arrival without a new one falls back
        // on InitPos.
        avatar.SetPosition(std::exchange(last, {}).value_or(game.InitPos));
        avatar.SetYaw(ArrivalYaw);
        if (game.CameraMove) game.CameraMove->SetAngles(CameraMove::ArrivalAngles);
    }
}

void ApplyBody(BaseCharacter& avatar, const protocol::Object& variables) {
    const std::optional<MyCharacterInfo> looks = ReadBody(variables);
    if (!looks) return Logger::Log(Format("Kept the looks of member {0}: the new ones are unsound.", avatar.midx));
    // The figure is rebuilt for a change of parts or gender. A mere rename skips this and goes on
    // to the name below, and the current animation carries on if no action can be read.
    if (std::tie(looks->hairID, looks->faceID, looks->customeID, looks->eyeID, looks->gender) !=
        std::tie(avatar.HairID, avatar.FaceID, avatar.BodyID, avatar.EyeID, avatar.Gender))
        avatar.UpdateCharacter(looks->hairID, looks->faceID, looks->customeID, looks->eyeID,
                               ReadAction(variables).value_or(avatar.currentAnimID), looks->gender);
    if (looks->charactername == avatar.CharacterName) return;
    avatar.SetName(looks->charactername);
    avatar.SetNameText(looks->charactername);
    if (avatar.userName) avatar.userName->SetName(looks->charactername);
}

}  // namespace

void Field::OnUserVariableUpdate(const platform::UserVariablesEvent& event) {
    const platform::User& user = *event.user;
    // The own avatar is moved locally, so the echo of its own variables matters just while there
    // is no avatar yet.
    if (user.isItMe) {
        if (!GameInstance::Instance()->MyPlayer) SpawnMyPlayer(user);
        return;
    }
    BaseCharacter* avatar = remotePlayers.value(user.id);
    if (!avatar) return;

    const auto changed = [&](protocol::Name name) { return event.changedVars.contains(name.ToString()); };
    // Senders leave out coordinates that stayed the same, so one changed name is enough, and the
    // whole pose is read from the user's variables: a step along x arrives as x alone, with y, z
    // and rot as they were.
    if (changed(Var::x) || changed(Var::y) || changed(Var::z) || changed(Var::rot))
        if (const auto stance = ReadStance(user.variables))
            avatar->polation->SetTransform(stance->position, engine::YawRotation(stance->yaw), true);
    if (changed(Var::body)) ApplyBody(*avatar, user.variables);
    if (changed(Var::action))
        if (const auto action = ReadAction(user.variables)) avatar->polation->SetAnimNum(*action);
}

void Field::OnProximityListUpdate(const platform::ProximityListEvent& event) {
    _updateAddAndRemoveUsersCharacters.UpdateUserList(event);
}

void Field::SpawnMyPlayer(const platform::User& user) {
    GameInstance& game = *GameInstance::Instance();
    BaseCharacter* avatar = BaseCharacter::Create();
    PlaceOnArrival(*avatar);
    // This position went out with the variables whose echo led here, so the first fixed step need
    // not send it again.
    published.position = avatar->Position();
    if (game.touchPanel) game.touchPanel->isFirstTouch = true;
    game.MyPlayerController = new PlayerController(*avatar);
    game.MyPlayer = avatar;

    const MyCharacterInfo& looks = game.myCharacterInfo;
    avatar->SetNameText(looks.charactername);
    avatar->Load(looks.midx, looks.charactername, looks.gender, looks.hairID, looks.faceID, looks.customeID,
                 looks.eyeID);
    avatar->CheckSocialAnimation();
    remotePlayers.insert(user.id, avatar);
    if (UIMainHUD* hud = UIInstance::Instance()->MainHUD) hud->LoadEmote();
}

void Field::SpawnRemotePlayer(const platform::User& user) {
    const std::optional<MyCharacterInfo> looks = ReadBody(user.variables);
    const std::optional<QVector3D> entry = ReadPosition(user.entryPoint.x, user.entryPoint.y, user.entryPoint.z);
    if (user.isItMe || !looks || !entry || looks->midx == GameInstance::Instance()->myCharacterInfo.midx)
        return Logger::Log(Format("No avatar for user {0}: its variables are unsound.", user.id));

    // A member may come back under a new user id, or a list may be applied twice. If member 7
    // stands as user 12 and now arrives as user 15, entry 12 goes first, so the member does not
    // stand there twice. Entries whose avatar is already gone are swept out too.
    remotePlayers.removeIf([&](const auto& shown) {
        const bool isReplaced = !shown.value() || shown.key() == user.id || shown.value()->midx == looks->midx;
        if (isReplaced) engine::Destroy(shown.value());
        return isReplaced;
    });

    BaseCharacter* avatar = BaseCharacter::Create();
    avatar->SetNameText(looks->charactername);
    auto* smoothing = new SimpleRemoteInterpolation(*avatar);
    smoothing->Midx = looks->midx;
    // Not smoothed: a new avatar has to stand at its entry point at once instead of gliding there
    // from where it was created.
    smoothing->SetTransform(*entry, engine::YawRotation(ReadStance(user.variables).value_or(Stance{}).yaw), false);
    avatar->SetInsterpolation(smoothing);

    // The lookup relies on ReadBody having refused a face that is not in the tables.
    const QString gender = TableManager::Instance()->GetFaceInfo(looks->faceID)->Gender;
    avatar->Load(looks->midx, looks->charactername, gender, looks->hairID, looks->faceID, looks->customeID,
                 looks->eyeID);
    avatar->SetAnimation(ReadAction(user.variables).value_or(AnimationDefine::Idle));
    remotePlayers.insert(user.id, avatar);
}

void Field::RemoveRemotePlayer(const platform::User& user) {
    if (user.isItMe) {
        // With MyPlayer null, the next update of the own user spawns a fresh avatar.
        GameInstance::Instance()->MyPlayer = nullptr;
        GameInstance::Instance()->MyPlayerController = nullptr;
    }
    engine::Destroy(remotePlayers.take(user.id));
}

void Field::OnFixedStep() {
    const GameInstance& game = *GameInstance::Instance();
    BaseCharacter* avatar = game.MyPlayer;
    // Between two rooms the old avatar still stands, and must not speak for the user in the new one.
    if (!isEntered || !avatar || !game.MyPlayerController || !avatar->IsActive() ||
        !ServerInstance::Instance()->IsConnected)
        return userMoveTimeCo.Stop();

    const Stance now = StanceOf(*avatar);
    protocol::Object changes;
    if (now.position.x() != published.position.x()) changes.PutDouble(Var::x, now.position.x());
    if (now.position.y() != published.position.y()) changes.PutDouble(Var::y, now.position.y());
    if (now.position.z() != published.position.z()) changes.PutDouble(Var::z, now.position.z());
    if (now.yaw != published.yaw) changes.PutDouble(Var::rot, now.yaw);
    if (avatar->IsAnimationDirty()) changes.PutInt(Var::action, avatar->GetCurrentAnimID());
    published = now;
    avatar->ClearAnimationDirty();

    if (!changes.IsEmpty()) {
        ServerInstance::Instance()->SendSetUserVariablesRequest(changes);
        userMoveTimeCo.Stop();
    } else if (!userMoveTimeCo.IsRunning()) {
        userMoveTimeCo = engine::StartRoutine(this, _UserMoveTimeCo());
    }
}

engine::Routine Field::_UserMoveTimeCo() {
    for (;;) {
        co_await engine::Seconds(1);
        const BaseCharacter* avatar = GameInstance::Instance()->MyPlayer;
        // If the avatar has moved since, the next fixed step sends the difference, so this repeat
        // is left out.
        if (avatar && StanceOf(*avatar) == published)
            ServerInstance::Instance()->SendSetUserVariablesRequest(WriteStance(published));
    }
}

engine::Routine Field::CheckCharacterPosition() {
    while (GameInstance::Instance()->MyPlayerController) {
        SendVariable();
        co_await engine::Seconds(1);
    }
}

}  // namespace presence
