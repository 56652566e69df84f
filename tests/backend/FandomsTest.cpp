/*
 * Tests the points members earn for stars, the roles they can hold for them, and the event built
 * on both. Administrative commands set the stage (points, roles, event stars, event state, clock),
 * and bots then check replies, pushes and room variables. `FandomEvents` extends the plain fixture
 * by opening the event before each test. `Await` is used for pushes that must come and `Taken`
 * where silence is a possible result, while `Balance` confirms which star the points went to.
 */
#include "backend/BackendTest.h"

using namespace Flag;
using namespace Packet;
using namespace protocol;
using support::Bot;

namespace {

class Fandoms : public BackendTest {
protected:
    // With an empty `star` the request carries no name at all, which leaves the choice of star to
    // the backend.
    qint64 Balance(Bot& bot, const QString& star = {}) {
        const Object params = star.isEmpty() ? Object() : Object().PutText(FLAG_STAR_NAME, star);
        return bot.Request(PACKET_CHECK_VITAPOINTS, params).GetLong(FLAG_VITAPOINTS);
    }

    Bot alice{backend, "Alice", {"--star", "3"}};
};

TEST_F(Fandoms, AnUnnamedBalanceIsTheAmbassadorsStarThenTheEventStarThenTheMembersOwn) {
    // Three different amounts on three stars, so that the balance alone tells which star the
    // backend chose.
    backend.Admin({"vita", "3", "30"});
    backend.Admin({"vita", "5", "50"});
    backend.Admin({"vita", "7", "70"});
    EXPECT_EQ(Balance(alice), 30);
    backend.Admin({"event-star", "Alice", "5"});
    EXPECT_EQ(Balance(alice), 50);
    // The event star is still set to 5 here, so reading 70 shows that the ambassador's star comes
    // before it.
    backend.Admin({"role", "Alice", "ambassador", "7"});
    EXPECT_EQ(Balance(alice), 70);
    // With both the role and the event star taken away, the balance has to fall back to star 3,
    // the member's own.
    backend.Admin({"role", "Alice", "none", "7"});
    backend.Admin({"event-star", "Alice", "none"});
    EXPECT_EQ(Balance(alice), 30);

    const QString named = alice.character.GetText(FLAG_STAR_NAME);
    EXPECT_EQ(Balance(alice, named), 30);
    const Object refused = alice.Request(PACKET_CHECK_VITAPOINTS, Object().PutText(FLAG_STAR_NAME, "Nobody"));
    EXPECT_FALSE(refused.GetText(FLAG_ERROR_CODE).isEmpty());
    EXPECT_FALSE(refused.Contains(FLAG_VITAPOINTS));
    // An unknown star makes the command itself fail, which reaches the test as an exception.
    EXPECT_ANY_THROW(backend.Admin({"event-star", "Alice", "9999"}));
}

TEST_F(Fandoms, ARoleReachesTheMembersAppAndTheAmbassadorItReplacesAndTheCommandSaysWhetherItDid) {
    // Adds a member without connecting a bot, so there is no app to tell and the command has to
    // say so. The key is kept to connect as her later.
    const support::MemberKey away = backend.AddMember("Carmody", {"--star", "3"});
    EXPECT_EQ(backend.Admin({"role", "Carmody", "co-creator"}),
              "Carmody is now VOLTHERRA's co-creator; their app learns it when it next enters the lobby");

    // Names no star, so the role is for Alice's own star.
    EXPECT_EQ(backend.Admin({"role", "Alice", "ambassador"}),
              "Alice is now VOLTHERRA's ambassador; their app was told");
    const Object given = alice.Await(PACKET_USER_ADMIN_INFO);
    // In this test 0 stands for the ambassador, 1 for the co-creator and 3 for no role.
    EXPECT_EQ(given.GetInt(FLAG_USER_ADMIN_TYPE), 0);
    EXPECT_EQ(given.GetText(FLAG_STAR_NAME), "VOLTHERRA");
    EXPECT_FALSE(given.GetText(FLAG_FANDOM_NAME).isEmpty());

    // A star has one ambassador: the one replaced is told that the role is gone, the new one that it has come.
    Bot bobby{backend, "Bobby", {"--star", "3"}};
    EXPECT_EQ(backend.Admin({"role", "Bobby", "ambassador"}),
              "Bobby is now VOLTHERRA's ambassador; their app was told");
    const Object lost = alice.Await(PACKET_USER_ADMIN_INFO);
    EXPECT_EQ(lost.GetInt(FLAG_USER_ADMIN_TYPE), 3);
    EXPECT_EQ(lost.GetText(FLAG_STAR_NAME), "");
    EXPECT_EQ(bobby.Await(PACKET_USER_ADMIN_INFO).GetInt(FLAG_USER_ADMIN_TYPE), 0);

    // Given again to the one who holds it, the role is told once; the co-creator away keeps theirs.
    backend.Admin({"role", "Bobby", "ambassador"});
    bobby.Await(PACKET_USER_ADMIN_INFO);
    // The pushes expected so far were awaited above, so after a sync any further one would be a
    // duplicate or one sent to Alice by mistake.
    for (Bot* bot : {&alice, &bobby}) {
        bot->Sync();
        // `as_const` keeps the loop from detaching the shared Qt container.
        for (const auto& event : std::as_const(bot->inbox)) EXPECT_NE(event.cmd, PACKET_USER_ADMIN_INFO);
    }
    // Carmody connects for the first time here and asks for the role given while she was away. It
    // must have been stored, and have outlived two changes of ambassador.
    Bot carmody{backend, away};
    EXPECT_EQ(carmody.Request(PACKET_USER_ADMIN_INFO).GetInt(FLAG_USER_ADMIN_TYPE), 1);
    EXPECT_EQ(backend.Admin({"role", "Bobby", "none"}), "Bobby has no role now; their app was told");
    EXPECT_EQ(bobby.Await(PACKET_USER_ADMIN_INFO).GetInt(FLAG_USER_ADMIN_TYPE), 3);
}

}  // namespace

