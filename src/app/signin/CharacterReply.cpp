/*
 * Handles the server's answer about the user's character and decides where the app goes next. A
 * reply without a character leads to sign-up, or to an error when it is a refusal or comes during
 * a reconnection. One with a character is read into Character, and the game state, then the
 * character type, selects what follows: resuming the connection, entering the lobby or applying
 * changed looks. The helpers share GameInstance as the place where the member's data is kept.
 */
#include "app/signin/CharacterReply.h"

#include "app/Core.h"
#include "app/GameInstance.h"
#include "app/analytics/Analytics.h"
#include "app/signin/AuthInstance.h"
#include "app/signin/SignInStates.h"
#include "app/util/DeviceHelpers.h"
#include "media/PictureAddress.h"
#include "net/Reconnection.h"
#include "net/ServerInstance.h"
#include "protocol/Keys.h"
#include "protocol/Refusal.h"
#include "social/QuoviteManager.h"
#include "social/profile/ProfileProtocol.h"
#include "ui/UIInstance.h"
#include "ui/hud/UIMainHUD.h"
#include "world/avatar/BaseCharacter.h"
#include "world/avatar/UserCharacterInfoManager.h"
#include "world/presence/Presence.h"
#include "world/rooms/PartyMaister.h"
#include "world/rooms/RoomTransitionManager.h"
#include "world/signup/editor/UICreateCharacter.h"

namespace member {
namespace {

using namespace Flag;

// Read whole before anything is stored, so that a malformed reply changes nothing.
struct Character {
    // Members are initialized in the order they are declared, and the fields of looks have to
    // follow the order in MyCharacterInfo, as designated initializers require.
    explicit Character(const protocol::Object& packet)
        : looks{.midx = packet.GetLong(FLAG_USER_MIDX),
                .charactername = packet.GetText(FLAG_USER_NAME),
                .gender = packet.GetText(FLAG_USER_GENDER),
                .hairID = packet.GetInt(FLAG_USER_HAIR),
                .faceID = packet.GetInt(FLAG_USER_FACE),
                .customeID = packet.GetInt(FLAG_USER_COSTUME),
                .eyeID = packet.GetInt(FLAG_USER_EYE)},
          fandomName(packet.GetText(FLAG_FANDOM_NAME)),
          starName(packet.GetText(FLAG_STAR_NAME)),
          eventFandomName(packet.GetText(FLAG_EVENT_STAR_FANDOM)),
          eventStarName(packet.GetText(FLAG_EVENT_STAR_NAME)),
          eventStarIndex(packet.GetInt(FLAG_EVENT_STAR_INDEX)),
          pushId(packet.GetText(FLAG_USER_PUSHID)) {
        // Brings the lower-case spelling into line with the capitalised one; other texts stay as
        // received.
        if (looks.gender == "male") looks.gender = "Male";
    }

