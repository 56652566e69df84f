/*
 * Opens one direct conversation at a time and passes messages, popups and parsing to three parts
 * that OpenPrivateChatControl must create first; until then calls to them do nothing.
 * TryOpenPrivateChat starts an opening, and CheckPrivateChatList then asks either for the history
 * or, for a member not in the list, for the user's data. ReceiveHistory or ReceiveUserDataCallback
 * stores the conversation, shows its popup and ends the opening. The steps share opening and
 * targetMidx, by which late or foreign replies are told apart, and a deadline that ends an opening
 * left without its reply.
 */
#include "social/PrivateChatManager.h"

#include "app/GameInstance.h"
#include "app/Logger.h"
#include "net/ExtensionRequestManager.h"
#include "net/ServerInstance.h"
#include "social/QuoviteManager.h"
#include "social/dm/PrivateChatProtocol.h"
#include "social/dm/PrivateChatScreens.h"
#include "ui/UIInstance.h"
#include "ui/popups/ComingSoon.h"
#include "world/rooms/PartyMaister.h"

void PrivateChatMessageController::ReceiveChatInfo(ChatMsgPtr chat) {
    if (!chat || (chat->midx != CurrentChatData.userMidx && chat->midx != GameInstance::Instance()->MIDX)) return;
    // The sender is read before the move, which leaves chat empty, because the redraw still needs
    // it.
    const qint64 sender = chat->midx;
    CurrentChatData.AddItem(std::move(chat));
    if (OnReflush) OnReflush(sender);
}

void PrivateChatPopupController::ShowPopup(ePopupType type, const UIData* record) {
    UIInstance& ui = *UIInstance::Instance();
    // Shows the popup with the caller's record if there is one, else with the record built here,
    // else with none. The kept pointer changes only when a popup was really shown.
    const auto open = [&ui, record, type]<class T>(QPointer<T>& kept, const UIData* fallback = nullptr) {
        const UIData* input = record ? record : fallback;
        T* popup = input ? ui.ShowPopupUI<T>(type, *input) : ui.ShowPopupUI<T>(type);
        if (popup) kept = popup;
    };
    PrivateChatManager& hub = PartyMaister::PrivateChat();
    switch (type) {
    case ePopupType::PrivateChat: {
        UIPrivateChatPopup::Ininfo info;
        // Without a message controller there is no data, and the popup gets the defaults of its
        // record.
        if (const ChatMsgView::PrivateChatData* data = hub.GetCurrentChatData()) {
            info.Midx = data->userMidx;
            info.relation = data->userRelationshipWithMe;
            info.userName = data->userName;
            info.PhotoURL = data->userPhotoURL;
        }
        info.closeCallback = [this] { ReleasePopup(ePopupType::PrivateChat); };
        return open(privateChatPopup, &info);
    }
    case ePopupType::PrivateChatList: return open(privateChatListPopup);
    case ePopupType::DeletePrivateChat: return open(privateChatDeletePopup);
    case ePopupType::PrivateChatOption: return open(privateChatOptionPopup);
    case ePopupType::UIPrivateChatMenuPopup: return open(privateChatMenuPopup);
    case ePopupType::UIPrivateChatUserOptionPopup: {
        UIPrivateChatUserOptionPopup::Ininfo info;
        if (const ChatMsgView::PrivateChatData* data = hub.GetCurrentChatData()) {
            info.relation = data->userRelationshipWithMe;
            info.userName = data->userName;
            info.userMidx = data->userMidx;
        }
        return open(privateChatUserOptionPopup, &info);
    }
    default: return;
    }
}

void PrivateChatPopupController::ReleasePopup(ePopupType type) {
    UIInstance& ui = *UIInstance::Instance();
    // The QPointer is already null if the popup was destroyed elsewhere, so releasing twice, or
    // releasing what was never opened, closes nothing.
    const auto close = [&ui]<class T>(QPointer<T>& kept) {
        if (kept) ui.ClosePopupUI(kept.data());
        kept = nullptr;
    };
    switch (type) {
    case ePopupType::PrivateChat: return close(privateChatPopup);
    case ePopupType::PrivateChatList: return close(privateChatListPopup);
    case ePopupType::DeletePrivateChat: return close(privateChatDeletePopup);
    case ePopupType::PrivateChatOption: return close(privateChatOptionPopup);
    case ePopupType::UIPrivateChatMenuPopup: return close(privateChatMenuPopup);
    case ePopupType::UIPrivateChatUserOptionPopup: return close(privateChatUserOptionPopup);
    default: return;
    }
}

void PrivateChatManager::OpenPrivateChatControl() {
    // Each part is made only when it is missing, so a repeated call does not reset the open
    // conversation.
    if (!Message) {
        Message = std::make_unique<PrivateChatMessageController>();
        Message->Init();
    }
    if (!Popup) Popup = std::make_unique<PrivateChatPopupController>();
    // The subscription to connection errors belongs to this branch so that it is made once,
    // together with the parser.
    if (!Parser) {
        Parser = std::make_unique<PrivateChatParser>();
        Parser->Init();
        // A lost connection ends an opening whatever it waited for.
        ServerInstance::Instance()->ConnectErrorHandler.Subscribe(
            UIInstance::Instance(), [](const EventArgs&) { PartyMaister::PrivateChat().StopOpening(); });
    }
}

