#pragma once

#include <list>

#include "app/Singleton.h"
#include "net/ExtensionRequestManager.h"
#include "net/PacketProcessor.h"
#include "protocol/Keys.h"

// Where another user is. A value outside 1 to 3 shows as offline.
enum class eUserOnlineType { Offline = 0, Lobby = 1, ChatRoom = 2, PartyRoom = 3 };

// The signed-in user's relation to another user, as the server says it. Cards and profiles read 1 as the signed-in
// user's own request; the options of a chat party and of a conversation read it as the other's.
enum class eFLAG_USER_RELATION {
    EMPTY = 0,
    REQUEST_FRIEND = 1,
    RECEIVE_FRIEND = 2,
    FRIEND = 3,
    BLOCK = 4,
    FRIEND_BLOCKED = 5,
    NOT_FRIEND_BLOCKED_EMPTY = 6,
    NOT_FRIEND_BLOCKED_REQ = 7,
    Pair_Request = 8,
};

// Another user as friend, suggestion and candidate lists show one.
struct FriendInfo {
    FriendInfo() = default;
    FriendInfo(qint64 midx, QString name, QString photo, eUserOnlineType online, QString roomName);
    // Reads FLAG_USER_MIDX, FLAG_USER_NAME, FLAG_USER_ONLINE and FLAG_USER_LOCATION; the picture is built from the
    // index. Throws protocol::TypeError for a key of the wrong type.
    explicit FriendInfo(const protocol::Object& packet);

    qint64 MIDX = 0;
    QString name;
    QString photo;
    eUserOnlineType online = eUserOnlineType::Offline;
    QString RoomName;
};

// A state the server sends, with anything unknown as offline.
eUserOnlineType OnlineTypeOf(qint32 value);

// Owns the seven friend commands for the whole run: their replies come here, never to the listener table, and act on
// whichever friend screens are open.
class FriendManager : public Singleton<FriendManager> {
public:
    // Replies go to the manager's handler of the same command.
    class Processor : public PacketProcessor {
    public:
        Processor(const QString& command, Action action, QString midxKey = Flag::FLAG_USER_MIDX)
            : PacketProcessor(command, std::move(action)), midxKey(std::move(midxKey)) {}
        // Sends the member that the command is about.
        void Send(qint64 midx);
        using PacketProcessor::Send;

    private:
        QString midxKey;
    };
    class FriendListProcesser : public Processor {
    public:
        using Processor::Processor;
        void REQUEST_PACKET_FRIEND_LIST(qint32 page);
    };
    using FriendNotifyProcessor = Processor;
    using FriendAddProcessor = Processor;
    using FriendDeleteProcessor = Processor;
    using FriendAdd_FriendProcessor = Processor;
    using FriendBlockDeleteProcessor = Processor;
    using FriendBlockAddProcessor = Processor;

    FriendManager();
    void Init() {}

    // A friend request to the member, or an acceptance of the member's request, from a menu that closes as it sends:
    // the answer is waited for here. Nothing is sent without a connection, and a second one to that member is not
    // sent while the first waits; a refusal, and no answer within the reply time limit, are told by a toast.
    void RequestFromMenu(qint64 midx);
    void AcceptFromMenu(qint64 midx);
    // The answer to one of those, under its command; false when none waits for it.
    bool MenuAnswered(const QString& command, const protocol::Object& reply);

    FriendListProcesser friendListProcesser;
    FriendNotifyProcessor friendNotifyProcessor;
    FriendAddProcessor friendAddProcessor;
    FriendDeleteProcessor friendDeleteProcessor;
    FriendAdd_FriendProcessor friendAdd_FriendProcessor;
    FriendBlockDeleteProcessor friendBlockDeleteProcessor;
    FriendBlockAddProcessor friendBlockAddProcessor;

private:
    struct MenuWait {
        QString command;
        qint64 midx = 0;
        AwaitedAnswer answer;
    };

    void Initialized() override;
    void SendFromMenu(const QString& command, qint64 midx, const std::function<void()>& send);

    static void ReceiveFriendList(const protocol::Object& packet);
    static void RECIEVE_PACKET_NOTIFY_TO_FRIEND(const protocol::Object& packet);
    static void Recieve_RequestFriend(const protocol::Object& packet);
    static void RecieveDelete(const protocol::Object& packet);
    static void Recieve_AddFriendProcessor(const protocol::Object& packet);
    static void RECIEVE_PACKET_FRIEND_BLOCK_DELETE(const protocol::Object& packet);
    static void RECIEVE_PACKET_FRIEND_BLOCK_ADD(const protocol::Object& packet);

    std::list<MenuWait> menuWaits;  // oldest first
};
