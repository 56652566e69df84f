/*
 * Exercises pictures on their way from an address to an element on screen, and from memory up to
 * the store. Downloads pass through a memory cache and a file cache, and uploads are read back by
 * the key they were stored under. The Media fixture serves PNGs from a FakeWeb, whose list of
 * requests shows whether a cache or the network answered. Outcomes are collected as text in
 * reports, in order of arrival, and tests wait for a number of them before looking at the
 * elements.
 */
#include "media/Pictures.h"

#include <QDirIterator>
#include <QQmlComponent>

#include "app/GameInstance.h"
#include "media/CDNInstance.h"
#include "media/CDNNetwork.h"
#include "media/ImageDownloadController.h"
#include "media/PicCacheManager.h"
#include "media/PictureAddress.h"
#include "media/PictureLoading.h"
#include "media/RemoteImageManager.h"
#include "media/RemotePicture.h"
#include "platform/Files.h"
#include "platform/ObjectStore.h"
#include "support/Bot.h"
#include "unit/AppTest.h"
#include "unit/FakeWeb.h"

using testing::ElementsAre;

namespace {

QImage Picture(int width, int height = 1) {
    // The format is fixed because comparing two QImages also compares their formats.
    QImage picture(width, height, QImage::Format_RGBA8888);
    picture.fill(Qt::red);
    return picture;
}

QByteArray Png(int width, int height = 1) { return Pictures::EncodePng(Picture(width, height)); }

}  // namespace

TEST(Resize, AveragesOffCentreBoxesAndKeepsEverySide) {
    QImage source = Picture(4, 4);
    // Red is 60 times the column, green 60 times the row and alpha 100 plus 10 times the column,
    // so a result shows which source pixels went into it.
    for (int pixel = 0; pixel < 16; ++pixel)
        source.setPixelColor(pixel % 4, pixel / 4, {pixel % 4 * 60, pixel / 4 * 60, 0, 100 + pixel % 4 * 10});
    const QImage half = Pictures::ResizeTexture(source, 2, 2);
    // The box of the first target pixel is centred on the corner. The part outside the picture is
    // left out, and source pixel (0, 0) remains alone.
    EXPECT_EQ(half.pixelColor(0, 0), QColor(0, 0, 0, 100));
    // The next box covers columns 1 and 2, not 2 and 3: red is (60 + 120) / 2 = 90 and alpha (110
    // + 120) / 2 = 115. Row 0 is again alone, so green stays 0.
    EXPECT_EQ(half.pixelColor(1, 0), QColor(90, 0, 0, 115));
    EXPECT_EQ(half.pixelColor(0, 1), QColor(0, 90, 0, 100));

    // A fractional side is cut, not rounded: 682.7 gives 682.
    EXPECT_EQ(Pictures::ResizeTexture(source, 1024, 682.7F).size(), QSize(1024, 682));
    // Scaling 4000 x 1 to a width of 1024 leaves a height of 0.256, which would be cut to 0 and
    // give an empty picture. It is kept at one pixel.
    const QImage sliver = Pictures::ResizeTexture(Picture(4000, 1), 1024, 0.256F);
    EXPECT_EQ(sliver, Picture(1024, 1));
}

// The pictures of these tests are told apart by their widths.
class Media : public AppTest {
protected:
    void SetUp() override {
        web.Serve("/1", Png(1));
        web.Serve("/2", Png(2));
        // Decides the folder inside the store keys: with Dev, star 7 is stored as
        // StarImage/Dev/7.png.
        CDNInstance::Instance()->InitServerFolder(eServerType::Dev);
    }

