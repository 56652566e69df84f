/*
 * Answers GET requests under "cdn" and "patch" with the files that server.CdnFile finds. The patch
 * side builds its manifest anew for each request from the files on disk, so a changed file shows
 * up without a restart. An admin command names one patch file in the settings, and ServePatch then
 * serves that file damaged while the manifest still describes it whole.
 */
#include "Server.h"
#include "core/Files.h"
#include "protocol/HexHash.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>

namespace backend {
namespace {

HttpResponse ServeCdn(Server& server, const HttpRequest& request) {
    if (request.method != "GET") return HttpResponse::NotFound();
    // A four-part path such as ContentData/a/b/table becomes ContentData/table; a path of another
    // length is looked up as it came.
    QStringList segments = request.path;
    // One set of tables serves every server type and app version.
    if (segments.size() == 4 && segments[0] == "ContentData") segments.remove(1, 2);
    const QString path = segments.join('/');
    HttpResponse response = HttpResponse::File(server.CdnFile(path));
    // The deco list holds a placeholder for the address of the cdn, which is known only at run
    // time.
    if (path == "Deco/deco.json") response.body.replace("{cdn}", server.Url("cdn").toUtf8());
    return response;
}

QStringList PatchFiles(const Server& server) {
    QStringList paths;
    for (const QDir& root : {server.options.content, server.options.data}) {
        const QDir folder(root.filePath("cdn/Patch"));
        for (QDirIterator file(folder.path(), QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
            paths.append(folder.relativeFilePath(file.next()));
    }
    // A path found under both roots must stand once. Sorting also keeps the manifest's version
    // stable and settles which file is the last one for corrupt-patch.
    paths.sort();
    paths.removeDuplicates();
    return paths;
}

HttpResponse PatchManifest(const Server& server) {
    QJsonArray files;
    for (const QString& path : PatchFiles(server)) {
        const QByteArray bytes = ReadFile(server.CdnFile("Patch/" + path));
        files.append(
            QJsonObject{{"path", path}, {"size", bytes.size()}, {"sha256", QString(protocol::HexHash(bytes))}});
    }
    // Hashing the whole list makes the version change when a path, a size or a content hash does.
    const QString version = protocol::HexHash(QJsonDocument(files).toJson()).left(16);
    return HttpResponse::Json({{"version", version}, {"files", files}});
}

HttpResponse ServePatch(Server& server, const HttpRequest& request) {
    if (request.method != "GET") return HttpResponse::NotFound();
    if (request.path == QStringList{"manifest.json"}) return PatchManifest(server);
    if (request.path.value(0) != "files") return HttpResponse::NotFound();

    const QString path = request.path.mid(1).join('/');
    HttpResponse response = HttpResponse::File(server.CdnFile("Patch/" + path));
    // Inverting the last byte keeps the size right but breaks the sha256, which PatchManifest
    // takes from the file itself. An empty body has no byte to invert.
    if (path == server.database.Setting("patch/corrupt").toString() && !response.body.isEmpty())
        response.body.back() = static_cast<char>(~response.body.back());
    return response;
}

}  // namespace

void AddCdn(Server& server) {
    server.http.Add("cdn", server.Bind(ServeCdn));
    server.http.Add("patch", server.Bind(ServePatch));

    server.admin.Add("corrupt-patch on|off", "serve the patch's last file with a byte changed",
                     [&server](const QStringList& arguments) {
                         const bool isOn = ParseChoice(arguments[0], {"on", "off"}) == 0;
                         const QStringList files = PatchFiles(server);
                         if (isOn && files.isEmpty()) throw Failure("the patch has no files");
                         server.database.SetSetting("patch/corrupt", isOn ? files.last() : QString());
                         return QString();
                     });
}

}  // namespace backend
