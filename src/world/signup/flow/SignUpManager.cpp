#include "world/signup/flow/SignUpManager.h"

#include "app/GameInstance.h"
#include "app/analytics/Analytics.h"
#include "net/ServerInstance.h"

using protocol::Object;

void SignUpManager::Initialized() {
    TrackEvent("Sign Up_Total");
    TrackEvent("Sign Up_Android");
}

void SignUpManager::SendBirth() {
    // The server has no star for another member yet, and would refuse their character if they went on with this one.
    if (const qint64 member = GameInstance::Instance()->MIDX; std::exchange(newcomer, member) != member)
        starName.clear();
    ServerInstance::Instance()->ExtensionSend(
        Packet::PACKET_MEMBER_BIRTH,
        Object().PutLong(Flag::FLAG_USER_MIDX, GameInstance::Instance()->MIDX).PutText(Flag::FLAG_BIRTH, birthday));
}

void SignUpManager::SendStar(int index, const QString& name) {
    ServerInstance::Instance()->ExtensionSend(
        Packet::PACKET_MEMBER_TAG,
        Object().PutLong(Flag::FLAG_USER_MIDX, GameInstance::Instance()->MIDX).PutInt(Flag::FLAG_STAR_INDEX, index));
    starName = name;
}
