/*
 * Turns progress and location reports into records and sends them to the game server through one
 * queue. The Send methods build on StepRecord and end in DoAddLogData; the first record starts
 * SendLoop, which then keeps draining the queue. Login details and the current location are
 * remembered, because later location records repeat them. While a location is current, a second
 * routine reports it again at a fixed interval.
 */
#include "app/log/LogManager.h"

#include "app/Core.h"
#include "app/GameInstance.h"
#include "net/ServerInstance.h"

namespace {

// Serves the log lines only; records carry the number. Leaving out a default label lets a compiler
// with switch warnings point out a step that was forgotten, and a value outside the enum still
// yields "None".
QString NameOf(LogStep step) {
    switch (step) {
    case LogStep::None: break;
    case LogStep::ServerConnection: return "ServerConnection";
    case LogStep::ReadyAssetBundle: return "ReadyAssetBundle";
    case LogStep::DownloadAssetBundle: return "DownloadAssetBundle";
    case LogStep::CompleteAssetBundle: return "CompleteAssetBundle";
    case LogStep::ReadyLogin: return "ReadyLogin";
    case LogStep::ActionLogin: return "ActionLogin";
    case LogStep::EnterLocation: return "EnterLocation";
    case LogStep::UpdateLocation: return "UpdateLocation";
    case LogStep::ExitLocation: return "ExitLocation";
    }
    return "None";
}

QString NameOf(LoginType type) {
    switch (type) {
    case LoginType::None: break;
    case LoginType::AccessKeyLogin: return "AccessKeyLogin";
    case LoginType::GooglePlay: return "GooglePlay";
    case LoginType::Apple: return "Apple";
    }
    return "None";
}

}  // namespace

void LogManager::SendAppUUID(const QString& uuid) {
    // Stored before the record is built, since StepRecord reads it. Records queued before this
    // call carry an empty UUID.
    appUUID = uuid;
    Logger::Log(Format("SendAppUUID {0}, {1}", NameOf(LogStep::ServerConnection), appUUID), LogLevel::ERROR);
    DoAddLogData(StepRecord(LogStep::ServerConnection));
}

void LogManager::SendUserStep(LogStep step) {
    Logger::Log(Format("SendUserStep {0}, {1}", NameOf(step), appUUID), LogLevel::ERROR);
    DoAddLogData(StepRecord(step));
}

void LogManager::SendUserLogin(LogStep step, LoginType type, const QString& account) {
    // Kept for DoSendLocation, which adds both to later records.
    loginType = type;
    accountUID = account;
    Logger::Log(Format("SendUserLogin {0}, {1}", NameOf(type), account), LogLevel::ERROR);
    DoAddLogData(StepRecord(step)
                     .PutInt(Flag::FLAG_LOGIN_TYPE, static_cast<int>(type))
                     .PutText(Flag::FLAG_ACCOUNT_UID, account));
}

// The order matters: the repeating report stops, the old location is left with its own values, and
// only then are the new ones stored. Going from the lobby to a party room queues step 11 with type
// 1, then step 8 with type 2, and step 10 follows every 60 seconds. On the first call the type is
// still None, so no exit is sent.
void LogManager::SendEnterLocation(LobbyPartyRoomType type, const QString& name, PartyType party) {
    DoEndLoopUpdateLocation();
    if (lobbyPartyRoomType != LobbyPartyRoomType::None)
        DoSendLocation(LogStep::ExitLocation, lobbyPartyRoomType, partyRoomName, partyType);
    lobbyPartyRoomType = type;
    partyRoomName = name;
    partyType = party;
    DoSendLocation(LogStep::EnterLocation, type, name, party);
    loopUpdateLocation = engine::StartRoutine(this, LoopUpdateLocation());
}

// Reports the given location without making it the current one.
void LogManager::SendUpdateLocation(LobbyPartyRoomType type, const QString& name, PartyType party) {
    DoSendLocation(LogStep::UpdateLocation, type, name, party);
}

protocol::Object LogManager::StepRecord(LogStep step) const {
    return protocol::Object().PutText(Flag::FLAG_APP_UUID, appUUID).PutInt(Flag::FLAG_STEP, static_cast<int>(step));
}

void LogManager::DoSendLocation(LogStep step, LobbyPartyRoomType type, const QString& name, PartyType party) {
    protocol::Object record = StepRecord(step);
    // Sent even before a login, when it is -1; the account is left out until it is known.
    record.PutInt(Flag::FLAG_LOGIN_TYPE, static_cast<int>(loginType));
    if (!accountUID.isEmpty()) record.PutText(Flag::FLAG_ACCOUNT_UID, accountUID);
    record.PutInt(Flag::FLAG_LOBBY_PARTYROOM_TYPE, static_cast<int>(type));
    record.PutText(Flag::FLAG_PARTYROOM_NAME, name);
    record.PutInt(Flag::FLAG_PARTY_TYPE, static_cast<int>(party));
    DoAddLogData(record);
}

void LogManager::DoAddLogData(const protocol::Object& data) {
    logDataContainer.enqueue(data);
    // Sets the flag as it tests it, so the endless loop is started once however many records
    // arrive.
    if (!std::exchange(isLoopSender, true)) engine::StartRoutine(this, SendLoop());
}

// One record a frame. One whose turn comes without a connection is lost.
engine::Routine LogManager::SendLoop() {
    while (true) {
        co_await engine::NextFrame();
        // Records wait in the queue while the app is paused and go out afterwards in the order
        // they came.
        if (GameInstance::Instance()->bPaused || logDataContainer.isEmpty()) continue;
        // Keeps an error in one send from ending the loop, which nothing would start again while
        // isLoopSender is true.
        engine::Guard([this] {
            ServerInstance::Instance()->ExtensionSend(Packet::PACKET_ACTIVE_USER_LOG, logDataContainer.dequeue());
        });
    }
}

engine::Routine LogManager::LoopUpdateLocation() {
    while (true) {
        // Waits first, because SendEnterLocation has just reported the place.
        co_await engine::RealSeconds(LoopUpdateTime);
        SendUpdateLocation(lobbyPartyRoomType, partyRoomName, partyType);
    }
}

// Leaving the zone is also an entry: the same room is reported again with PartyType::None, after
// an exit record for the streaming state.
void DoLogLocation(bool isJoining) {
    Core::System().LogManager->SendEnterLocation(LobbyPartyRoomType::PartyRoom,
                                                 GameInstance::Instance()->partyRoomStarName,
                                                 isJoining ? PartyType::Streaming : PartyType::None);
}