void PrivateChatManager::TryOpenPrivateChat(qint64 midx) {
    // One at a time: the indicator covers the app until the conversation opens.
    if (CurrentChat || opening || !Message) return;
    // Must be set before the steps below: with the list on screen CheckPrivateChatList runs at
    // once, and it returns when no opening is under way.
    opening = true;
    targetMidx = midx;
    UIInstance::Instance()->ShowUIWaitingForReceiveData();
    // Replies for another member, or none at all, leave the opening to this.
    openingDeadline = engine::After(UIInstance::Instance(), ExtensionRequestManager::ReplyTimeout,
                                    [] { PartyMaister::PrivateChat().FailOpening("no reply in time"); });
    // With the list popup open, the list already held is used; otherwise it is fetched first and
    // the check runs on its reply.
    if (UIInstance::Instance()->GetPopup<UIPrivateChatListPopup>()) return CheckPrivateChatList();
    dm::Send_PACKET_PRIVATECHAT_LIST_WaitingForResponse([] { PartyMaister::PrivateChat().CheckPrivateChatList(); });
}

void PrivateChatManager::CheckPrivateChatList() {
    // The list reply may come after the deadline or a lost connection has ended the opening; it
    // must not bring the indicator back.
    if (!opening) return;
    // The list reply closed the indicator; it stays until the conversation opens.
    UIInstance::Instance()->ShowUIWaitingForReceiveData();
    // A member who is not in the list has no history to load, so the user's data is fetched to
    // open an empty conversation.
    if (!privateChatListInfo.getChatUserInfoMap(targetMidx)) return RequestUserData(targetMidx);
    dm::Send_PACKET_PRIVATECHAT_MESSAGE_LIST(targetMidx);
    dm::Send_PACKET_PRIVATECHAT_PICTURE_LIST(targetMidx);
}

void PrivateChatManager::RequestUserData(qint64 midx) {
    profile::Send_PACKET_USER_DATA(
        midx, [](const std::optional<UserData>& data) { PartyMaister::PrivateChat().ReceiveUserDataCallback(data); });
}

void PrivateChatManager::ReceiveUserDataCallback(const std::optional<UserData>& data) {
    if (!data) return StopOpening();
    // The user data request has a single callback slot, so a reply to an earlier question can
    // arrive here; the member's index shows whether it is the one wanted.
    if (!opening || data->userId != targetMidx || CurrentChat)
        return Logger::Log("User data for a conversation not being opened is dropped");
    ChatMsgView::PrivateChatData chat;
    chat.userMidx = data->userId;
    chat.userName = data->userName;
    chat.userPhotoURL = data->userPicture;
    chat.userRelationshipWithMe = data->userRelationship;
    SetCurrentChatData(std::move(chat));
    UIPrivateChatPopup::Ininfo info;
    info.Midx = data->userId;
    info.PhotoURL = data->userPicture;
    info.relation = data->userRelationship;
    info.userName = data->userName;
    ShowPopup(ePopupType::PrivateChat, &info);
    StopOpening();
}

void PrivateChatManager::ReceiveHistory(std::unique_ptr<ChatMsgView::PrivateChatData> data) {
    // A history that is not the one asked for, or that comes while a conversation is open, would put one peer's
    // messages under the other's screen.
    if (!data || !opening || data->userMidx != targetMidx || CurrentChat)
        return Logger::Log("A history for a conversation not being opened is dropped", LogLevel::WARN);
    // The data must be stored before the popup is shown: no record is passed here, so ShowPopup
    // fills the name, picture and relation from the stored conversation.
    SetCurrentChatData(std::move(*data));
    ShowPopup(ePopupType::PrivateChat);
    StopOpening();
}

void PrivateChatManager::StopOpening() {
    // The exchange clears the flag and tells what it was, so only the first of several calls stops
    // the deadline and closes the indicator. Later ones return without touching an indicator that
    // something else may have put up.
    if (!std::exchange(opening, false)) return;
    openingDeadline.Stop();
    UIInstance::Instance()->CloseUIWaitingForReceiveData();
}

void PrivateChatManager::FailOpening(const QString& why) {
    // Without this a failure that arrives after the conversation opened, or after the opening was
    // stopped, would still show the toast.
    if (!opening) return;
    Logger::Log("The conversation did not open: " + why, LogLevel::WARN);
    StopOpening();
    ShowToast("The conversation could not be opened. Please try again.");
}

ChatMsgView::PrivateChatData* PrivateChatManager::GetCurrentChatData() {
    // This points into the message controller, so writing through it changes the open conversation
    // itself. It is null before OpenPrivateChatControl.
    return Message ? &Message->CurrentChatData : nullptr;
}

void PrivateChatManager::SetCurrentChatData(ChatMsgView::PrivateChatData chatData) {
    if (Message) Message->CurrentChatData = std::move(chatData);
}

void PrivateChatManager::ClearMessageList() {
    if (Message) Message->ClearChatList();
}

void PrivateChatManager::ReceiveChat(ChatMsgPtr msg) {
    if (Message) Message->ReceiveChatInfo(std::move(msg));
}

void PrivateChatManager::ShowPopup(ePopupType type, const UIData* record) {
    if (Popup) Popup->ShowPopup(type, record);
}

void PrivateChatManager::ReleasePopup(ePopupType type) {
    if (Popup) Popup->ReleasePopup(type);
}

::Parser::Output PrivateChatManager::Parse(ParserType type, const QString& key, const IParseInputData& data,
                                           const IParseHelper* helper) const {
    // Before the parser exists the output is null, which callers must expect.
    return Parser ? Parser->Parse(type, key, data, helper) : nullptr;
}

// While CurrentChat is set, TryOpenPrivateChat does nothing and arriving histories are dropped, so
// ReleaseCurrentChat has to run, or the popup be destroyed, before another conversation can open.
void PrivateChatManager::InitCurrentChat(UIPrivateChatPopup* popup) { CurrentChat = popup; }

void PrivateChatManager::ReleaseCurrentChat() { CurrentChat = nullptr; }
