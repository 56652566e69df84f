/*
 * Checks what a patch manifest may list, and then runs whole updates between a PatchClient and a
 * test backend. Patching changes files on the backend, lets the client update, and compares the
 * installed version, the resource as the program would load it, and the number of bytes still to
 * fetch. Its steps build on each other: each expected size depends on what the earlier updates
 * installed.
 */
#include "platform/Patcher.h"

#include "engine/Guard.h"
#include "platform/Files.h"
#include "support/Backend.h"
#include "unit/AppTest.h"

namespace {

using platform::PatchClient;
using platform::PatchManifest;
using platform::UpdateMetadata;

// The defaults make a valid entry, so that a test spoils just one property at a time.
QByteArray ManifestOf(const QStringList& paths, qint64 size = 1, const QString& sha256 = QString(64, 'a')) {
    QJsonArray files;
    for (const QString& path : paths) files.append(QJsonObject{{"path", path}, {"size", size}, {"sha256", sha256}});
    return QJsonDocument(QJsonObject{{"version", "1"}, {"files", files}}).toJson();
}

TEST(PatchManifest, AdmitsOnlyDataThatStaysInItsFolder) {
    EXPECT_EQ(PatchManifest::Parse(ManifestOf({"Data/Star Datas.tsv", "a.b/c-1.glb"})).files.size(), 2);
    // The paths that leave the folder, or are not in plain form, are mixed with names of code such
    // as a.qml and qmldir, which are refused even though they stay inside.
    for (const char* path : {"", "../a.png", "a/../../b.png", "/a.png", "a//b.png", "a\\..\\b.png", ".a.png", "a.qml",
                             "a.js", "a.so", "a.png/", "a.png\n", "qmldir"})
        EXPECT_THROW(PatchManifest::Parse(ManifestOf({path})), engine::Error) << path;
    // In order: no fields at all, the same path twice, a negative size, a size of 2^40 bytes, and
    // a hash that is not 64 digits long.
    for (const QByteArray& json : {QByteArray("{}"), ManifestOf({"a.png", "a.png"}), ManifestOf({"a.png"}, -1),
                                   ManifestOf({"a.png"}, qint64{1} << 40), ManifestOf({"a.png"}, 1, "abc")})
        EXPECT_THROW(PatchManifest::Parse(json), engine::Error) << json.toStdString();
}

class Patching : public AppTest {
protected:
    void SetUp() override { platform::Settings::Get().Set("patch/url", backend.Setting("patch/url")); }

    // Runs a step to its end and tells whether it got there. The flag is set after the await, so a
    // step that throws leaves it false; a step that never ends fails the expectation instead.
    bool Succeeds(engine::Routine step) {
        bool succeeded = false;
        const auto running = engine::StartRoutine(&client, [&]() -> engine::Routine {
            engine::Routine& awaited = step;
            co_await awaited;
            succeeded = true;
        });
        EXPECT_TRUE(RunUntil([&] { return !running.IsRunning(); }));
        return succeeded;
    }

    qint64 BytesToFetch() {
        UpdateMetadata metadata;
        EXPECT_TRUE(Succeeds(client.GetUpdateMetadata(metadata)));
        // The status and the size must agree: no update exactly when there is nothing to fetch.
        EXPECT_EQ(metadata.status == UpdateMetadata::Status::NoUpdate, metadata.size == 0);
        return metadata.size;
    }

    engine::Resource Patched() const {
        // The resources are set up again on each call, so that the lookup sees what the last
        // update installed.
        PatchClient::InitializeResources();
        return engine::Resources::Get().Require(picture);
    }

    const QString picture = "Images/Billboards/Billboard0.jpg";
    support::Backend backend;
    // Built before SetUp stores the patch URL, and destroyed before the backend it talks to.
    PatchClient client;
};

TEST_F(Patching, FetchesOnlyWhatDiffersAndInstallsWhollyOrNotAtAll) {
    backend.ReplaceCdnFile("Patch/" + picture, "first");
    ASSERT_TRUE(Succeeds(client.Update()));
    const QString version = PatchClient::InstalledVersion();
    EXPECT_EQ(Patched().Bytes(), "first");
    EXPECT_EQ(BytesToFetch(), 0);

    backend.ReplaceCdnFile("Patch/" + picture, "second");
    backend.ReplaceCdnFile("Patch/Images/Billboards/Tall3.jpg", "last");
    // 6 bytes of "second" plus 4 of "last"; files that did not change add nothing.
    EXPECT_EQ(BytesToFetch(), 10);
    backend.Admin({"corrupt-patch", "on"});
    EXPECT_FALSE(Succeeds(client.Update()));
    // A failed update leaves both the version and the content of the previous one in place.
    EXPECT_EQ(PatchClient::InstalledVersion(), version);
    EXPECT_EQ(Patched().Bytes(), "first");

    backend.Admin({"corrupt-patch", "off"});
    ASSERT_TRUE(Succeeds(client.Update()));
    EXPECT_EQ(Patched().Bytes(), "second");
    // One folder remains after two installs and a failed attempt, so neither old versions nor
    // partial ones pile up.
    EXPECT_EQ(QDir(platform::Profile::Get().PathOf("patch")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);

    // "rotten" is as long as "second", so a comparison of sizes would miss the damage; only the
    // content tells. The 6 bytes to fetch are the one file again.
    platform::WriteFile(Patched().File(), "rotten");
    EXPECT_EQ(BytesToFetch(), 6);
    EXPECT_FALSE(Succeeds(client.Update("NoSuchPackage")));
    ASSERT_TRUE(Succeeds(client.Update("Images")));
    EXPECT_EQ(Patched().Bytes(), "second");
}

}  // namespace
