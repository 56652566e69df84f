/*
 * Tests the streaming party of a fan room from end to end: parsing video links, the room's state
 * and reminder, the hour show, the screen that plays clips, its chat, the video page bridge, the
 * popups and the video list. Input enters as dispatched or written packets, as direct calls on the
 * views, or as clips from a local web server; results are read from view properties, player
 * positions, console text and the requests sent. The room, the game instance, the settings and the
 * loop are reached through global accessors, so tests that change the room's state put it back to
 * Default before they end. Loading runs asynchronously, so checks follow a wait for a condition or
 * for frames.
 */
#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QWindow>

#include "app/GameInstance.h"
#include "engine/Loop.h"
#include "engine/graphics/Particles.h"
#include "fandom/points/VitaMeter.h"
#include "fandom/points/VitaPoints.h"
#include "net/ResponseListener.h"
#include "party/PartyroomManager.h"
#include "party/list/PartyListData.h"
#include "party/streaming/StreamingScreen.h"
#include "party/streaming/StreamingScreenChat.h"
#include "party/streaming/StreamingViews.h"
#include "party/video/StreamingPopups.h"
#include "party/video/UIStreamingListPopup.h"
#include "party/video/VideoLinks.h"
#include "party/video/YoutubeBridge.h"
#include "party/video/YoutubePageParser.h"
#include "platform/Http.h"
#include "platform/Settings.h"
#include "platform/VideoSite.h"
#include "protocol/Commands.h"
#include "protocol/Keys.h"
#include "support/Backend.h"
#include "ui/UIInstance.h"
#include "ui/popups/L_NoticePopup.h"
#include "ui/popups/P_UINoticePopup.h"
#include "ui/popups/P_UINoticeWithTitlePopup.h"
#include "unit/AppTest.h"
#include "unit/FakeWeb.h"
#include "unit/app/InState.h"
#include "unit/net/ConnectedApp.h"
#include "unit/world/SceneTest.h"
#include "world/chat/UIMainChat.h"
#include "world/directory/PartyroomListPopup.h"
#include "world/rooms/PartyMaister.h"

using namespace StreamingPartyInfo;

namespace {

// Host names ending in .test belong to no real site, and the site address points at port 1 of this
// machine. A test that needs clips replaces "video/site" in its own body, which works because
// SetUp runs before the body.
class StreamingParty : public AppTest {
protected:
    void SetUp() override {
        platform::Settings& settings = platform::Settings::Get();
        settings.Set("video/site", "http://127.0.0.1:1/site");
        settings.Set("video/stillHost", "http://127.0.0.1:1/site");
        settings.Set("video/mainHost", "clipsy.test");
        settings.Set("video/shortHost", "clpsy.test");
    }
};

// The table pins which spellings count. With an http-style scheme the host does not matter, and v=
// must be the first parameter: "watch?v=abc&v=def" gives abc, while "watch?t=3&v=abc" gives
// "none". A bare "v=abc" is accepted, but a host without a scheme, an upper-case scheme or a bare
// path is not.
TEST_F(StreamingParty, EveryLinkGivesTheCanonicalAddressOrNone) {
    const QString canonical = "https://clipsy.test/watch?v=abc";
    const std::pair<const char*, QString> cases[] = {
        {"https://clipsy.test/watch?v=abc", canonical},
        {"  https://www.clipsy.test/watch?v=abc&list=x  ", canonical},
        {"https://clpsy.test/abc?t=42", canonical},
        {"https://clipsy.test/embed/abc", canonical},
        {"https://clipsy.test/v/abc", canonical},
        {"https://elsewhere.test/v/abc", canonical},
        {"https://clipsy.test/watch#v=abc", canonical},
        {"v=abc", canonical},
        {"https://any.site.test/page?v=abc", canonical},
        {"https://clipsy.test/watch?v=abc&v=def", canonical},
        {"https://clipsy.test/watch?t=3&v=abc", "none"},
        {"clipsy.test/watch?v=abc", "none"},
        {"HTTPS://clipsy.test/watch?v=abc", "none"},
        {"/v/abc", "none"},
        {"", "none"},
        {"no link", "none"},
    };
    for (const auto& [link, expected] : cases) EXPECT_EQ(party::CheckVideoUrl(link), expected) << link;

    QString id;
    // The id runs on through slashes, percent signs, spaces and umlauts. In the second link it
    // ends at the "?", so "?t=1" is not part of it. Nothing is decoded: "%20" stays three
    // characters.
    for (const char* link : {"https://clipsy.test/watch?v=a/b%20c dä", "https://clipsy.test/v/a/b%20c dä?t=1"}) {
        ASSERT_TRUE(party::TryGetNormalizeYoutubeID(QString::fromUtf8(link), id));
        EXPECT_EQ(id, QString::fromUtf8("a/b%20c dä")) << "taken as written: " << link;
    }
    // Since an id may hold any of these characters, it is encoded as one path segment when an
    // address is built. The "/" becomes %2F and the "?" becomes %3F, so neither "a/b c?x" nor
    // "../x" can change the path or start a query.
    EXPECT_EQ(platform::VideoSite::MediaUrl("a/b c?x").toEncoded(), "http://127.0.0.1:1/site/media/a%2Fb%20c%3Fx");
    EXPECT_EQ(platform::VideoSite::StillUrl("../x").toEncoded(), "http://127.0.0.1:1/site/vi/..%2Fx/0.jpg");
    // Malformed queries must only not throw; what they return is left open here. The last one is
    // also checked for its value: of "v=1&w=2" the first parameter's value, 1, is taken.
    for (const char* url : {"no query", "a?b", "?=", "x?v=1&w=2"}) EXPECT_NO_THROW(party::DoGetYoutubeID(url)) << url;
    EXPECT_EQ(party::DoGetYoutubeID("x?v=1&w=2"), "1");
}

// A party room with its controls and its meter open, as after its start-up requests.
class StreamingPointBoard : public SceneTest {
protected:
    // The scene is loaded first because the controls and the meter are opened in it. The
    // destructor closes them in the opposite order.
    StreamingPointBoard() {
        Load(SceneDefine::Partyroom);
        PartyMaister::Partyroom().OpenPartyroomControl();
        fandom::OpenVitaMeter();
    }
    ~StreamingPointBoard() override {
        fandom::CloseVitaMeter();
        PartyMaister::Partyroom().ClosePartyroomControl();
    }
    // Hands the packet straight to the listener within the call, so a test can check the result on
    // the next line without waiting.
    static void Dispatch(const QString& command, const protocol::Object& data) {
        ResponseListener::Instance()->Dispatch(command, data);
    }
};

// The same gain is sent in another state, in the room and after the controls have closed, so that
// only the surroundings explain whether the meter logs it.
TEST_F(StreamingPointBoard, FollowsThePhaseAndPassesGainsToTheMeterWhileInTheRoom) {
    auto* board = engine::Find<StreamingPointBoardView>();
    ASSERT_NE(board, nullptr);
    // Both levels are checked since the next line dereferences both.
    ASSERT_TRUE(fandom::VitaMeter() && fandom::VitaMeter()->VitaMeterView);
    const VitaMeterView& meter = *fandom::VitaMeter()->VitaMeterView;
    const auto gain = [] {
        Dispatch(Packet::PACKET_VITA_METER_POINT_LOG,
                 protocol::Object()
                     .PutInt(Flag::FLAG_VITA_METER_POINT_TYPE, static_cast<int>(VitaPointType::TimePoint))
                     .PutLong(Flag::FLAG_VITAPOINTS, 300));
    };
    {
        // This state lives in its own block, so it is gone before the Partyroom state below is set
        // up.
        const InState elsewhere(eQuovaraStates::Chatting);
        gain();
        EXPECT_EQ(meter.LogsMade(), 0) << "the chat party's gains are not the room's";
    }
    const InState inTheRoom(eQuovaraStates::Partyroom);
    gain();
    EXPECT_EQ(meter.LogsMade(), 1);

    // Only phase 1 shows the board. The list returns to 1 before each other value, so 2, 3 and 0
    // each have to hide a board that is showing rather than find it hidden already.
    const std::pair<int, bool> phases[]{{1, true}, {2, false}, {1, true}, {3, false}, {1, true}, {0, false}};
    for (const auto& [phase, shown] : phases) {
        Dispatch(Packet::PACKET_EVENT_STATUS, protocol::Object().PutInt(Flag::FLAG_TYPE, phase));
        EXPECT_EQ(board->isActiveLook.value(), shown) << phase;
    }

    // The fixture's destructor closes the controls once more, so closing them twice must be
    // harmless.
    PartyMaister::Partyroom().ClosePartyroomControl();
    gain();
    EXPECT_EQ(meter.LogsMade(), 1) << "closed controls pass nothing on";
}

// An hour show runs the sparks, the hologram and the board; the board refuses hours that are no milestone; less than an
// hour is hour 0, and minutes below none or beyond 32 bits start nothing.
TEST_F(StreamingPointBoard, AnHourShowStartsOnlyAtAMilestone) {
    // Minutes are divided down to whole hours: 59 gives 0, 60 gives 1 and 600 gives 10, which are
    // all milestones. 120 gives 2, which is none, and is the one case where the hologram plays
    // while the board stays hidden.
    auto* board = engine::Find<StreamingPointBoardView>();
    auto* hologram = engine::Find<StreamingStageHoloView>();
    ASSERT_TRUE(board && hologram);
    struct Case {
        qint64 minutes;
        bool hologramPlays, boardShows;
    } const cases[] = {{59, true, true},   {0, true, true},  {-1, false, false}, {qint64{1} << 40, false, false},
                       {120, true, false}, {60, true, true}, {600, true, true}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.minutes);
        Dispatch(Packet::PACKET_STREAMING_ACHIEVEMENT_POPUP,
                 protocol::Object().PutLong(Flag::FLAG_ACHIEVEMENT_MINUTES, test.minutes));
        // The trigger has the same name for every hour that starts a show, so "10H" is expected
        // for 0 minutes as well as for 600.
        EXPECT_EQ(hologram->trigger.value(), test.hologramPlays ? "10H" : "Basic");
        EXPECT_EQ(board->achievementShown.value(), test.boardShows);
        if (test.boardShows) {
            EXPECT_EQ(board->achievementText.value().startsWith("0 "), test.minutes < 60);
        }
        // Sixteen seconds outlast the show. The two checks after it make sure that the next case
        // starts from rest, otherwise a show left over could pass for a new one.
        Pass(16);
        EXPECT_EQ(hologram->trigger.value(), "Basic");
        EXPECT_FALSE(board->achievementShown.value());
    }
}

