/*
 * Turns error packets into objects and hands their codes to the handler of their group.
 * ReceiveErrorPacket parses the packet, logs the name of the failed request, forgets that request
 * in the shared PacketManager and then passes the code on. The popup helper stands apart from this
 * path.
 */
#include "net/PacketManager.h"

#include "protocol/Keys.h"
#include "ui/UIInstance.h"
#include "ui/popups/P_UINoticeWithTitlePopup.h"

using PACKET_ERROR::Error;
using protocol::Object;

void RequestReply::ReadRequestId(const Object& packet) {
    // -1 marks a packet that carries no request number.
    RequestId = packet.Contains(Flag::QVPID) ? packet.GetLong(Flag::QVPID) : -1;
}

Error Error::ParseSrvObject(const Object& packet) {
    // The empty braces fill the RequestReply base, whose number ReadRequestId sets afterwards.
    Error error{{}, packet.GetLong("errorGroup"), packet.GetLong("errorCode"), packet.GetText("description")};
    error.ReadRequestId(packet);
    return error;
}

Object Error::MakeSrvObject(qint64 code, const QString& text) {
    Object packet;
    packet.PutLong("errorCode", code);
    if (!text.isEmpty()) packet.PutText("description", text);
    return packet;
}

void ICommonErrorHandler::DoShowErrorPopup(const QString& title, const QString& text, bool showCancel,
                                           std::function<void()> onOk, std::function<void()> onCancel) {
    P_UINoticeWithTitlePopup::InInfo info;
    info.TitleDesc = title;
    info.Desc = text;
    info.onlyOKBtn = !showCancel;
    info.OKCallback = std::move(onOk);
    info.cancelCallback = std::move(onCancel);
    UIInstance::Instance()->ShowPopupUI<P_UINoticeWithTitlePopup>(ePopupType::P_UINoticeWithTitlePopup, info);
}

void PacketManager::RemoveRequestPacket(qint64 id) {
    RequestPacketList.remove(id);
    Logger::Log(Format("RequestPacketList count is {0}", RequestPacketList.size()));
}

void PacketErrorManager::ReceiveErrorPacket(const Object& packet) {
    using enum PacketErrorDefine::ErrorGroups;
    const Error error = Error::ParseSrvObject(packet);
    Logger::Log(Format("Receive Error. Packet Name is {0}, error code is {1}",
                       requests.GetPacketNameFromPacketIndex(error.RequestId), error.errorCode));
    // Must follow the log line, which finds the request's name through this entry.
    requests.RemoveRequestPacket(error.RequestId);
    // Group 0 goes to the global handler and group 1 to the chat handler; another number reaches
    // neither.
    if (error.errorGroup == static_cast<int>(GlobalErrors)) globalErrors.HandleEvent(error.errorCode);
    if (error.errorGroup == static_cast<int>(ChatErrors)) chatErrors.HandleEvent(error.errorCode);
}
