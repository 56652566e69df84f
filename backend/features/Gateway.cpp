/*
 * Answers an app's start-up query over HTTP with a state, a title and a text that an operator
 * sets, along with the addresses the app goes on with. The admin command writes three settings and
 * Check reads them again for each request, so a change takes effect at the next query without a
 * restart.
 */
#include "Server.h"
#include "features/PictureStore.h"

#include <QJsonDocument>

namespace backend {
namespace {

HttpResponse Check(Server& server, const HttpRequest& request) {
    if (request.method != "GET" || request.path.size() != 3) return HttpResponse::NotFound();
    const QString state = server.database.Setting("gateway/state", "Open").toString();
    // The status stays 200 here: it is the body that differs from the JSON reply below.
    if (state == "Malformed") return {200, "text/html", "<html>This is not the reply you expected.</html>"};

    // This object travels as text inside the reply, so its reader has to parse JSON twice.
    const QJsonObject inspectData{{"TITLE", server.database.Setting("gateway/title").toString()},
                                  {"CONTENTS", server.database.Setting("gateway/contents").toString()},
                                  {"STARTTIME", ""},
                                  {"ENDTIME", ""}};
    // Under most other server types the app writes star pictures to one folder and reads them from another.
    return HttpResponse::Json({{"state", state},
                               {"endPoint", serverFolder},
                               {"inspect_data", QString(QJsonDocument(inspectData).toJson(QJsonDocument::Compact))},
                               {"address", server.PublicHost()},
                               {"ctrl_json", server.Url("cdn") + "/Deco/deco.json"}});
}

}  // namespace

void AddGateway(Server& server) {
    server.http.Add("gateway", server.Bind(Check));

    static const QStringList states{"Open", "Check", "Update", "Install", "Close", "Malformed"};
    server.admin.Add("gateway " + states.join('|') + " [TITLE] [TEXT]", "set what the gateway tells a starting app",
                     [&server](const QStringList& arguments) {
                         // Storing the list's entry keeps the spelling that Check compares with. A
                         // title or text left out is stored empty, which clears the previous one.
                         server.database.SetSetting("gateway/state", states[ParseChoice(arguments[0], states)]);
                         server.database.SetSetting("gateway/title", arguments.value(1));
                         server.database.SetSetting("gateway/contents", arguments.value(2));
                         return QString();
                     });
}

}  // namespace backend
