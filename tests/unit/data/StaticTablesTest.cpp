/*
 * Tests how static tables are fetched, parsed, stored on the device and kept up to date. Most
 * tests publish a TableVersions list and some tables on a fake web server, call Load, and then
 * look at the rows, the requests made, the versions kept and the device files. The version list
 * decides what is fetched, so a changed table shows up when its version there changes too. Rows
 * and versions live in shared managers, which is why consecutive loads in one test build on each
 * other.
 */
#include "app/Core.h"
#include "data/StaticTableManager.h"
#include "data/TableLoader.h"
#include "media/CDNInstance.h"
#include "platform/Files.h"
#include "support/Backend.h"
#include "unit/AppTest.h"
#include "unit/FakeWeb.h"

class StaticTables : public AppTest {
protected:
    void SetUp() override {
        platform::Settings::Get().Set("cdn/url", web.Url());
        CDNInstance::Instance()->InitServerFolder(eServerType::Sandbox1);
    }

    static QString Folder() { return "/ContentData/Sandbox1/" + QCoreApplication::applicationVersion() + '/'; }
    // Adds the header line, so `lines` starts with the first row. Publishing a name again replaces
    // its earlier answer.
    void Publish(const QString& name, const QByteArray& lines, int status = 200) {
        web.Serve(Folder() + name + ".txt", "header\r\n" + lines, status);
    }

    enum class Kind { All, Changed };
    // Runs one load to its first report and returns that report, or false if none came in time.
    // The request list is cleared first, so afterwards it holds what this load asked for.
    bool Load(Kind kind = Kind::Changed) {
        web.requests.clear();
        QObject receiver;
        QList<bool> reports;
        const auto report = [&](bool success) { reports.append(success); };
        // Kind::Changed names QuoviteCenterMenu alone, yet other tables whose version differs are
        // brought up to date by the same call, which is what the tests rely on.
        kind == Kind::All ? tables.LoadAll(&receiver, report)
                          : tables.Load({StaticTableType::QuoviteCenterMenu}, &receiver, report);
        EXPECT_TRUE(RunUntil([&] { return !reports.isEmpty(); }));
        return reports.value(0);
    }

    QString ItemNames() const {
        QStringList names;
        for (const auto& item : tables.GetDataList<Item>()) names.append(item->name());
        return names.join(' ');
    }

    static QString DeviceFile(const QString& name) {
        const QString path = "ContentData/" + QCoreApplication::applicationVersion() + '/' + name + ".txt";
        return platform::ReadFile(platform::Profile::Get().PathOf(path)).value_or("none");
    }

    FakeWeb web;
    StaticTableManager& tables = *Core::System().StaticTableManager;
    TableVersionChecker& versions = *Core::System().TableVersionChecker;
};

TEST(TableLine, SplitsAtCommasOutsideQuotes) {
    // Quotes stay in the fields, as do blanks and empty fields, including one after a final comma.
    // In these raw strings \n is a backslash and an n, which the splitter turns into a line break.
    // A quote in the middle of a field also shields commas: 5" nail,b stays whole.
    const std::pair<QString, QStringList> cases[] = {
        {R"(12,"Hello, world",x)", {"12", R"("Hello, world")", "x"}},
        {R"(a\nb,, c ,)", {"a\nb", "", " c ", ""}},
        {R"("say ""a,b""",1)", {R"("say ""a,b""")", "1"}},
        {R"(a,5" nail,b)", {R"(a,5" nail)", "b"}},
    };
    for (const auto& [line, fields] : cases) EXPECT_EQ(TableLoader::SplitFields(line), fields);
}

TEST_F(StaticTables, TheBackendsTablesMakeAWholeShop) {
    const support::Backend backend;
    // Takes the place of the fake server's address from SetUp, so this test reads the backend's
    // own tables.
    platform::Settings::Get().Set("cdn/url", backend.Setting("cdn/url"));
    ASSERT_TRUE(Load(Kind::All));
    const auto products = tables.GetDataList<FandomShopCatalogue>();
    ASSERT_FALSE(products.isEmpty());
    for (const auto& product : products) {
        EXPECT_EQ(product->ToName(), product->name);
        EXPECT_TRUE(engine::Resources::Get().Find(product->ToImagePathName()));
        EXPECT_TRUE(tables.GetData<Item>(product->currency_item_id));
        EXPECT_TRUE(tables.GetDataDicList().contains(product->product_id));
    }
    EXPECT_TRUE(tables.GetData<FandomShopOperation>());
    EXPECT_EQ(tables.GetString("No.Such.Code"), "No.Such.Code");

    // The new row has the key of products[0] and the price 5 in its seventh field. The reload
    // writes into the existing object, so the list taken before it shows the new price. Versions
    // are compared as text, hence "next" will do.
    backend.ReplaceCdnFile("ContentData/FandomShopCatalogue.txt", "header\n1,Cups,,,1001,1,5,1,0");
    backend.ReplaceCdnFile("ContentData/TableVersions.txt", "header\nFandomShopCatalogue,next");
    ASSERT_TRUE(Load());
    EXPECT_THAT(tables.GetDataList<FandomShopCatalogue>(), testing::ElementsAre(products[0]));
    EXPECT_EQ(products[0]->price, 5);
    EXPECT_EQ(versions.GetVersionFromTableVersions(StaticTableType::FandomShopCatalogue), "next");
}