    // Turns one asynchronous load into a plain call. The optional tells "no answer yet" from
    // "answered with no picture", and the callback must report the address as it was asked for,
    // not a resolved one.
    QImage Load(const QString& url, bool refresh = false) {
        std::optional<QImage> result;
        PictureLoading::LoadUrlTexture(url, refresh, &receiver,
                                       [&](bool success, const QString& key, const QImage& texture) {
                                           EXPECT_EQ(success, !texture.isNull());
                                           EXPECT_EQ(key, url);
                                           result = texture;
                                       });
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); }));
        return result.value_or(QImage());
    }

    // As after a restart: the file has been written and memory is empty.
    static void Forget(const QString& address) {
        // The file may be written after the picture was reported. Clearing memory too early would
        // send the next load to the network instead of the file.
        ASSERT_TRUE(RunUntil([&] { return PicCacheManager::IsExistCacheImageFile(address); }));
        PicCacheManager::Instance()->ClearCachePic();
    }

    // The report can be added before this returns, when the picture is already in memory.
    void Ask(const QString& path, ImageElement* element, ImageDownloadType type = ImageDownloadType::Caching) {
        downloads.DownloadImage(web.Url(path), element, type, &receiver,
                                [this, path](bool success, const QString&, const QImage&) {
                                    reports.append(path + (success ? " shown" : " failed"));
                                });
    }
    // Counts the reports gathered since the last clear, not since this call.
    bool AwaitReports(int count) {
        return RunUntil([&] { return reports.size() >= count; });
    }

    // Uploads as the member signed in on this bot's session.
    static void UseStore(const support::Backend& backend, const support::Bot& member) {
        for (const QString key : {"url", "region", "bucket"})
            platform::Settings::Get().Set("store/" + key, backend.Setting("store/" + key));
        platform::ObjectStore::UseSessionKeys(member.storeKeys.accessKey, member.storeKeys.secretKey);
    }
    CDNInstance::UploadDelegate Record() {
        // A refused upload is expected to come with an empty key, so its report is exactly
        // "refused"; a key passed along with a refusal would show up in the comparison.
        return [this](bool success, const QString& key) { reports.append((success ? "stored " : "refused") + key); };
    }

    FakeWeb web;
    QObject receiver;
    QStringList reports;
    // Bound while the fixture is constructed, before SetUp runs, so the controller has to exist by
    // then.
    ImageDownloadController& downloads = *GameInstance::Instance()->imageDownloadController;
    CDNInstance& cdn = *CDNInstance::Instance();
};

TEST_F(Media, ElementsShareADownloadAndTheModeDecidesWhenToFetchAgain) {
    // Sets the clock by hand, so that the minutes between downloads are the ones the test adds.
    engine::Clock::Get().SetDate(QDateTime::currentDateTimeUtc());
    const auto passMinutes = [](int minutes) {
        engine::Clock::Get().SetDate(engine::Clock::Get().UtcNow().addSecs(minutes * 60));
    };
    ImageElement first;
    ImageElement second;
    Ask("/1", &first);
    // Asking for a forced fetch while the same address is still loading joins that download. The
    // count of 2 requests further down covers this one and the later refetch.
    Ask("/1", &second, ImageDownloadType::ForcedReflush);
    ASSERT_TRUE(AwaitReports(2));
    EXPECT_TRUE(first.IsLoaded() && second.IsLoaded());

    web.Serve("/1", Png(3));
    // Four minutes after the download CoolTime still answers from memory. Two more minutes make it
    // six, and then CoolTime fetches again while Caching does not.
    passMinutes(4);
    Ask("/1", &first, ImageDownloadType::CoolTime);
    passMinutes(2);
    Ask("/1", &first, ImageDownloadType::Caching);
    Ask("/1", &second, ImageDownloadType::CoolTime);
    // Reports 3 and 4 came straight from memory. The second element keeps showing the old picture,
    // 1 wide, until the new one, 3 wide, arrives.
    EXPECT_EQ(reports.size(), 4);
    EXPECT_EQ(second.Texture().width(), 1);
    ASSERT_TRUE(AwaitReports(5));
    EXPECT_EQ(second.Texture().width(), 3);
    EXPECT_EQ(web.requests.size(), 2);

    // An answer that is no picture is reported as a failure, yet both the element and the copy in
    // memory keep the last good one.
    web.Serve("/1", "no picture");
    Ask("/1", &second, ImageDownloadType::ForcedReflush);
    ASSERT_TRUE(AwaitReports(6));
    EXPECT_EQ(reports.last(), "/1 failed");
    Ask("/1", &first);
    EXPECT_EQ(first.Texture().width(), 3);
    EXPECT_EQ(second.Texture().width(), 3);
}