TEST_F(StreamingPointBoard, TheRoomsStreamingStateIsTakenAsSentAndAnAnnouncedReminderIsKept) {
    PartyroomManager& room = PartyMaister::Partyroom();
    // The order matters: None is expected right after PartyOn, so it has to overwrite a running
    // party and cannot pass as a leftover default. 7 stands for a number with no state of its own
    // and is read as None.
    const std::pair<int, StreamingState> states[]{{2, StreamingState::OnlyReminder},
                                                  {3, StreamingState::PartyOn},
                                                  {1, StreamingState::None},
                                                  {7, StreamingState::None}};
    for (const auto& [sent, taken] : states) {
        Dispatch(Packet::PACKET_PARTY_ROOM_INFO, protocol::Object()
                                                     .PutInt(Flag::FLAG_STAR_INDEX, 3)
                                                     .PutText(Flag::FLAG_STAR_NAME, "VOLTHERRA")
                                                     .PutText(Flag::FLAG_FANDOM_NAME, "Volts")
                                                     .PutText(Flag::FLAG_USER_NAME, "Annabel")
                                                     .PutLong(Flag::FLAG_USER_MIDX, 4)
                                                     .PutInt(Flag::FLAG_ACTIVE_TYPE, sent));
        EXPECT_EQ(room.Initializer.InitialStreamingState, taken) << sent;
    }

    // Cleared first, so that a null pointer after the refused answer says something about that
    // answer and not about what an earlier test left.
    GameInstance::Instance()->StreamingPartyReminderInfo = nullptr;
    Dispatch(Packet::PACKET_STREAMING_REMINDER_INFO, protocol::Object().PutBool(Flag::FLAG_SUCCESS, false));
    EXPECT_FALSE(GameInstance::Instance()->StreamingPartyReminderInfo);
    EXPECT_NE(room.CurrentState, StreamingState::OnlyReminder);
    // Only an answer marked as a success stores the plan, and it also moves the room to
    // OnlyReminder.
    Dispatch(Packet::PACKET_STREAMING_REMINDER_INFO, protocol::Object()
                                                         .PutBool(Flag::FLAG_SUCCESS, true)
                                                         .PutInt(Flag::FLAG_PARTY_TYPE, 1)
                                                         .PutText(Flag::FLAG_UID, "plan-7")
                                                         .PutText(Flag::FLAG_STAR_NAME, "VOLTHERRA")
                                                         .PutText(Flag::FLAG_CHAT_TITLE, "Movie night")
                                                         .PutLong(Flag::FLAG_TIMESTAMP, 1'900'000'000'000));
    ASSERT_TRUE(GameInstance::Instance()->StreamingPartyReminderInfo);
    EXPECT_EQ(GameInstance::Instance()->StreamingPartyReminderInfo->FLAG_UID, "plan-7");
    EXPECT_EQ(GameInstance::Instance()->StreamingPartyReminderInfo->FLAG_CHAT_TITLE, "Movie night");
    EXPECT_EQ(room.CurrentState, StreamingState::OnlyReminder);
    // The game instance is shared, so the plan is dropped here and not left for whatever runs
    // next.
    GameInstance::Instance()->StreamingPartyReminderInfo = nullptr;

    // The backend's refusals carry their code as text.
    const ConsoleCapture console;
    // The capture has to exist before this packet is sent, as the refusal is seen only in the log.
    // The code is text where a number might be expected, and it must appear quoted as it came.
    Dispatch(Packet::PACKET_STREAMING_PAUSE, protocol::Object().PutText(Flag::FLAG_ERROR_CODE, "E800"));
    EXPECT_THAT(console.Text(), testing::HasSubstr("is skipped: \"E800\""));
}

using StreamingAdmins = ConnectedApp;

