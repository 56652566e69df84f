#include "ui/hud/UIMainHUD.h"

#include "app/GameInstance.h"
#include "world/movement/CameraMove.h"
#include "world/movement/PlayerController.h"

void UIMainHUD::OnStart() {
    LoadEmote();
    GameInstance& game = *GameInstance::Instance();
    if (game.CameraMove) game.CameraMove->joystick = joystick;
    if (game.MyPlayerController) game.MyPlayerController->moveJoystick = joystick;
    joystick->onPress = [this] { JoystickDeleteAlpha(); };
    joystick->onRelease = [this] { JoystickAddAlpha(); };
}

void UIMainHUD::LoadEmote() {
    // WIRE(hud): UIEmote::LoadEmote when GameInstance::MyPlayer exists
}

void UIMainHUD::OnFocus(bool focused) {
    if (!focused) joystick->ForceReset();
}

#include "moc_UIMainHUD.cpp"
