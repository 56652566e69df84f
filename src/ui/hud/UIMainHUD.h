#pragma once

#include "world/movement/Joystick.h"
#include "world/movement/TouchPanel.h"

class ScreenShot;
class UIEmote;
class UIMainChat;
class UIMenuList;
Q_MOC_INCLUDE("ui/hud/UIMenuList.h")
Q_MOC_INCLUDE("world/chat/UIMainChat.h")
Q_MOC_INCLUDE("world/emote/UIEmote.h")

// The permanent overlay of the lobby and the party rooms.
class UIMainHUD : public UIPanelBase {
    Q_OBJECT
    QML_SCREEN
    Q_PROPERTY(Joystick* joystick MEMBER joystick CONSTANT)
    Q_PROPERTY(UIMainChat* mainChat MEMBER mainChat CONSTANT)
    Q_PROPERTY(UIMenuList* menuList MEMBER menuList CONSTANT)
    Q_PROPERTY(UIEmote* emote MEMBER emote CONSTANT)
    Q_PROPERTY(TouchPanel* touchPanel MEMBER touchPanel CONSTANT)

public:
    UIMainHUD();

    void Init() override;
    void Release() override;
    // Fills the emote menu for the own avatar's gender.
    void LoadEmote();

    Q_INVOKABLE void OnClick_EnterLeaderBoard();
    Q_INVOKABLE void OnClick_Event();
    Q_INVOKABLE void OnClick_Capture();

    Joystick* const joystick;
    UIMainChat* const mainChat;
    UIMenuList* const menuList;
    UIEmote* const emote;
    TouchPanel* const touchPanel;
    ScreenShot* const screenShot;
    VIEW_PROPERTY(bool, isUnderBanner);
    VIEW_PROPERTY(bool, isWatching);  // the camera frames a screen: the menu keeps to the top edge

private:
    void OnStart() override;
    void OnFrame() override;
    void OnFocus(bool focused) override;
    void LobbyChatTyped();
    void JoystickAddAlpha() { joystick->imageAlpha = 0.7; }
    void JoystickDeleteAlpha() { joystick->imageAlpha = 1; }
};