    MyCharacterInfo looks;
    QString fandomName;
    QString starName;
    QString eventFandomName;
    QString eventStarName;
    int eventStarIndex = 0;
    QString pushId;
};

GameInstance& Game() { return *GameInstance::Instance(); }

void TrackWithPlatform(const QString& event) { TrackEvent(event, {{"OS", OSHelper::GetPlatform()}}); }

// Common to entering and to changing looks: it registers the user's own name and picture with
// QuoviteManager and hands the looks to GameInstance.
void StoreLooks(const MyCharacterInfo& looks) {
    QuoviteManager::Instance()->AddQuovite(looks.midx, looks.charactername,
                                           PictureAddress::GetUserProfileImageLink(looks.midx));
    Game().ResponseData(looks.midx, looks.charactername, looks.gender, looks.hairID, looks.faceID, looks.customeID,
                        looks.eyeID);
}

void StoreMember(const Character& character) {
    // The fandom and star names lose surrounding blanks, while the event names are kept exactly as
    // sent.
    Game().myFandomName = character.fandomName.trimmed();
    Game().myStarName = character.starName.trimmed();
    Game().myEventFandomName = character.eventFandomName;
    Game().myEventStarName = character.eventStarName;
    Game().myEventStarIndex = character.eventStarIndex;
    Game().userName = character.looks.charactername;
    // AuthInstance compares the next push token with this and stays silent if they match.
    AuthInstance::Instance()->PushID = character.pushId;
    StoreLooks(character.looks);
}

// The member is stored before the room is joined, so the lobby finds the user's data in place.
void EnterLobby(const Character& character) {
    StoreMember(character);
    PartyMaister::PrivateChat().OpenPrivateChatControl();
    Rooms().TryJoinRoom(eQuovaraStates::Lobby);
}

// Stores the looks first, then passes them on to the presence, the avatar, the profile and the
// emotes.
void ChangeLooks(const MyCharacterInfo& looks) {
    StoreLooks(looks);
    presence::SendBody();
    // A chat party has no avatar.
    if (Game().MyPlayer)
        Game().MyPlayer->Load(looks.midx, looks.charactername, looks.gender, looks.hairID, looks.faceID,
                              looks.customeID, looks.eyeID);
    profile::SendProfile(Game().MIDX);
    // The HUD may not exist at this moment, in which case there are no emotes to reload.
    if (UIMainHUD* hud = UIInstance::Instance()->MainHUD) hud->LoadEmote();
}

}  // namespace

void DoOnReceivedCharacter(const protocol::Object& packet) {
    // Comes before the checks below, so that a refusal or an empty reply also counts as an answer,
    // and before Next can change the state.
    if (Game().GetCurrentState() == eQuovaraStates::CharacterCheck) CharacterCheckState::Answered();
    if (packet.GetInt(FLAG_COUNT) == 0) {
        // A reconnection can neither go on without the character nor begin a sign-up: the attempt has failed, and
        // the user may try it again.
        if (Game().GetCurrentState() == eQuovaraStates::Reconnection) {
            Logger::Log("The character did not come back with the reconnection.", LogLevel::ERROR);
            // The client is dropped before the handlers hear of the failure, so they start from a
            // closed connection.
            ServerInstance::Instance()->DropClient();
            return ServerInstance::Instance()->LoginErrorHandler.Raise({});
        }
        // A refusal has no count either, and must not send a member through sign-up again.
        if (!packet.GetText(FLAG_ERROR_CODE).isEmpty()) return ServerInstance::ShowConnectionFailed();
        // Reached only with no character and no error code, which means a new user: sign-up begins
        // at the birthday screen.
        TrackWithPlatform("Sign Up");
        return Game().Next(eQuovaraStates::EnterBirthday);
    }
    const Character character(packet);
    const MyCharacterInfo& looks = character.looks;
    // Done for each reply that has a character, whatever the state. If none of the branches below
    // applies, this is all the reply changes.
    Core::System().UserCharacterInfoManager->UpdateUserCharacterInfo(looks.charactername, looks.gender, looks.hairID,
                                                                     looks.faceID, looks.eyeID, looks.customeID);

    // The state is tested before characterType, so a reply during a reconnection or the character
    // check is not taken for an answer to the editor.
    if (Game().GetCurrentState() == eQuovaraStates::Reconnection) {
        // Stores the member but does not join the lobby; the reconnection request takes over from
        // here.
        StoreMember(character);
        TrackWithPlatform("Logined");
        net::REQUEST_PACKET_RECONNECTION();
    } else if (Game().GetCurrentState() == eQuovaraStates::CharacterCheck) {
        EnterLobby(character);
        TrackWithPlatform("Logined");
    } else if (Game().characterType == eCharacterType::ChangeCharacter) {
        // A refusal carries the looks kept, now stored again, and leaves the editor as the user left it.
        UICreateCharacter* editor = UIInstance::Instance()->createCharacter;
        // With the editor open, its SaveAnswered decides whether the looks apply. If it has been
        // closed meanwhile, they apply unless the reply is a refusal.
        if (editor ? editor->SaveAnswered(packet) : !protocol::IsRefusal(packet)) ChangeLooks(looks);
    } else if (Game().characterType == eCharacterType::CreateCharacter) {
        // Set before EnterLobby, so that it already holds when the room is being joined.
        Game().bFirstSignup = true;
        EnterLobby(character);
    }
}

}  // namespace member
