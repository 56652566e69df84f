#include "social/PrivateChatManager.h"

#include "ui/popups/ComingSoon.h"

void PrivateChatManager::OpenPrivateChatControl() {
    if (!parser) parser = std::make_unique<ParsingManager>();
}

void PrivateChatManager::ShowPopup(ePopupType /*type*/) const { ShowComingSoon("Direct messages are coming soon!"); }

void PrivateChatManager::TryOpenPrivateChat(qint64 /*midx*/) const { ShowPopup(ePopupType::PrivateChatList); }
