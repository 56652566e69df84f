/*
 * Builds the HUD's parts and connects them to the camera and the avatar through GameInstance. The
 * parts exist from construction, Init and Release bracket the chat's message listening, and
 * OnStart hands the joystick to whichever of the camera and player controller is there. Each frame
 * then copies the notice and camera state into the view properties.
 */
#include "ui/hud/UIMainHUD.h"

#include "app/GameInstance.h"
#include "app/analytics/Analytics.h"
#include "fandom/leaderboard/LeaderBoardRankManager.h"
#include "media/screenshot/ScreenShot.h"
#include "ui/UIInstance.h"
#include "ui/hud/UIMenuList.h"
#include "ui/popups/UITipPopup.h"
#include "world/avatar/BaseCharacter.h"
#include "world/chat/UIMainChat.h"
#include "world/emote/UIEmote.h"
#include "world/movement/CameraMove.h"
#include "world/movement/PlayerController.h"

using engine::MakeGuarded;

UIMainHUD::UIMainHUD()
    : joystick(MakeGuarded<Joystick>(this)),
      mainChat(MakeGuarded<UIMainChat>(this)),
      menuList(MakeGuarded<UIMenuList>(this)),
      emote(MakeGuarded<UIEmote>(this)),
      touchPanel(MakeGuarded<TouchPanel>(this)),
      screenShot(new ScreenShot(this)) {
    connect(mainChat, &UIMainChat::lineBegun, this, &UIMainHUD::LobbyChatTyped);
}

void UIMainHUD::Init() { mainChat->AddMessageListener(); }

// Dispose calls this before it destroys the HUD, so the chat part still exists.
void UIMainHUD::Release() { mainChat->RemoveMessageListener(); }

void UIMainHUD::OnStart() {
    LoadEmote();
    GameInstance& game = *GameInstance::Instance();
    if (game.CameraMove) game.CameraMove->joystick = joystick;
    if (game.MyPlayerController) game.MyPlayerController->moveJoystick = joystick;
    // Despite the names, a press sets the stick's alpha to 1 and a release sets it to 0.7.
    joystick->onPress = [this] { JoystickDeleteAlpha(); };
    joystick->onRelease = [this] { JoystickAddAlpha(); };
}

void UIMainHUD::OnFrame() {
    const GameInstance& game = *GameInstance::Instance();
    isUnderBanner = !game.noticeObj.isNull();
    isWatching = game.CameraMove && game.CameraMove->IsWatching();
}

void UIMainHUD::OnFocus(bool focused) {
    // A touch held while focus is lost may never report its release, which would leave the stick
    // pushed.
    if (!focused) joystick->ForceReset();
}

void UIMainHUD::LoadEmote() {
    // Without an avatar nothing is loaded, and the menu waits for another call.
    if (const BaseCharacter* avatar = GameInstance::Instance()->MyPlayer) emote->LoadEmote(avatar->Gender);
}

void UIMainHUD::OnClick_EnterLeaderBoard() { LeaderBoardRankManager::OpenLeaderBoard(); }

void UIMainHUD::OnClick_Event() {
    TrackEvent("Competition Opened");
    UIInstance::Instance()->ShowPopupUI<UITipPopup>(ePopupType::TipPopup, UITipPopup::Ininfo());
}

void UIMainHUD::OnClick_Capture() {
    joystick->ForceReset();
    screenShot->CaptureScreen();
    if (TouchPanel* panel = GameInstance::Instance()->touchPanel) panel->InitTouchEventData();
}

void UIMainHUD::LobbyChatTyped() { TrackEvent("LobbyChat Typed"); }

#include "moc_UIMainHUD.cpp"
