/*
 * Assembles the backend in its constructor and holds the few lookups that features share. The two
 * TCP listeners open first, because the client settings report the ports they really got. The
 * features then register themselves through the server reference. The admin socket and client.ini
 * come last, so the settings file appears only once everything is listening and holds whatever the
 * features added to clientSettings.
 */
#include "Server.h"

#include <QHostInfo>
#include <QSettings>

namespace backend {

// Members are built in the header's order, not this list's: options must come before the database
// and catalogue that read it, and commands before the game that takes it.
Server::Server(Options chosen)
    : options(std::move(chosen)),
      database(options.data.filePath("quovara.sqlite")),
      catalogue(options.content),
      members(database),
      rooms(catalogue),
      game(options, members, rooms, commands) {
    Listen(game.Listener(), options.gamePort);
    Listen(http.Listener(), options.httpPort);
    http.bind(&http.Listener());

    clientSettings["game/host"] = PublicHost();
    // Read back from the listener, so a configured port of 0 still yields the port that the system
    // picked.
    clientSettings["game/port"] = QString::number(game.Listener().serverPort());
    clientSettings["game/zone"] = zoneName;
    for (const char* service : {"account", "cdn", "gateway", "patch", "store"})
        clientSettings[QString(service) + "/url"] = Url(service);

    for (const auto add : {AddAdministration, AddBoard, AddCdn, AddChatParties, AddClock, AddDirectMessages,
                           AddDirectory, AddFandoms, AddFandomEvents, AddFaults, AddFriends, AddGateway, AddMemberInfo,
                           AddPictureStore, AddProfiles, AddReconnection, AddSignIn, AddSignUp, AddStepLog})
        add(*this);
    AddShop(*this);
    for (const auto add : {AddVideoSite, AddStreaming}) add(*this);
    for (const auto add : {AddPartyList, AddReminders}) add(*this);

    admin.Listen(options.data);
    WriteClientSettings();
}

void Server::Listen(QTcpServer& listener, quint16 port) const {
    listener.setListenBacklogSize(512);
    if (!listener.listen(options.listen, port)) {
        throw Failure(QString("cannot listen on %1 port %2: %3")
                          .arg(options.listen.toString(), QString::number(port), listener.errorString()));
    }
}

void Server::WriteClientSettings() const {
    // QSettings replaces its file atomically.
    QSettings file(options.data.filePath("client.ini"), QSettings::IniFormat);
    // Drops keys that an earlier run left behind.
    file.clear();
    for (const auto& [key, value] : clientSettings.asKeyValueRange()) file.setValue(key, value);
    file.sync();
    if (file.status() != QSettings::NoError) throw Failure("cannot write " + file.fileName());
}

QString Server::PublicHost() const {
    // An "any" address is no destination for a client, so the machine's host name stands in for
    // it.
    const bool isAny = options.listen == QHostAddress::AnyIPv4 || options.listen == QHostAddress::AnyIPv6;
    return isAny ? QHostInfo::localHostName() : options.listen.toString();
}

QString Server::Url(const QString& service) {
    // With a single slash "cdn" parses as the path /cdn; with two it would become the host.
    QUrl url("http:/" + service);
    url.setHost(PublicHost());
    url.setPort(http.Listener().serverPort());
    return url.toString();
}

QString Server::CdnFile(const QString& path) const {
    const QString replacement = options.data.filePath("cdn/" + path);
    return QFileInfo::exists(replacement) ? replacement : options.content.filePath("cdn/" + path);
}

const Star& Server::ParseStar(const QString& indexOrName) const {
    bool isIndex = false;
    // Text that parses as an int is looked up by index only, so a name made of digits is not found
    // by name.
    const int index = indexOrName.toInt(&isIndex);
    const Star* star = isIndex ? catalogue.FindStar(index) : catalogue.FindStar(indexOrName);
    if (!star) throw Failure("there is no star " + indexOrName);
    return *star;
}

}  // namespace backend