TEST_F(Media, ASlowDownloadLeavesARecycledOrDeletedElementAlone) {
    // Held back so that four elements are waiting for the same answer while three of them are
    // given something else and one is deleted.
    web.Hold("/1");
    ImageElement requeued;
    ImageElement answeredFromMemory;
    ImageElement givenAPicture;
    auto deleted = std::make_unique<ImageElement>();
    for (ImageElement* element : {&requeued, &answeredFromMemory, &givenAPicture, deleted.get()}) Ask("/1", element);
    givenAPicture.Show(Picture(3));
    deleted.reset();
    Ask("/2", &requeued);
    // The second picture has to be in memory before the next line, or that element would join a
    // download instead of being answered at once.
    ASSERT_TRUE(AwaitReports(1));
    Ask("/2", &answeredFromMemory);

    web.Release("/1");
    ASSERT_TRUE(AwaitReports(5));
    // Six requests were made and five reports come: of the four made for the held picture, one
    // stays without a report.
    EXPECT_THAT(reports, ElementsAre("/2 shown", "/2 shown", "/1 failed", "/1 failed", "/1 shown"));
    EXPECT_EQ(givenAPicture.Texture().width(), 3);
    EXPECT_EQ(requeued.Texture().width(), 2);
    EXPECT_EQ(answeredFromMemory.Texture().width(), 2);
}

TEST_F(Media, ALayoutsPictureFollowsItsRowWhicheverLoaderItUses) {
    for (const bool keep : {false, true}) {
        web.Hold("/1");
        QQmlComponent layout(&engine::Resources::Get().Qml());
        layout.setData("import Quovara\nRemotePicture {}", {});
        const std::unique_ptr<QObject> object(
            layout.createWithInitialProperties({{"keep", keep}, {"source", web.Url("/1")}}));
        auto* picture = qobject_cast<RemotePicture*>(object.get());
        ASSERT_TRUE(picture);
        picture->setProperty("source", web.Url("/2"));
        ASSERT_TRUE(RunUntil([&] { return picture->IsLoaded(); }));
        picture->setProperty("source", "");
        EXPECT_FALSE(picture->IsLoaded());

        web.Release("/1");
        const qsizetype before = reports.size();
        // Shows when the released answer has been dealt with. Without it the layout's picture
        // could pass as empty merely because nothing had arrived yet.
        ImageElement witness;
        Ask("/1", &witness);
        // In the second pass the witness can be answered from the memory that the first pass
        // filled, so the wait also asks for the kept copy.
        ASSERT_TRUE(RunUntil([&] {
            return reports.size() > before && (!keep || PicCacheManager::Instance()->ExistCacheImage(web.Url("/1")));
        }));
        Frames(2);
        EXPECT_FALSE(picture->IsLoaded());
    }
}

TEST_F(Media, AKeptPictureComesFromItsFileUnlessThatIsDamagedOrARefreshIsAsked) {
    // 600 characters are more than the 255 bytes that common file systems allow in a name, so this
    // address cannot become a file name at full length.
    const QString longPath = '/' + QString(600, 'x');
    web.Serve(longPath, Png(5));
    for (const QString& url : {web.Url("/1"), web.Url(longPath)}) {
        const QImage downloaded = Load(url);
        ASSERT_FALSE(downloaded.isNull());
        Forget(url);
        EXPECT_EQ(Load(url), downloaded);
    }
    // Four loads and two requests: the second load of each address was read from its file.
    EXPECT_EQ(web.requests.size(), 2);

    const QString url = web.Url("/1");
    const QString file = platform::Profile::Get().PathOf(PicCacheManager::EncodingBase64(url));
    // Waits for the pending write as well, which could otherwise replace the damaged file written
    // next.
    Forget(url);
    // 40 bytes hold the PNG signature and its header chunk, 8 + 25 = 33, but no complete chunk
    // after them. The file looks like a PNG until its pixels are read.
    platform::WriteFile(file, Png(1).left(40));
    web.Serve("/1", Png(3));
    EXPECT_EQ(Load(url).width(), 3);
    Forget(url);
    // Memory was emptied again, so the width of 3 shows that the damaged file has been replaced.
    EXPECT_EQ(PicCacheManager::Instance()->GetCacheImage(url).width(), 3);

    web.Serve("/1", Png(4));
    EXPECT_EQ(Load(url, true).width(), 4);
    EXPECT_TRUE(RunUntil([&] { return QImage(file, "png").width() == 4; }));
}

