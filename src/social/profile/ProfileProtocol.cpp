#include "social/profile/ProfileProtocol.h"

#include "ui/UIInstance.h"
#include "ui/hud/UIMainHUD.h"
#include "ui/hud/UIMenuList.h"
#include "ui/popups/ComingSoon.h"

void profile::SendProfile(qint64 /*midx*/) {
    ShowComingSoon("Profiles are coming soon!");
    if (UIMainHUD* hud = UIInstance::Instance()->MainHUD) hud->menuList->profileBtnEnabled = true;
}
