/*
 * Meets both ways into the friend system with a coming-soon notice; the inbox's way also enables
 * the notification button when a HUD exists.
 */
#include "social/friends/Friends.h"

#include "ui/UIInstance.h"
#include "ui/hud/UIMainHUD.h"
#include "ui/hud/UIMenuList.h"
#include "ui/popups/ComingSoon.h"

namespace friends {

void OpenFriendSystem() { ShowComingSoon("Friends are coming soon!"); }

void SendRequestFriendList() {
    ShowComingSoon("Notifications are coming soon!");
    if (UIMainHUD* hud = UIInstance::Instance()->MainHUD) hud->menuList->noticeBtnEnabled = true;
}

}  // namespace friends