TEST_F(Media, HostileAddressesAndAnswersGiveNoPictureAndWriteNothing) {
    // Points the store at the fake web, so a store key that got through would leave a trace in the
    // list of requests.
    platform::Settings::Get().Set("store/url", web.Url());
    // A picture that really exists, so that getting none means the address was refused and not
    // that the file was absent.
    const QString local = engine::Resources::Get().Require("Images/Logo").File();
    web.Redirect("/local", "file://" + local);
    web.Serve("/page", "<html></html>");
    web.Serve("/svg", "<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>");
    web.Serve("/wide", Png(8193));
    // Black at one bit per pixel packs into a very small file, but unpacks to 64 million pixels,
    // which is 256 MB at four bytes each.
    QImage bomb(8000, 8000, QImage::Format_Mono);
    bomb.fill(0);
    web.Serve("/bomb", Pictures::EncodePng(bomb));
    const auto countFiles = [this] {
        int count = 0;
        for (QDirIterator files(folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             files.hasNext(); files.next())
            ++count;
        return count;
    };
    // Counted after the answers are prepared, hidden files included, and compared at the end to
    // show that nothing was cached on disk.
    const int files = countFiles();

    for (const QString& url :
         QStringList{local, "file://" + local, "", "Images/Logo", "ChatImage/", "ChatImage/..", "ChatImage/../../1",
                     "ChatImage/a/b", "ChatImage/%2e%2e", "ChatImage/a?b", "ChatImage/a\n", "StarImage/../1.png"})
        EXPECT_TRUE(Load(url).isNull()) << qPrintable(url);
    for (const char* id : {"", "..", "../UserProfileImage/Dev/1.png", "a#b"})
        cdn.UploadChatImage(id, Picture(1), &receiver, Record());
    cdn.UploadStarImage(1, {}, &receiver, Record());
    // Four chat ids and one empty star picture. The test does not wait here, so the refusals have
    // to be reported before the upload calls return.
    EXPECT_EQ(reports, QStringList(5, "refused"));
    EXPECT_THAT(web.requests, ElementsAre());

    // Unlike the addresses above, these are requested, and it is the answer that gets turned down.
    for (const char* path : {"/local", "/page", "/svg", "/wide", "/bomb", "/missing"})
        EXPECT_TRUE(Load(web.Url(path)).isNull()) << path;
    EXPECT_EQ(countFiles(), files);
}

TEST_F(Media, UploadsReadBackAndOnlyAProfilePictureIsResized) {
    const support::Backend backend;
    support::Bot member(backend, "Annabel");
    UseStore(backend, member);
    // With Test the folder in the key is Local, as the key expected below shows.
    cdn.InitServerFolder(eServerType::Test);
    cdn.UploadUserProfileImage(member.midx, Picture(900, 300), &receiver, Record());
    ASSERT_TRUE(AwaitReports(1));
    const QString key = Format("UserProfileImage/Local/{0}.png", member.midx);
    EXPECT_EQ(reports[0], "stored " + key);
    // 900 x 300 becomes a square of 256, so the proportions are given up. The conversion is needed
    // because a loaded picture may have another format, which alone would make the two unequal.
    EXPECT_EQ(Load(key).convertToFormat(QImage::Format_RGBA8888), Picture(256, 256));
    EXPECT_EQ(PictureAddress::GetUserProfileImageLink(member.midx), PictureAddress::Resolve(key));

    for (const int type : {1, 2}) {
        const QString prefix = type == 1 ? "ChatImage/" : "ChatNoticeImage/";
        // The id comes from the server, which is asked for one of the type that matches the
        // upload.
        const QString id = member.Request(Packet::PACKET_IMAGE_UUID, protocol::Object().PutInt(Flag::FLAG_TYPE, type))
                               .GetText(Flag::FLAG_IMAGE_UUID);
        reports.clear();
        // The second upload under the same id is 600 high and must be refused. Reading back a
        // height of 300 then proves that the first picture was not overwritten.
        for (const int count : {1, 2}) {
            if (type == 1)
                cdn.UploadChatImage(id, Picture(900, 300 * count), &receiver, Record());
            else
                cdn.UploadChatNoticeImage(id, Picture(900, 300 * count), &receiver, Record());
            ASSERT_TRUE(AwaitReports(count));
        }
        EXPECT_THAT(reports, ElementsAre("stored " + (prefix + id), "refused"));
        EXPECT_EQ(Load(prefix + id).size(), QSize(900, 300));
    }
}

TEST_F(Media, AStarsNewPictureShowsOnceTheOldIsClearedAndAWrongOrMissingKeyPairStoresNothing) {
    const support::Backend backend;
    // Only the star's ambassador may replace its picture.
    const support::Bot member(backend, "Annabel", {"--star", "7"});
    backend.Admin({"role", "Annabel", "ambassador"});
    UseStore(backend, member);
    ImageElement element;
    // Clears the element first, or the wait would end at once on the picture from the previous
    // call. If none arrives, an invalid colour is returned.
    const auto shownColor = [&] {
        element.Clear();
        RemoteImageManager::DownloadStarImage(7, &element);
        return RunUntil([&] { return element.IsLoaded(); }) ? element.Texture().pixelColor(0, 0) : QColor();
    };
    const QColor shipped = shownColor();
    cdn.UploadStarImage(7, Picture(400, 400), &receiver, Record());
    ASSERT_TRUE(AwaitReports(1));
    // The upload alone changes nothing on screen: the earlier picture is still used until
    // ClearStarImage drops it.
    EXPECT_EQ(shownColor(), shipped);
    RemoteImageManager::ClearStarImage(7);
    EXPECT_EQ(shownColor(), QColor(Qt::red));

    // Keeps the valid access key and pairs it with a wrong secret, so the pair as a whole has to
    // be checked.
    platform::ObjectStore::UseSessionKeys(member.storeKeys.accessKey, QString(40, 'x'));
    cdn.UploadStarImage(8, Picture(1), &receiver, Record());
    ASSERT_TRUE(AwaitReports(2));
    platform::ObjectStore::ForgetSessionKeys();  // as when the connection ends
    cdn.UploadStarImage(8, Picture(1), &receiver, Record());
    ASSERT_TRUE(AwaitReports(3));
    EXPECT_THAT(reports, ElementsAre("stored StarImage/Dev/7.png", "refused", "refused"));
}

TEST_F(Media, ALargePictureIsDecodedAndResizedOffTheMainThread) {
    const QImage large = Picture(4000, 3000);
    web.Serve("/large", Pictures::EncodePng(large));
    // Measures processor time of the calling thread, so waiting for the network or for other
    // threads does not count, while decoding done here would.
    const auto mainThreadTime = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    };
    ASSERT_FALSE(Load(web.Url("/1")).isNull());  // the network's own start-up is not what is measured

    ImageElement element;
    auto previous = mainThreadTime();
    std::chrono::nanoseconds longest{};
    // A download to decode and an upload to resize run together, each with 12 million pixels.
    PictureLoading::LoadImageUrl(web.Url("/large"), &element);
    cdn.UploadUserProfileImage(1, large, &receiver, Record());
    ASSERT_TRUE(RunUntil([&] {
        const auto now = mainThreadTime();
        // Takes the time used since the previous check and keeps the largest, so a single long
        // step shows even if the total is small.
        longest = std::max(longest, now - std::exchange(previous, now));
        return !reports.isEmpty() && !element.property("image").value<QImage>().isNull();
    }));
    EXPECT_EQ(element.Texture().size(), large.size());
#ifndef __SANITIZE_ADDRESS__  // the budget of a frame is not one for instrumented code
    // A frame lasts about 16.7 ms at 60 frames per second, so a longer step would cost a frame.
    EXPECT_LT(longest / std::chrono::milliseconds(1), 16);
#endif
}

