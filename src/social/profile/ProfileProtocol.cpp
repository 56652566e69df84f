#include "social/profile/ProfileProtocol.h"

#include "ui/UIInstance.h"
#include "ui/hud/UIMainHUD.h"
#include "ui/hud/UIMenuList.h"
#include "ui/popups/ComingSoon.h"
#include "world/signup/editor/UICreateCharacter.h"

void profile::SendProfile(qint64 /*midx*/) {
    UIInstance& ui = *UIInstance::Instance();
    if (UICreateCharacter* editor = ui.createCharacter) return ui.ClosePopupUI(editor);
    ShowComingSoon("Profiles are coming soon!");
    if (UIMainHUD* hud = ui.MainHUD) hud->menuList->profileBtnEnabled = true;
}
