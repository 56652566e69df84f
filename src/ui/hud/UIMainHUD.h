#pragma once

#include "world/movement/Joystick.h"
#include "world/movement/TouchPanel.h"

// The permanent overlay of the lobby and the party rooms.
class UIMainHUD : public UIPanelBase {
    Q_OBJECT
    QML_SCREEN
    Q_PROPERTY(Joystick* joystick MEMBER joystick CONSTANT)
    Q_PROPERTY(TouchPanel* touchPanel MEMBER touchPanel CONSTANT)

public:
    // Fills the emote menu for the own avatar's gender.
    void LoadEmote();

    Joystick* const joystick = engine::MakeGuarded<Joystick>(this);
    TouchPanel* const touchPanel = engine::MakeGuarded<TouchPanel>(this);

private:
    void OnStart() override;
    void OnFocus(bool focused) override;
    void JoystickAddAlpha() { joystick->imageAlpha = 0.7; }
    void JoystickDeleteAlpha() { joystick->imageAlpha = 1; }
};