TEST_F(StreamingAdmins, ADamagedListOfJoiningAdministratorsKeepsTheOneReadBefore) {
    // The list arrives as a variable of the joined room. It takes a separate call to
    // UpdateStreamingJoiningAdminList to read it into the container.
    Write(protocol::MakeMessage(protocol::Op::RoomJoined)
              .PutInt(protocol::Field::id, 3)
              .PutText(protocol::Field::name, "VOLTHERRA")
              .PutObject(protocol::Field::variables, protocol::Object().PutLongArray("StreamingAdminList", {5})));
    // The message travels through the connection, so the room exists only after the loop has run
    // for a while.
    ASSERT_TRUE(RunUntil([] { return Server().LastJoinedRoom() != nullptr; }));
    PartyroomManager& room = PartyMaister::Partyroom();
    room.UpdateStreamingJoiningAdminList();
    ASSERT_TRUE(room.StreamingJoiningAdminInfoContainer.admins.contains(5));

    Write(protocol::MakeMessage(protocol::Op::RoomVariables)
              .PutObject(protocol::Field::variables, protocol::Object().PutText("StreamingAdminList", "not a list")));
    // Waits until the variable really holds the text. Without this the update below could still
    // read the good list, and the test would pass without having met the damaged one.
    ASSERT_TRUE(RunUntil(
        [] { return Server().LastJoinedRoom()->variables.Get("StreamingAdminList").If<QString>() != nullptr; }));
    // A value of the wrong type must leave the container untouched. Emptying it would take the
    // role from administrator 5.
    room.UpdateStreamingJoiningAdminList();
    EXPECT_TRUE(room.StreamingJoiningAdminInfoContainer.admins.contains(5)) << "the list read before stands";
}

// The sparks and paper of an hour show begin with it, loop for 15 s, and then each ends the life it is in.
TEST_F(StreamingPointBoard, TheHourShowsSparksEndTheirCycleAfterFifteenSeconds) {
    // The effects are one object with several particle systems beneath it. The emptiness check
    // matters because all_of and none_of are both true for an empty list, so the checks below
    // would pass with nothing to look at.
    auto* effects = engine::Find<StreamingEffects>();
    ASSERT_NE(effects, nullptr);
    const QList<engine::Particles*> systems = effects->findChildren<engine::Particles*>();
    ASSERT_FALSE(systems.isEmpty());
    const auto alive = [&] {
        int all = 0;
        for (const engine::Particles* system : systems) all += system->Alive();
        return all;
    };
    // The longest lifetime bounds how long the last particle can live once looping has stopped; it
    // is used as the final wait.
    float longest = 0;
    for (const engine::Particles* system : systems) longest = std::max(longest, system->lifetime);
    EXPECT_EQ(alive(), 0) << "nothing before the show";

    Dispatch(Packet::PACKET_STREAMING_ACHIEVEMENT_POPUP,
             protocol::Object().PutLong(Flag::FLAG_ACHIEVEMENT_MINUTES, 60));
    EXPECT_TRUE(effects->isPlaying.value());
    // 14.5 s is still inside the 15 s of looping. One more second makes 15.5 s, just past the
    // stop, where fewer particles are alive but not yet none.
    Pass(14.5);
    EXPECT_TRUE(std::ranges::all_of(systems, &engine::Particles::IsLooping));
    const int looping = alive();
    EXPECT_GT(looping, 0);
    Pass(1);
    EXPECT_TRUE(std::ranges::none_of(systems, &engine::Particles::IsLooping));
    // isPlaying covers the particles' last lives too. It turns false only after the longest
    // lifetime has passed as well, not at the moment looping stops.
    EXPECT_TRUE(effects->isPlaying.value());
    EXPECT_GT(alive(), 0) << "still in their last lives";
    EXPECT_LT(alive(), looping);
    Pass(longest);
    EXPECT_EQ(alive(), 0);
    EXPECT_FALSE(effects->isPlaying.value());
}

TEST(StreamingTexts, ReadAsTheStageShowsThem) {
    // Hours are neither padded nor wrapped at a day: 3725 is 1 h, 2 min and 5 s, and 25 hours stay
    // 25.
    EXPECT_EQ(DurationText(59), "0:00:59");
    EXPECT_EQ(DurationText(3725), "1:02:05");
    EXPECT_EQ(DurationText(25 * 3600 + 61), "25:01:01");
    // The text shows the seconds passed within a cycle of 300, not those remaining. 754 is two
    // full cycles and 154 s, hence "02:34", and 300 starts again at "00:00".
    EXPECT_EQ(CountdownText(299), "04:59");
    EXPECT_EQ(CountdownText(300), "00:00");
    EXPECT_EQ(CountdownText(754), "02:34");
    EXPECT_EQ(CountdownText(1), "00:01");
    EXPECT_EQ(UserCountText(0, 5), "0x5P");
    EXPECT_EQ(UserCountText(12, 5), "12x5P");
    // The thousands separator follows the default locale, so it is fixed before the next line: 250
    // times 5 is 1250, written "1,250" in English.
    QLocale::setDefault(QLocale::English);
    EXPECT_EQ(EstimatedPointText(250, 5), "+1,250P");

    // The wording depends on the exact hour and not on a range: 10 and 11 differ, and 1 takes the
    // singular.
    const std::pair<qint64, const char*> sentences[] = {{1, "1 hour of streaming! Great job!"},
                                                        {10, "10 hours already! Congratulations!"},
                                                        {11, "11 hours of streaming! Great job!"},
                                                        {3, "3 hours! Keep streaming!"},
                                                        {6, "You`ve reached 6 hours of streaming! Amazing!"}};
    for (const auto& [hours, sentence] : sentences) EXPECT_EQ(AchievementText(hours)->sentence, sentence);
    EXPECT_EQ(AchievementText(1)->hourWords, "1 hour");
    EXPECT_EQ(AchievementText(13)->hourWords, "13 hours!");
    // These expressions come to 2, 5 and 12, hours that are no milestone. The result is then
    // empty, so callers have to test it before they read a sentence.
    for (const qint64 hours : {2, 0 * 0 + 5, 59 / 60 + 12}) EXPECT_FALSE(AchievementText(hours)) << hours;
}

// The name and the text come from users. Their angle brackets are escaped one by one while the
// colour and bold tags around them stay live, so a member cannot style the line. Braces have no
// meaning here and pass unchanged.
TEST(StreamingTexts, ALiveLineIsEscapedInsideItsColour) {
    const QString line = ChatLineMarkup({1, UserType::Normal, "<i>Bo</i>", "<b>hi</b> {x}", "1"}, "#dcebff");
    EXPECT_EQ(line, "<color=#dcebff>&lt;i&gt;Bo&lt;/i&gt; <color=#FFFFFF><b>: &lt;b&gt;hi&lt;/b&gt; {x}</b>");
    EXPECT_FALSE(line.contains("size") || line.contains("alpha"));
}

