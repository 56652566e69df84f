#pragma once

#include <QObject>

#include "app/GameTypes.h"
#include "engine/Routine.h"

class LoadingStart;
class UILoading;

enum class eGatewayServerState { Open = 0, Check, Update, Install, Close, None };

struct InspectData {
    QString TITLE;
    QString CONTENTS;
    QString STARTTIME;
    QString ENDTIME;
};

struct GatewayInfo {
    // Throws for a reply that is not JSON, names no state or has maintenance data that cannot be read.
    static GatewayInfo Parse(const QByteArray& json);

    eGatewayServerState eState = eGatewayServerState::None;
    QString endPoint;  // a server type's name, in any case; may be empty
    InspectData inspect_data;
    QString address;    // overrides the server type's host
    QString ctrl_json;  // where the decoration data is
};

// Asks the gateway whether the app may run and where its game server is.
class ConnectionGateway : public QObject {
public:
    ConnectionGateway(UILoading& screen, LoadingStart& owner);

    void GatewayStart() { engine::StartRoutine(this, Check()); }

    static QString GetVersionCheckURL(const QString& base, const QString& os, const QString& version,
                                      const QString& lang);
    // Throws when the reply leads to no host.
    static void DoSetServerOption(const GatewayInfo& info);

private:
    engine::Routine Check();
    void CheckState(const GatewayInfo& info);
    void GoConnect(const GatewayInfo& info);

    UILoading& uILoading;
    LoadingStart& loadingStart;
};
