/*
 * Checks the party lists from the server's reply down to the rows and popups the user sees.
 * Replies are built by small helpers and dispatched to PartyInfoContainer, which sorts, bounds and
 * stores them; row contents and forms are then filled from the container. The container is shared
 * through GameInstance, so a test's later replies build on the earlier ones. Server time starts
 * near the epoch and moves only as a test sets it, which keeps dates and times easy to work out.
 * Tests about what the app sends use a real connection instead.
 */
#include "app/GameInstance.h"
#include "chatparty/create/ChatPartyCreation.h"
#include "net/ResponseListener.h"
#include "party/PartyInfoContainer.h"
#include "party/list/PartyListRows.h"
#include "party/list/PartyListUIManager.h"
#include "party/list/ReminderForm.h"
#include "party/list/ReminderPopups.h"
#include "party/list/ReminderProtocol.h"
#include "party/list/UIPartyListPopup.h"
#include "protocol/Commands.h"
#include "protocol/Keys.h"
#include "ui/UIInstance.h"
#include "ui/popups/P_UINoticePopup.h"
#include "unit/AppTest.h"
#include "unit/net/ConnectedApp.h"

using protocol::Object;

namespace {

// Works without a server: replies enter at ResponseListener, the same place that the handlers for
// real replies are looked up.
class PartyListData : public AppTest {
protected:
    static PartyInfoContainer& Container() { return *GameInstance::Instance()->PartyInfoContainer; }
    static void Dispatch(const QString& command, const Object& reply) {
        ResponseListener::Instance()->Dispatch(command, reply);
    }

