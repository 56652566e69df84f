/*
 * Runs HTTP requests against a FakeWeb that each test fills with pages, redirects or a held path
 * before it asks. A request comes back as a future, and Await turns it into a response, so a test
 * reads its results in sequence. Failures arrive inside the response as a result code and an error
 * text, not as exceptions.
 */
#include "platform/Http.h"

#include "unit/AppTest.h"
#include "unit/FakeWeb.h"

using namespace platform;

class HttpTest : public AppTest {
protected:
    static Http::Response Await(const engine::Future<Http::Response>& request) {
        // Value is read only once the future is ready. If RunUntil gives up first, the throw ends
        // the test instead.
        return RunUntil([&] { return request.IsReady(); }) ? request.Value() : throw engine::Error("No answer");
    }

    FakeWeb web;
};

TEST_F(HttpTest, FollowsRedirectsOfAGetOnlyAndReportsWhereItEnded) {
    web.Redirect("/old", "/new");
    web.Serve("/new", "\xEF\xBB\xBFhello");
    qint64 received = 0;
    const Http::Response response =
        Await(Http::Get(web.Url("/old"), {.progress = [&](qint64 bytes, qint64) { received = bytes; }}));
    EXPECT_TRUE(response.Ok());
    EXPECT_EQ(response.Text(), "hello");
    EXPECT_EQ(response.url.toString(), web.Url("/new"));
    // Progress counts the bytes as sent, 3 of byte order mark plus 5 of text, while Text drops the
    // mark.
    EXPECT_EQ(received, 8);

    // The count stays at 1 from the GET above, which shows that the body of the PUT never went on
    // to the new address.
    EXPECT_EQ(Await(Http::Put(web.Url("/old"), "secret")).result, Http::Result::ProtocolError);
    EXPECT_EQ(web.requests.count("/new"), 1);
}

TEST_F(HttpTest, ReachesNothingButTheWeb) {
    const QString file = QUrl::fromLocalFile(engine::Resources::Get().Require("Data/StarDatas").File()).toString();
    web.Redirect("/file", file);
    web.Redirect("/loop", "/loop");
    for (const QString& url : QStringList{file, "data:,text", "qrc:/qt/qml/Quovara/qmldir", "ftp://127.0.0.1/x",
                                          "http://", "", web.Url("/file"), web.Url("/loop")}) {
        const Http::Response response = Await(Http::Get(url));
        EXPECT_FALSE(response.Ok()) << qPrintable(url);
        EXPECT_TRUE(response.body.isEmpty()) << qPrintable(url);
    }
}

TEST_F(HttpTest, IsBoundedInBytesAndTimeAndByItsOwner) {
    web.Serve("/large", QByteArray(1'000'000, 'x'));
    EXPECT_EQ(Await(Http::Get(web.Url("/large"), {.maxBytes = 1'000'000})).body.size(), 1'000'000);
    // The limit is inclusive: a body of exactly maxBytes passes, and one byte more fails.
    EXPECT_EQ(Await(Http::Get(web.Url("/large"), {.maxBytes = 999'999})).result, Http::Result::DataProcessingError);

    web.Hold("/silent");
    EXPECT_EQ(Await(Http::Get(web.Url("/silent"), {.timeout = std::chrono::milliseconds(50)})).error,
              "Request timeout");
    auto owner = std::make_unique<QObject>();
    const auto request = Http::Get(web.Url("/silent"), {.owner = owner.get()});
    // Destroying the owner must still complete the future, with an error, or whoever waits on it
    // would hang.
    owner.reset();
    EXPECT_EQ(Await(request).error, "Request aborted");
}
