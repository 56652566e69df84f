#include "social/friends/FriendCells.h"

#include "app/analytics/Analytics.h"
#include "social/FriendManager.h"
#include "ui/UIInstance.h"
#include "world/rooms/PartyMaister.h"

void RequestFriendContent::OnClick_Content() {
    const UIInstance& ui = *UIInstance::Instance();
    const bool isRequestGrid =
        ui.IsOpen(ePopupType::SameFandomRequestFriend) || ui.IsOpen(ePopupType::ChatJoinRequestFriend);
    if (isRequestGrid && !isSelect) {
        isSelect = true;
        emit Changed();
        if (ui.IsOpen(ePopupType::SameFandomRequestFriend)) TrackEvent("Friend Request Sent_SameFandom");
        FriendManager::Instance()->friendAddProcessor.Send(midx);
    }
    emit clicked(double(midx));
}

void InviteFriendContent::OnClick_Content() const { PartyMaister::PrivateChat().TryOpenPrivateChat(midx); }

#include "moc_FriendCells.cpp"
