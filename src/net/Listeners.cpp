#include "chatparty/ChatPartyProtocol.h"
#include "chatroom/ChatRoomProtocol.h"
#include "fandom/FandomProtocol.h"
#include "net/ResponseListener.h"
#include "party/PartyProtocol.h"
#include "world/directory/DirectoryProtocol.h"
#include "world/rooms/RoomTransitionManager.h"

// One line a registration. Each lies in its feature's protocol file and calls Add for the feature's commands.
ResponseListenerContainer::ResponseListenerContainer() {
    // The connection and sign-in

    // Sign-up

    // Rooms
    DoInitListener_RoomTransition(*this);
    directory::DoInitListener_Directory(*this);

    // The HUD and the lobby

    // Friends, parties and fandoms
    chatparty::DoInitListener_PACKET_CHATPARTY(*this);
    party::DoInitListener_PACKET_STREAMING(*this);
    chatroom::DoInitListener_ChatRoom(*this);
    fandom::DoInitListener_Fandom(*this);
}