// Of the five entries two remain. Entry 2 has a foreign scheme and the second entry 1 repeats an
// index. Entry 3 is dropped for its "&t=1": a list must already carry the canonical address,
// although CheckVideoUrl would shorten such a link. Entry 4 stays despite sharing entry 1's
// address, so repeats are judged by index alone.
TEST_F(StreamingParty, ListPagesSkipForeignAddressesAndRepeatedIndices) {
    const auto entry = [](int index, const QString& url) {
        return protocol::Object().PutInt(Flag::FLAG_INDEX, index).PutText(Flag::FLAG_STREAMING_URL, url);
    };
    const QString good = "https://clipsy.test/watch?v=abc";
    const protocol::Object page =
        protocol::Object()
            .PutObjectArray(Flag::FLAG_STREAMING_URL_LIST, {entry(1, good), entry(2, "file:///etc/passwd"),
                                                            entry(1, good), entry(3, good + "&t=1"), entry(4, good)})
            .PutInt(Flag::FLAG_IS_PLAYING, 4)
            .PutInt(Flag::FLAG_IS_PAUSED, -1);
    const QList<StreamingContentData> entries = ReadContentList(page);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].index, 1);
    EXPECT_FALSE(entries[0].isPlaying);
    EXPECT_TRUE(entries[1].isPlaying);
}

// The length is frames divided by rate, so both must be usable numbers. A rate of zero or of text,
// a negative count, an absurdly large count and an answer that is no JSON are each refused.
TEST_F(StreamingParty, SiteInfoThatIsNotALengthIsRefused) {
    const std::pair<const char*, bool> cases[] = {
        {R"({"title":"a","frames":450,"rate":15})", true},     {R"({"title":"a","frames":450,"rate":0})", false},
        {R"({"title":"a","frames":450,"rate":"NaN"})", false}, {R"({"title":"a","frames":1e12,"rate":15})", false},
        {R"({"title":"a","frames":-5,"rate":15})", false},     {"<html>", false},
    };
    for (const auto& [json, ok] : cases) EXPECT_EQ(platform::VideoSite::ReadInfo(json).Ok(), ok) << json;
    // 525 frames at 15 per second are 35 s. The missing title does not spoil the length.
    EXPECT_EQ(platform::VideoSite::ReadInfo(R"({"frames":525,"rate":15})").DurationMs(), 35'000);
    // A title of 10,000 characters is cut to 200, so the site cannot push text of any length into
    // the views.
    EXPECT_EQ(platform::VideoSite::ReadInfo(QByteArray(R"({"title":")") + QByteArray(10'000, 'x') +
                                            R"(","frames":1,"rate":1})")
                  .title.size(),
              200);
}

TEST_F(StreamingParty, SendersKeepTheirColoursAndSixDifferBeforeAnyRepeats) {
    StreamingScreenChat chat;
    chat.Init();
    QSet<QString> firstSix;
    // The call both assigns a colour and returns it. A set drops equal colours, so a size of six
    // proves that all six differ.
    for (qint64 sender = 1; sender <= 6; ++sender) firstSix.insert(chat.SetChatBubbleColorByMIDX(sender));
    EXPECT_EQ(firstSix.size(), 6);
    // The seventh sender has to share one of the six colours, which means there is no seventh to
    // give.
    EXPECT_TRUE(firstSix.contains(chat.SetChatBubbleColorByMIDX(7)));
    const QString third = chat.SetChatBubbleColorByMIDX(3);
    chat.ClearChat();
    EXPECT_EQ(chat.SetChatBubbleColorByMIDX(3), third) << "a party's end keeps the colours";

    // The list was just cleared, so 16 lines overflow it by one. The oldest goes, and row 0 holds
    // the newest, whose markup reads ": 16".
    for (int line = 1; line <= 16; ++line)
        chat.OnStreamingScreenRecieveMessage({1, UserType::Normal, "Bo", QString::number(line), {}});
    ASSERT_EQ(chat.ListView->Count(), 15);
    EXPECT_TRUE(chat.ListView->At<StreamingScreenChatContent>(0).markup.contains(": 16"));
}

// The screen starts at the server's second plus the time it loaded, but a pause or restart during the load applies to
// the start, and a paused video does not move on while it loads.
TEST_F(StreamingParty, APauseOrRestartDuringALoadReachesTheStart) {
    // No clip is loaded here. The fields are set by hand to look like a load that has run for 2.5
    // s towards second 100.
    StreamingScreen screen;
    screen.LoadingVideo = true;
    screen.passedTime = 100;
    screen.timeElapsed = 2.5;
    // The pause books the whole seconds of loading into the start: 100 + 2 = 102. The remaining
    // 0.5 s stays in timeElapsed, so it is not lost when the count goes on.
    screen.PauseVideo();
    EXPECT_TRUE(screen.isLoadedVideoPaused);
    EXPECT_EQ(screen.passedTime, 102);
    EXPECT_NEAR(screen.timeElapsed, 0.5, 1e-9);
    screen.ResumeVideo();
    EXPECT_FALSE(screen.isLoadedVideoPaused);
    // A restart must clear both values. A leftover timeElapsed would start the video that far in
    // instead of at 0.
    screen.RestartVideo();
    EXPECT_EQ(screen.passedTime, 0);
    EXPECT_EQ(screen.timeElapsed, 0);
    screen.EndVideo();
    EXPECT_FALSE(screen.LoadingVideo) << "an end cancels the load";
}

// A minimise while a reason holds keeps the screen playing, also the next time while it still holds; without one it
// pauses, and the return asks where the room is, unless the party ended meanwhile. Outside a party nothing happens.
TEST_F(StreamingParty, TheScreenKeepsPlayingThroughAMinimiseWhileAReasonHolds) {
    // The screen reads the party's state from the shared room, so the test sets it there and puts
    // it back at the end.
    PartyroomManager& room = PartyMaister::Partyroom();
    room.CurrentState = StreamingState::PartyOn;
    StreamingScreen screen;
    int asked = 0;
    screen.SetOutFocusCallback([&] { ++asked; });
    // Pausing the engine's loop is how a minimise reaches the screen; resuming the loop is the
    // return.
    const auto minimise = [](bool minimised) { engine::Loop::Get().SetPaused(minimised); };

    // Reasons are held by name, so two parts of the app can each hold one and let go of it without
    // knowing of the other.
    screen.SetOutFocusException("chat", true);
    screen.SetOutFocusException("browser", true);
    // Two rounds, because a minimise must not use up the reasons.
    for (int time = 0; time < 2; ++time) {
        minimise(true);
        EXPECT_FALSE(screen.isFocusOut) << time;
        minimise(false);
    }
    screen.SetOutFocusException("chat", false);
    minimise(true);
    EXPECT_FALSE(screen.isFocusOut) << "the browser is still open";
    minimise(false);
    EXPECT_EQ(asked, 0);

    // The last reason is gone, so this minimise counts as leaving. On the return the callback runs
    // once and the dots show while the answer is awaited.
    screen.SetOutFocusException("browser", false);
    minimise(true);
    EXPECT_TRUE(screen.isFocusOut);
    minimise(false);
    EXPECT_FALSE(screen.isFocusOut);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(screen.LoadingDots.value());

    // The party ends while the screen is out of focus. The return must still clear isFocusOut, or
    // the screen would stay stuck in that state, but it has no room position to ask for.
    minimise(true);
    room.CurrentState = StreamingState::None;
    minimise(false);
    EXPECT_FALSE(screen.isFocusOut) << "a party that ended meanwhile leaves the screen listening";
    EXPECT_EQ(asked, 1);
    minimise(true);
    EXPECT_FALSE(screen.isFocusOut);
    minimise(false);
    EXPECT_EQ(asked, 1);
    room.CurrentState = StreamingState::Default;
}