TEST_F(StaticTables, AChangedTableIsPickedUpWithEachRowOnce) {
    // Blanks, a third field, an empty line and mixed line ends are tolerated, and Item being
    // listed twice must not double its rows.
    Publish("TableVersions", " Item,1,extra \r\n\r\nStringTable,1\nItem,1");
    Publish("Item", "7,Currency, VitaPoint ,None,1\n8,Ad,0,0,0");
    Publish("StringTable", " Hi , Hello ,안녕");
    web.Hold(Folder() + "Item.txt");
    // Item is held back until StringTable has rows. A loader that waited for one table before
    // asking for the next would never report here.
    engine::StartRoutine(&Core::System(), [this]() -> engine::Routine {
        while (!tables.GetData<StringTable>()) co_await engine::NextFrame();
        web.Release(Folder() + "Item.txt");  // listed first, loaded last
    });
    ASSERT_TRUE(Load(Kind::All));
    EXPECT_EQ(ItemNames(), "7.Currency.VitaPoint.None.Play 8.Ad.None.None.None");
    EXPECT_EQ(tables.GetString("Hi"), "Hello");
    const auto held = tables.GetData<Item>(7);

    ASSERT_TRUE(Load());
    EXPECT_THAT(web.requests, testing::ElementsAre(Folder() + "TableVersions.txt"));

    Publish("TableVersions", "Item,2\nStringTable,1");
    Publish("Item", "9,None,0,0,0\n7,Donation,0,0,0");
    ASSERT_TRUE(Load());
    // The version list and Item. StringTable kept its version, so it is not fetched again.
    EXPECT_EQ(web.requests.size(), 2);
    EXPECT_EQ(ItemNames(), "9.None.None.None.None 7.Donation.None.None.None");
    // Row 7 is refilled in place, so a pointer held across the reload stays current, while row 8,
    // gone from the new file, can no longer be found.
    EXPECT_EQ(held, tables.GetData<Item>(7));
    EXPECT_FALSE(tables.GetData<Item>(8));
    // The version file is written afresh under its own header, without the blanks and repeats of
    // the published one. The table itself is stored exactly as served, line ends included.
    EXPECT_EQ(DeviceFile("TableVersions"), "name,version\nItem,2\nStringTable,1\n");
    EXPECT_EQ(DeviceFile("Item"), "header\r\n9,None,0,0,0\n7,Donation,0,0,0");
}

TEST_F(StaticTables, AFailedTableKeepsItsRowsAndVersionAndIsTriedAgain) {
    Publish("TableVersions", "Item,1");
    Publish("Item", "7,Ad,0,0,0");
    ASSERT_TRUE(Load(Kind::All));

    Publish("TableVersions", "Item,2");
    // A server error, a name in the wrong case, a missing fifth field and a key that is no number.
    // The version stays at 1 after each, which keeps the table due for the next load.
    for (const auto& [lines, status] :
         {std::pair{"7,None,0,0,0", 500}, {"7,ad,0,0,0", 200}, {"7,Ad,0,0", 200}, {"x,Ad,0,0,0", 200}}) {
        Publish("Item", lines, status);
        EXPECT_FALSE(Load()) << lines;
        EXPECT_EQ(ItemNames(), "7.Ad.None.None.None");
        EXPECT_EQ(versions.GetVersionFromTableVersions(StaticTableType::Item), "1");
    }
    EXPECT_EQ(DeviceFile("TableVersions"), "name,version\nItem,1\n");

    Publish("Item", "7,Donation,0,0,0");
    EXPECT_TRUE(Load());
    EXPECT_EQ(ItemNames(), "7.Donation.None.None.None");

    // The next run knows the version but has no rows, so the table is still due.
    TableVersionChecker nextRun;
    const auto check = nextRun.Run();
    ASSERT_TRUE(RunUntil([&] { return check.IsReady(); }));
    EXPECT_EQ(nextRun.GetVersionFromTableVersions(StaticTableType::Item), "2");
    EXPECT_EQ(nextRun.GetUpdateTableList().size(), 1);
}

