/*
 * Compares the server's manifest with the installed files, fetches what differs and assembles a
 * complete patch in a fresh folder. The record installed.json names the folder in use, and the
 * helpers that look up the installed patch go through it, so rewriting that record is what
 * switches patches. Update() runs the steps in order: manifest, comparison, cleanup, copying and
 * downloading, switch, cleanup. FindMissing() sets the total and Download() advances the fetched
 * bytes, from which Report() works out the progress.
 */
#include "platform/Patcher.h"

#include <QDirIterator>
#include <QLocale>
#include <QRegularExpression>
#include <QUuid>
#include <QXmlStreamReader>

#include "engine/Resources.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Profile.h"
#include "platform/Settings.h"
#include "protocol/HexHash.h"

namespace platform {
namespace {

using engine::Error;

// Parse() refuses larger entries, which also bounds the limits that Download() derives from an
// entry's size.
constexpr qint64 LargestFile = 256 << 20;
constexpr qsizetype MostFiles = 10'000;

bool IsWholly(const char* pattern, const QString& text) {
    // Anchoring ties the match to both ends, so a valid piece inside a longer text is not enough.
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

QString Root() { return Profile::Get().PathOf("patch"); }

QJsonObject Installed() { return QJsonDocument::fromJson(ReadFile(Root() + "/installed.json").value_or("")).object(); }

// Empty when nothing is installed.
QString InstalledFolder() {
    const QString name = Installed()["folder"].toString();
    // The name becomes part of a path that is read and cleaned up, so only the form that Update()
    // gives it is accepted: 32 hexadecimal digits. Anything else counts as nothing installed.
    return IsWholly("[0-9a-f]{32}", name) && QDir(Root()).exists(name) ? Root() + '/' + name : QString();
}

// Removes replaced patches and whatever an interrupted download has left.
void RemoveUnusedFolders() {
    // With nothing installed this name is empty, no folder matches it and all of them are removed.
    const QString inUse = QFileInfo(InstalledFolder()).fileName();
    for (const QFileInfo& folder : QDir(Root()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (folder.fileName() != inUse) QDir(folder.filePath()).removeRecursively();
}

void CopyInstalled(const QString& path, const QString& folder) {
    const auto bytes = ReadFile(InstalledFolder() + '/' + path);
    if (!bytes) throw Error("Cannot read the installed " + path);
    WriteFile(folder + '/' + path, *bytes);
}

QStringList InstalledPaths() {
    QStringList paths;
    const QString folder = InstalledFolder();
    if (folder.isEmpty()) return paths;
    for (QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        paths.append(QDir(folder).relativeFilePath(files.next()));
    return paths;
}

QString SheetText(const QString& languageKey, const QString& key, const QString& fallback) {
    // A missing sheet, or broken XML before the key is found, ends the loop as well and gives the
    // fallback.
    QXmlStreamReader sheet(ReadFile(Profile::Get().PathOf("loc/" + languageKey + ".xml")).value_or(""));
    while (!sheet.atEnd())
        if (sheet.readNext() == QXmlStreamReader::StartElement && sheet.attributes().value("key") == key)
            return sheet.readElementText();
    return fallback;
}

QUrl Address(const QString& path) { return QUrl(Settings::Get().Text("patch/url") + '/' + path); }

}  // namespace

bool PatchManifest::File::Matches(const QByteArray& bytes) const {
    return bytes.size() == size && protocol::HexHash(bytes) == sha256;
}

PatchManifest PatchManifest::Parse(const QByteArray& json) {
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    PatchManifest manifest{root["version"].toString()};
    if (manifest.version.isEmpty() || !root["files"].isArray() || root["files"].toArray().size() > MostFiles)
        throw Error("The patch manifest is malformed.");

    QSet<QString> paths;
    for (const QJsonValue entry : root["files"].toArray()) {
        // A size that is missing or not an integer becomes -1, which the check below refuses.
        const File file{entry["path"].toString(), entry["size"].toInteger(-1), entry["sha256"].toString().toLatin1()};
        // Each part of the path must begin with a word character, which rules out "..", a leading
        // slash and hidden files: "ui/icons/a b.png" passes, "../a.png" does not.
        if (file.path.size() > 240 ||
            !IsWholly(R"((\w[\w .-]*/)*\w[\w .-]*\.(png|jpg|glb|xml|tsv|json|txt))", file.path))
            throw Error("A patch may not hold " + file.path.left(240));
        if (file.size < 0 || file.size > LargestFile || !IsWholly("[0-9a-f]{64}", file.sha256) ||
            paths.contains(file.path))
            throw Error("The patch manifest has a bad entry for " + file.path);
        paths.insert(file.path);
        manifest.files.append(file);
    }
    return manifest;
}

PatchClient::PatchClient(const QString& languageKey)
    : statusPattern(SheetText(languageKey, "Downloading", "{0} / {1}")) {}

QString PatchClient::InstalledVersion() {
    // The recorded version counts only while its folder exists.
    return InstalledFolder().isEmpty() ? QString() : Installed()["version"].toString();
}

void PatchClient::InitializeResources() {
    if (InstalledFolder().isEmpty()) throw Error("No patch is installed.");
    engine::Resources::Get().SetOverlay(InstalledFolder());
}

QString PatchClient::FormatSize(qint64 bytes) {
    // The fixed locale and powers of 1000 make 1500000 bytes read "1.5 MB" on every device.
    return QLocale::c().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

engine::Routine PatchClient::FetchManifest() {
    const auto request = Http::Get(Address("manifest.json"), {.owner = this});
    const Http::Response response = co_await request;
    if (!response.Ok()) throw Error("Cannot fetch the patch manifest: " + response.error);
    manifest = PatchManifest::Parse(response.body);
}

// The files themselves are checked, so one that was damaged on disk is fetched again.
engine::Routine PatchClient::FindMissing() {
    // The task gets copies of the list and the folder, as it runs apart from this object. With no
    // folder, every file counts as missing.
    const auto check = engine::InBackground([files = manifest.files, folder = InstalledFolder()] {
        QStringList paths;
        for (const PatchManifest::File& file : files) {
            const auto bytes = folder.isEmpty() ? std::nullopt : ReadFile(folder + '/' + file.path);
            if (!bytes || !file.Matches(*bytes)) paths.append(file.path);
        }
        return paths;
    });
    missing = co_await check;
    // Started from zero because this routine can run more than once on the same client.
    total = 0;
    for (const PatchManifest::File& file : manifest.files)
        if (missing.contains(file.path)) total += file.size;
}

engine::Routine PatchClient::GetUpdateMetadata(UpdateMetadata& metadata) {
    co_await FetchManifest();
    co_await FindMissing();
    // A changed version alone counts as an update, for instance when the new manifest only drops
    // files. With nothing installed, only missing files count.
    const bool outdated =
        !missing.isEmpty() || (!InstalledVersion().isEmpty() && InstalledVersion() != manifest.version);
    metadata = {outdated ? UpdateMetadata::Status::ContentUpdate : UpdateMetadata::Status::NoUpdate, total};
}

engine::Routine PatchClient::Update(QString package) {
    // The slash matters: for the package "ui", "ui/a.png" belongs to it and "ui2/a.png" is left
    // out. An empty package leaves nothing out.
    const auto isLeftOut = [&package](const QString& path) {
        return !package.isEmpty() && !path.startsWith(package + '/');
    };
    co_await FetchManifest();
    // Filtered before FindMissing(), so that the total covers only this package.
    manifest.files.removeIf([&](const PatchManifest::File& file) { return isLeftOut(file.path); });
    if (!package.isEmpty() && manifest.files.isEmpty()) throw Error("No such package: " + package);
    co_await FindMissing();

    // This must precede making the new folder, which the record does not name yet and the cleanup
    // would therefore remove.
    RemoveUnusedFolders();
    const QString name = QUuid::createUuid().toString(QUuid::Id128);
    const QString folder = Root() + '/' + name;
    if (!QDir().mkpath(folder)) throw Error("Cannot make " + folder);
    // Files outside the package are carried over from the old patch, since the new folder replaces
    // it entirely.
    for (const QString& path : InstalledPaths())
        if (isLeftOut(path)) CopyInstalled(path, folder);

    fetched = 0;
    for (const PatchManifest::File& file : manifest.files) {
        if (missing.contains(file.path))
            co_await Download(file, folder);
        else
            CopyInstalled(file.path, folder);
    }

    // Updating one package keeps the old version, as the others were not brought up to the new
    // one. It has to be read before the record is replaced.
    const QJsonObject installed{{"version", package.isEmpty() ? manifest.version : InstalledVersion()},
                                {"folder", name}};
    // This is the switch. Up to here a failure leaves the record pointing at the old folder; only
    // afterwards may that folder be removed.
    WriteFile(Root() + "/installed.json", QJsonDocument(installed).toJson());
    RemoveUnusedFolders();
    if (onProgress) onProgress(1, {});
}

engine::Routine PatchClient::Download(PatchManifest::File file, QString folder) {
    Report(0);
    // The timeout grows by a second for each 50,000 bytes, so a file of 10,000,000 bytes gets 230
    // seconds.
    const auto request =
        Http::Get(Address("files/" + file.path), {.maxBytes = file.size + 1024,
                                                  .timeout = std::chrono::seconds(30 + file.size / 50'000),
                                                  .owner = this,
                                                  .progress = [this](qint64 received, qint64) { Report(received); }});
    const Http::Response response = co_await request;
    if (!response.Ok()) throw Error("Cannot fetch " + file.path + ": " + response.error);
    // Checked before writing, so a file that differs does not reach the new folder.
    if (!file.Matches(response.body)) throw Error(file.path + " differs from the patch manifest.");
    WriteFile(folder + '/' + file.path, response.body);
    // Added only once the file is complete; until then Report() adds the bytes received so far.
    fetched += file.size;
}

// Stays below 1, which means installed.
void PatchClient::Report(qint64 received) const {
    // The total is 0 when nothing has to be fetched, and the division below would fail.
    if (!onProgress || total == 0) return;
    // Capped, since the download limit lets an answer run slightly past the listed size. With 3 MB
    // fetched, 1 MB received and 8 MB in total, the progress is 0.495.
    const qint64 done = std::min(fetched + received, total);
    onProgress(0.99F * static_cast<float>(done) / static_cast<float>(total),
               QString(statusPattern).replace("{0}", FormatSize(done)).replace("{1}", FormatSize(total)));
}

}  // namespace platform
