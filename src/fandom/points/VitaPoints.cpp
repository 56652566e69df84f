#include "fandom/points/VitaPoints.h"

#include "app/GameInstance.h"
#include "net/ServerInstance.h"

namespace fandom {

void UpdateVitaPoints(qint64 value) {
    GameInstance::Instance()->vitaPoint = value;
    DoStartVitaPointUsageEvent(value);
}

void DoStartVitaPointUsageEvent(qint64 value) {
    const QList<VitaPointUsageEvent>& handlers = GameInstance::Instance()->vitapointUsageEventList;
    for (qsizetype position = 0; position < handlers.size(); ++position) {
        // A copy, since the handler may change the list.
        const VitaPointUsageEvent handler = handlers[position];
        if (handler.receiver && handler.action) handler.action(value);
    }
}

void AddVitapointUsageEvent(QObject* receiver, std::function<void(qint64)> handler) {
    GameInstance::Instance()->vitapointUsageEventList.append({receiver, std::move(handler)});
}

void RemovedVitapointUsageEvent(QObject* receiver) {
    QList<VitaPointUsageEvent>& handlers = GameInstance::Instance()->vitapointUsageEventList;
    const auto found = std::ranges::find_if(
        handlers, [&](const VitaPointUsageEvent& handler) { return handler.receiver.data() == receiver; });
    if (found == handlers.end())
        return Logger::Log("Vitapoint event container doesnt have that event.", LogLevel::WARN);
    handlers.erase(found);
}

void RemoveAllVitapointEvent() { GameInstance::Instance()->vitapointUsageEventList.clear(); }

void RequestCheckVitapoints(const QString& starName) {
    ServerInstance::Instance()->ExtensionSend(Packet::PACKET_CHECK_VITAPOINTS,
                                              protocol::Object().PutText(Flag::FLAG_STAR_NAME, starName));
}

}  // namespace fandom
