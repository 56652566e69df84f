/*
 * Turns a tap on a member cell into a friend request or a private chat. A request cell that starts
 * waiting joins one list shared by its class, and each server answer is offered along that list,
 * oldest request first, until a cell takes it.
 */
#include "social/friends/FriendCells.h"

#include "app/analytics/Analytics.h"
#include "social/FriendManager.h"
#include "social/friends/FriendScreens.h"
#include "ui/UIInstance.h"
#include "world/rooms/PartyMaister.h"

void RequestFriendContent::OnClick_Content() {
    const UIInstance& ui = *UIInstance::Instance();
    const bool isRequestGrid =
        ui.IsOpen(ePopupType::SameFandomRequestFriend) || ui.IsOpen(ePopupType::ChatJoinRequestFriend);
    if (isRequestGrid && !isSelect && !request.IsWaiting() && request.Begin(this)) {
        if (ui.IsOpen(ePopupType::SameFandomRequestFriend)) TrackEvent("Friend Request Sent_SameFandom");
        FriendManager::Instance()->friendAddProcessor.Send(midx);
        waiting.append(this);
    }
    emit clicked(double(midx));
}

bool RequestFriendContent::FriendRequestAnswered(const protocol::Object& reply) {
    waiting.removeAll(nullptr);
    // The loop runs over a copy because Answered() removes the cell from `waiting`, which would
    // otherwise change the list being walked. The null test covers a cell destroyed since the
    // purge above.
    for (const QPointer<RequestFriendContent>& cell : QList(waiting))
        if (cell && cell->Answered(reply)) return true;
    return false;
}

bool RequestFriendContent::Answered(const protocol::Object& reply) {
    const friends::RequestAnswer answer = friends::TakeRequestAnswer(request, midx, reply);
    if (answer == friends::RequestAnswer::NotMine) return false;
    waiting.removeAll(this);
    if (answer == friends::RequestAnswer::Taken) {
        isSelect = true;
        emit Changed();
    }
    return true;
}

void InviteFriendContent::OnClick_Content() const { PartyMaister::PrivateChat().TryOpenPrivateChat(midx); }

#include "moc_FriendCells.cpp"
