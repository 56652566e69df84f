/*
 * Puts three bots into one star's room and checks the shared video party: who may change its list,
 * how play, pause and end spread, how passing hours are credited and what the video site serves.
 * The fixture hands out two roles and fills the room before each test. Checks that something came
 * await a push, which takes it out of that bot's inbox; checks that nothing came settle the bots
 * first and then search what is left. The awaits are therefore part of the logic: a push that
 * nobody took makes a later check for absence fail.
 */
#include "backend/BackendTest.h"

using namespace Flag;
using namespace Packet;
using namespace protocol;
using support::Bot;

namespace {

constexpr char video[] = "qvStarlit01";
constexpr char otherVideo[] = "qvBloom0003";

// The room needs all three bots: one who may start videos, one who may only add them and one with
// no role. The vita points also count heads, so another bot in the room would change the expected
// 15.
class Streaming : public BackendTest {
protected:
    void SetUp() override {
        backend.Admin({"role", "Alice", "ambassador"});
        backend.Admin({"role", "Carol", "moderator", room});
        for (Bot* bot : {&alice, &bobby, &carol}) bot->Enter(room);
    }

    // A registration the backend accepts, if the id is in the catalogue. The main host setting
    // gets its scheme here, while the still host setting is used as it stands and must bring its
    // own. The title is deliberately not the catalogue's, so that a test can tell which of the two
    // was kept. Putting a key again replaces its value, which is how the tests spoil a single
    // field.
    Object Registration(const QString& id) const {
        return Object()
            .PutText(FLAG_STREAMING_URL, "https://" + backend.Setting("video/mainHost") + "/watch?v=" + id)
            .PutLong(FLAG_TIMESTAMP, 35'000)
            .PutText(FLAG_THUMBNAIL_URL, backend.Setting("video/stillHost") + "/vi/" + id + "/0.jpg")
            .PutText(FLAG_VIDEO_TITLE, "whatever the app says");
    }

    // Returns one page only, so a size checked on it is the size of the whole list just as long as
    // the list fits on page 0.
    QList<Object> Entries(Bot& bot, int page = 0) {
        return bot.Request(PACKET_STREAMING_LIST, Object().PutInt(FLAG_PAGE, page).PutText(FLAG_STAR_NAME, room))
            .GetObjectArray(FLAG_STREAMING_URL_LIST);
    }

    /// Every bot has handled all that the others sent before.
    void Settle() {
        // Alice comes twice. When her first Sync ends, earlier requests of Bobby and Carol may
        // still be unhandled, and a push they cause for her could be missed; her second one comes
        // after both of theirs.
        for (Bot* bot : {&alice, &bobby, &carol, &alice}) bot->Sync();
    }

    // Looks without taking anything out, and sees only what no Await has taken yet.
    bool HasInInbox(const Bot& bot, const QString& command) const {
        return std::ranges::find(bot.inbox, command, &platform::ExtensionResponseEvent::cmd) != bot.inbox.end();
    }

    Bot alice{backend, "Alice", {"--star", "2"}};
    Bot bobby{backend, "Bobby", {"--star", "2"}};
    Bot carol{backend, "Carol"};
    // Must stay declared after alice: members are initialized in the order of their declaration,
    // and this one reads her character.
    const QString room = alice.character.GetText(FLAG_STAR_NAME);
};

TEST_F(Streaming, EntriesAreRegisteredByAdministratorsAndNumberedWithoutReuse) {
    bobby.Send(PACKET_STREAMING_REGIST, Registration(video));
    Settle();
    // An accepted registration is pushed to the whole room, so Alice's inbox shows whether Bobby's
    // was.
    EXPECT_FALSE(HasInInbox(alice, PACKET_STREAMING_REGIST)) << "a member may not add";

    carol.Send(PACKET_STREAMING_REGIST, Registration(video));
    for (Bot* bot : {&alice, &bobby, &carol}) bot->Await(PACKET_STREAMING_REGIST);
    alice.Send(PACKET_STREAMING_REGIST, Registration(otherVideo));
    // Bobby alone takes this push. His is the inbox searched at the end of the test, so each
    // registration the room hears has to be awaited by him.
    bobby.Await(PACKET_STREAMING_REGIST);

    QList<Object> entries = Entries(bobby);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].GetInt(FLAG_INDEX), 1);
    EXPECT_EQ(entries[0].GetText(FLAG_VIDEO_TITLE), "Starlit Rehearsal") << "the site's title, not the app's";
    EXPECT_EQ(entries[1].GetInt(FLAG_INDEX), 2);

