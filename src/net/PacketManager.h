#pragma once

#include <QHash>
#include <functional>

#include "protocol/Commands.h"
#include "protocol/Object.h"

// Errors as objects, tied to their request by its number. The servers in use report errors by code instead
// (ErrorProtocol.h), so nothing routes a reply here.

// Base of the typed messages, which repeat their request's number.
struct RequestReply {
    void ReadRequestId(const protocol::Object& packet);

    qint64 RequestId = -1;
};

namespace PACKET_ERROR {

inline constexpr protocol::Name PacketName = Packet::PACKET_ERROR;

struct Error : RequestReply {
    static Error ParseSrvObject(const protocol::Object& packet);
    static protocol::Object MakeSrvObject(qint64 code, const QString& text);
    protocol::Object MakeSrvObject() const { return MakeSrvObject(errorCode, description); }

    qint64 errorGroup = 0;
    qint64 errorCode = 0;
    QString description;
};

}  // namespace PACKET_ERROR

namespace PacketErrorDefine {
enum class ErrorGroups { GlobalErrors = 0, ChatErrors = 1 };
enum class GlobalErrors { UnknownEnumvalue = 0, DatabaseError, RuntimeException, WrongPacketData };
enum class ChatErrors {
    ChatNotExist = 0,
    NotInChat,
    AlreadyInChat,
    InvalidMessageID,
    notOwnMessage,
    ReplyIDNotValid,
    InvalidMessageContent,
    TargetNotInChat,
    InvalidStarId
};
}  // namespace PacketErrorDefine

// Handles the codes of one group.
class ICommonErrorHandler {
public:
    virtual ~ICommonErrorHandler() = default;
    virtual void HandleEvent(qint64 /*errorCode*/) {}

    static void DoShowErrorPopup(const QString& title, const QString& text, bool showCancel, std::function<void()> onOk,
                                 std::function<void()> onCancel);
};

// No code of either group has an action.
class PacketGlobalError : public ICommonErrorHandler {};
class PacketChatError : public ICommonErrorHandler {};

// The requests that await an answer, by number.
class PacketManager {
public:
    void AddRequestPacket(qint64 id, const QString& name) { RequestPacketList.insert(id, name); }
    QString GetPacketNameFromPacketIndex(qint64 id) const { return RequestPacketList.value(id); }
    void RemoveRequestPacket(qint64 id);

private:
    QHash<qint64, QString> RequestPacketList;
};

class PacketErrorManager {
public:
    explicit PacketErrorManager(PacketManager& requests) : requests(requests) {}
    void ReceiveErrorPacket(const protocol::Object& packet);

private:
    PacketManager& requests;
    PacketGlobalError globalErrors;
    PacketChatError chatErrors;
};
