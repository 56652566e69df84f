#pragma once

#include <QObject>
#include <QQueue>

#include "app/GameTypes.h"
#include "engine/Routine.h"
#include "protocol/Object.h"

enum class LogStep {
    None = 0,
    ServerConnection = 1,
    ReadyAssetBundle = 2,
    DownloadAssetBundle = 3,
    CompleteAssetBundle = 4,
    ReadyLogin = 5,
    ActionLogin = 6,
    EnterLocation = 8,
    UpdateLocation = 10,
    ExitLocation = 11,
};
enum class LoginType { None = -1, AccessKeyLogin = 0, GooglePlay = 1, Apple = 2 };
enum class LobbyPartyRoomType { None = -1, Lobby = 1, PartyRoom = 2 };

// Tells the game server how far start-up has got and where the user is. Reached as Core::System().LogManager.
class LogManager : public QObject {
public:
    void SendAppUUID(const QString& uuid);
    void SendUserStep(LogStep step);
    void SendUserLogin(LogStep step, LoginType type, const QString& account);

    // Leaves the current location, if there is one, and reports the new one every minute.
    void SendEnterLocation(LobbyPartyRoomType type, const QString& name, PartyType party);
    void SendUpdateLocation(LobbyPartyRoomType type, const QString& name, PartyType party);
    void DoEndLoopUpdateLocation() { loopUpdateLocation.Stop(); }

private:
    protocol::Object StepRecord(LogStep step) const;
    void DoSendLocation(LogStep step, LobbyPartyRoomType type, const QString& name, PartyType party);
    void DoAddLogData(const protocol::Object& data);
    engine::Routine SendLoop();
    engine::Routine LoopUpdateLocation();

    static constexpr double LoopUpdateTime = 60;
    QString appUUID;
    LoginType loginType = LoginType::None;
    QString accountUID;
    LobbyPartyRoomType lobbyPartyRoomType = LobbyPartyRoomType::None;
    QString partyRoomName;
    PartyType partyType = PartyType::None;
    engine::RoutineHandle loopUpdateLocation;
    QQueue<protocol::Object> logDataContainer;
    bool isLoopSender = false;
};

// The avatar has entered or left the streaming zone of the current party room.
void DoLogLocation(bool isJoining);