    // Deleting the highest number is the telling case: with only entry 1 left, both the size plus
    // one and the highest number plus one would give 2 again.
    alice.Send(PACKET_STREAMING_DELETE, Object().PutText(FLAG_STAR_NAME, room).PutInt(FLAG_INDEX, 2));
    bobby.Await(PACKET_STREAMING_DELETE);
    alice.Send(PACKET_STREAMING_REGIST, Registration(otherVideo));
    bobby.Await(PACKET_STREAMING_REGIST);
    entries = Entries(bobby);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[1].GetInt(FLAG_INDEX), 3) << "a deleted number is not given again";

    // Only canonical addresses of the catalogue, with their own still.
    const QString mainHost = backend.Setting("video/mainHost");
    // Each of these spoils one thing: an id that the catalogue lacks, another scheme, an extra
    // parameter after a good id, and a still from another host.
    for (const Object& bad :
         {Registration("nothere"), Registration(video).PutText(FLAG_STREAMING_URL, "file:///etc/passwd"),
          Registration(video).PutText(FLAG_STREAMING_URL, "https://" + mainHost + "/watch?v=" + video + "&t=3"),
          Registration(video).PutText(FLAG_THUMBNAIL_URL, "http://elsewhere.test/x.jpg")}) {
        // Alice has registered entries above, so her role cannot be the reason for these refusals.
        alice.Send(PACKET_STREAMING_REGIST, bad);
    }
    Settle();
    EXPECT_FALSE(HasInInbox(bobby, PACKET_STREAMING_REGIST));
    EXPECT_EQ(Entries(bobby).size(), 2);
}

TEST_F(Streaming, PlayAndPauseReachTheRoomAndALateComerLearnsThePosition) {
    alice.Send(PACKET_STREAMING_REGIST, Registration(video));
    alice.Send(PACKET_STREAMING_REGIST, Registration(otherVideo));
    bobby.Await(PACKET_STREAMING_REGIST);
    bobby.Await(PACKET_STREAMING_REGIST);

    // Carol could add an entry in the test above, yet she may not start one: the two rights
    // differ.
    for (Bot* forger : {&bobby, &carol}) forger->Send(PACKET_STREAMING_PLAY, Object().PutInt(FLAG_INDEX, 1));
    alice.Send(PACKET_STREAMING_PLAY, Object().PutInt(FLAG_INDEX, 99));
    Settle();
    EXPECT_FALSE(HasInInbox(bobby, PACKET_STREAMING_PLAY)) << "a member's, a moderator's and an unknown entry's play";

    alice.Send(PACKET_STREAMING_PLAY, Object().PutInt(FLAG_INDEX, 1));
    const Object play = bobby.Await(PACKET_STREAMING_PLAY);
    EXPECT_EQ(play.GetInt(FLAG_INDEX), 1);
    EXPECT_EQ(play.GetLong(FLAG_TIME), 0);
    EXPECT_FALSE(play.GetBool(FLAG_IS_PAUSED));
    // Alice's own copy has to be taken too, since her inbox is searched for a play further down.
    alice.Await(PACKET_STREAMING_PLAY);
    carol.Await(PACKET_STREAMING_PLAY);
    alice.Send(PACKET_STREAMING_PLAY, Object().PutInt(FLAG_INDEX, 1));
    Settle();
    EXPECT_FALSE(HasInInbox(bobby, PACKET_STREAMING_PLAY)) << "a repeated start does not send the room back to 0";
    EXPECT_TRUE(backend.Admin({"streaming", room}).startsWith("playing 1"));

    // The request says what it asks for; a repeat changes nothing and is not sent on, since the apps toggle. A refusal
    // goes to the one who asked, with the reason.
    const Object pause = Object().PutText(FLAG_STAR_NAME, room).PutInt(FLAG_INDEX, 1).PutBool(FLAG_PAUSE, true);
    // Both answers reach Alice under the same command. The first is the push to the room with the
    // entry's number, the second a refusal that carries an error text, and her two awaits below
    // rely on that order.
    alice.Send(PACKET_STREAMING_PAUSE, pause);
    alice.Send(PACKET_STREAMING_PAUSE, pause);
    EXPECT_EQ(bobby.Await(PACKET_STREAMING_PAUSE).GetInt(FLAG_INDEX), 1);
    EXPECT_EQ(alice.Await(PACKET_STREAMING_PAUSE).GetInt(FLAG_INDEX), 1);
    EXPECT_EQ(alice.Await(PACKET_STREAMING_PAUSE).GetText(FLAG_ERROR_MESSAGE), "the video is paused already");
    // Bobby asks to resume, not to pause, so the refusal can only be about his role and not about
    // a repeat. The copy leaves the shared request as it was.
    bobby.Send(PACKET_STREAMING_PAUSE, Object(pause).PutBool(FLAG_PAUSE, false));
    EXPECT_EQ(bobby.Await(PACKET_STREAMING_PAUSE).GetText(FLAG_ERROR_MESSAGE),
              "only the ambassador or a co-creator may");
    Settle();
    EXPECT_FALSE(HasInInbox(alice, PACKET_STREAMING_PAUSE));
    EXPECT_FALSE(HasInInbox(bobby, PACKET_STREAMING_PAUSE));

    // An index of -1 names no entry but asks for the current state; the answer holds the real
    // number, here 1.
    const Object now = carol.Request(PACKET_STREAMING_PLAY, Object().PutInt(FLAG_INDEX, -1));
    EXPECT_TRUE(now.GetBool(FLAG_IS_PAUSED));
    EXPECT_EQ(now.GetInt(FLAG_INDEX), 1);
    Settle();
    EXPECT_FALSE(HasInInbox(alice, PACKET_STREAMING_PLAY)) << "the answer to -1 is the asker's alone";

    const QList<Object> entries = Entries(carol);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_TRUE(entries[0].GetBool(FLAG_IS_PAUSED));
    alice.Send(PACKET_STREAMING_DELETE, Object().PutText(FLAG_STAR_NAME, room).PutInt(FLAG_INDEX, 1));
    Settle();
    EXPECT_EQ(Entries(carol).size(), 2) << "the playing entry cannot be deleted";

    // Playing another entry deletes the one that played and starts from 0, unpaused.
    alice.Send(PACKET_STREAMING_PLAY, Object().PutInt(FLAG_INDEX, 2));
    // Type 0 goes with an entry started by hand. The next test sees type 1, when a video has run
    // out.
    EXPECT_EQ(bobby.Await(PACKET_STREAMING_NEXT).GetInt(FLAG_TYPE), 0);
    const Object second = bobby.Await(PACKET_STREAMING_PLAY);
    EXPECT_EQ(second.GetInt(FLAG_INDEX), 2);
    EXPECT_FALSE(second.GetBool(FLAG_IS_PAUSED));
    EXPECT_EQ(Entries(carol).size(), 1);

    backend.Admin({"streaming-end", room});
    bobby.Await(PACKET_STREAMING_END);
    carol.Await(PACKET_STREAMING_END);
    // Carol still holds the pushes of the plays before. Left there, the start of entry 2 would be
    // found by the check for absence below.
    carol.inbox.clear();
    carol.Send(PACKET_STREAMING_PLAY, Object().PutInt(FLAG_INDEX, -1));
    carol.Await(PACKET_STREAMING_END);
    carol.Sync();
    EXPECT_FALSE(HasInInbox(carol, PACKET_STREAMING_PLAY)) << "no party: the answer to -1 is an end";
}