// The chat field loses its focus with the whole window too: that ends no typing, and the screen plays on through the
// minimise. Only a blur while the window has focus lets the chat's reason go.
TEST_F(StreamingParty, TheChatFieldsBlurWithTheWindowKeepsItsReason) {
    PartyroomManager& room = PartyMaister::Partyroom();
    room.Party = std::make_unique<StreamingPartyController>();
    StreamingScreen screen;
    // The controller keeps the address of a local screen, so Party is reset below, before the
    // screen goes out of scope.
    room.Party->Screen = &screen;
    UIMainChat chat;
    std::unique_ptr<QWindow> window;
    // The offscreen platform keeps a hidden window's focus; one that goes takes it along.
    const auto focus = [&](bool focused) {
        window.reset();
        if (focused) {
            window = std::make_unique<QWindow>();
            window->show();
            window->requestActivate();
        }
        return RunUntil([&] { return QGuiApplication::focusWindow() == window.get(); });
    };
    ASSERT_TRUE(focus(true));

    chat.OnEditing(true);
    ASSERT_TRUE(focus(false));
    // The same call is made twice with opposite results. Here no window has the focus, so the
    // reason is kept; below, with the focus back, it is let go.
    chat.OnEditing(false);
    EXPECT_TRUE(screen.OutFocusException()) << "the window went, the line is still being typed";
    ASSERT_TRUE(focus(true));
    chat.OnEditing(false);
    EXPECT_FALSE(screen.OutFocusException()) << "the field was left";
    window.reset();
    room.Party.reset();
}

// The party-room directory's search, opened over a party, keeps the screen playing through a minimise until it goes.
TEST_F(StreamingParty, TheDirectorysSearchKeepsTheScreenPlaying) {
    PartyroomManager& room = PartyMaister::Partyroom();
    room.CurrentState = StreamingState::PartyOn;
    room.Party = std::make_unique<StreamingPartyController>();
    StreamingScreen screen;
    // The returns from a minimise run this callback. It does nothing, as only the reason itself is
    // of interest here.
    screen.SetOutFocusCallback([] {});
    room.Party->Screen = &screen;
    PartyroomListPopup::Open();
    auto* directory = UIInstance::Instance()->GetPopup<PartyroomListPopup>();
    ASSERT_NE(directory, nullptr);
    directory->OnClick_SearchBtn();
    engine::Loop::Get().SetPaused(true);
    EXPECT_FALSE(screen.isFocusOut);
    engine::Loop::Get().SetPaused(false);
    // Going back leaves the search and drops its reason, so the next minimise counts as leaving.
    directory->OnClick_BackBtn();
    engine::Loop::Get().SetPaused(true);
    EXPECT_TRUE(screen.isFocusOut);
    engine::Loop::Get().SetPaused(false);

    // This time the popup is closed with the search still open, so Back never runs. Closing has to
    // drop the reason itself, or the screen would play through later minimises too. Two frames let
    // the closing finish.
    directory->OnClick_SearchBtn();
    UIInstance::Instance()->ClosePopupUI(directory);
    Frames(2);
    EXPECT_FALSE(screen.OutFocusException()) << "closed, it holds nothing";
    room.Party.reset();
    room.CurrentState = StreamingState::Default;
}

// A late comer's screen starts at the room's second, also paused, and shows the frame there; what cannot be fetched
// or played ends the load with a warning. The site's WebM answers ranges and has its cues in front, yet a stream from
// the web always played from its start: the demuxer reads it forwards and refuses the player's seek, which gives an
// end.
TEST_F(StreamingParty, TheScreenStartsAtTheRoomsSecondOrEndsTheLoad) {
    const support::Backend backend;
    // Replaces the unreachable address from SetUp with the local backend. It has to happen before
    // the first PlayVideo, which fetches from there.
    platform::Settings::Get().Set("video/site", backend.Setting("video/site"));
    // One screen and one player serve all cases in turn. The third case plays from 0 after a
    // paused one at 12 s, so neither the pause nor the position may carry over.
    struct Case {
        const char* id;
        qint64 second;
        bool paused;
        bool plays;
    } const cases[] = {{"qvNeonTide2", 20, false, true},
                       {"qvStarlit01", 12, true, true},
                       {"qvNeonTide2", 0, false, true},
                       {"noSuchVideo", 3, false, false}};
    StreamingScreen screen;
    engine::VideoPlayer player;
    // The player is a local object that no view shows, and it would otherwise not have to play.
    player.playsOutOfView = true;
    player.withSound = true;
    screen.StreamingVideoPlayer = &player;
    screen.Init();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.id);
        StreamingContentData data;
        data.index = 1;
        data.YoutubeID = test.id;
        data.passedTime = test.second;
        data.isPaused = test.paused;
        const ConsoleCapture console;
        screen.PlayVideo(data);
        // A failed fetch ends the load too, so this wait returns in both outcomes and the case
        // decides what is checked next.
        ASSERT_TRUE(RunUntil([&] { return !screen.LoadingVideo; }));
        if (!test.plays) {
            EXPECT_THAT(console.Text(), testing::HasSubstr("cannot be fetched"));
            EXPECT_FALSE(screen.LoadingDots.value());
            continue;
        }
        const int shown = player.FramesShown();
        // Counts only the frames shown since the load ended. A playing clip must show more than 15
        // to prove that it moves; a paused one needs a single new frame, its still picture.
        ASSERT_TRUE(RunUntil([&] { return player.FramesShown() > shown + (test.paused ? 0 : 15); }));
        Pass(1);
        EXPECT_FALSE(player.HasFailed());
        EXPECT_EQ(player.IsPlaying(), !test.paused);
        // For second 20 the window is 19,900 to 22,500 ms. The lower margin allows for frame times
        // that do not fall on the second, the upper one for the time played while waiting.
        EXPECT_GE(player.PositionMs(), test.second * 1000 - 100);
        EXPECT_LT(player.PositionMs(), test.second * 1000 + 2500);
    }
}

