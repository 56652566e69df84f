/*
 * Sends the profile requests and turns the server's replies into popups or stored state. Each
 * request carries only a member id, and its reply is matched to a handler by the command name
 * registered in DoInitListener_Profile. The short info reply opens the lobby card, and the full
 * profile reply opens one of the two profile windows, depending on whether the id is the signed-in
 * user's. The look of another user arrives separately and is put into GameInstance, where the open
 * window waits for it.
 */
#include "social/profile/ProfileProtocol.h"

#include "app/GameInstance.h"
#include "net/ResponseListener.h"
#include "net/ServerInstance.h"
#include "social/QuoviteManager.h"
#include "social/profile/ProfilePopups.h"
#include "ui/UIInstance.h"
#include "ui/hud/UIMainHUD.h"
#include "ui/hud/UIMenuList.h"
#include "ui/popups/ComingSoon.h"
#include "world/movement/TouchPanel.h"
#include "world/signup/editor/UICreateCharacter.h"

namespace profile {
namespace {

using namespace Flag;
using protocol::Object;

// Any error code that is not empty counts as a refusal. Handlers test this before they read the
// other fields.
bool IsRefused(const Object& packet) { return !packet.GetText(FLAG_ERROR_CODE).isEmpty(); }

void Send(const QString& command, qint64 midx) {
    ServerInstance::Instance()->ExtensionSend(command, Object().PutLong(FLAG_USER_MIDX, midx));
}

void RestoreProfileButton() {
    // The HUD may not exist when a reply arrives, hence the check.
    if (UIMainHUD* hud = UIInstance::Instance()->MainHUD) hud->menuList->profileBtnEnabled = true;
}

void RECIEVE_PACKET_QUOVITE_INFO(const Object& packet) {
    // Cleared before the refusal test, so that a refused request resets the flag as well.
    if (TouchPanel* panel = GameInstance::Instance()->touchPanel) panel->bSendProfile = false;
    if (IsRefused(packet)) return ShowToast(packet.GetText(FLAG_ERROR_MESSAGE));
    UILobbyUserProfilePopup::InInfo info;
    info.midx = packet.GetLong(FLAG_USER_MIDX);
    info.userName = packet.GetText(FLAG_USER_NAME);
    info.fandom = packet.GetText(FLAG_FANDOM_NAME);
    info.starName = packet.GetText(FLAG_STAR_NAME);
    // The event fields are set only when the packet has them. Otherwise the name stays without a
    // value and the index stays -1, which keeps "no event star" apart from a real index 0.
    if (packet.Contains(FLAG_EVENT_STAR_NAME)) info.eventStarName = packet.GetText(FLAG_EVENT_STAR_NAME);
    info.starIndex = packet.GetInt(FLAG_STAR_INDEX);
    if (packet.Contains(FLAG_EVENT_STAR_INDEX)) info.eventStarIndex = packet.GetInt(FLAG_EVENT_STAR_INDEX);
    info.relation = packet.GetInt(FLAG_USER_RELATION);
    UIInstance::Instance()->ShowPopupUI<UILobbyUserProfilePopup>(ePopupType::LobbyUserProfile, info);
}

// The look is kept with its member, so that a window never shows another user's.
void CharacterProfile(const Object& packet) {
    // A refusal leaves the stored look as it was. A window waiting for another member then goes on
    // waiting, since the stored id does not match its own.
    if (IsRefused(packet)) return Logger::Log("errorMessage : " + packet.GetText(FLAG_ERROR_MESSAGE));
    GameInstance& game = *GameInstance::Instance();
    const qint64 midx = packet.GetLong(FLAG_USER_MIDX);
    // The signed-in user's look is not stored here, because the own window builds its avatar from
    // myCharacterInfo.
    if (midx == game.MIDX) return;
    // Everything is read into locals before the first field is written, so a read that throws
    // cannot leave one member's id with another's look.
    const QString gender = packet.GetText(FLAG_USER_GENDER);
    const int hair = packet.GetInt(FLAG_USER_HAIR), face = packet.GetInt(FLAG_USER_FACE);
    const int body = packet.GetInt(FLAG_USER_COSTUME), eye = packet.GetInt(FLAG_USER_EYE);
    game.remotePlayerMidx = midx;
    game.remotePlayerGender = gender;
    game.remotePlayerHair = hair;
    game.remotePlayerFace = face;
    game.remotePlayerBody = body;
    game.remotePlayerEye = eye;
}

// A refusal gives the profile button back and shows the server's message, and no window opens.
// Otherwise the id in the packet, not the one that was asked for, decides between the other user's
// window and the own one.
void QuoviteProfile(const Object& packet) {
    GameInstance& game = *GameInstance::Instance();
    UIInstance& ui = *UIInstance::Instance();
    if (IsRefused(packet)) {
        RestoreProfileButton();
        return ShowToast(packet.GetText(FLAG_ERROR_MESSAGE));
    }
    const qint64 midx = packet.GetLong(FLAG_USER_MIDX);
    if (midx != game.MIDX) {
        UIUserProfilePopup::InInfo info;
        info.midx = midx;
        info.relation = packet.GetInt(FLAG_USER_RELATION);
        info.userName = packet.GetText(FLAG_USER_NAME);
        info.fandomName = packet.GetText(FLAG_FANDOM_NAME);
        info.starName = packet.GetText(FLAG_STAR_NAME);
        info.starRank = packet.GetLong(FLAG_STAR_RANK);
        info.starScore = packet.GetDouble(FLAG_STAR_SCORE);
        info.eventStarName = packet.GetText(FLAG_EVENT_STAR_NAME);
        info.eventFandomName = packet.GetText(FLAG_EVENT_STAR_FANDOM);
        info.eventStarRank = packet.GetLong(FLAG_EVENT_STAR_RANK);
        info.eventStarScore = packet.GetDouble(FLAG_EVENT_STAR_SCORE);
        info.starIndex = packet.GetInt(FLAG_STAR_INDEX);
        info.eventStarIndex = packet.GetInt(FLAG_EVENT_STAR_INDEX);
        ui.ShowPopupUI<UIUserProfilePopup>(ePopupType::UserProfile, info);
        return;
    }
    UIMyProfilePopup::MyProfileInfo info;
    info.starIndex = packet.GetInt(FLAG_STAR_INDEX);
    info.fandomName = packet.GetText(FLAG_FANDOM_NAME);
    info.starName = packet.GetText(FLAG_STAR_NAME);
    info.starRank = packet.GetLong(FLAG_STAR_RANK);
    info.starScore = packet.GetDouble(FLAG_STAR_SCORE);
    info.starLink = packet.GetText(FLAG_STAR_LINK);
    info.eventStarIndex = packet.GetInt(FLAG_EVENT_STAR_INDEX);
    info.eventStarName = packet.GetText(FLAG_EVENT_STAR_NAME);
    info.eventFandomName = packet.GetText(FLAG_EVENT_STAR_FANDOM);
    info.eventStarRank = packet.GetLong(FLAG_EVENT_STAR_RANK);
    info.eventStarScore = packet.GetDouble(FLAG_EVENT_STAR_SCORE);
    info.eventStarLink = packet.GetText(FLAG_EVENT_STAR_LINK);
    // The character editor is closed before the own window opens, so the two are not open
    // together.
    if (UICreateCharacter* editor = ui.createCharacter) ui.ClosePopupUI(editor);
    ui.ShowPopupUI<UIMyProfilePopup>(ePopupType::MyProfile, info);
    // While chatting the button is left as it is; in any other state it is enabled again.
    if (game.GetCurrentState() != eQuovaraStates::Chatting) RestoreProfileButton();
}

// The result stays empty both for a refusal and for a record of the wrong type, so the delegate
// runs in either case and must check for a value. Only TypeError is caught; any other exception
// passes through and the delegate is not called.
void RECEIVE_PACKET_USER_DATA(const Object& packet) {
    std::optional<UserData> data;
    try {
        if (!IsRefused(packet)) data = UserData::ParseSRVObject(packet);
    } catch (const protocol::TypeError& error) {
        // The one who waits hears of it as of a refusal, so that the wait ends.
        Logger::Log(QString("A user record that cannot be read is dropped: ") + error.what(), LogLevel::WARN);
    }
    QuoviteManager::Instance()->ExecuteUserDataDelegate(data);
}

}  // namespace

// These three return at once without a result. SendProfile, for example, goes out as
// PACKET_QUOVITE_PROFILE, and its reply comes in later through QuoviteProfile.
void SendQuoviteInfo(qint64 midx) { Send(Packet::PACKET_QUOVITE_INFO, midx); }
void SendCharacterProfile(qint64 midx) { Send(Packet::PACKET_CHARACTER_PROFILE, midx); }
void SendProfile(qint64 midx) { Send(Packet::PACKET_QUOVITE_PROFILE, midx); }

// The commands here must match those of the send functions above, or a reply would not reach its
// handler.
void DoInitListener_Profile(ResponseListenerContainer& listeners) {
    listeners.Add(Packet::PACKET_QUOVITE_INFO, RECIEVE_PACKET_QUOVITE_INFO);
    listeners.Add(Packet::PACKET_CHARACTER_PROFILE, CharacterProfile);
    listeners.Add(Packet::PACKET_QUOVITE_PROFILE, QuoviteProfile);
    listeners.Add(Packet::PACKET_USER_DATA, RECEIVE_PACKET_USER_DATA);
}

}  // namespace profile
