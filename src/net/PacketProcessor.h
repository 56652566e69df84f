#pragma once

#include <QObject>
#include <functional>

#include "protocol/Object.h"

// Lets a screen or a manager own one command: while it is registered, the replies go to it and not to the central
// table. Its registration ends with it.
class PacketProcessor : public QObject {
public:
    using Action = std::function<void(const protocol::Object&)>;

    PacketProcessor(QString packetName, Action action)
        : PacketName(std::move(packetName)), ReceiveAction(std::move(action)) {}

    virtual void receive(const protocol::Object& packet);
    virtual void Send(const protocol::Object& packet);

    void Register();  // the newest registration of a command wins
    void Unregister();
    const QString& GetPacketName() const { return PacketName; }

private:
    QString PacketName;
    Action ReceiveAction;
};
