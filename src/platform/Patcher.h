#pragma once

#include <QObject>
#include <functional>

#include "engine/Routine.h"

namespace platform {

// What the patch server offers. A patch holds data only, and none of its paths can leave its folder.
struct PatchManifest {
    struct File {
        QString path;
        qint64 size = 0;
        QByteArray sha256;  // lower-case hexadecimal

        bool Matches(const QByteArray& bytes) const;
    };

    // Throws for a manifest that is malformed or breaks a rule.
    static PatchManifest Parse(const QByteArray& json);

    QString version;
    QList<File> files;
};

struct UpdateMetadata {
    enum class Status { NoUpdate = 0, ContentUpdate = 1, MainBuildUpdate = 2 };

    Status status = Status::NoUpdate;
    qint64 size = 0;  // bytes still to be fetched
};

// Brings the downloadable content up to date. A patch is put together in a new folder, which one atomic write then
// makes the installed one, so a failure or a kill leaves the previous patch whole. Its routines throw on any failure.
class PatchClient : public QObject {
public:
    // The language names a sheet in the profile's "loc" folder, for the status texts.
    explicit PatchClient(const QString& languageKey = {});

    static QString InstalledVersion();  // empty when nothing is installed
    // Lets the installed files stand in for the shipped ones. Throws when there are none.
    static void InitializeResources();
    static QString FormatSize(qint64 bytes);

    engine::Routine GetUpdateMetadata(UpdateMetadata& metadata);
    // A package is a top-level folder of the patch; naming one leaves the others as they are.
    engine::Routine Update(QString package = {});

    std::function<void(float progress, const QString& status)> onProgress;

private:
    engine::Routine FetchManifest();
    engine::Routine FindMissing();
    engine::Routine Download(PatchManifest::File file, QString folder);
    void Report(qint64 received) const;

    QString statusPattern;
    PatchManifest manifest;
    QStringList missing;  // paths that are not installed as the manifest describes them
    qint64 fetched = 0;
    qint64 total = 0;
};

}  // namespace platform
