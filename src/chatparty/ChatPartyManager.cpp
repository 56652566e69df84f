#include "chatparty/ChatPartyManager.h"

#include "app/GameInstance.h"
#include "engine/Clock.h"

void ChatPartyManager::CloseChatPartyControl() {
    engine::Clock::Get().targetFrameRate = 30;
    GameInstance::Instance()->bChatting = false;
}