TEST_F(StaticTables, HostileNamesAreRefusedUnfetchedWhileTheOtherTablesLoad) {
    // Of these five lines just Item leads to a request, and to one request, although it is listed
    // twice, once with a trailing blank.
    Publish("TableVersions", "../../../evil,1\n/tmp/evil,1\nQuoviteCenterMenu,1\nItem ,1\nItem,1");
    Publish("Item", "7,Ad,0,0,0");
    EXPECT_FALSE(Load(Kind::All));
    // The failure can be reported before Item has arrived, so its rows are waited for separately.
    ASSERT_TRUE(RunUntil([&] { return tables.GetData<Item>() != nullptr; }));
    EXPECT_THAT(web.requests, testing::ElementsAre(Folder() + "TableVersions.txt", Folder() + "Item.txt"));
    EXPECT_EQ(DeviceFile("TableVersions"), "none");

    Publish("TableVersions", "Item");
    EXPECT_FALSE(Load(Kind::All));
    Publish("TableVersions", "Item,1", 404);
    EXPECT_FALSE(Load(Kind::All));
    {
        // A reload hears nothing: the shop, which waits on it, does not open from the rows held.
        const ConsoleCapture console;
        QObject receiver;
        bool reported = false;
        tables.Load({StaticTableType::FandomShop}, &receiver, [&](bool) { reported = true; });
        ASSERT_TRUE(
            RunUntil([&] { return console.Text().find("table versions could not be fetched") != std::string::npos; }));
        // A few more frames give a late report the chance to show itself.
        Frames(3);
        EXPECT_FALSE(reported);
    }
    // A list with a header and no rows is a success with nothing to do.
    Publish("TableVersions", "");
    EXPECT_TRUE(Load(Kind::All));
}

TEST_F(StaticTables, OpeningTimesAreUtc) {
    // A time without a zone is taken as UTC, 09:00 at +09:00 is midnight UTC, and a bare date
    // means its midnight. All four texts therefore name the same moment.
    FandomShopOperation::ToData(
        {"1", "2030-05-06 00:00:00", "2030-05-06T09:00:00+09:00", " 2030/05/06 ", "2030-05-06T00:00Z"});
    const auto row = tables.GetData<FandomShopOperation>();
    for (const QDateTime& time :
         {row->open_date_time, row->close_date_time, row->purchase_begin_time, row->purchase_end_time})
        EXPECT_EQ(time.toString(Qt::ISODate), "2030-05-06T00:00:00Z");
    EXPECT_THROW(FandomShopOperation::ToData({"2", "soon", "", "", ""}), engine::Error);

    // A menu entry reads its dates the same way, as a table would hold them.
    const QuoviteCenterMenu entry(7, "Points shop", 1001, 3, 500, "2030/05/06", "2030-05-06T09:00:00+09:00");
    EXPECT_EQ(entry.start_date, entry.end_date);
    EXPECT_EQ(entry.start_date.toString(Qt::ISODate), "2030-05-06T00:00:00Z");
    EXPECT_THROW(QuoviteCenterMenu(8, "Later", 0, 0, 0, "soon", "2030-05-06"), engine::Error);
}

TEST_F(StaticTables, ABadShopLineFailsItsTableAndTheHeldRowsStay) {
    Publish("TableVersions", "FandomShopCatalogue,1\nFandomShopOperation,1");
    Publish("FandomShopCatalogue", "1,Cups,,,1001,1,5,1,0");
    Publish("FandomShopOperation", "1,2020-01-01T00:00:00Z,2040-01-01T00:00:00Z,soon,2040-01-01T00:00:00Z");
    EXPECT_FALSE(Load(Kind::All));
    EXPECT_FALSE(tables.GetData<FandomShopOperation>()) << "an unreadable date leaves no window to open";
    EXPECT_FALSE(versions.HasLoaded(StaticTableType::FandomShop));
    ASSERT_EQ(tables.GetDataList<FandomShopCatalogue>().size(), 1);

    Publish("TableVersions", "FandomShopCatalogue,2\nFandomShopOperation,1");
    // The first line has eight fields instead of nine, the second has 9x for a price. Each follows
    // a good row, so the failure comes when part of the table has already been read.
    for (const char* bad : {"2,Wall,,,1002,1,9,2", "2,Wall,,,1002,1,9x,2,0"}) {
        Publish("FandomShopCatalogue", QByteArray("1,Cups,,,1001,1,5,1,0\n") + bad);
        EXPECT_FALSE(Load()) << bad;
        const auto rows = tables.GetDataList<FandomShopCatalogue>();
        ASSERT_EQ(rows.size(), 1) << bad;
        EXPECT_EQ(rows[0]->name, "Cups");
        EXPECT_FALSE(tables.GetData<FandomShopCatalogue>(2)) << bad;
        EXPECT_EQ(versions.GetVersionFromTableVersions(StaticTableType::FandomShopCatalogue), "1") << bad;
        EXPECT_TRUE(versions.HasLoaded(StaticTableType::FandomShopCatalogue)) << "it loaded once in this run";
    }
}
