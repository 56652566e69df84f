/*
 * Asks the gateway for the app's state and acts on the reply: it connects to the game server, or
 * shows a maintenance or store popup. Check requests and parses the reply, CheckState picks the
 * outcome, and GoConnect sets the server's options before anything uses them. Errors on the way
 * are thrown, and Check catches them in one place and offers to reconnect.
 */
#include "net/ConnectionGateway.h"

#include "app/analytics/Analytics.h"
#include "app/loader/LoadingStart.h"
#include "app/loader/UILoading.h"
#include "app/util/DeviceHelpers.h"
#include "media/CDNNetwork.h"
#include "net/ServerInstance.h"
#include "net/ServerType.h"
#include "platform/Http.h"
#include "platform/Settings.h"

namespace {

// Brings a name to the spelling of the known ones, so "OPEN" and "open" both become "Open". An
// empty name stays empty.
QString ConvertEndPointCase(const QString& name) { return name.left(1).toUpper() + name.mid(1).toLower(); }

eGatewayServerState StateToServerState(const QString& state) {
    // The index is cast straight to the enum, so this list must keep the order of
    // eGatewayServerState. "update" becomes "Update", index 2, which is
    // eGatewayServerState::Update.
    const auto index =
        QStringList{"Open", "Check", "Update", "Install", "Close", "None"}.indexOf(ConvertEndPointCase(state));
    if (index < 0) throw engine::Error("The gateway named no known state.");
    return static_cast<eGatewayServerState>(index);
}

eServerType EndPointToServerType(const QString& endPoint) {
    if (const auto type = ServerTypeNamed(ConvertEndPointCase(endPoint))) return *type;
    throw engine::Error("The gateway named no known server type.");
}

}  // namespace

GatewayInfo GatewayInfo::Parse(const QByteArray& json) {
    // Text that is not JSON gives an empty object here. Its state then reads as empty, and
    // StateToServerState throws for that.
    const QJsonObject reply = QJsonDocument::fromJson(json).object();
    // The maintenance data is JSON text inside a JSON string, so it is parsed a second time. Empty
    // text is allowed and leaves all four fields empty; text that is not an object is refused.
    const QByteArray inspectText = reply["inspect_data"].toString().toUtf8();
    const QJsonDocument inspect = QJsonDocument::fromJson(inspectText);
    if (!inspectText.isEmpty() && !inspect.isObject())
        throw engine::Error("The gateway's maintenance data is malformed.");
    return {.eState = StateToServerState(reply["state"].toString()),
            .endPoint = reply["endPoint"].toString(),
            .inspect_data = {inspect["TITLE"].toString(), inspect["CONTENTS"].toString(),
                             inspect["STARTTIME"].toString(), inspect["ENDTIME"].toString()},
            .address = reply["address"].toString(),
            .ctrl_json = reply["ctrl_json"].toString()};
}

// The owner is also the QObject parent, so this object is deleted along with the LoadingStart that
// it refers to.
ConnectionGateway::ConnectionGateway(UILoading& screen, LoadingStart& owner)
    : QObject(&owner), uILoading(screen), loadingStart(owner) {}

QString ConnectionGateway::GetVersionCheckURL(const QString& base, const QString& os, const QString& version,
                                              const QString& lang) {
    return Format("{0}/{1}/{2}/{3}", base, os, version, lang);
}

engine::Routine ConnectionGateway::Check() {
    co_await engine::NextFrame();
    const QUrl url(GetVersionCheckURL(platform::Settings::Get().Text("gateway/url"), OSHelper::GetPlatform(),
                                      QCoreApplication::applicationVersion(), LanguageHelper::GetLanguage()));
    // The reply may hold at most 1,048,576 bytes.
    const auto request = platform::Http::Get(url, {.maxBytes = 1 << 20, .owner = this});
    const platform::Http::Response response = co_await request;
    // The guard covers the whole reaction to the reply, not only the parsing: an exception from
    // GoConnect leads to the reconnect popup as well.
    const bool understood = engine::Guard([&] {
        if (!response.Ok()) throw engine::Error("Cannot reach the gateway: " + response.error);
        CheckState(GatewayInfo::Parse(response.body));
    });
    if (!understood) uILoading.ReconnectPopup();
}

void ConnectionGateway::CheckState(const GatewayInfo& info) {
    const InspectData& notice = info.inspect_data;
    switch (info.eState) {
    case eGatewayServerState::Open: return GoConnect(info);
    case eGatewayServerState::Check: return uILoading.LoadMaintainancePopup(notice.TITLE, notice.CONTENTS);
    // Update, Install, Close and None all end here, so a state added to the enum would too.
    default: return uILoading.LoadStoreDownPopup(notice.TITLE, notice.CONTENTS);
    }
}

void ConnectionGateway::GoConnect(const GatewayInfo& info) {
    DoSetServerOption(info);  // first, so that a reply without a host starts nothing
    loadingStart.UpdatePatch();
    // The server type is read only after DoSetServerOption has applied the reply's choice.
    ProductAnalyticsManager::Init(ServerInstance::Instance()->serverType);
    ServerInstance::Instance()->Connect();
    if (!info.ctrl_json.isEmpty()) CDNNetwork::WebRequest(info.ctrl_json);
}

void ConnectionGateway::DoSetServerOption(const GatewayInfo& info) {
    ServerInstance& server = *ServerInstance::Instance();
    // Without an end point the current server type is set again. The address follows the type
    // because it overrides that type's host.
    server.SetHostType(info.endPoint.isEmpty() ? server.serverType : EndPointToServerType(info.endPoint));
    if (!info.address.isEmpty()) server.SetHostAdress(info.address);
}
