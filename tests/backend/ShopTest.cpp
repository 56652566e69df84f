/*
 * Checks the fandom shop: who may buy, which star pays, what a refusal says, when the shop is
 * open, and what the purchase history keeps. Alice is made ambassador of Lunavelle, the star she
 * shares with Bobby, and that fandom starts with 200,000 points and a shop open for purchases. A
 * test sends a purchase through Buy and then compares the reply with Balance, the history and the
 * admin's list of purchases. Pushes and answers share one command name, so the inbox has to be
 * emptied wherever an older push could be taken for the answer.
 */
#include "backend/BackendTest.h"

using namespace Flag;
using namespace Packet;
using namespace protocol;
using support::Bot;

namespace {

// Of type qint64 because the server goes by the type of the id: the same 3 sent as an int32 is
// refused with code 5.
constexpr qint64 billboardId = 3;
constexpr qint64 billboardPrice = 120'000;

class Shop : public BackendTest {
protected:
    Shop() {
        backend.Admin({"role", "Alice", "ambassador"});
        backend.Admin({"vita", "Lunavelle", "200000"});
        // Viewing since a minute ago, purchases from now for an hour, and the window shut a day later.
        backend.Admin({"shop-window", "-60", "86400", "-1", "3600"});
        // The commands above may push messages to both bots. Sync brings them in and clear drops
        // them, so that an Await in a test meets just what the test itself caused.
        for (Bot* bot : {&alice, &bobby}) {
            bot->Sync();
            bot->inbox.clear();
        }
    }

    // Names a star that is not the buyer's, so that a server which charged the star in the request
    // would be found out. The id is a Value so that a test can send it with the wrong type.
    Object Buy(Bot& bot, const Value& id, const QString& version = "1") {
        return bot.Request(PACKET_FANDOMSHOP_PURCHASE, Object()
                                                           .PutText(FLAG_STAR_NAME, "VOLTHERRA")
                                                           .PutText(FLAG_DATA_VERSION, version)
                                                           .Put(FLAG_CATALOGUE_ID, id));
    }

    qint64 Balance(Bot& bot, const QString& star) {
        return bot.Request(PACKET_CHECK_VITAPOINTS, Object().PutText(FLAG_STAR_NAME, star)).GetLong(FLAG_VITAPOINTS);
    }

    /// As asked, not as pushed.
    int State(Bot& bot) {
        // A status pushed earlier has the same command as the answer and could be taken for it, so
        // whatever is on its way is fetched and dropped before asking.
        bot.Sync();
        bot.inbox.clear();
        return bot.Request(PACKET_FANDOMSHOP_STATUS).GetInt(FLAG_STATUS);
    }

