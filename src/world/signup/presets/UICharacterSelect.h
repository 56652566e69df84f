#pragma once

#include "ui/UIBase.h"
#include "world/signup/presets/CharacterSelectTouchPanel.h"

class UISignUpCharacter;
struct SelectedCharacterData;

// Offers the presets. The one that is confirmed is what the editor starts from.
class UICharacterSelect : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN
    Q_PROPERTY(CharacterSelectTouchPanel* touchPanel READ TouchPanel CONSTANT)

public:
    void Init() override;
    void Release() override;

    Q_INVOKABLE void OnClick_LeftMove();
    Q_INVOKABLE void OnClick_RightMove();
    Q_INVOKABLE void OnClick_CustomButton();
    Q_INVOKABLE void OnClick_Back();
    CharacterSelectTouchPanel* TouchPanel() { return &touchPanel; }

    VIEW_PROPERTY(int, presetCount);
    VIEW_PROPERTY(int, frontPreset);
    VIEW_PROPERTY(bool, canConfirm){true};
    VIEW_PROPERTY(bool, isChanging);  // opened from a member's editor, not by sign-up

private:
    void OnChangeConfirmButton();
    void StartNext(SelectedCharacterData preset);

    CharacterSelectTouchPanel touchPanel;
    UISignUpCharacter* signUpCharacter = nullptr;  // belongs to the layout's world
};
