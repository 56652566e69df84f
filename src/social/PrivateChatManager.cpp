#include "social/PrivateChatManager.h"

#include "ui/popups/ComingSoon.h"

void PrivateChatManager::ShowPopup(ePopupType /*type*/) const { ShowComingSoon("Direct messages are coming soon!"); }