namespace {

class FandomEvents : public Fandoms {
protected:
    // Runs after the fixture's constructor, so Alice is already connected when the event opens.
    void SetUp() override { backend.Admin({"event", "1"}); }

    /// The push or reply of this name, if one came before everything the bot sent was answered.
    static std::optional<Object> Taken(Bot& bot, const QString& command) {
        bot.Sync();
        // Removes the first match and returns it. Events of other commands stay, so several
        // commands can be looked for one after another.
        for (qsizetype i = 0; i < bot.inbox.size(); ++i)
            if (bot.inbox[i].cmd == command) return bot.inbox.takeAt(i).params;
        return std::nullopt;
    }

    static bool IsRefused(const Object& reply) { return !reply.GetText(FLAG_ERROR_CODE).isEmpty(); }
    Object Confirm(Bot& bot, const QString& star) {
        return bot.Request(PACKET_EVENT_STAR_CONFIRM, Object().PutText(FLAG_EVENT_STAR_NAME, star));
    }
    // Reads from the room the client joined last, so the bot has to enter one first. The value is
    // what has arrived so far; a test that changes scores may have to wait for it.
    QList<Object> Board(Bot& bot, const char* variable) {
        return bot.client.LastJoinedRoom()->variables.GetObjectArray(variable);
    }
};

TEST_F(FandomEvents, ChoosingAnEventStarOnceEarnsItsRoomPointsThatItsFansSee) {
    // Bobby stands in the star's room as an onlooker: the points Alice earns elsewhere must show
    // there.
    Bot bobby{backend, "Bobby"};
    bobby.Enter("VOLTHERRA");
    backend.Admin({"event", "0"});
    EXPECT_TRUE(IsRefused(Confirm(alice, "VOLTHERRA"))) << "no event";
    backend.Admin({"event", "1"});
    // Kitewright is a star whose details can be read, but not one to choose in the event; the
    // other two name no star.
    for (const char* wrong : {"Kitewright", "Nobody", ""}) EXPECT_TRUE(IsRefused(Confirm(alice, wrong))) << wrong;

    const Object reply = Confirm(alice, "VOLTHERRA");
    EXPECT_EQ(reply.GetInt(FLAG_EVENT_STAR_INDEX), 3);
    EXPECT_EQ(reply.GetText(FLAG_EVENT_STAR_LINK), "quovara://open?star=3");
    // The choice itself earns the first 100 points, so the reply already counts them in rank and
    // score.
    EXPECT_EQ(reply.GetLong(FLAG_EVENT_STAR_RANK), 1);
    EXPECT_EQ(reply.GetDouble(FLAG_STAR_SCORE), 100);
    const Object log = bobby.Await(PACKET_VITA_METER_POINT_LOG);
    EXPECT_EQ(log.GetInt(FLAG_VITA_METER_POINT_TYPE), 2);
    EXPECT_EQ(log.GetLong(FLAG_VITAPOINTS), 100);
    // Read right after the log without waiting, so the room's new total must be there by then.
    EXPECT_EQ(bobby.client.LastJoinedRoom()->variables.GetDouble(RoomVariable::FandomVita), 100);

    // The refusal must change nothing: the points stay at 100 and the first choice stands.
    EXPECT_TRUE(IsRefused(Confirm(alice, "Aurelio Vayne"))) << "a second choice";
    EXPECT_EQ(Balance(alice), 100);
    EXPECT_EQ(alice.Request(PACKET_CHARACTER).GetText(FLAG_EVENT_STAR_NAME), "VOLTHERRA");
}

TEST_F(FandomEvents, ACheckInCountsOnceEachHalfHourForTheEventStar) {
    const auto checkIn = [&] { return alice.Request(PACKET_CHECKIN); };
    const auto claim = [&] { return alice.Request(PACKET_CHECKIN_CONFIRM).GetInt(FLAG_RESULT); };
    EXPECT_EQ(checkIn().GetInt(FLAG_RESULT), 0) << "no event star";
    EXPECT_EQ(claim(), 0);
    alice.Enter("Lobby");
    EXPECT_FALSE(Taken(alice, PACKET_CHECKIN_NOTI)) << "nothing to claim, nothing said";

    backend.Admin({"event-star", "Alice", "Lunavelle"});
    const Object open = checkIn();
    // Result 1 says that checking in is possible, and the point flag says whether this slot was
    // already claimed: 0 here, 1 after the claim below.
    EXPECT_EQ(open.GetInt(FLAG_RESULT), 1);
    EXPECT_EQ(open.GetInt(FLAG_CHECKIN_ISPOINT), 0);
    // The same command serves as request and push. It is sent without a body, and its answer
    // states the 100 points waiting.
    alice.Send(PACKET_CHECKIN_NOTI);
    EXPECT_EQ(Taken(alice, PACKET_CHECKIN_NOTI).value_or(Object()).GetInt(FLAG_CHECKIN_POINT), 100);
    EXPECT_EQ(claim(), 1);
    // The second claim within a slot gives 0 and adds nothing, so the balance below is 100 and not
    // 200.
    EXPECT_EQ(claim(), 0);
    EXPECT_EQ(checkIn().GetInt(FLAG_CHECKIN_ISPOINT), 1);
    EXPECT_EQ(Balance(alice), 100);

    // Moving the backend's clock half an hour opens the next slot without a real wait. The push
    // comes unasked, and one more claim brings the total to 200.
    backend.Admin({"clock", "+30m"});
    EXPECT_EQ(alice.Await(PACKET_CHECKIN_NOTI).GetInt(FLAG_CHECKIN_POINT), 100) << "pushed as the slot opens";
    EXPECT_EQ(claim(), 1);
    EXPECT_EQ(Balance(alice), 200);
    // Once the event is in state 2, checking in is refused outright, while a claim still reads as
    // 0.
    backend.Admin({"event", "2"});
    EXPECT_TRUE(IsRefused(checkIn()));
    EXPECT_EQ(claim(), 0);
}

TEST_F(FandomEvents, TheLobbyChartsListScoredEventStarsOfEachGenderByPointsThenCatalogueOrder) {
    alice.Enter("Lobby");
    EXPECT_TRUE(Board(alice, "Top15MaleLeaderBoard").isEmpty());
    // An empty chart must be present as a list of objects; the size alone would not tell it from a
    // missing variable.
    EXPECT_EQ(alice.client.LastJoinedRoom()->variables.Get("Top15FemaleLeaderBoard").GetType(), Type::ObjectArray);
    // Males 1, 3 … 31 with 1,000 points each but 31 with 5,000; females 2 … 20 with 10 each; 39 is no event star.
    for (int star = 1; star <= 31; star += 2)
        backend.Admin({"vita", QString::number(star), star == 31 ? "5000" : "1000"});
    for (int star = 2; star <= 20; star += 2) backend.Admin({"vita", QString::number(star), "10"});
    backend.Admin({"vita", "39", "99999"});
    // The room's variables follow the commands with a delay, so the test waits until the tenth
    // female is listed before reading either chart.
    Bot::WaitUntil([&] { return Board(alice, "Top15FemaleLeaderBoard").size() == 10; });

    const QList<Object> males = Board(alice, "Top15MaleLeaderBoard");
    ASSERT_EQ(males.size(), 15);
    EXPECT_EQ(males[0].GetText(FLAG_STAR_NAME), "Pengo Frostwick");
    // Fifteen males tie at 1,000 points, so the catalogue decides and the first of them takes
    // second place.
    EXPECT_EQ(males[1].GetText(FLAG_STAR_NAME), "Aurelio Vayne");
    EXPECT_EQ(males[14].GetLong(FLAG_STAR_RANK), 15);
    EXPECT_EQ(males[14].GetLong(FLAG_STAR_SCORE), 1000);
    // The gap to the leader, 5000 - 1000 = 4000, even though the row just above has the same
    // score.
    EXPECT_EQ(males[14].GetLong(FLAG_STAR_POINT_NEEDED), 4000);
    EXPECT_EQ(males[0].GetLong(FLAG_STAR_POINT_NEEDED), 0);
    EXPECT_EQ(Board(alice, "Top15FemaleLeaderBoard")[0].GetText(FLAG_FANDOM_NAME), "Moonpetals");

    const Object details = alice.Request(PACKET_STAR_INFO, Object().PutText(FLAG_STAR_NAME, "Aurelio Vayne"));
    EXPECT_EQ(details.GetLong(FLAG_STAR_RANK), 2);
    EXPECT_EQ(details.GetDouble(FLAG_STAR_SCORE), 1000);
    // A star outside the ranking has rank 0 without an error, whereas an unknown name is refused.
    EXPECT_EQ(alice.Request(PACKET_STAR_INFO, Object().PutText(FLAG_STAR_NAME, "Kitewright")).GetLong(FLAG_STAR_RANK),
              0);
    EXPECT_TRUE(IsRefused(alice.Request(PACKET_STAR_INFO, Object().PutText(FLAG_STAR_NAME, "Nobody"))));
}

TEST_F(FandomEvents, AReferralLinkGivesItsStarPointsOnceAndAnythingElseIsSilent) {
    const auto link = [&](const QString& text) {
        // Wrong links get no reply at all, so this sends and then looks, instead of waiting for an
        // answer.
        alice.Send(PACKET_LINK_ADD_POINT, Object().PutText(FLAG_LINK, text));
        return Taken(alice, PACKET_LINK_ADD_POINT);
    };
    // Tries a star that is no number, one that does not exist, another scheme, another host, and a
    // link that starts well but is far too long. All of them come before the good link, so a
    // failed attempt must not use up the member's one reward.
    for (const QString& wrong :
         QStringList{"", "quovara://open?star=x", "quovara://open?star=9999", "https://open?star=5",
                     "quovara://open?star=5&" + QString(100'000, 'a'), "quovara://elsewhere?star=5"})
        EXPECT_FALSE(link(wrong)) << wrong.left(40).toStdString();
    alice.Send(PACKET_LINK_ADD_POINT, Object().PutInt(FLAG_LINK, 5));
    EXPECT_FALSE(Taken(alice, PACKET_LINK_ADD_POINT)) << "a key of another type";

    const std::optional<Object> earned = link("quovara://open?star=5");
    ASSERT_TRUE(earned);
    EXPECT_EQ(earned->GetText(FLAG_STAR_NAME), "Kito Foxglow");
    EXPECT_EQ(earned->GetInt(FLAG_STAR_SCORE), 100);
    // The limit counts for the member and not for the star: neither the same link nor one for
    // another star earns anything more.
    EXPECT_FALSE(link("quovara://open?star=5")) << "once a member";
    EXPECT_FALSE(link("quovara://open?star=7"));
    EXPECT_EQ(Balance(alice, "Kito Foxglow"), 100);
    EXPECT_EQ(Balance(alice, "Saturnite Seven"), 0);
}

TEST_F(FandomEvents, AfterTheLobbyStartsOneInvitationIsDueAtATime) {
    Bot bobby{backend, "Bobby", {"--star", "3"}};
    alice.Enter("Lobby");
    // Stands for the app's regular notice, after which the backend may send one invitation. The
    // sync makes sure that what it sent can be taken.
    const auto notice = [&](Bot& bot) {
        bot.Send(PACKET_CHECKIN_NOTI);
        bot.Sync();
    };
    notice(alice);
    const std::optional<Object> fans = Taken(alice, PACKET_SAME_FANDOM_LIST);
    ASSERT_TRUE(fans);
    EXPECT_EQ(fans->GetObjectArray(FLAG_SAME_FANDOM_LIST).value(0).GetText(FLAG_USER_NAME), "Bobby");
    EXPECT_EQ(fans->GetObjectArray(FLAG_SAME_FANDOM_LIST).size(), 1) << "not Alice herself";
    EXPECT_FALSE(Taken(alice, PACKET_EVENT_STAR_TIP_POPUP)) << "one at a time";

    // The second notice brings the tip held back by the first, and the third brings none, so each
    // invitation is used up once sent.
    notice(alice);
    EXPECT_TRUE(Taken(alice, PACKET_EVENT_STAR_TIP_POPUP));
    notice(alice);
    EXPECT_FALSE(Taken(alice, PACKET_EVENT_STAR_TIP_POPUP)) << "once a session";
    EXPECT_TRUE(IsRefused(alice.Request(PACKET_MISSION_ADD_POINT))) << "no event star";

    // The mission needs an event star, as the refusal above shows. Lunavelle differs from Alice's
    // own star, so the balance below can tell which of the two gets the points.
    Confirm(alice, "Lunavelle");
    notice(alice);
    const std::optional<Object> mission = Taken(alice, PACKET_NOTI_JOIN_LOBBY);
    ASSERT_TRUE(mission);
    EXPECT_EQ(mission->GetInt(FLAG_MISSION_POPUP_INDEX), 1);
    const QString picture = mission->GetText(FLAG_PHOTO_URL);
    ASSERT_TRUE(picture.startsWith(backend.Setting("cdn/url") + "/"));
    // Cuts the configured address off the picture's and fetches the rest from the test's own
    // server, so a mission cannot point at a picture that is not served.
    EXPECT_EQ(Http("cdn", picture.mid(backend.Setting("cdn/url").size())).status, 200) << "the picture is there";
    EXPECT_FALSE(IsRefused(alice.Request(PACKET_MISSION_ADD_POINT)));
    // The 20 points go to VOLTHERRA, Alice's own star, and not to the event star that made the
    // mission available.
    EXPECT_EQ(Balance(alice, "VOLTHERRA"), 20) << "the ultimate star's";
    EXPECT_TRUE(IsRefused(alice.Request(PACKET_MISSION_ADD_POINT)));
    notice(alice);
    EXPECT_FALSE(Taken(alice, PACKET_NOTI_JOIN_LOBBY));

    const QList<Object> found = bobby.Request(PACKET_TARGET_FANDOM_LIST, Object().PutText(FLAG_STAR_NAME, "VOLTHERRA"))
                                    .GetObjectArray(FLAG_SAME_FANDOM_LIST);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].GetLong(FLAG_USER_MIDX), alice.midx);

    // Asking them all sends each one request, after which they are no longer suggested.
    EXPECT_FALSE(IsRefused(bobby.Request(PACKET_TF_FRIEND_REQUEST, Object().PutText(FLAG_STAR_NAME, "VOLTHERRA"))));
    EXPECT_EQ(alice.Await(PACKET_LIST_REQUEST_FRIEND).GetObjectArray(FLAG_FRIEND_LIST).value(0).GetLong(FLAG_USER_MIDX),
              bobby.midx);
    // The pending request takes each out of the other's suggestions, so the list is empty for the
    // one asked as well as for the one asking.
    for (Bot* bot : {&alice, &bobby})
        EXPECT_TRUE(bot->Request(PACKET_TARGET_FANDOM_LIST, Object().PutText(FLAG_STAR_NAME, "VOLTHERRA"))
                        .GetObjectArray(FLAG_SAME_FANDOM_LIST)
                        .isEmpty());
}

TEST_F(FandomEvents, SearchAndHallOfFameAnswerInOrderAndRefuseWhatTheyCannotRead) {
    const auto search = [&](const QString& word) {
        QStringList names;
        for (const Object& row :
             alice.Request(PACKET_LEADER_BOARD_SEARCH, Object().PutText(FLAG_SEARCH_STAR_WORD, word))
                 .GetObjectArray(FLAG_STAR_LIST))
            names.append(row.GetText(FLAG_STAR_NAME));
        return names;
    };
    const QStringList found = search("ar");
    EXPECT_EQ(found, search("AR"));
    // Order matters here: names that merely contain the word, such as Novalie Starr, come after
    // those that begin with it.
    EXPECT_EQ(found.value(0), "Arcoira") << "a name that begins with the word first";
    EXPECT_TRUE(found.contains("Novalie Starr"));
    // An empty word finds nothing instead of listing every star, while a word of another type is
    // refused.
    EXPECT_TRUE(search("").isEmpty());
    EXPECT_TRUE(IsRefused(alice.Request(PACKET_LEADER_BOARD_SEARCH, Object().PutInt(FLAG_SEARCH_STAR_WORD, 1))));

    const Object season = alice.Request(PACKET_MAIN_HALL_OF_FAME, Object().PutInt(FLAG_FLAG, 1));
    EXPECT_EQ(season.GetObjectArray(FLAG_MINI_STAR_RANK_LIST).size(), 5);
    EXPECT_EQ(season.GetObjectArray(FLAG_STAR_RANK_LIST).size(), 10);
    EXPECT_EQ(season.GetObjectArray(FLAG_FINAL_STAR_RANK_LIST).size(), 3);
    EXPECT_EQ(season.GetInt(FLAG_HALLOFFAME_TYPE3), 0);
    EXPECT_EQ(season.GetInt(FLAG_HALLOFFAME_TYPE2), 1);
    EXPECT_EQ(season.GetObjectArray(FLAG_STAR_RANK_LIST)[0].GetLong(FLAG_STAR_RANK), 1);
    // An unknown season, zero, and a number sent as text are each refused, so the text "1" is not
    // read as the 1 that worked above.
    for (const Object& wrong :
         {Object().PutInt(FLAG_FLAG, 999), Object().PutInt(FLAG_FLAG, 0), Object().PutText(FLAG_FLAG, "1")})
        EXPECT_TRUE(IsRefused(alice.Request(PACKET_MAIN_HALL_OF_FAME, wrong)));
}

}  // namespace
