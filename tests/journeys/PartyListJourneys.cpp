#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

#include "journeys/Journey.h"
#include "protocol/Commands.h"
#include "protocol/Keys.h"
#include "support/Bot.h"

namespace {

constexpr char ownRoom[] = "Lunavelle";    // the members' star
constexpr char otherRoom[] = "VOLTHERRA";  // another star's

class PartyList : public Journey {
protected:
    // A member of the first star, with that role, standing in the lobby; the zone makes the clocks of the apps differ.
    App& Member(const QString& name, const QString& role = {}, const QString& zone = "Asia/Seoul") {
        const support::MemberKey key = backend.AddMember(name, {"--star", "2"});
        if (!role.isEmpty()) backend.Admin({"role", name, role});
        return SignedIn(name, key, {.environment = {"TZ=" + zone}});
    }

    static void OpenList(App& app) {
        app.Tap("partyListBtn");
        app.WaitFor("UIPartyListPopup");
    }

    static void InRoom(App& app, const QString& room) {
        app.Until({"room"}, [&](const QJsonValue& name) { return name == room; });
        app.WaitGone("Transition");
        app.Until({"me"}, [](const QJsonValue& me) { return me.isObject(); });
    }

    static double Apart(const QJsonValue& a, const QJsonValue& b) {
        return std::hypot(a["x"].toDouble() - b["x"].toDouble(), a["z"].toDouble() - b["z"].toDouble());
    }

    // A streaming party in the other star's room, started by its bot ambassador.
    void StreamingPartyElsewhere(support::Bot& host) {
        backend.Admin({"role", "Hostessy", "ambassador"});
        host.Enter(otherRoom);
        backend.Admin({"streaming-add", otherRoom, "qvNeonTide2"});
        host.Send(Packet::PACKET_STREAMING_PLAY, protocol::Object().PutInt(Flag::FLAG_INDEX, 1));
        host.Await(Packet::PACKET_STREAMING_PLAY);
    }

    // The reminder form of a kind, from the scheduled tab's create menu.
    static void OpenForm(App& app, const QString& kindButton) {
        app.Tap("tab1");
        app.Tap("reminderCreateBtn");
        app.Tap(kindButton);
        app.WaitFor("UICreatePartyReminder");
    }

    // The hour wheel's item for so many hours from now, in the server's time.
    QString HourAhead(int hours) const {
        return QString("hourWheel_%1").arg((Kst(hours * 3600).time().hour() + 11) % 12 + 1, 2, 10, QChar('0'));
    }
    // Sets the form's date and time to so many hours from now, in the server's time, so that crossing noon or
    // midnight picks the right half and day.
    void PickHourAhead(App& app, int hours, const QString& shot = {}) const {
        const QDateTime at = Kst(hours * 3600);
        app.Tap("datePickerButton");
        app.Tap(QString("yearWheel_%1").arg(at.date().year()));
        app.Tap("monthWheel_" + QLocale(QLocale::English).toString(at.date(), "MMM"));
        app.Tap(QString("dayWheel_%1").arg(at.date().day(), 2, 10, QChar('0')));
        app.Tap("pickDate");
        app.Tap("timePickerButton");
        app.Tap(HourAhead(hours));
        app.Tap(at.time().hour() < 12 ? "halfWheel_AM" : "halfWheel_PM");
        if (!shot.isEmpty()) app.Shot(shot);
        app.Tap("pickTime");
    }

    // The reminders' times are the server's clock plus nine hours, read without a zone.
    QDateTime Kst(qint64 secondsAhead) const {
        return QDateTime::currentDateTimeUtc()
            .addSecs(clockAhead + 9 * 3600 + secondsAhead)
            .toTimeZone(QTimeZone::utc());
    }

    void MoveClockOn(qint64 seconds) {
        backend.Admin({"clock", QString("+%1").arg(seconds)});
        clockAhead += seconds;
    }

    // A wheel shows two values either side of its own, and a journey taps what it sees: so that the hours ahead stay
    // in reach, on the same day and in the same half, the server's clock moves on to the next half day when its Korean
    // time is 08:00-11:59 or 20:00-23:59.
    void InAHalfDayWithHoursToSpare() {
        const int hour = Kst(0).time().hour();
        if (hour % 12 >= 8) MoveClockOn((12 - hour % 12) * 3600);
    }