    Bot alice{backend, "Alice", {"--star", "2"}};
    Bot bobby{backend, "Bobby", {"--star", "2"}};
};

TEST_F(Shop, TheAmbassadorsFandomPaysAndEveryoneSeesTheRedemption) {
    const Object reply = Buy(alice, billboardId);
    EXPECT_TRUE(reply.GetBool(FLAG_SUCCESS));
    EXPECT_EQ(reply.GetInt(FLAG_ERROR_CODE), 0);
    EXPECT_EQ(reply.GetLong(FLAG_VITAPOINTS), 80'000) << "the ambassador's own star pays, not the one named";
    EXPECT_EQ(Balance(bobby, "Lunavelle"), 80'000);
    EXPECT_EQ(Balance(bobby, "VOLTHERRA"), 0);

    // Bobby bought nothing and asked for nothing: the history is pushed to him when Alice's
    // purchase goes through.
    const QList<Object> history = bobby.Await(PACKET_PURCHASE_HISTORY_GLOBAL).GetObjectArray(FLAG_HISTORY);
    ASSERT_EQ(history.size(), 1);
    EXPECT_EQ(history[0].GetText(FLAG_STAR_NAME), "Lunavelle");
    EXPECT_EQ(history[0].GetText(FLAG_FANDOM_NAME), "Moonpetals");
    EXPECT_EQ(history[0].GetText(FLAG_PRODUCT_NAME), "Plaza Billboard");
    EXPECT_EQ(history[0].GetText(FLAG_STAR_PHOTO), "");
    EXPECT_THAT(backend.Admin({"purchases", "Lunavelle"}).toStdString(), testing::HasSubstr("Plaza Billboard\t120000"));
    EXPECT_EQ(backend.Admin({"purchases", "VOLTHERRA"}), "");

    // The earned points still rank the fandom.
    backend.Admin({"vita", "Lunavelle", "200000"});
    EXPECT_EQ(Balance(bobby, "Lunavelle"), 80'000);
}

TEST_F(Shop, AQuotedCommaStaysInItsFieldAndTheRightColumnIsCharged) {
    // Split at every comma, this row would have 1007, the product id, as its seventh field, and
    // the balance would be 198,993. Read with its quotes, the seventh field is the price of
    // 50,000, which leaves 150,000.
    backend.ReplaceCdnFile("ContentData/FandomShopCatalogue.txt",
                           "id,name,description,caution,product_id,currency_item_id,price,sorting_index,show_card\n"
                           "7,\"Stage, Deluxe\",\"Lights, sound\",,1007,1,50000,7,0\n");
    const Object reply = Buy(alice, qint64{7});
    EXPECT_TRUE(reply.GetBool(FLAG_SUCCESS));
    EXPECT_EQ(reply.GetLong(FLAG_VITAPOINTS), 150'000);
    EXPECT_THAT(backend.Admin({"purchases", "Lunavelle"}).toStdString(),
                testing::HasSubstr("\"Stage, Deluxe\"\t50000"));
}

TEST_F(Shop, ARefusedPurchaseSaysWhyAndSpendsNothing) {
    // The three rows serve the cases below: one the fandom can afford, one for 1,000,000 that it
    // cannot, and one with a price of 0, which is refused as if the id were unknown.
    backend.ReplaceCdnFile("ContentData/FandomShopCatalogue.txt",
                           "id,name,description,caution,product_id,currency_item_id,price,sorting_index,show_card\n"
                           "3,Plaza Billboard,d,c,1003,1,120000,3,2\n"
                           "6,Music Class Gift,d,c,1006,1,1000000,6,0\n"
                           "7,Free Sticker,d,c,1007,1,0,7,0\n");
    // Each case has one thing wrong, so its code can have one cause. The three purchases that fail
    // on the id and the one at a price of 0 share code 5.
    const struct {
        const char* what;
        Bot* buyer;
        Value id;
        QString version;
        int code;
    } cases[] = {
        {"a Normal member", &bobby, Value(billboardId), "1", 1},
        {"a stale catalogue", &alice, Value(billboardId), "0", 4},
        {"an id as int32", &alice, Value(qint32{3}), "1", 5},
        {"an id as text", &alice, Value(QString("3")), "1", 5},
        {"an unknown id", &alice, Value(qint64{99}), "1", 5},
        {"a price of 0", &alice, Value(qint64{7}), "1", 5},
        {"more than the fandom has", &alice, Value(qint64{6}), "1", 2},
    };
    for (const auto& test : cases) {
        const Object reply = Buy(*test.buyer, test.id, test.version);
        EXPECT_FALSE(reply.GetBool(FLAG_SUCCESS)) << test.what;
        EXPECT_EQ(reply.GetInt(FLAG_ERROR_CODE), test.code) << test.what;
    }
    EXPECT_EQ(Balance(alice, "Lunavelle"), 200'000);

    // Purchases now begin in a minute while the shop itself is open. The refusal has a code of its
    // own, 3, and still reports the balance.
    backend.Admin({"shop-window", "-60", "86400", "60", "3600"});
    const Object early = Buy(alice, billboardId);
    EXPECT_EQ(early.GetInt(FLAG_ERROR_CODE), 3);
    EXPECT_EQ(early.GetLong(FLAG_VITAPOINTS), 200'000);

    // A guest has not signed in, so there is no member whose role could be looked up; the answer
    // must still come under the command of the purchase.
    const auto guest = Bot::Guest(backend);
    const Object anonymous = Buy(*guest, billboardId);
    EXPECT_FALSE(anonymous.GetBool(FLAG_SUCCESS));
    EXPECT_EQ(anonymous.GetInt(FLAG_ERROR_CODE), 1) << "a refusal before the checks keeps the int32 code";
    EXPECT_EQ(backend.Admin({"purchases"}), "");
}

TEST_F(Shop, TheStateFollowsTheWindowAndIsPushedAtEachTime) {
    EXPECT_EQ(State(alice), 0);
    // Purchases run from 5 to 10 seconds ahead. The clock then goes on by 6, which is inside, and
    // by 5 more, which makes 11 and is past the end: states 1, 0 and 2.
    backend.Admin({"shop-window", "-60", "86400", "5", "10"});
    EXPECT_EQ(bobby.Await(PACKET_FANDOMSHOP_STATUS).GetInt(FLAG_STATUS), 1);
    backend.Admin({"clock", "+6"});
    EXPECT_EQ(bobby.Await(PACKET_FANDOMSHOP_STATUS).GetInt(FLAG_STATUS), 0);
    EXPECT_EQ(State(alice), 0);
    // Past the end of purchases the shop is closed, though its window stays open.
    backend.Admin({"clock", "+5"});
    EXPECT_EQ(bobby.Await(PACKET_FANDOMSHOP_STATUS).GetInt(FLAG_STATUS), 2);

    // With the real time: a boundary a second away is pushed by itself.
    backend.Admin({"clock", "now"});
    // Resetting the clock can push a state as well; it is dropped here so that the two Awaits
    // below see the new window's pushes.
    bobby.Sync();
    bobby.inbox.clear();
    // Taken before the command, so the distance measured below cannot come out shorter than what
    // the server was asked for.
    const QDateTime asked = QDateTime::currentDateTimeUtc();
    const QStringList times = backend.Admin({"shop-window", "-60", "86400", "1", "3600"}).split(' ');
    // In whole seconds, yet never nearer than asked: a boundary a few milliseconds ahead would pass before the push.
    EXPECT_GE(asked.msecsTo(QDateTime::fromString(times.value(2), Qt::ISODate)), 1000) << times.join(' ').toStdString();
    EXPECT_EQ(bobby.Await(PACKET_FANDOMSHOP_STATUS).GetInt(FLAG_STATUS), 1);
    // No command comes between these two: the first state answers the new window, the second is
    // sent when the second has passed.
    EXPECT_EQ(bobby.Await(PACKET_FANDOMSHOP_STATUS).GetInt(FLAG_STATUS), 0);

    backend.ReplaceCdnFile("ContentData/FandomShopOperation.txt", "id,open,close,begin,end\n1,soon,later,x,y\n");
    EXPECT_EQ(State(alice), 2) << "an unreadable date keeps the shop shut";
}

TEST_F(Shop, TheHistoryIsTheNewestTwenty) {
    // Enough for all 22 purchases, which come to 720,000.
    backend.Admin({"vita", "Lunavelle", "100000000"});
    for (int i = 0; i < 22; ++i) {
        // The last purchase is of another product, so the order can be seen: it must come first in
        // the history, followed by 19 of the 21 others.
        const qint64 id = i == 21 ? 4 : 1;
        ASSERT_TRUE(Buy(alice, id).GetBool(FLAG_SUCCESS));
    }
    // Asks through a bot that signs in after the purchases and so has received none of their
    // pushes. A failed ASSERT leaves just this lambda, and the test goes on.
    const auto expectNewestTwenty = [&](const QString& name) {
        Bot carol(backend, name);
        const QList<Object> history = carol.Request(PACKET_PURCHASE_HISTORY_GLOBAL).GetObjectArray(FLAG_HISTORY);
        ASSERT_EQ(history.size(), 20);
        EXPECT_EQ(history[0].GetText(FLAG_PRODUCT_NAME), "Main Stage Spotlight");
        EXPECT_EQ(history[0].GetText(FLAG_FANDOM_NAME), "Moonpetals");
        EXPECT_EQ(history[1].GetText(FLAG_PRODUCT_NAME), "Cafe Cup Sleeves");
    };
    expectNewestTwenty("Carol");
    EXPECT_EQ(Balance(alice, "Lunavelle"), 100'000'000 - 21 * 20'000 - 300'000);

    // The history is read again from the stored purchases.
    backend.Restart();
    expectNewestTwenty("Dorothy");
}

}  // namespace

// The shipped tables are the app's, so the server reads them by the app's rules: a comma inside quotes is no
// separator, and a time without a zone is UTC wherever the server runs.
TEST(ShopTables, AQuotedCommaAndATimeWithoutAZoneReadAsTheAppReadsThem) {
    // In zone names of this form the sign is reversed: Etc/GMT-14 is fourteen hours ahead of UTC.
    const support::Backend backend({}, {"TZ=Etc/GMT-14"});
    backend.ReplaceCdnFile("ContentData/FandomShopCatalogue.txt",
                           "id,name,description,caution,product_id,currency_item_id,price,sorting_index,show_card\n"
                           "3,\"Plaza Billboard, large\",d,c,1003,1,120000,3,2\n");
    // Without a zone letter at the end, which is the case under test.
    const auto at = [](qint64 seconds) {
        return QDateTime::currentDateTimeUtc().addSecs(seconds).toString("yyyy-MM-ddTHH:mm:ss");
    };
    // Purchases begin in an hour's time by UTC; read as the server's own time they would have begun 13 hours ago.
    backend.ReplaceCdnFile("ContentData/FandomShopOperation.txt",
                           "id,open,close,begin,end\n1," + at(-86400).toUtf8() + ',' + at(2 * 86400).toUtf8() + ',' +
                               at(3600).toUtf8() + ',' + at(86400).toUtf8() + '\n');
    Bot alice(backend, "Alice", {"--star", "2"});
    backend.Admin({"role", "Alice", "ambassador"});
    backend.Admin({"vita", "Lunavelle", "200000"});
    // Read as local time, purchases would run from 13 hours ago to 10 hours ahead and the state
    // would be 0, so the 1 tells the two readings apart.
    EXPECT_EQ(alice.Request(PACKET_FANDOMSHOP_STATUS).GetInt(FLAG_STATUS), 1) << "open, but not for purchases yet";

    // A minute past the start of purchases, which lies 3,600 seconds ahead.
    backend.Admin({"clock", "+3660"});
    const Object reply = alice.Request(PACKET_FANDOMSHOP_PURCHASE, Object()
                                                                       .PutText(FLAG_STAR_NAME, "Lunavelle")
                                                                       .PutText(FLAG_DATA_VERSION, "1")
                                                                       .PutLong(FLAG_CATALOGUE_ID, billboardId));
    EXPECT_TRUE(reply.GetBool(FLAG_SUCCESS));
    EXPECT_EQ(reply.GetLong(FLAG_VITAPOINTS), 200'000 - billboardPrice) << "the price is the seventh field";
    EXPECT_THAT(backend.Admin({"purchases"}).toStdString(), testing::HasSubstr("\"Plaza Billboard, large\""));
}
