#include "backend/BackendTest.h"

using namespace Flag;
using namespace Packet;
using namespace protocol;
using support::Bot;

namespace {

class Fandoms : public BackendTest {
protected:
    qint64 Balance(Bot& bot, const QString& star = {}) {
        const Object params = star.isEmpty() ? Object() : Object().PutText(FLAG_STAR_NAME, star);
        return bot.Request(PACKET_CHECK_VITAPOINTS, params).GetLong(FLAG_VITAPOINTS);
    }

    Bot alice{backend, "Alice", {"--star", "3"}};
};

TEST_F(Fandoms, AnUnnamedBalanceIsTheAmbassadorsStarThenTheEventStarThenTheMembersOwn) {
    backend.Admin({"vita", "3", "30"});
    backend.Admin({"vita", "5", "50"});
    backend.Admin({"vita", "7", "70"});
    EXPECT_EQ(Balance(alice), 30);
    backend.Admin({"event-star", "Alice", "5"});
    EXPECT_EQ(Balance(alice), 50);
    backend.Admin({"role", "Alice", "ambassador", "7"});
    EXPECT_EQ(Balance(alice), 70);
    backend.Admin({"role", "Alice", "none", "7"});
    backend.Admin({"event-star", "Alice", "none"});
    EXPECT_EQ(Balance(alice), 30);

    const QString named = alice.character.GetText(FLAG_STAR_NAME);
    EXPECT_EQ(Balance(alice, named), 30);
    const Object refused = alice.Request(PACKET_CHECK_VITAPOINTS, Object().PutText(FLAG_STAR_NAME, "Nobody"));
    EXPECT_FALSE(refused.GetText(FLAG_ERROR_CODE).isEmpty());
    EXPECT_FALSE(refused.Contains(FLAG_VITAPOINTS));
    EXPECT_ANY_THROW(backend.Admin({"event-star", "Alice", "9999"}));
}

}  // namespace