    qint64 clockAhead = 0;  // seconds the server's clock runs ahead of the system's
};

TEST_F(PartyList, AMemberSeesTheOwnStarFirstAndJoinsAStreamingPartyInsideItsZone) {
    support::Bot keeper(backend, "Keeperx", {"--star", "2"});
    backend.Admin({"role", "Keeperx", "ambassador"});
    keeper.Request(Packet::PACKET_STAR_CHAT_CREATE, protocol::Object().PutText(Flag::FLAG_CHAT_TITLE, "Moonlit talk"));
    support::Bot host(backend, "Hostessy", {"--star", "3"});
    StreamingPartyElsewhere(host);

    App& member = Member("Bellamy");
    OpenList(member);
    EXPECT_EQ(member.Read("liveRow0/titleText"), "Moonlit talk") << "the viewer's own star comes first";
    EXPECT_EQ(member.Read("liveRow0/talkerText").rfind("0/", 0), 0u);
    EXPECT_EQ(member.Read("liveRow1/starText").rfind("#VOLTHERRA", 0), 0u);
    EXPECT_FALSE(member.Has("activationCreateBtn")) << "a member creates nothing";
    // The page ended short of the list's height and nothing is on its way: no loading dots under the rows. (The
    // driver counts no item in a list but its rows, so the list's own switch for its dots is read.)
    EXPECT_FALSE(member.Do({"read", "livePartyList", "tipShown"}).toBool());
    member.Shot("party-list-live");
    member.Tap("tab1");
    member.WaitFor("reminderList");
    member.Shot("party-list-scheduled-empty");
    member.Tap("tab0");

    member.Tap("liveRow1");
    EXPECT_EQ(member.Read("desc"), "Join Streaming Party?");
    member.Tap("okButton");
    InRoom(member, otherRoom);
    member.Until({"videos"}, [](const QJsonValue& all) { return all["BigScreen"]["sound"].toBool(); });
    const QJsonValue inZone = member.Do({"me"});
    member.Tap("P_UINoticeWithTitlePopup/okButton");

    // Away from the zone, so that the next party room starts where the avatar was, unless something is armed.
    member.Do({"walk", "ChatPartyEntrance"});
    member.Tap("P_UINoticeWithTitlePopup/okButton");  // leaves the party on the way out
    OpenList(member);
    member.Tap("liveRow1");
    member.Tap("okButton");
    member.Until({"read", "desc"},
                 [](const QJsonValue& text) { return text == "You are already in this party room."; });
    member.Tap("okButton");

    member.Do({"join"});
    InRoom(member, "Lobby");
    member.Do({"join", ownRoom});
    InRoom(member, ownRoom);
    EXPECT_GT(Apart(member.Do({"me"}), inZone), 2) << "the refused join armed nothing for the next room";
}

// Viewers who come from the list stand side by side in the zone, and the info board of each counts who is in the
// room as they come and go.
TEST_F(PartyList, ViewersFromTheListStandApartInTheZoneAndTheBoardCountsThem) {
    support::Bot host(backend, "Hostessy", {"--star", "3"});
    StreamingPartyElsewhere(host);
    App& first = Member("Bellamy");
    App& second = Member("Corvina");
    const auto users = [](const QString& count) {
        return [count](const QJsonValue& board) { return board["users"].toString() == count; };
    };
    for (App* app : {&first, &second}) {
        OpenList(*app);
        app->Tap("liveRow0");
        app->Tap("okButton");
        InRoom(*app, otherRoom);
        app->Until({"videos"}, [](const QJsonValue& all) { return all["BigScreen"]["sound"].toBool(); });
        app->Tap("P_UINoticeWithTitlePopup/okButton");
    }
    EXPECT_GT(Apart(first.Do({"me"}), second.Do({"me"})), 1) << "not inside each other";
    first.Until({"info-board"}, users("3"));
    second.Until({"info-board"}, users("3"));
    second.Shot("zone-side-by-side");
    second.Do({"join"});
    InRoom(second, "Lobby");
    first.Until({"info-board"}, users("2"));
}

TEST_F(PartyList, AnAmbassadorSchedulesAStreamingPartyThatOthersSeeAtTheSameKoreanTime) {
    InAHalfDayWithHoursToSpare();
    App& ambassador = Member("Ambassa", "ambassador", "America/New_York");
    OpenList(ambassador);
    OpenForm(ambassador, "streamingPartyReminderCreateBtn");
    const QDateTime inAnHour = Kst(3600);
    EXPECT_EQ(ambassador.Read("dateIF"),
              inAnHour.date() == Kst(0).date() ? "Today" : inAnHour.toString("MM-dd-yyyy").toStdString());

    App& cocreator = Member("Cocreat", "co-creator");
    OpenList(cocreator);
    cocreator.Tap("tab1");
    cocreator.Tap("reminderCreateBtn");
    cocreator.Tap("streamingPartyReminderCreateBtn");
    EXPECT_EQ(cocreator.Read("desc"), "Other Admins are currently editing.\nPlease try again in a few mintues.");
    cocreator.Tap("okButton");

    ambassador.Type("titleIF", "Neon night");
    ambassador.Type("infoIF", "We watch the new video together");
    ambassador.Shot("reminder-form");
    ambassador.Tap("nextButton");
    EXPECT_EQ(ambassador.Read("desc").rfind("You can't choose past dates for a reminder.", 0), 0u)
        << "an hour ahead is too soon";
    ambassador.Tap("okButton");
    ambassador.Tap("datePickerButton");
    EXPECT_TRUE(ambassador.Has(QString("yearWheel_%1").arg(Kst(0).date().year() + 2)))
        << "the year wheel reaches past next year";
    ambassador.Tap("pickDate");
    PickHourAhead(ambassador, 2, "reminder-time-picker");
    ambassador.Tap("nextButton");
    ambassador.WaitGone("UICreatePartyReminder");
    ambassador.WaitFor("reminderRow0");
    EXPECT_EQ(ambassador.Read("reminderRow0/titleText"), "Neon night");
    EXPECT_TRUE(ambassador.Has("reminderRow0/editImage")) << "its creator edits it";
    const std::string time = ambassador.Read("reminderRow0/timeText");
    EXPECT_TRUE(backend.Admin({"reminders"}).contains("streaming"));

    App& member = Member("Bellamy");
    OpenList(member);
    member.Tap("tab1");
    member.WaitFor("reminderRow0");
    EXPECT_EQ(member.Read("reminderRow0/timeText"), time) << "every device shows the server's Korean time";
    member.Shot("party-list-scheduled");

    // The lock is free again: the co-creator's start asks about the scheduled party.
    cocreator.Tap("UIPartyReminderCreateMenuPopup/exitButton");
    cocreator.Tap("UIPartyListPopup/backButton");
    OpenList(cocreator);
    cocreator.Tap("activationCreateBtn");
    cocreator.WaitFor("streamingPartyCreateBtn");
    cocreator.Shot("party-create-menu");
    cocreator.Tap("streamingPartyCreateBtn");
    EXPECT_EQ(cocreator.Read("desc"),
              "There's a scheduled Streaming Party. Would you like to check the streaming list?");
    cocreator.Tap("okButton");
    InRoom(cocreator, ownRoom);
    cocreator.WaitFor("UIStreamingListPopup");

    // The member subscribes, finds it in their schedule, and changes their mind in the detail.
    member.Tap("reminderRow0/beforeNotiImage");
    member.WaitFor("reminderRow0/afterNotiImage");
    EXPECT_EQ(member.Read("reminderRow0/countText"), "1");
    member.Tap("upcomingBtn");
    member.Tap("myScheduleBtn");
    member.WaitFor("reminderRow0");
    member.Tap("reminderRow0");
    member.WaitFor("UIPartyReminderInfoPopup");
    member.Shot("reminder-detail");
    member.Tap("UIPartyReminderInfoPopup/afterRect");
    EXPECT_EQ(member.Read("UIPartyReminderInfoPopup/peopleCount"), "0");
    member.Tap("UIPartyReminderInfoPopup/beforeRect");
    member.Tap("UIPartyReminderInfoPopup/exitButton");
    member.WaitFor("reminderRow0/afterNotiImage");
    EXPECT_TRUE(backend.Admin({"reminders"}).contains("\t1\t")) << backend.Admin({"reminders"}).toStdString();

    // The creator moves it an hour later from the row; the member sees the new time on reopening.
    EXPECT_FALSE(ambassador.Has("UIPartyReminderCreateMenuPopup")) << "the saved plan closed its menu";
    ambassador.Tap("reminderRow0/editImage");
    ambassador.WaitFor("UICreatePartyReminder");
    EXPECT_EQ(ambassador.Read("titleIF"), "Neon night");
    PickHourAhead(ambassador, 3);
    ambassador.Tap("nextButton");
    ambassador.WaitGone("UICreatePartyReminder");
    ambassador.Until({"read", "reminderRow0/timeText"},
                     [&](const QJsonValue& text) { return text.toString().toStdString() != time; });
    const std::string later = ambassador.Read("reminderRow0/timeText");
    member.Tap("UIPartyListPopup/backButton");
    OpenList(member);
    member.Tap("tab1");
    member.Until({"read", "reminderRow0/timeText"},
                 [&](const QJsonValue& text) { return text.toString().toStdString() == later; });

    // Once it is due, the creator's notice starts the party and leads the creator to it in the star's room, and the
    // subscriber's leads there too.
    backend.Admin({"streaming-add", ownRoom, "qvNeonTide2"});
    ambassador.Tap("UIPartyListPopup/backButton");
    member.Tap("UIPartyListPopup/backButton");
    MoveClockOn(3 * 3600);
    ambassador.WaitFor("UIReminderNotiPopup");
    ambassador.Shot("reminder-notice");
    ambassador.Tap("UIReminderNotiPopup/okButton");
    member.WaitFor("UIReminderNotiPopup");
    InRoom(ambassador, ownRoom);
    EXPECT_FALSE(ambassador.Has("UIReminderNotiPopup"));
    member.Tap("UIReminderNotiPopup/okButton");
    InRoom(member, ownRoom);
    for (App* app : {&ambassador, &member}) {
        app->Until({"videos"}, [](const QJsonValue& all) { return all["BigScreen"]["second"].toDouble() > 0; });
        app->Until({"read", "TitleText"},
                   [](const QJsonValue& title) { return title == "The Streaming Party has begun!"; });
    }
    ambassador.Shot("reminded-party-creator");
}

TEST_F(PartyList, AChatReminderOpensTheCreatorsPartyWhichTheSubscriberEnters) {
    InAHalfDayWithHoursToSpare();
    App& ambassador = Member("Ambassa", "ambassador");
    OpenList(ambassador);
    OpenForm(ambassador, "chatPartyReminderCreateBtn");
    ambassador.Type("titleIF", "Moonlit talk");
    ambassador.Type("infoIF", "Bring your questions");
    PickHourAhead(ambassador, 2);
    ambassador.Tap("nextButton");
    ambassador.WaitFor("reminderRow0");

    App& member = Member("Bellamy");
    OpenList(member);
    member.Tap("tab1");
    member.Tap("reminderRow0/beforeNotiImage");
    member.WaitFor("reminderRow0/afterNotiImage");
    member.Tap("UIPartyListPopup/backButton");
    ambassador.Tap("UIPartyListPopup/backButton");

    MoveClockOn(2 * 3600);
    ambassador.Until({"read", "UIReminderNotiPopup/descText"},
                     [](const QJsonValue& text) { return text.toString().startsWith("The Moonlit talk\n"); });
    ambassador.Tap("UIReminderNotiPopup/okButton");
    ambassador.Do({"wait-state", "Chatting"});
    ambassador.WaitFor("UIChatPartyPopup");
    EXPECT_TRUE(backend.Admin({"chat-parties"}).contains("Moonlit talk"));

    member.WaitFor("UIReminderNotiPopup");
    member.Tap("UIReminderNotiPopup/okButton");
    member.Do({"wait-state", "Chatting"});
    member.WaitFor("UIChatPartyPopup");
}

TEST_F(PartyList, AListThatNeverComesEndsInTheNoReplyError) {
    App& member = Member("Bellamy");
    backend.Admin({"fault", Packet::PACKET_PARTY_LIST, "ignore"});
    member.Tap("partyListBtn");
    member.Until({"read", "ErrorDesc"},
                 [](const QJsonValue& text) { return text == "The server did not answer. Please try again."; });
    EXPECT_FALSE(member.Has("UIPartyListPopup"));
    EXPECT_FALSE(member.Has("UIWaitingForReceiveData"));
}

TEST_F(PartyList, AReminderTheServerDidNotKeepDoesNotReadAsScheduled) {
    InAHalfDayWithHoursToSpare();
    App& ambassador = Member("Ambassa", "ambassador");
    backend.Admin({"fault", Packet::PACKET_STAR_CHAT_REMINDER, "ignore"});
    OpenList(ambassador);
    OpenForm(ambassador, "chatPartyReminderCreateBtn");
    ambassador.Type("titleIF", "Lost talk");
    ambassador.Type("infoIF", "Never kept");
    PickHourAhead(ambassador, 2);
    ambassador.Tap("nextButton");
    ambassador.WaitGone("UICreatePartyReminder");
    ambassador.WaitFor("emptyState");

    // With no reminder, opening a chat party asks nothing about one.
    ambassador.Tap("tab0");
    ambassador.Tap("activationCreateBtn");
    ambassador.Tap("chatPartyCreateBtn");
    ambassador.WaitFor("UICreateChatParty");
    EXPECT_FALSE(ambassador.Has("P_UINoticePopup"));
    ambassador.Until({"read", "UICreateChatParty/timeText"},
                     [](const QJsonValue& text) { return text.toString().endsWith(" KST"); });
    ambassador.Shot("chat-party-create-time");
}

}  // namespace
