/*
 * Appends the steps and launches that the app reports to two tables, stamped in milliseconds, and
 * lists the steps for the admin. Both commands are refused silently, and steps are taken even
 * before sign-in, when the device is what links them to a member.
 */
#include "Server.h"

namespace backend {
namespace {

void LogStep(Server& server, const Request& request) {
    const protocol::Object& record = request.params;
    // An absent key becomes NULL, which keeps it apart from a real 0.
    const auto optional = [&](const QString& key) { return record.Contains(key) ? record.GetInt(key) : QVariant(); };
    server.database.Run(
        "INSERT INTO steps VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        {QDateTime::currentMSecsSinceEpoch(), record.GetInt(Flag::FLAG_STEP), request.session.device,
         request.session.midx, optional(Flag::FLAG_LOGIN_TYPE), optional(Flag::FLAG_LOBBY_PARTYROOM_TYPE),
         record.GetText(Flag::FLAG_PARTYROOM_NAME).left(128), optional(Flag::FLAG_PARTY_TYPE)});
}

void LogLaunch(Server& server, const Request& request) {
    server.database.Run("INSERT INTO launches VALUES (?, ?)",
                        {QDateTime::currentMSecsSinceEpoch(), request.session.midx});
}

QString ListSteps(Server& server, const QStringList& arguments) {
    // 0 stands for no filter: the query's "? = 0" then holds for each row.
    const Midx midx = arguments.isEmpty() ? 0 : server.members.Get(arguments[0]).midx;
    QStringList lines;
    // A member's steps are found through the devices used, which brings in those logged before
    // sign-in. If a device has rows for member 0 and then 7, asking for 7 lists both, along with
    // any other member's steps on that device.
    for (const Database::Row& row : server.database.Run(
             R"(SELECT step, device, midx, login_type, location_type, location, party_type FROM steps
                WHERE ? = 0 OR device IN (SELECT device FROM steps WHERE midx = ?) ORDER BY rowid)",
             {midx, midx}))
        lines.append(TabSeparated(QVariant(row).toStringList()));
    return lines.join('\n');
}

}  // namespace

void AddStepLog(Server& server) {
    server.database.Run(R"(CREATE TABLE IF NOT EXISTS steps (
        time INTEGER, step INTEGER, device TEXT, midx INTEGER,
        login_type INTEGER, location_type INTEGER, location TEXT, party_type INTEGER))");
    server.database.Run("CREATE TABLE IF NOT EXISTS launches (time INTEGER, midx INTEGER REFERENCES members)");

    server.commands.Add(Packet::PACKET_ACTIVE_USER_LOG,
                        {.handle = server.Bind(LogStep), .refuse = Commands::Silently, .needsSignIn = false});
    server.commands.Add(Packet::PACKET_LOGIN_HISTORY, {server.Bind(LogLaunch), Commands::Silently});

    server.admin.Add("steps [MEMBER]",
                     "list logged steps: step, device, member, login type, location type, location, party type",
                     server.Bind(ListSteps));
}

}  // namespace backend
