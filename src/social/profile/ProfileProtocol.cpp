#include "social/profile/ProfileProtocol.h"

#include "app/GameInstance.h"
#include "net/ResponseListener.h"
#include "net/ServerInstance.h"
#include "ui/UIInstance.h"
#include "ui/hud/UIMainHUD.h"
#include "ui/hud/UIMenuList.h"
#include "ui/popups/ComingSoon.h"
#include "world/signup/editor/UICreateCharacter.h"

namespace {

void RECIEVE_PACKET_QUOVITE_INFO(const protocol::Object& /*reply*/) {
    if (TouchPanel* panel = GameInstance::Instance()->touchPanel) panel->bSendProfile = false;
    ShowComingSoon("User cards are coming soon!");
}

}  // namespace

void profile::SendProfile(qint64 /*midx*/) {
    UIInstance& ui = *UIInstance::Instance();
    if (UICreateCharacter* editor = ui.createCharacter) return ui.ClosePopupUI(editor);
    ShowComingSoon("Profiles are coming soon!");
    if (UIMainHUD* hud = ui.MainHUD) hud->menuList->profileBtnEnabled = true;
}

void profile::SendQuoviteInfo(qint64 midx) {
    ServerInstance::Instance()->ExtensionSend(Packet::PACKET_QUOVITE_INFO,
                                              protocol::Object().PutLong(Flag::FLAG_USER_MIDX, midx));
}

void profile::DoInitListener_Profile(ResponseListenerContainer& listeners) {
    listeners.Add(Packet::PACKET_QUOVITE_INFO, RECIEVE_PACKET_QUOVITE_INFO);
}
