/*
 * Ties a processor to ServerInstance, which keeps it by command name, sends its packets and hands
 * the replies to receive.
 */
#include "net/PacketProcessor.h"

#include "net/ServerInstance.h"

void PacketProcessor::receive(const protocol::Object& packet) {
    // A copy, since the action may destroy this processor.
    if (const Action action = ReceiveAction) action(packet);
}

void PacketProcessor::Send(const protocol::Object& packet) {
    ServerInstance::Instance()->ExtensionSend(PacketName, packet);
}

void PacketProcessor::Register() { ServerInstance::Instance()->AddProcesser(this); }

void PacketProcessor::Unregister() {
    // During shutdown the server instance is left alone.
    if (!ServerInstance::ShuttingDown()) ServerInstance::Instance()->RemoveProcesser(this);
}