TEST_F(Streaming, AnEndedVideoGivesTheNextAndTheHoursBringTheirShows) {
    // The order matters: the video with the known title must be entry 2, as it is the one
    // announced when entry 1 ends.
    alice.Send(PACKET_STREAMING_REGIST, Registration(otherVideo));
    alice.Send(PACKET_STREAMING_REGIST, Registration(video));
    bobby.Await(PACKET_STREAMING_REGIST);
    bobby.Await(PACKET_STREAMING_REGIST);
    alice.Send(PACKET_STREAMING_PLAY, Object().PutInt(FLAG_INDEX, 1));
    bobby.Await(PACKET_STREAMING_PLAY);
    // From here the party has a joining administrator, whose leaving ends it at the bottom of this
    // test.
    alice.Request(PACKET_STREAMING_JOINING_ADMINS,
                  Object().PutText(FLAG_STAR_NAME, room).PutBool(FLAG_STREAMING_JOINING, true));

    // The clock moves the party's hours on, not the video's position.
    backend.Admin({"clock", "+3600"});
    // The 3600 seconds added to the clock are the 60 minutes reported here.
    const Object show = bobby.Await(PACKET_STREAMING_ACHIEVEMENT_POPUP);
    EXPECT_EQ(show.GetLong(FLAG_ACHIEVEMENT_MINUTES), 60);
    EXPECT_EQ(show.GetText(FLAG_STAR_NAME), room);
    const Object log = bobby.Await(PACKET_VITA_METER_POINT_LOG);
    // Three members at five points each make one entry of 15, not three entries of 5. The await
    // takes that entry, so the count below must be 0.
    EXPECT_EQ(log.GetLong(FLAG_VITAPOINTS), 15) << "five for each of the three in the room";
    EXPECT_EQ(log.GetInt(FLAG_VITA_METER_POINT_TYPE), 0);
    bobby.Request(PACKET_EVENT_STATUS);  // whatever was pushed before its answer has arrived by then
    EXPECT_EQ(
        std::ranges::count_if(bobby.inbox, [](const auto& push) { return push.cmd == PACKET_VITA_METER_POINT_LOG; }), 0)
        << "one entry for one gain";
    EXPECT_TRUE(backend.Admin({"streaming", room}).startsWith("playing 1"));

    // No request brings this about: the await lasts until the first video has played to its end.
    const Object next = bobby.Await(PACKET_STREAMING_NEXT);
    EXPECT_EQ(next.GetInt(FLAG_TYPE), 1);
    EXPECT_EQ(next.GetText(FLAG_VIDEO_TITLE), "Starlit Rehearsal");
    EXPECT_EQ(bobby.Await(PACKET_STREAMING_PLAY).GetInt(FLAG_INDEX), 2) << "the next starts when the first ends";

    // The last joining administrator leaving ends it.
    alice.Request(PACKET_STREAMING_JOINING_ADMINS,
                  Object().PutText(FLAG_STAR_NAME, room).PutBool(FLAG_STREAMING_JOINING, false));
    bobby.Await(PACKET_STREAMING_END);
    // Only the first line of the administration's answer is compared.
    EXPECT_EQ(backend.Admin({"streaming", room}).section('\n', 0, 0), "no party");
}

