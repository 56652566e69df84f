#pragma once

#include "admin/Admin.h"
#include "core/Clock.h"
#include "core/Failure.h"
#include "core/Options.h"
#include "game/GameServer.h"
#include "http/HttpServer.h"

namespace backend {

/// The whole backend. Features add their tables, commands, HTTP services and admin commands to it.
class Server {
public:
    /// Starts listening and writes the app's settings. Throws when it cannot.
    explicit Server(Options options);

    /// The address under which clients reach the host.
    QString PublicHost() const;
    /// The base address of an HTTP service.
    QString Url(const QString& service);
    /// Where a CDN file is: in the data folder if it has one of that path, else in the content.
    QString CdnFile(const QString& path) const;
    /// Throws Failure when no star has this index or name.
    const Star& ParseStar(const QString& indexOrName) const;

    /// Makes a handler of a function that takes the server first.
    auto Bind(auto function) { return std::bind_front(function, std::ref(*this)); }

    const Options options;
    Clock clock;
    Database database;
    const Catalogue catalogue;
    Members members;
    Rooms rooms;
    Commands commands;
    GameServer game;
    HttpServer http;
    Admin admin;
    /// What goes into client.ini, by "group/key".
    QMap<QString, QString> clientSettings;

private:
    void Listen(QTcpServer& listener, quint16 port) const;
    void WriteClientSettings() const;
};

// The features, one to a file in features/
void AddAdministration(Server& server);
void AddBoard(Server& server);
void AddCdn(Server& server);
void AddChatParties(Server& server);
void AddClock(Server& server);
void AddDirectMessages(Server& server);
void AddDirectory(Server& server);
void AddFandoms(Server& server);
void AddFandomEvents(Server& server);
void AddFaults(Server& server);
void AddFriends(Server& server);
void AddGateway(Server& server);
void AddMemberInfo(Server& server);
void AddPictureStore(Server& server);
void AddProfiles(Server& server);
void AddReconnection(Server& server);
void AddSignIn(Server& server);
void AddSignUp(Server& server);
void AddStepLog(Server& server);
void AddShop(Server& server);
// Watching together
void AddVideoSite(Server& server);
void AddStreaming(Server& server);
// The party list and reminders
void AddPartyList(Server& server);
void AddReminders(Server& server);

}  // namespace backend