// A late comer in the last second of a video, or after the room has counted past its end, is not sent back to the
// video's start: one plays the rest and stays on the last frame, the other waits there, paused, for the next video.
TEST_F(StreamingParty, ALateComerAtAVideosEndStaysThereForTheNext) {
    const support::Backend backend;
    platform::Settings::Get().Set("video/site", backend.Setting("video/site"));
    StreamingScreen screen;
    engine::VideoPlayer player;
    player.playsOutOfView = true;
    screen.StreamingVideoPlayer = &player;
    screen.Init();
    // Waits by the wall clock while the loop keeps running, since a wrong jump back to the start
    // would need real time to show.
    const auto waitReal = [](int ms) {
        QElapsedTimer timer;
        timer.start();
        (void)RunUntil([&] { return timer.elapsed() > ms; });
    };
    // The clip lasts 50 s: 49 leaves one second to play, 51 is just past the end and 80 far past
    // it.
    for (const qint64 second : {49, 51, 80}) {
        SCOPED_TRACE(second);
        StreamingContentData data;
        data.index = 1;
        data.YoutubeID = "qvNeonTide2";  // 50 s
        data.passedTime = second;
        screen.PlayVideo(data);
        ASSERT_TRUE(RunUntil([&] { return !screen.LoadingVideo; }));
        if (second == 49) {
            // The last second has to play out first. IsPrepared tells a clip that has finished
            // from one that has not begun, as neither is playing.
            ASSERT_TRUE(RunUntil([&] { return player.IsPrepared() && !player.IsPlaying(); }));
        }
        waitReal(600);
        EXPECT_FALSE(player.IsPlaying());
        // Past 48 s means that the player stayed at the end; a restart would put it near 0.
        EXPECT_GT(player.PositionMs(), 48'000);
        EXPECT_LE(player.PositionMs(), player.DurationMs());
        // At 49 the clip was seen to its end, so no dots show. At 51 and 80 there was nothing left
        // to play, and the dots say that the next video is awaited.
        EXPECT_EQ(screen.LoadingDots.value(), second > 49) << "it waits for the next video";
    }
}

// Whatever the site gives in place of a clip (a picture, a clip cut short) ends the load, and the screen still plays
// the next clip at its second.
TEST_F(StreamingParty, AClipThatIsNoVideoEndsTheLoad) {
    const support::Backend backend;
    const auto fetched = platform::Http::Get(QUrl(backend.Setting("video/site") + "/media/qvBloom0003"));
    ASSERT_TRUE(RunUntil([&] { return fetched.IsReady(); }));
    const QByteArray whole = fetched.Value().body;
    // Makes sure that a real clip came and not a short error page, so that a third of it is a clip
    // cut short.
    ASSERT_GT(whole.size(), 100'000);
    QByteArray png;
    QBuffer pngBuffer(&png);
    QImage(8, 8, QImage::Format_RGB32).save(&pngBuffer, "PNG");
    FakeWeb web;
    // The screen asks for /media/ followed by the id, so these names double as the ids in the loop
    // below.
    web.Serve("/media/picture", png);
    web.Serve("/media/cut", whole.left(whole.size() / 3));
    web.Serve("/media/whole", whole);
    platform::Settings::Get().Set("video/site", web.Url());

    StreamingScreen screen;
    engine::VideoPlayer player;
    player.playsOutOfView = true;
    screen.StreamingVideoPlayer = &player;
    screen.Init();
    // A whole clip follows each broken one on the same screen and player, so a failure that left
    // either of them unusable would show in the next round.
    for (const char* id : {"picture", "whole", "cut", "whole"}) {
        SCOPED_TRACE(id);
        StreamingContentData data;
        data.YoutubeID = id;
        data.passedTime = 20;
        screen.PlayVideo(data);
        ASSERT_TRUE(RunUntil([&] { return !screen.LoadingVideo; }));
        EXPECT_FALSE(screen.LoadingDots.value());
        if (QByteArray(id) == "whole") {
            // Frames alone could be left from an earlier clip; the position past 20 s shows that
            // this one started where it was told to and moves on.
            ASSERT_TRUE(RunUntil([&] { return player.FramesShown() > 0 && player.PositionMs() > 20000; }));
        }
    }
}

}  // namespace

namespace {

// Writes each callback with its argument into one list, so a single comparison covers the order,
// the values and any call that should not have come.
struct FakeListener : IYoutubeBridge {
    QStringList heard;
    void OnInitWebViewControll() override { heard << "init"; }
    void OnPlayerReady(const QString& state) override { heard << "ready " + state; }
    void OnError(const QString& error) override { heard << "error " + error; }
    void OnVideoEnded() override { heard << "ended"; }
    void OnPlayerStateChange(const QString& state) override { heard << "state " + state; }
    void OnIsMute(bool muted) override { heard << QString("mute %1").arg(muted); }
    void OnGetVolume(int volume) override { heard << QString("volume %1").arg(volume); }
    void OnGetPlayerState(int state) override { heard << QString("player %1").arg(state); }
};

TEST_F(StreamingParty, TheVideoPageBridgeSpeaksJsonOnlyOnceReadyAndSwitchesAutoplayOnOnce) {
    QStringList posted;
    FakeListener listener;
    // The bridge sends through this function, so no web view is needed to see what the page would
    // get.
    YoutubeController bridge([&](const QString& json) { posted << json; });
    EXPECT_TRUE(PartyMaister::Partyroom().YoutubeViewAutoPlayEnable);
    bridge.Init(&listener);
    // A command given too early is dropped and not queued: the full list of posts compared below
    // contains no trace of this Play.
    bridge.Play();
    EXPECT_TRUE(posted.isEmpty()) << "not before the view and its page are ready";
    // Both steps are needed, the view being ready and its page having finished loading. Commands
    // pass from then on.
    bridge.OnWebViewReady();
    bridge.OnLoadProgress("started");
    bridge.OnLoadProgress("finished");
    bridge.Set("abc", 42);
    bridge.SetVolume(30);
    bridge.Set("a\"b", 1);
    // Each post carries all four fields, with the unused ones as an empty text or 0. The quote in
    // the second id is escaped, so an id cannot break out of its JSON string.
    EXPECT_EQ(posted, (QStringList{R"({"type":"SET","youtubeID":"abc","seekSecTime":42,"volume":0})",
                                   R"({"type":"SET_VOLUME","youtubeID":"","seekSecTime":0,"volume":30})",
                                   R"({"type":"SET","youtubeID":"a\"b","seekSecTime":1,"volume":0})"}));
    // The volume command between the two Sets and the ready report below are why this matters: the
    // listener is told the last control.
    EXPECT_EQ(bridge.LastControl(), "SET") << "a volume is no control";

    for (const char* message :
         {R"({"type":"OnPlayerStateChange","message":"OnEnded"})", R"({"type":"OnPlayerStateChange","message":"1"})",
          R"({"type":"OnGetVolume","message":"x"})", R"({"type":"OnIsMute","message":"true"})",
          R"({"type":"OnPlayerReady"})", "not json", R"({"type":"Log","message":"a"})", R"({"type":"Unknown"})"})
        bridge.OnMessage(message);
    // "OnEnded" is turned into a call of its own instead of a state. A volume that is no number
    // becomes 0, and the ready report brings LastControl, "SET". Broken JSON, a log line and an
    // unknown type are passed over without a call.
    EXPECT_EQ(listener.heard, (QStringList{"init", "ended", "state 1", "volume 0", "mute 1", "ready SET"}));
}

}  // namespace

namespace {

// The popup controller opens the notices and the hour show, which no flow asks for, and closes what it opened.
TEST_F(StreamingParty, TheTimepointPopupSaysWholeHoursAndTwoDigitPoints) {
    // 125 minutes are cut down to 2 whole hours, and a score of 7 is padded to "07".
    UIStreamingTimepointPopup::StreamingPartyAchievementData data;
    data.score = 7;
    data.time = 125;
    data.starName = "Lunavelle";
    StreamingPartyPopupController popups;
    popups.InitStreamingTimepointPopup(data);
    ASSERT_TRUE(popups.TimepointPopup);
    EXPECT_EQ(popups.TimepointPopup->descText.value(),
              "This party\nhas been active\nfor 2 hours!\n07 points\nhave been added\nto Lunavelle!");

    UIInstance& ui = *UIInstance::Instance();
    P_UINoticePopup::InInfo notice;
    notice.desc = "Soon";
    // The order sets up the check below: the titled notice opens on top of the plain one, so
    // releasing the plain one has to close a popup that is not the topmost.
    popups.InitUINoticePopup(notice);
    P_UINoticeWithTitlePopup::InInfo titled;
    titled.TitleDesc = "Title";
    popups.InitUINoticeWithTitlePopup(titled);
    ASSERT_TRUE(popups.NoticePopup && popups.NoticeWithTitlePopup);
    EXPECT_EQ(popups.NoticePopup->desc.value(), "Soon");
    popups.ReleaseUINoticePopup();
    EXPECT_FALSE(ui.IsOpen(ePopupType::P_UINoticePopup)) << "closed where it lay, under the other";
    EXPECT_TRUE(ui.IsOpen(ePopupType::P_UINoticeWithTitlePopup));
    popups.ReleaseUINoticeWIthTitlePopup();
    EXPECT_FALSE(ui.IsOpen(ePopupType::P_UINoticeWithTitlePopup));
    EXPECT_TRUE(ui.IsOpen(ePopupType::StreamingTimepoint));
    // Release only lets go of the controller's pointer, unlike the two releases above, which close
    // their popups.
    popups.Release();
    EXPECT_FALSE(popups.TimepointPopup) << "forgotten";
    EXPECT_TRUE(ui.IsOpen(ePopupType::StreamingTimepoint)) << "yet not closed";
}

}  // namespace

namespace {

// The page fetcher hands back the markup, or nothing with the page's name and the error logged; its container keeps a
// key's first page until it is changed.
TEST_F(StreamingParty, ThePageFetcherGivesTheMarkupOrNothing) {
    FakeWeb web;
    web.Serve("/watch", "<html>clip</html>");
    web.Serve("/gone", "missing", 404);
    YoutubePageParser parser;
    const auto fetch = [&](const QString& address) {
        // The outer optional tells whether the callback has run, the inner one whether it brought
        // a page. A single optional could not tell a failed fetch from one still under way.
        std::optional<std::optional<YoutubePageParser::YoutubeParseData>> result;
        parser.Action(address, [&](const auto& page) { result = page; });
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); })) << address.toStdString();
        return result.value_or(std::nullopt);
    };
    EXPECT_EQ(fetch(web.Url("/watch?v=a")).value().htmlSource, "<html>clip</html>");
    // An answer with an error status is logged as "HTTP Error", while a refused connection and a
    // scheme that is not the web's are logged as "Error". The name in front is the last part of
    // the address's path.
    for (const auto& [address, logged] : {std::pair{web.Url("/gone"), "gone: HTTP Error: "},
                                          std::pair{QString("http://127.0.0.1:1/shut"), "shut: Error: "},
                                          std::pair{QString("file:///etc/passwd"), "passwd: Error: "}}) {
        // A new capture for each address, so one failure's text cannot satisfy the check of the
        // next.
        const ConsoleCapture console;
        EXPECT_FALSE(fetch(address).has_value()) << address.toStdString();
        EXPECT_THAT(console.Text(), testing::HasSubstr(logged));
    }

    YoutubePageParser::YoutubeParseDataContainer pages;
    YoutubePageParser::YoutubeParseData first;
    first.SetTitle("first");
    pages.AddData("a", first);
    // Adding under a key already in use throws and leaves the first page as it was;
    // ChangeValueofKey is the way to replace it.
    EXPECT_THROW(pages.AddData("a", {}), engine::Error);
    EXPECT_EQ(pages.ContentAt("a")->title, "first");
    pages.ChangeValueofKey("a", {});
    YoutubePageParser::YoutubeParseData read;
    EXPECT_TRUE(pages.TryGetValue("a", read));
    EXPECT_EQ(read.title, "");
    pages.ClearList();
    EXPECT_FALSE(pages.SearchContent("a") || pages.ContentAt("a"));
}

}  // namespace

