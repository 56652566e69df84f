/*
 * Shows a star's details from a server reply, but only over an open profile window, and has the
 * user's own profile reload its star picture on leaving. ShowFor opens the popup, fetches the live
 * instance, fills its panel and only then marks it shown, which registers the panel's packet
 * handlers.
 */
#include "fandom/leaderboard/UIStarInfoPopup.h"

#include "app/Core.h"
#include "app/QuovaraEventManager.h"
#include "fandom/stars/StarDatasManager.h"
#include "protocol/Keys.h"
#include "protocol/Object.h"
#include "social/profile/ProfilePopups.h"
#include "ui/UIInstance.h"

void UIStarInfoPopup::ShowFor(const protocol::Object& reply) {
    UIInstance& ui = *UIInstance::Instance();
    const bool isProfileOpen = ui.IsOpen(ePopupType::MyProfile) || ui.IsOpen(ePopupType::UserProfile) ||
                               ui.IsOpen(ePopupType::LobbyUserProfile) || ui.IsOpen(ePopupType::ChatUserProfile);
    if (!isProfileOpen) return;
    ui.ShowPopupUI<UIStarInfoPopup>(ePopupType::StarInfo);
    UIStarInfoPopup* popup = ui.GetPopup<UIStarInfoPopup>();
    if (!popup) return;
    const auto index = static_cast<quint32>(reply.GetInt(Flag::FLAG_STAR_INDEX));
    // Both must hold: an event star outside a running event is titled "Ultimate Star".
    const bool isEventStar =
        QuovaraEventManager::Instance()->IsEventProgressing() && Core::System().StarDatasManager->IsEventStar(index);
    popup->titleText = isEventStar ? "Event Star" : "Ultimate Star";
    popup->starRanking->SetInfo(reply);
    popup->starRanking->SetShown(true);
}

void UIStarInfoPopup::OnClick_Exit() {
    ExitPopup();
    if (auto* own = UIInstance::Instance()->GetPopup<UIMyProfilePopup>()) own->RefreshStarImage();
}

#include "moc_UIStarInfoPopup.cpp"
