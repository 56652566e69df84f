/*
 * Fills the central reply table while it is being constructed. The constructor passes itself to
 * the features' functions in turn, and these enter their handlers through Add. The order has no
 * meaning for dispatch, because a handler is found by its command name, but a command claimed
 * twice makes Add throw and the construction fails. A live processor registered with
 * ServerInstance for the same command gets the reply instead of this table.
 */
#include "app/signin/MemberProtocol.h"
#include "app/signin/SignInProtocol.h"
#include "chatparty/ChatPartyProtocol.h"
#include "chatroom/ChatRoomAdminInfos.h"
#include "chatroom/ChatRoomProtocol.h"
#include "chatroom/admin/AdminManager.h"
#include "chatroom/board/UIChatNotice.h"
#include "chatroom/info/UISmartInfoBoard.h"
#include "chatroom/invite/InviteFriendManager.h"
#include "fandom/FandomProtocol.h"
#include "fandom/centre/QuoviteCenter.h"
#include "fandom/shop/FandomShopController.h"
#include "fandom/stars/choice/StarChoiceProtocol.h"
#include "net/ErrorProtocol.h"
#include "net/Reconnection.h"
#include "net/ResponseListener.h"
#include "party/PartyProtocol.h"
#include "party/list/ReminderProtocol.h"
#include "social/dm/PrivateChatProtocol.h"
#include "social/friends/FriendProtocol.h"
#include "social/profile/ProfileProtocol.h"
#include "world/directory/DirectoryProtocol.h"
#include "world/rooms/RoomTransitionManager.h"
#include "world/signup/flow/SignUpProtocol.h"

// One line a registration. Each lies in its feature's protocol file and calls Add for the feature's commands.
ResponseListenerContainer::ResponseListenerContainer() {
    // The connection and sign-in
    net::DoInitListener_Errors(*this);
    // Two of its three commands, user appear and user disappear, get handlers that only log.
    // Without those entries Dispatch would drop the replies without a trace.
    net::DoInitListener_Reconnection(*this);
    signin::DoInitListener_SignIn(*this);
    member::DoInitListener_Member(*this);
    member::DoInitListener_USER_ADMIN_INFO(*this);

    // Sign-up
    signup::DoInitListener_SIGNUP(*this);
    stars::DoInitListener_STAR_CHOICE(*this);

    // Rooms
    DoInitListener_RoomTransition(*this);
    directory::DoInitListener_Directory(*this);

    // Friends, parties and fandoms
    chatparty::DoInitListener_PACKET_CHATPARTY(*this);
    chatparty::DoInitListener_PACKET_CHAT_USER_RELATION(*this);
    chatroom::DoInitListener_ChatRoomAdmins(*this);
    profile::DoInitListener_Profile(*this);
    friends::DoInitListener_Friends(*this);
    dm::DoInitListener_PACKET_DM(*this);
    dm::DoInitListener_PACKET_DM_General(*this);
    party::DoInitListener_PACKET_STREAMING(*this);
    // The party list and reminders
    partylist::DoInitListener_PARTY_LIST(*this);
    partylist::DoInitListener_PARTY_REMINDER_LIST(*this);
    // The name has no suffix, so the namespace alone tells this function from the others.
    partylist::DoInitListener(*this);
    chatroom::DoInitListener_ChatRoom(*this);
    board::DoInitListener_Board(*this);  // the notice board
    fandom::DoInitListener_Fandom(*this);
    centre::DoInitListener_PACKET_QUOVITECENTER(*this);
    shop::DoInitListener_FandomShopPurchase(*this);

    // Administration: the info board, the roster's candidates, invitations
    chatroom::DoInitListener_SmartInfo(*this);
    chatroom::DoInitListener_PACKET_SUGGEST_ADMIN(*this);
    // A new registration may stand anywhere in the list, but its commands must be new to the
    // table.
    chatroom::DoInitListener_Invitations(*this);
}