namespace {

// Title, address and id all derive from the index, so entries with different indices differ
// throughout and the address is in the canonical form.
StreamingContentData ListEntry(int index, bool playing = false) {
    StreamingContentData entry;
    entry.index = index;
    entry.VideoTitle = QString("Clip %1").arg(index);
    entry.VideoURL = "https://clipsy.test/watch?v=c" + QString::number(index);
    entry.YoutubeID = "c" + QString::number(index);
    entry.isPlaying = playing;
    return entry;
}

// Indices run from first upwards: ListPage(9, 4) holds 9, 10, 11 and 12.
QList<StreamingContentData> ListPage(int first, int count) {
    QList<StreamingContentData> page;
    for (int index = first; index < first + count; ++index) page.append(ListEntry(index));
    return page;
}

// Pages are taken in once each: a later page skips what is listed, the playing entry goes first, a refresh replaces the
// list with page 0, and a list whose end was said asks for nothing more.
TEST_F(StreamingParty, TheVideoListPagesOnWithoutRepeats) {
    UIStreamingListPopup* list =
        UIInstance::Instance()->ShowPopupUI<UIStreamingListPopup>(ePopupType::UIStreamingListPopup);
    ASSERT_NE(list, nullptr);
    const auto rowIndices = [&] {
        QList<int> shown;
        for (int row = 0; row < list->rows->Count(); ++row)
            shown.append(list->rows->At<StreamingContentRow>(row).index);
        return shown;
    };

    // The second argument says whether more pages follow. While it is true, a drag may ask for the
    // next one.
    list->LoadContents(ListPage(1, 10), true);
    Frames(2);
    ASSERT_EQ(list->rows->Count(), 10);
    EXPECT_FALSE(list->showsEmpty.value());

    // 200 is the distance a drag must reach: 199 changes nothing, while 200 followed by the
    // release puts the list into WaitLoad.
    list->OnDraging(200 - 1);
    EXPECT_EQ(list->LoadingStatus.value(), UIStreamingListPopup::LoadingTipStatus::None);
    list->OnDraging(200);
    list->OnEndDrag();
    EXPECT_EQ(list->LoadingStatus.value(), UIStreamingListPopup::LoadingTipStatus::WaitLoad);
    QList<StreamingContentData> second = ListPage(9, 4);  // 9 and 10 moved onto this page meanwhile
    second.append(ListEntry(20, true));
    // Of 9 to 12 only 11 and 12 are new, and 20 moves to the front because it is playing, which
    // makes 13 rows. The false ends the paging, so the longer drag below asks for nothing.
    list->LoadContents(second, false);
    Frames(2);
    EXPECT_EQ(rowIndices(), (QList<int>{20, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(list->LoadingStatus.value(), UIStreamingListPopup::LoadingTipStatus::None);
    list->OnDraging(200 * 2);
    EXPECT_EQ(list->LoadingStatus.value(), UIStreamingListPopup::LoadingTipStatus::None) << "the end was said";

    // After a refresh the next page counts as page 0, so 5 and 6 replace the 13 rows instead of
    // being added to them.
    list->RefreshContentInfoList();
    list->LoadContents(ListPage(5, 2), true);
    Frames(2);
    EXPECT_EQ(rowIndices(), (QList<int>{5, 6})) << "page 0 replaces the list";
    list->RefreshContentInfoList();
    list->LoadContents({}, false);
    Frames(2);
    EXPECT_TRUE(list->showsEmpty.value());
    EXPECT_EQ(list->rows->Count(), 0);

    // A further page while no row is shown changes nothing but the dots.
    list->LoadingStatus = UIStreamingListPopup::LoadingTipStatus::WaitLoad;
    list->LoadingDots = true;
    list->LoadContents(ListPage(30, 2), false);
    Frames(2);
    EXPECT_FALSE(list->LoadingDots.value());
    EXPECT_EQ(list->rows->Count(), 0);
    EXPECT_TRUE(list->showsEmpty.value());
    EXPECT_EQ(list->LoadingStatus.value(), UIStreamingListPopup::LoadingTipStatus::WaitLoad);
}

// An empty subclass, so these tests form a suite of their own on a connected app.
class VideoListSheet : public ConnectedApp {};

// The Pause of a row's sheet acts on the list's rows; once a party's beginning has closed the list beneath the sheet,
// the tap only closes the sheet.
TEST_F(VideoListSheet, APauseAfterTheListClosedOnlyClosesTheSheet) {
    GameInstance& game = *GameInstance::Instance();
    // The user's role belongs to one star. Both names must match for the ambassador's role to
    // count in this room.
    game.StarNameOfUserType = game.partyRoomStarName = "Lunavelle";
    game.UserType = UserType::Ambassador;
    PartyMaister::Partyroom().CurrentState = StreamingState::PartyOn;
    UIStreamingListPopup* list =
        UIInstance::Instance()->ShowPopupUI<UIStreamingListPopup>(ePopupType::UIStreamingListPopup);
    ASSERT_NE(list, nullptr);
    list->LoadContents({ListEntry(4, true)}, false);
    Frames(2);
    // The sheet does not open with the press itself, so 1.2 s have to pass before it is looked up.
    // The result is null if none opened.
    const auto openSheet = [&] {
        list->OnPressRow(0);
        Pass(1.2);
        return UIInstance::Instance()->GetPopup<UIStreamingContentOptionPopup>();
    };
    UIStreamingContentOptionPopup* sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    sheet->OnClick_Right();
    ASSERT_EQ(Requests(Packet::PACKET_STREAMING_PAUSE).size(), 1);
    // The tap sends only the request. The row changes when the room is told, so a refused pause
    // leaves nothing to undo.
    EXPECT_FALSE(list->streamingContentData[0].isPaused) << "shown once the room is told";

    sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    // Closes the list while its sheet is still open; the frames let it go fully before the tap.
    UIInstance::Instance()->ClosePopupUI<UIStreamingListPopup>();
    Frames(3);
    ASSERT_FALSE(IsOpen(ePopupType::UIStreamingListPopup));
    sheet->OnClick_Right();
    Frames(2);
    EXPECT_FALSE(IsOpen(ePopupType::UIStreamingContentOptionPopup));
    // Requests hands out what was sent since it was last asked for that packet. The earlier pause
    // was already taken, so an empty result means that this tap sent nothing.
    EXPECT_TRUE(Requests(Packet::PACKET_STREAMING_PAUSE).isEmpty());
    PartyMaister::Partyroom().CurrentState = StreamingState::Default;
}

// Play asks first and closes the list; Delete sends at once; an empty list's Start says there is nothing to play; a
// member who is not the star's administrator opens no sheet.
TEST_F(VideoListSheet, PlayAsksFirstDeleteSendsAndOnlyAdministratorsGetTheSheet) {
    GameInstance& game = *GameInstance::Instance();
    game.StarNameOfUserType = game.partyRoomStarName = "Lunavelle";
    game.UserType = UserType::Ambassador;
    PartyMaister::Partyroom().CurrentState = StreamingState::PartyOn;
    // Entry 4 is playing and entry 5 is not, so row 1 gets the sheet with Play and Delete, whereas
    // a playing row has Pause on the right.
    const auto openList = [] {
        auto* list = UIInstance::Instance()->ShowPopupUI<UIStreamingListPopup>(ePopupType::UIStreamingListPopup);
        list->LoadContents({ListEntry(4, true), ListEntry(5)}, false);
        Frames(2);
        return list;
    };
    const auto sheetOf = [](UIStreamingListPopup* list, int row) {
        list->OnPressRow(row);
        Pass(1.2);
        return UIInstance::Instance()->GetPopup<UIStreamingContentOptionPopup>();
    };
    UIStreamingListPopup* list = openList();
    UIStreamingContentOptionPopup* sheet = sheetOf(list, 1);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->LeftBtnText.value(), "Play");
    EXPECT_EQ(sheet->RightBtnText.value(), "Delete");
    sheet->OnClick_Left();
    auto* ask = UIInstance::Instance()->GetPopup<P_UINoticePopup>();
    ASSERT_NE(ask, nullptr);
    EXPECT_TRUE(Requests(Packet::PACKET_STREAMING_PLAY).isEmpty()) << "not before the OK";
    // The OK sends the entry's index, 5, and not its row, 1. It also closes the list, which is why
    // the list is opened again for Delete.
    ask->OnClick_OK();
    Frames(2);
    QList<protocol::Object> sent = Requests(Packet::PACKET_STREAMING_PLAY);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].GetInt(Flag::FLAG_INDEX), 5);
    EXPECT_FALSE(IsOpen(ePopupType::UIStreamingListPopup));

    list = openList();
    sheetOf(list, 1)->OnClick_Right();
    sent = Requests(Packet::PACKET_STREAMING_DELETE);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].GetInt(Flag::FLAG_INDEX), 5);

    // The refresh makes the empty page replace the rows; without it the page would count as a
    // further one and the rows would stay.
    list->RefreshContentInfoList();
    list->LoadContents({}, false);
    list->OnClick_StartBtn();
    auto* empty = UIInstance::Instance()->GetPopup<P_UINoticeWithTitlePopup>();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->TitleText.value(), "The Streaming List is empty");
    EXPECT_EQ(empty->OKBtnText.value(), "Got it!");
    empty->OnClick_OK();
    Frames(2);

    // The role is read when the row is pressed, so changing it here is enough. The list is filled
    // again because it was just emptied, and a press needs a row.
    game.UserType = UserType::Normal;
    list->RefreshContentInfoList();
    list->LoadContents({ListEntry(4, true)}, false);
    Frames(2);
    EXPECT_EQ(sheetOf(list, 0), nullptr) << "a member's press opens nothing";

    // A room administrator without the star's role (a moderator) may ask to start: the OK sends nothing, and says who
    // starts one.
    list->OnClick_StartBtn();
    auto* start = UIInstance::Instance()->GetPopup<P_UINoticeWithTitlePopup>();
    ASSERT_NE(start, nullptr);
    start->OnClick_OK();
    Frames(2);
    EXPECT_TRUE(Requests(Packet::PACKET_STREAMING_PLAY).isEmpty());
    const auto* told = UIInstance::Instance()->GetPopup<L_NoticePopup>();
    // The refusal comes after the OK and as a notice of another kind, so the two popups cannot be
    // mistaken for each other here.
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->descText.value(), "Only the fandom's ambassador or a co-creator starts a streaming party.");
    PartyMaister::Partyroom().CurrentState = StreamingState::Default;
}

}  // namespace