TEST_F(Media, TextsLinksAndDecorationsAreFetched) {
    web.Serve("/text", "안녕");
    web.Redirect("/short", "/text");
    for (const char* path : {"/text", "/missing"})
        CDNNetwork::RequestText(web.Url(path), &receiver, [&](bool ok, const QString& text) {
            reports.append(Format("{0} {1}", int{ok}, text));
        });
    // Reports the address reached after redirects, so /short comes back as /text. When the check
    // fails, the path is the one asked for.
    for (const char* path : {"/short", "/missing"})
        CDNNetwork::CheckAvailableURL(web.Url(path), &receiver, [&](bool ok, const QUrl& uri) {
            reports.append(Format("{0} {1}", int{ok}, uri.path()));
        });
    ASSERT_TRUE(AwaitReports(4));
    // The four requests run side by side and may finish in any order.
    EXPECT_THAT(reports, testing::UnorderedElementsAre("1 안녕", "0 ProtocolError", "1 /text", "0 /missing"));

    web.Serve("/deco", R"({"cupDeco": {"0": "cup"}})");
    // There is no callback to wait for: the decorations land in GameInstance, and a section the
    // answer lacks stays empty.
    CDNNetwork::WebRequest(web.Url("/deco"));
    ASSERT_TRUE(RunUntil([] { return GameInstance::Instance()->cupDecoJson.contains("0"); }));
    EXPECT_TRUE(GameInstance::Instance()->wallDecoJson.isEmpty());
}