    // A chat row with 3 of 10 talkers. A star type of 2 marks the viewer's own star and 1 the
    // event star; both sort ahead of 0.
    static Object Chat(const QString& id, int starType = 0) {
        return Object()
            .PutText(Flag::FLAG_UID, id)
            .PutText(Flag::FLAG_USER_NAME, "Keeper")
            .PutText(Flag::FLAG_STAR_NAME, "Lunavelle")
            .PutText(Flag::FLAG_FANDOM_NAME, "Moonpetals")
            .PutText(Flag::FLAG_CHAT_TITLE, "Talk " + id)
            .PutInt(Flag::FLAG_STAR_TYPE, starType)
            .PutInt(Flag::FLAG_CHAT_TALKER_CNT, 3)
            .PutInt(Flag::FLAG_CHAT_TALKER_MAX, 10)
            .PutInt(Flag::FLAG_PERMISSION, 0);
    }
    // The star's name doubles as the id, so LiveIds shows the star for these rows.
    static Object Streaming(const QString& star, int starType = 0) {
        return Object()
            .PutText(Flag::FLAG_UID, star)
            .PutText(Flag::FLAG_STAR_NAME, star)
            .PutInt(Flag::FLAG_STAR_TYPE, starType)
            .PutInt(Flag::FLAG_COUNT, 4);
    }
    static Object Page(const QList<Object>& streaming, const QList<Object>& chats) {
        return Object()
            .PutObjectArray(Flag::FLAG_STREAMING_PARTY_LIST, streaming)
            .PutObjectArray(Flag::FLAG_CHAT_PARTY_LIST, chats);
    }
    // Kind 1 is a streaming party and 0 a chat party; the stamp is in milliseconds. The creator is
    // user 7, named "Ambassa", which tests use to make the viewer the creator.
    static Object Reminder(const QString& id, qint64 stamp, int starType = 0, int noti = 0, int type = 1) {
        return Object()
            .PutInt(Flag::FLAG_PARTY_TYPE, type)
            .PutText(Flag::FLAG_UID, id)
            .PutText(Flag::FLAG_USER_NAME, "Ambassa")
            .PutText(Flag::FLAG_STAR_NAME, "Lunavelle")
            .PutText(Flag::FLAG_FANDOM_NAME, "Moonpetals")
            .PutText(Flag::FLAG_CHAT_TITLE, "Party " + id)
            .PutText(Flag::FLAG_PREVIEW, "Come")
            .PutInt(Flag::FLAG_STAR_TYPE, starType)
            .PutLong(Flag::FLAG_USER_MIDX, 7)
            .PutInt(Flag::FLAG_NOTI_TYPE, noti)
            .PutLong(Flag::FLAG_TIMESTAMP, stamp)
            .PutInt(Flag::FLAG_REMINDER_NOTI_TOTAL_COUNT, 2);
    }
    // Ids in the order of the rows, so one comparison covers both content and sorting.
    static QStringList LiveIds() {
        QStringList ids;
        for (const PartyInfo& row : Container().Rows()) ids << row.Uid();
        return ids;
    }
    // Goes through count and At, so it shows the reminders that the chosen sort type lets through,
    // not the whole store.
    static QStringList ReminderIds() {
        QStringList ids;
        for (int index = 0; index < Container().Reminders.count(); ++index)
            ids << Container().Reminders.At(index)->FLAG_UID;
        return ids;
    }
};

TEST_F(PartyListData, LiveRowsSortByStarThenKindAndARepeatedRowIsSkipped) {
    Dispatch(Packet::PACKET_PARTY_LIST,
             Page({Streaming("Nova"), Streaming("Own", 2)}, {Chat("c1"), Chat("c2", 1), Chat("c3", 2)}));
    // Which rows came in is checked without order; the positions that the sorting fixes follow one
    // by one.
    EXPECT_THAT(LiveIds(), testing::UnorderedElementsAre("Nova", "Own", "c1", "c2", "c3"));
    ASSERT_EQ(Container().count(), 5);
    const QList<PartyInfo>& rows = Container().Rows();
    EXPECT_EQ(rows[0].Uid(), "Own") << "the viewer's star, streaming first";
    EXPECT_EQ(rows[1].Uid(), "c3");
    EXPECT_EQ(rows[2].Uid(), "c2") << "then the event star";
    EXPECT_FALSE(Container().IsLastPage());

    // The next page overlaps this one: the streaming parties come again, and a chat party moved back.
    Dispatch(Packet::PACKET_PARTY_LIST, Page({Streaming("Nova")}, {Chat("c3", 2), Chat("c4")}));
    // Nova and c3 are known already, so c4 alone is new: 5 + 1 = 6.
    EXPECT_EQ(Container().count(), 6);
    EXPECT_EQ(LiveIds().count("Nova"), 1);
    // With six rows the last index is 5; an index outside the list gives null instead of failing.
    EXPECT_EQ(Container().At(6), nullptr);
    EXPECT_EQ(Container().At(-1), nullptr);

    // Streaming and chat rows of one id are different parties.
    Dispatch(Packet::PACKET_PARTY_LIST, Page({Streaming("c4")}, {}));
    EXPECT_EQ(LiveIds().count("c4"), 2);
    EXPECT_TRUE(Container().IsLastPage()) << "an empty chat array ends the list";
}

TEST_F(PartyListData, BadLiveRowsAreSkippedOrBoundedAndNothingElseIsLost) {
    Dispatch(Packet::PACKET_PARTY_LIST, Page({}, {Chat("kept")}));
    QList<Object> many;
    // Far more rows than one reply may add. The limit counts per reply, so the row "kept" remains
    // on top of it.
    for (int index = 0; index < 5000; ++index) many << Chat(QString::number(index));
    // Wrong types in place of the arrays, numbers in place of the rows, and a reply without either
    // array. None of them may remove a row or mark the list as ended.
    const std::pair<const char*, Object> skipped[] = {
        {"not an array", Object().PutText(Flag::FLAG_STREAMING_PARTY_LIST, "x").PutInt(Flag::FLAG_CHAT_PARTY_LIST, 3)},
        {"numbers", Object().PutIntArray(Flag::FLAG_CHAT_PARTY_LIST, {1, 2})},
        {"no keys", Object()},
    };
    for (const auto& [what, reply] : skipped) {
        Dispatch(Packet::PACKET_PARTY_LIST, reply);
        EXPECT_EQ(LiveIds(), QStringList{"kept"}) << what;
        EXPECT_FALSE(Container().IsLastPage()) << what << ": a skipped array leaves the mark";
    }
    Dispatch(Packet::PACKET_PARTY_LIST, Page({}, many));
    EXPECT_EQ(Container().count(), 1 + MaxRowsPerReply);

    // One row with several values out of range: it has to be kept with each value brought within
    // bounds, not dropped.
    Object odd = Chat("odd")
                     .PutInt(Flag::FLAG_STAR_TYPE, 99)
                     .PutInt(Flag::FLAG_PERMISSION, -1)
                     .PutInt(Flag::FLAG_CHAT_TALKER_CNT, 50)
                     .PutText(Flag::FLAG_USER_NAME, "<b>" + QString(200, 'x'))
                     .PutText(Flag::FLAG_CHAT_TITLE, QString("%1 %2"));
    odd.Remove(Flag::FLAG_FANDOM_NAME);
    Dispatch(Packet::PACKET_PARTY_LIST, Page({Object().PutText(Flag::FLAG_STAR_NAME, "no id")}, {odd}));
    // Searched by id, because the row stands somewhere among the many others after sorting.
    const auto found =
        std::ranges::find_if(Container().Rows(), [](const PartyInfo& row) { return row.Uid() == "odd"; });
    ASSERT_NE(found, Container().Rows().end());
    EXPECT_EQ(found->StarType, StarType::None);
    PartyActivationContent row;
    row.SetItemData(*found);
    // An unknown permission stays -1 instead of being taken for one of the known roles.
    EXPECT_EQ(row.role, -1);
    // 50 talkers with room for 10 are shown as 10, and the row counts as full.
    EXPECT_EQ(row.countText, "10/10");
    EXPECT_TRUE(row.isFull);
    // The three characters of "<b>" count towards the limit, which leaves MaxNameLength - 3 for
    // the rest.
    EXPECT_EQ(row.userNameText, "<b>" + QString(MaxNameLength - 3, 'x')) << "kept as text, bounded";
    EXPECT_EQ(row.titleText, "%1 %2");
    // The missing fandom name leaves its "#" with nothing after it.
    EXPECT_EQ(row.starText, "#Lunavelle #");
    EXPECT_FALSE(LiveIds().contains("")) << "a row without an id is skipped";
}

TEST_F(PartyListData, PagingRepeatsTheLastPageAndTheStatusIsAskedAtMostEveryThreeSeconds) {
    Container().FirstPage();
    Dispatch(Packet::PACKET_PARTY_LIST, Page({}, {}));
    EXPECT_TRUE(Container().IsLastPage());
    Container().NextPage();
    EXPECT_EQ(Container().page(), 0) << "after an empty first page, page 0 again";
    Dispatch(Packet::PACKET_PARTY_LIST, Page({}, {Chat("a")}));
    // The reply for page 0 held a chat party, so this call moves on to page 1.
    Container().NextPage();
    EXPECT_EQ(Container().page(), 1);
    // A page without chat parties counts as empty for paging, yet its streaming row is added: "a"
    // and "S" make two.
    Dispatch(Packet::PACKET_PARTY_LIST, Page({Streaming("S")}, {}));
    Container().NextPage();
    EXPECT_EQ(Container().page(), 1) << "a later empty page is asked again, its rows kept";
    EXPECT_EQ(Container().count(), 2);

    PartyListUIManager::CheckPartyStatusInfo();
    // Holds a value only once the status has been asked for, so it is read after the first check.
    const double first = *Container().statusRequestedAt;
    Pass(1);
    PartyListUIManager::CheckPartyStatusInfo();
    EXPECT_EQ(*Container().statusRequestedAt, first);
    // 1 + 2.1 = 3.1 seconds since the first request, just past the limit of three.
    Pass(2.1);
    PartyListUIManager::CheckPartyStatusInfo();
    EXPECT_GT(*Container().statusRequestedAt, first);

    Dispatch(Packet::PACKET_PARTY_STATUS_INFO, Object()
                                                   .PutInt(Flag::FLAG_CHAT_REMINDER_TYPE, 2)
                                                   .PutInt(Flag::FLAG_STREAMING_PARTY_TYPE, 9)
                                                   .PutText(Flag::FLAG_UID, "r1"));
    EXPECT_EQ(Container().PartyStatusInfo.FLAG_CHAT_REMINDER_TYPE, PartyStatus::Creating);
    EXPECT_EQ(Container().PartyStatusInfo.FLAG_STREAMING_PARTY_TYPE, PartyStatus::NotCreate)
        << "an unknown status is none";
    EXPECT_EQ(Container().PartyStatusInfo.FLAG_UID, "r1");
}

TEST_F(PartyListData, RemindersSortByStarTimeAndIdAndBadRowsAreBounded) {
    // Nine reminders come in and eight stay. The second "a" has stamp 5 and would sort before
    // "early" if it replaced the first one.
    Dispatch(Packet::PACKET_PARTY_REMINDER_LIST,
             Object().PutObjectArray(
                 Flag::FLAG_REMINDER_LIST,
                 {Reminder("b", 2000), Reminder("a", 2000), Reminder("early", 1000), Reminder("own", 9000, 2),
                  Reminder("a", 5), Reminder("minus", -1).PutInt(Flag::FLAG_REMINDER_NOTI_TOTAL_COUNT, -4),
                  Reminder("far", 10'000'000'000'000'000).PutInt(Flag::FLAG_NOTI_TYPE, 9),
                  Reminder("chat", 2000, 0, 0, 0), Reminder("seven", 2000, 0, 0, 7)}));
    // The viewer's star leads in spite of its late stamp of 9000. The others go by time, and the
    // four with stamp 2000 by id: a, b, chat, seven.
    EXPECT_EQ(ReminderIds(), (QStringList{"own", "minus", "early", "a", "b", "chat", "seven", "far"}))
        << "a repeated id of the same kind is skipped";
    const ReminderRef minus = Container().Reminders.At(1);
    // A negative count of -4 is raised to 0.
    EXPECT_EQ(minus->FLAG_REMINDER_NOTI_TOTAL_COUNT, 0);
    const ReminderRef far = Container().Reminders.At(7);
    // Type 9 is unknown and reads as not subscribed.
    EXPECT_EQ(far->FLAG_NOTI_TYPE, ReminderNotiType::unNoti);
    EXPECT_TRUE(far->DateTime().isValid()) << "a far stamp is bounded to a date";
    EXPECT_EQ(Container().Reminders.At(6)->FLAG_PARTY_TYPE, PartyType::Chat) << "an unknown kind reads as chat";

    // Text in place of the array changes neither the rows nor the mark for the last page.
    Dispatch(Packet::PACKET_PARTY_REMINDER_LIST, Object().PutText(Flag::FLAG_REMINDER_LIST, "x"));
    EXPECT_EQ(Container().Reminders.count(), 8);
    EXPECT_FALSE(Container().Reminders.IsLastPage());
}

TEST_F(PartyListData, ASubscriptionIsSharedByEveryListAndTheCountNeverGoesBelowZero) {
    // "one" is not subscribed and has a count of 2; "two" is subscribed although its count is 0,
    // so taking back the subscription would lead to -1 without a lower bound.
    Dispatch(Packet::PACKET_PARTY_REMINDER_LIST,
             Object().PutObjectArray(
                 Flag::FLAG_REMINDER_LIST,
                 {Reminder("one", 1000), Reminder("two", 2000, 0, 1).PutInt(Flag::FLAG_REMINDER_NOTI_TOTAL_COUNT, 0)}));
    PartyReminderInfoContainer& reminders = Container().Reminders;
    // The schedule shows subscribed reminders, so "one" is filtered out but stays stored.
    reminders.SetSortType(PartyReminderInfoContainer::SortType::MySchedule);
    EXPECT_EQ(ReminderIds(), QStringList{"two"});

    PartyReminderContent row;
    row.SetItemData(reminders.At(0));
    EXPECT_EQ(NotiFlagFor(row._notiType), 0);
    row.ToggleNoti();
    EXPECT_EQ(row.countText, "0") << "0 stays 0";
    EXPECT_EQ(reminders.count(), 0) << "unsubscribed, it leaves the schedule";

    reminders.SetSortType(PartyReminderInfoContainer::SortType::UpComming);
    // "one" comes first here, as its stamp of 1000 is the earlier one.
    row.SetItemData(reminders.At(0));
    row.ToggleNoti();
    // Read back through the list and not from the row: 2 + 1 = 3 shows that the toggle reached the
    // stored record.
    EXPECT_EQ(reminders.At(0)->FLAG_REMINDER_NOTI_TOTAL_COUNT, 3) << "written into the shared record";
    reminders.SetSortType(PartyReminderInfoContainer::SortType::MySchedule);
    EXPECT_EQ(ReminderIds(), QStringList{"one"});

    // The same number that Reminder gives as the creator. Both records are of the streaming kind,
    // so asking for a chat one finds nothing.
    GameInstance::Instance()->MIDX = 7;
    EXPECT_NE(reminders.GetMyReminderInfo(PartyType::Streaming), nullptr) << "found whatever the schedule shows";
    EXPECT_EQ(reminders.GetMyReminderInfo(PartyType::Chat), nullptr);
}

TEST_F(PartyListData, TheCreatorSeesEditAndOthersSeeJoinOnlyOnceTheTimeHasPassed) {
    // 20 hours in milliseconds, which is 8 PM on the first day of the epoch.
    const qint64 due = 20 * 3600 * 1000;
    Dispatch(Packet::PACKET_PARTY_REMINDER_LIST,
             Object().PutObjectArray(Flag::FLAG_REMINDER_LIST, {Reminder("r", due)}));
    PartyReminderContent row;
    // The limit is strict: at the very millisecond of the party nobody can join yet, one later
    // they can.
    const std::pair<qint64, bool> times[] = {{due, false}, {due + 1, true}};
    for (const auto& [now, join] : times) {
        // The row reads the time when it is filled, so the clock has to be set before SetItemData.
        PartyListUIManager::UpdateTimer(now);
        row.SetItemData(Container().Reminders.At(0));
        EXPECT_EQ(row.join, join) << now;
        EXPECT_TRUE(row.beforeNoti);
    }
    EXPECT_EQ(row.timeText, "08:00 PM");
    // Equal to the creator's name in the reminder. The time still allows joining, but the creator
    // gets the edit button in place of all the others.
    GameInstance::Instance()->userName = "Ambassa";
    row.SetItemData(Container().Reminders.At(0));
    EXPECT_TRUE(row.edit);
    EXPECT_FALSE(row.join || row.beforeNoti || row.afterNoti);
}

TEST_F(PartyListData, AStamplessTimeChangesNothingAndANoticeOfAnUnknownKindLeadsNowhere) {
    Dispatch(Packet::PACKET_TIMESTAMP_SEND, Object().PutLong(Flag::FLAG_TIMESTAMP, 5000));
    // Neither a missing stamp nor one that is text may be read as 0, which would set the clock
    // back.
    Dispatch(Packet::PACKET_TIMESTAMP_SEND, Object());
    Dispatch(Packet::PACKET_TIMESTAMP_SEND, Object().PutText(Flag::FLAG_TIMESTAMP, "soon"));
    EXPECT_EQ(PartyListUIManager::serverTimeStamp(), 5000);

    // The title is far too long for a notice, the star's name looks like a placeholder, and kind 7
    // is unknown. The text must come out shortened with "%2" standing as it is.
    Dispatch(Packet::PACKET_REMINDER_PARTY_CREATED_NOTI, Object()
                                                             .PutText(Flag::FLAG_UID, "r")
                                                             .PutText(Flag::FLAG_CHAT_TITLE, QString(10'000, 'T'))
                                                             .PutText(Flag::FLAG_STAR_NAME, "%2")
                                                             .PutInt(Flag::FLAG_PARTY_TYPE, 7));
    Frames();
    auto* notice = UIInstance::Instance()->GetPopup<UIReminderNotiPopup>();
    ASSERT_NE(notice, nullptr);
    EXPECT_LT(notice->descText.value().size(), 300);
    EXPECT_TRUE(notice->descText.value().endsWith("for\n%2!")) << "names are put in, never read as a pattern";
    // Closes the notice, but with an unknown kind it must not prepare a jump to any party.
    notice->OnClick_Enter();
    Frames();
    EXPECT_EQ(UIInstance::Instance()->GetPopup<UIReminderNotiPopup>(), nullptr);
    EXPECT_FALSE(Container().isFromPartyList()) << "nothing was armed";
}

TEST_F(PartyListData, TheFormTakesOnlyATimeMoreThanAnHourAheadAndStartsAtTheNextHour) {
    // 10:30 AM on the first day of the epoch, in milliseconds.
    const qint64 halfPastTen = (10 * 3600 + 30 * 60) * 1000LL;
    PartyListUIManager::UpdateTimer(halfPastTen);
    UICreatePartyReminder::InInfo in;
    in.partyType = PartyType::Streaming;
    auto* form = UIInstance::Instance()->ShowPopupUI<UICreatePartyReminder>(ePopupType::PartyReminderCreatePopup, in);
    ASSERT_NE(form, nullptr);
    Frames();
    EXPECT_EQ(form->dateIF.value(), "Today");
    // The form offers the current time plus one hour, 10:30 + 1:00, which is itself not yet far
    // enough ahead to be taken.
    EXPECT_EQ(form->inputFieldTime.value(), "11:30 AM");
    form->OnValueChange("Title", "Preview");
    EXPECT_TRUE(form->nextButton.value());
    form->OnClick_Next();
    Frames();
    EXPECT_NE(UIInstance::Instance()->GetPopup<P_UINoticePopup>(), nullptr) << "11:30 is not later than an hour ahead";
    // Closed after each refusal, so that the next check for a notice cannot find the old one.
    UIInstance::Instance()->ClosePopupUI<P_UINoticePopup>();
    form->OnTimeChanged(11, 31, true);
    // 2 April is the 92nd day of 1970, and so 91 days after 1 January.
    form->OnDateChanged(1970, 4, 2, true);
    form->OnClick_Next();
    Frames();
    EXPECT_NE(UIInstance::Instance()->GetPopup<P_UINoticePopup>(), nullptr) << "91 days ahead the server keeps nothing";
    EXPECT_NE(UIInstance::Instance()->GetPopup<UICreatePartyReminder>(), nullptr) << "so the form stays";
    UIInstance::Instance()->ClosePopupUI<P_UINoticePopup>();
    // 31 March is 89 days ahead and within the range, and 11:31 is a minute more than an hour
    // ahead.
    form->OnDateChanged(1970, 3, 31, true);
    form->OnClick_Next();
    Frames();
    EXPECT_EQ(UIInstance::Instance()->GetPopup<P_UINoticePopup>(), nullptr) << "11:31 is taken";
    EXPECT_EQ(UIInstance::Instance()->GetPopup<UICreatePartyReminder>(), nullptr) << "and the form closes";
    // No reply has been dispatched, so the form itself sets this status when it sends.
    EXPECT_EQ(Container().PartyStatusInfo.FLAG_STREAMING_REMINDER_TYPE, PartyStatus::Created);

    // 23:30 plus one hour is 00:30 of the next day, so the date has to move on too and is no
    // longer "Today".
    PartyListUIManager::UpdateTimer((23 * 3600 + 30 * 60) * 1000LL);
    auto* late = UIInstance::Instance()->ShowPopupUI<UICreatePartyReminder>(ePopupType::PartyReminderCreatePopup, in);
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->dateIF.value(), "01-02-1970");
    EXPECT_EQ(late->inputFieldTime.value(), "12:30 AM");
}

TEST_F(PartyListData, TheOlderStoreKeepsItsChatPartiesWhenAReplyHasNone) {
    ChatReminderList& store = Container().chatReminderList;
    Dispatch(Packet::PACKET_REMINDER_LIST,
             Object()
                 .PutObjectArray(Flag::FLAG_CHAT_LIST, {Chat("c")})
                 .PutObjectArray(Flag::FLAG_REMINDER_LIST, {Reminder("late", 9), Reminder("early", 1)}));
    // The second reply leaves out the chat list, which must not be read as an empty one.
    Dispatch(Packet::PACKET_REMINDER_LIST,
             Object().PutObjectArray(Flag::FLAG_REMINDER_LIST, {Reminder("late", 9), Reminder("early", 1)}));
    ASSERT_EQ(store.chatRoomInfos.size(), 1);
    EXPECT_EQ(store.chatRoomInfos[0].talkerMax, 10);
    // Repeated reminders do not pile up: there are two, not four, and stamp 1 sorts before stamp
    // 9.
    ASSERT_EQ(store.chatReminderInfos.size(), 2);
    EXPECT_EQ(store.chatReminderInfos[0].roomID, "early");
}

TEST_F(PartyListData, OnlyAChatRemindersStartLeavesTheCreatorsLinkForTheRoomThatOpens) {
    GameInstance& game = *GameInstance::Instance();
    // The streaming start has to come first, because the flag is still unset at this point and the
    // chat start sets it.
    partylist::Send_PACKET_STAR_CHAT_REMINDER_CREATE("s", PartyType::Streaming);
    EXPECT_FALSE(game.bCreatingRoom) << "a streaming party opens no chat room";
    partylist::Send_PACKET_STAR_CHAT_REMINDER_CREATE("c", PartyType::Chat);
    EXPECT_TRUE(game.bCreatingRoom);
}

// Uses a connection, since these tests check which requests the forms and notices really send.
class PartyListRequests : public ConnectedApp {
protected:
    static PartyStatusInfo& Status() { return GameInstance::Instance()->PartyInfoContainer->PartyStatusInfo; }
    // Opens the chat-party form from its confirmation, with whatever title it starts with, and answers what was sent.
    QList<Object> ConfirmChatParty(const QString& expectedTitle) {
        UICreateChatParty::Open();
        auto* form = UIInstance::Instance()->GetPopup<UICreateChatParty>();
        EXPECT_NE(form, nullptr);
        // The empty answer makes the caller's check of the size fail, instead of the test crashing
        // on a null form.
        if (!form) return {};
        EXPECT_EQ(form->titleText.value(), expectedTitle);
        // A title is typed only if the form starts without one; a title from a scheduled party is
        // left alone, so that it is the one sent.
        if (expectedTitle.isEmpty()) form->OnValueChange("Night owls");
        form->OnClick_Next();
        auto* confirm = UIInstance::Instance()->GetPopup<UICreateRoomConfirmPopup>();
        EXPECT_NE(confirm, nullptr);
        if (confirm) confirm->OnClick_OK();
        // Also empties the stream, so a second confirmation answers with its own requests alone.
        return Requests();
    }
};

TEST_F(PartyListRequests, AScheduledChatPartyIsOpenedUnderItsOwnIdAndTheServersTimeReachesTheForm) {
    QList<Object> sent = ConfirmChatParty("");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].GetText(Flag::FLAG_COMMAND), Packet::PACKET_STAR_CHAT_CREATE);
    EXPECT_EQ(sent[0].GetText(Flag::FLAG_CHAT_TITLE), "Night owls");
    EXPECT_EQ(Status().FLAG_CHAT_PARTY_TYPE, PartyStatus::Created);
    // The form outlives the sending, so it is closed here to let the next GetPopup find the new
    // one.
    UIInstance::Instance()->ClosePopupUI<UICreateChatParty>();

    // The first round left a chat party marked as created; clearing the status keeps that from
    // affecting the second round.
    Status() = {};
    // A chat reminder in this state makes the form start with its title and open the party under
    // its id, by a different command than a new party.
    Status().FLAG_CHAT_REMINDER_TYPE = PartyStatus::Created;
    Status().FLAG_UID = "plan7";
    Status().FLAG_CHAT_TITLE = "Moon talk";
    sent = ConfirmChatParty("Moon talk");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].GetText(Flag::FLAG_COMMAND), Packet::PACKET_STAR_CHAT_REMINDER_CREATE);
    EXPECT_EQ(sent[0].GetText(Flag::FLAG_UID), "plan7");
    EXPECT_TRUE(GameInstance::Instance()->bCreatingRoom);
    EXPECT_EQ(Status().FLAG_CHAT_PARTY_TYPE, PartyStatus::Created);

    // 10 hours and 5 minutes after the epoch. The form prints it as 10:05 without shifting it, and
    // adds the zone's name.
    Arrive(Packet::PACKET_TIMESTAMP_SEND, Object().PutLong(Flag::FLAG_TIMESTAMP, (10 * 3600 + 5 * 60) * 1000LL));
    auto* form = UIInstance::Instance()->GetPopup<UICreateChatParty>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->timeText.value(), "01.01 10:05 AM KST");
    // Looks up the item in the view itself, to show that the value gets as far as the screen and
    // does not stop at the form's field.
    const auto* line = form->View()->findChild<QQuickItem*>("timeText");
    ASSERT_NE(line, nullptr) << "the form shows the server's time";
    EXPECT_EQ(line->property("text").toString(), "01.01 10:05 AM KST");
    EXPECT_FALSE(line->isVisible()) << "the sent form waits hidden behind its confirmation";

    // A result of 1 is a refusal. What was set on sending is taken back, and the form becomes
    // usable again for another try.
    Arrive(Packet::PACKET_STAR_CHAT_CREATE, Object().PutInt(Flag::FLAG_RESULT, 1));
    EXPECT_EQ(Status().FLAG_CHAT_PARTY_TYPE, PartyStatus::NotCreate) << "a refusal undoes the guess";
    EXPECT_FALSE(GameInstance::Instance()->bCreatingRoom);
    EXPECT_TRUE(form->nextButton.value());
    EXPECT_TRUE(line->isVisible()) << "the refused form shows again, with the server's time";
}