TEST_F(Streaming, LiveLinesReachTheRoomAsOneLineWithTheSendersRole) {
    const Object line = Object().PutText(FLAG_CHAT_MESSAGE, "hi").PutText(FLAG_STAR_NAME, room);
    bobby.Send(PACKET_STREAMING_SCREEN_CHAT, line);
    Settle();
    EXPECT_FALSE(HasInInbox(alice, PACKET_STREAMING_SCREEN_CHAT)) << "only during a party";

    backend.Admin({"streaming-add", room, video});
    alice.Send(PACKET_STREAMING_PLAY, Object().PutInt(FLAG_INDEX, 1));
    bobby.Await(PACKET_STREAMING_PLAY);
    // The line has 3 + 2000 = 2003 characters and a line break. It is heard cut to 1000, with a
    // space for the break, so that it stays a single line.
    carol.Send(PACKET_STREAMING_SCREEN_CHAT,
               Object().PutText(FLAG_CHAT_MESSAGE, "a\nb" + QString(2000, 'x')).PutText(FLAG_STAR_NAME, room));
    const Object heard = carol.Await(PACKET_STREAMING_SCREEN_CHAT);
    EXPECT_EQ(heard.GetInt(FLAG_CHAT_USER_PERMISSION), 2);
    EXPECT_EQ(heard.GetText(FLAG_SENDER_USER_NAME), "Carol");
    EXPECT_EQ(heard.GetText(FLAG_CHAT_MESSAGE).size(), 1000);
    EXPECT_TRUE(heard.GetText(FLAG_CHAT_MESSAGE).startsWith("a b"));
    // This also takes Carol's line out of Bobby's inbox, so that his next await gets Alice's.
    EXPECT_EQ(bobby.Await(PACKET_STREAMING_SCREEN_CHAT).GetLong(FLAG_USER_MIDX), carol.midx);
    alice.Send(PACKET_STREAMING_SCREEN_CHAT, line);
    // The role travels as a number: 0 for the ambassador here, 2 for the moderator above.
    EXPECT_EQ(bobby.Await(PACKET_STREAMING_SCREEN_CHAT).GetInt(FLAG_CHAT_USER_PERMISSION), 0);
}

TEST_F(Streaming, TheSiteServesItsCatalogueByIdOnly) {
    EXPECT_EQ(Http("video/site", "/info/" + QString(video)).Json()["frames"].toInt(), 525);
    // Both ends of a byte range count, so 0-99 is 100 bytes.
    EXPECT_EQ(Http("video/site", "/media/" + QString(video), {"-r", "0-99"}).body.size(), 100);
    EXPECT_EQ(Http("video/site", "/vi/" + QString(video) + "/0.jpg").status, 200);
    EXPECT_TRUE(Http("video/site", "/watch?v=" + QString(video)).body.contains("Starlit Rehearsal"));
    // What follows the route must be an id of the catalogue: an encoded slash that climbs a
    // folder, the catalogue's own file name and unknown ids all end in 404.
    for (const char* path : {"/info/..%2FVideos.json", "/media/Videos.json", "/info/nothere", "/vi/x/1.jpg"})
        EXPECT_EQ(Http("video/site", path).status, 404) << path;

    // Each entry has one fault: a rate of 0, by which 5 frames have no length, and a media path
    // that leaves the folder. The site takes up the new catalogue without a restart, skips both
    // and logs it.
    backend.ReplaceCdnFile("Site/Videos.json", R"([{"id":"zero","title":"x","frames":5,"rate":0,"media":"a.webm",
        "still":"a.jpg"},{"id":"path","title":"x","frames":5,"rate":15,"media":"../quovara.sqlite","still":"a.jpg"}])");
    EXPECT_EQ(Http("video/site", "/info/zero").status, 404);
    EXPECT_EQ(Http("video/site", "/media/path").status, 404);
    EXPECT_THAT(backend.Log().toStdString(), testing::HasSubstr("the video site skips an entry"));
}

}  // namespace