TEST_F(PartyListRequests, ACreatorsNoticeOfAnUnknownKindStartsNothing) {
    // Kind 7 is unknown and must start nothing; kind 0 is a chat party and starts the planned one.
    const auto notice = [](int type) {
        return Object()
            .PutText(Flag::FLAG_UID, "plan9")
            .PutText(Flag::FLAG_CHAT_TITLE, "Moon talk")
            .PutInt(Flag::FLAG_PARTY_TYPE, type);
    };
    Arrive(Packet::PACKET_STAR_CHAT_REMINDER_NOTI, notice(7));
    Frames();
    auto* popup = UIInstance::Instance()->GetPopup<UIReminderNotiPopup>();
    ASSERT_NE(popup, nullptr);
    popup->OnClick_Enter();
    // Requests waits for its mark, so an empty list means that nothing was sent, not that it is
    // still under way.
    EXPECT_TRUE(Requests(Packet::PACKET_STAR_CHAT_REMINDER_CREATE).isEmpty());
    EXPECT_FALSE(GameInstance::Instance()->bCreatingRoom);

    Arrive(Packet::PACKET_STAR_CHAT_REMINDER_NOTI, notice(0));
    Frames();
    popup = UIInstance::Instance()->GetPopup<UIReminderNotiPopup>();
    ASSERT_NE(popup, nullptr);
    popup->OnClick_Enter();
    const QList<Object> sent = Requests(Packet::PACKET_STAR_CHAT_REMINDER_CREATE);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].GetText(Flag::FLAG_UID), "plan9");
    EXPECT_NE(UIInstance::Instance()->GetPopup<UIReminderNotiPopup>(), nullptr) << "the creator's notice stays";
}

TEST_F(PartyListData, MoreRowsChangeTheListInPlace) {
    Dispatch(Packet::PACKET_PARTY_LIST, Page({}, {Chat("c1"), Chat("c2")}));
    auto* list = UIInstance::Instance()->ShowPopupUI<UIPartyListPopup>(ePopupType::PartyList);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->liveRows->Count(), 2);
    int removed = 0;
    // Counts removals in the model that the view shows. Taking rows out and putting them back
    // would lose the scroll position.
    QObject::connect(list->liveRows, &QAbstractItemModel::rowsRemoved, list, [&removed] { ++removed; });
    // Nova belongs to the viewer's star, so it has to be inserted above the rows already shown and
    // not added at the end.
    Dispatch(Packet::PACKET_PARTY_LIST, Page({Streaming("Nova", 2)}, {Chat("c3")}));
    // Brings the model in line with the container, which by now holds 2 + 2 = 4 rows.
    list->RefreshLiveList();
    EXPECT_EQ(removed, 0) << "the list keeps its place";
    ASSERT_EQ(list->liveRows->Count(), 4);
    EXPECT_EQ(list->liveRows->At<PartyActivationContent>(0).chatID, "Nova") << "and still shows the rows sorted";
}

}  // namespace
