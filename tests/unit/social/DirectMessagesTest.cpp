/*
 * Plays the server to the private chat by hand: Arrive feeds a packet in, and Requests returns
 * what the app has sent and takes it off the record. Opening a conversation is a chain:
 * TryOpenPrivateChat asks for the list, the list's reply leads to asking for the history, and the
 * history's reply opens the screen. Open walks that chain for tests that start from an open
 * conversation. The manager and the screens are shared instances, so a test that goes on to
 * another step first closes or resets what the last one left.
 */
#include <QDir>
#include <QFile>

#include "app/GameInstance.h"
#include "chatparty/UIChatPartyPopup.h"
#include "net/ExtensionRequestManager.h"
#include "net/ResponseListener.h"
#include "platform/Device.h"
#include "protocol/Commands.h"
#include "social/FriendManager.h"
#include "social/PrivateChatManager.h"
#include "social/dm/PrivateChatPackets.h"
#include "social/dm/PrivateChatProtocol.h"
#include "social/dm/PrivateChatScreens.h"
#include "ui/hud/UIMainHUD.h"
#include "ui/hud/UIMenuList.h"
#include "ui/popups/L_NoticePopup.h"
#include "ui/popups/P_UINoticePopup.h"
#include "unit/net/ConnectedApp.h"
#include "world/rooms/PartyMaister.h"

namespace {

using namespace Flag;
using namespace Packet;
using protocol::Object;

PrivateChatManager& Hub() { return PartyMaister::PrivateChat(); }

// The app's own member number, set in SetUp. A message whose sender equals it is one's own; other
// senders are named Peer.
constexpr qint64 Me = 1;

// One element of a history. The body is JSON text, such as {"text":"hi"}, {"emo":4} or
// {"pic":"ChatImage/x"}, and not the words alone.
Object Message(qint64 sender, const QString& body, const QString& id, qint64 time = 1'700'000'000'000) {
    return Object()
        .PutLong(FLAG_USER_MIDX, sender)
        .PutText(FLAG_MESSAGE_IDX, id)
        .PutByte(FLAG_MESSAGE_HIDE, 0)
        .PutInt(FLAG_CHAT_USER_PERMISSION, 3)
        .PutText(FLAG_SENDER_USER_NAME, sender == Me ? "Me" : "Peer")
        .PutLong(FLAG_TIMESTAMP, time)
        .PutText(FLAG_CHAT_MESSAGE, body);
}

// A live message is a history element plus the conversation it belongs to, which is the peer's in
// both directions: Pushed(2, 2, ...) comes from member 2, Pushed(Me, 2, ...) is one's own line to
// member 2 and counts as read.
Object Pushed(qint64 sender, qint64 peer, const QString& body, const QString& id) {
    return Message(sender, body, id)
        .PutLong(FLAG_TARGET_USER_MIDX, peer)
        .PutText(FLAG_TARGET_USER_NAME, "Peer")
        .PutByte(FLAG_MESSAGE_READ, sender == Me ? 1 : 0)
        .PutInt(FLAG_UNNOTI_FLAG, 0);
}

Object Row(qint64 peer, const QString& body, qint64 time, quint8 hide = 0) {
    return Object()
        .PutLong(FLAG_USER_MIDX, peer)
        .PutText(FLAG_MESSAGE_IDX, QString("dm-%1").arg(peer))
        .PutText(FLAG_USER_NAME, QString("Peer%1").arg(peer))
        .PutText(FLAG_CHAT_MESSAGE, body)
        .PutInt(FLAG_UNNOTI_FLAG, 0)
        .PutByte(FLAG_MESSAGE_READ, 0)
        .PutByte(FLAG_MESSAGE_HIDE, hide)
        .PutLong(FLAG_TIMESTAMP, time);
}

// Holds the error alone, with no member, message or list, so a handler that read on as if it were
// a normal reply would find nothing.
Object Refusal() { return Object().PutText(FLAG_ERROR_CODE, "E701").PutText(FLAG_ERROR_MESSAGE, "refused"); }

class DirectMessages : public ConnectedApp {
protected:
    void SetUp() override {
        ConnectedApp::SetUp();
        GameInstance::Instance()->MIDX = Me;
        Hub().OpenPrivateChatControl();
    }
    static void List(const QList<Object>& rows) {
        Arrive(PACKET_PRIVATECHAT_LIST, Object().PutObjectArray(FLAG_DM_LIST, rows));
    }
    // Relation 3 is a friend's, for whom the options offer unfriend and the conversation can be
    // written in.
    static void History(qint64 peer, const QList<Object>& messages) {
        Arrive(PACKET_PRIVATECHAT_MESSAGE_LIST, Object()
                                                    .PutLong(FLAG_USER_MIDX, peer)
                                                    .PutInt(FLAG_USER_RELATION, 3)
                                                    .PutText(FLAG_USER_NAME, "Peer")
                                                    .PutObjectArray(FLAG_DM_CONTENTS_LIST, messages));
    }
    static UIPrivateChatPopup* Screen() { return UIInstance::Instance()->GetPopup<UIPrivateChatPopup>(); }
    static bool Waiting() { return IsOpen(ePopupType::UIWaitingForReceiveData); }
    static UIPrivateChatListPopup* ListScreen() { return UIInstance::Instance()->GetPopup<UIPrivateChatListPopup>(); }
    static QStringList Ids() {
        QStringList ids;
        for (const ChatMsgPtr& message : Hub().GetCurrentChatData()->msgList) ids << message->cidx;
        return ids;
    }
    // Opens the conversation with a peer who has a row, through the list and the history.
    void Open(qint64 peer, const QList<Object>& messages) {
        Hub().TryOpenPrivateChat(peer);
        List({Row(peer, R"({"text":"x"})", 5)});
        History(peer, messages);
        ASSERT_TRUE(Screen());
        // Takes the opening's own requests off the record, so that a test counts only what it
        // causes itself.
        Requests();
    }
};

TEST_F(DirectMessages, AHistoryKeepsWhatReadsAndSkipsTheRest) {
    Hub().TryOpenPrivateChat(2);
    EXPECT_EQ(Requests(PACKET_PRIVATECHAT_LIST).size(), 1);
    List({Row(2, R"({"text":"x"})", 5)});
    const QList<Object> sent = Requests();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].GetText(FLAG_COMMAND), PACKET_PRIVATECHAT_MESSAGE_LIST);
    EXPECT_EQ(sent[1].GetText(FLAG_COMMAND), PACKET_PRIVATECHAT_PICTURE_LIST);
    EXPECT_TRUE(Waiting()) << "the indicator stays until the conversation opens";

    // Three of the eight are kept. The body of b is no JSON, c has a number for its text, d is an
    // array and not an object, e has a word for its timestamp, and the emoticon repeats the id a.
    // The time of g is negative, which is no reason to skip it, and it stays last, so the order is
    // that of arrival.
    History(2,
            {Message(2, R"({"text":"one"})", "a"), Message(2, "not json", "b"), Message(2, R"({"text":7})", "c"),
             Message(2, R"(["text"])", "d"), Object(Message(2, R"({"text":"x"})", "e")).PutText(FLAG_TIMESTAMP, "soon"),
             Message(Me, R"({"emo":4})", "a"), Message(Me, R"({"pic":"http://evil.test/a.png"})", "f"),
             Message(2, R"({"text":"old"})", "g", -5)});
    ASSERT_TRUE(Screen()) << "one bad element does not keep the conversation shut";
    EXPECT_FALSE(Waiting());
    EXPECT_EQ(Ids(), (QStringList{"a", "f", "g"})) << "no JSON, wrong types and a repeated id are skipped";
    // The message itself stays; only its key is empty.
    EXPECT_EQ(dynamic_cast<const ChatMsgPicture&>(*Hub().GetCurrentChatData()->ContentAt(1)).imageKey, "")
        << "a picture from outside the store loads nothing";
    EXPECT_EQ(Screen()->Rows->Count(), 5) << "the messages and a spacer at each end";
}

TEST_F(DirectMessages, AnUnfriendShutsAnOpenConversationWithThatMemberOnly) {
    // Called so that the manager exists when the removals arrive.
    FriendManager::Instance();
    Open(2, {Message(2, R"({"text":"hi"})", "a")});
    ASSERT_TRUE(Screen()->canWrite.value());
    Arrive(PACKET_FRIEND_DELETE, Object().PutLong(FLAG_USER_MIDX, 3));
    EXPECT_TRUE(Screen()->canWrite.value()) << "another friend's removal";
    Arrive(PACKET_FRIEND_DELETE, Object().PutLong(FLAG_USER_MIDX, 2));
    EXPECT_FALSE(Screen()->canWrite.value());
    EXPECT_TRUE(Screen()->notFriendText.value());
    EXPECT_EQ(Hub().GetCurrentChatData()->userRelationshipWithMe, static_cast<int>(eFLAG_USER_RELATION::EMPTY));
}

TEST_F(DirectMessages, ALineEmptiesTheFieldOnceSentButStaysThereWithoutAConnection) {
    Open(2, {Message(2, R"({"text":"hi"})", "a")});
    Screen()->InputFieldOnvalueChange("first");
    Screen()->SendInputfieldText();
    EXPECT_EQ(Requests(PACKET_PRIVATECHAT_MESSAGE).size(), 1);
    EXPECT_EQ(Screen()->inputText.value(), "");

    // Here the connection goes between typing and sending. The line must stay and the button stay
    // lit, so that the member can send it again.
    Screen()->InputFieldOnvalueChange("still there?");
    Drop();
    Screen()->SendInputfieldText();
    EXPECT_EQ(Screen()->inputText.value(), "still there?");
    EXPECT_TRUE(Screen()->isSendButtonOn.value());
}

TEST_F(DirectMessages, OnlyTheAskedHistoryOpensAndTheIndicatorNeverStays) {
    Hub().TryOpenPrivateChat(2);
    List({Row(2, R"({"text":"x"})", 5), Row(3, R"({"text":"y"})", 4)});
    // The first opening still waits for the history of 2, so this one asks for nothing, and the
    // reply for 3 below does not belong to the opening.
    Hub().TryOpenPrivateChat(3);
    EXPECT_EQ(Requests(PACKET_PRIVATECHAT_MESSAGE_LIST).size(), 1) << "a second row waits for the first";
    History(3, {Message(3, R"({"text":"for three"})", "t")});
    EXPECT_FALSE(Screen()) << "a history not asked for opens nothing";
    History(2, {Message(2, R"({"text":"for two"})", "w")});
    ASSERT_TRUE(Screen());
    EXPECT_EQ(Screen()->PeerMidx(), 2);
    History(3, {Message(3, R"({"text":"for three"})", "t")});
    EXPECT_EQ(Ids(), QStringList{"w"}) << "nor does one that comes while a conversation is open";
    UIInstance::Instance()->ClosePopupUI(Screen());

    // A refusal of the list or of the history, and a lost connection, end the opening.
    for (const QString step : {"list", "history", "drop"}) {
        Hub().TryOpenPrivateChat(2);
        // The list's refusal comes before any history is asked for, the other two after. IsOpening
        // must be false after each, or the next round's TryOpenPrivateChat would be held back like
        // the second row above. The drop comes last because nothing in the loop connects again.
        if (step == "list") {
            Arrive(PACKET_PRIVATECHAT_LIST, Refusal());
        } else {
            List({Row(2, R"({"text":"x"})", 5)});
            if (step == "history") Arrive(PACKET_PRIVATECHAT_MESSAGE_LIST, Refusal());
            if (step == "drop") Drop();
        }
        EXPECT_FALSE(Waiting()) << step.toStdString();
        EXPECT_FALSE(Screen()) << step.toStdString();
        EXPECT_FALSE(Hub().IsOpening()) << step.toStdString();
    }
}

TEST_F(DirectMessages, AnOpeningThatGetsNoReplyItCanUseEndsInTimeAndSaysSo) {
    // Names the member asked for, but with text where the messages belong. It is thus the awaited
    // reply and ends the opening at once, while the history of 3 is passed over and leaves the
    // full time to run.
    Object unreadable = Object().PutLong(FLAG_USER_MIDX, 2).PutText(FLAG_DM_CONTENTS_LIST, "not a list");
    const struct {
        const char* what;
        std::function<void()> reply;
        double wait;  // seconds until it ends
    } cases[] = {
        {"no history", [] {}, ExtensionRequestManager::ReplyTimeout},
        {"another member's history", [] { History(3, {}); }, ExtensionRequestManager::ReplyTimeout},
        {"an unreadable history", [&] { Arrive(PACKET_PRIVATECHAT_MESSAGE_LIST, unreadable); }, 0},
    };
    for (const auto& [what, reply, wait] : cases) {
        Hub().TryOpenPrivateChat(2);
        List({Row(2, R"({"text":"x"})", 5)});
        reply();
        // Brackets the end: one second before the timeout the opening still waits, and half a
        // second after it, at wait - 1 + 1.5, it is over.
        if (wait > 0) {
            Pass(wait - 1);
            EXPECT_TRUE(Waiting()) << what << ": a slow reply may still come";
            Pass(1.5);
        }
        EXPECT_FALSE(Waiting()) << what;
        EXPECT_FALSE(Hub().IsOpening()) << what;
        EXPECT_FALSE(Screen()) << what;
        auto* told = UIInstance::Instance()->GetPopup<L_NoticePopup>();
        ASSERT_TRUE(told) << what;
        EXPECT_EQ(told->descText.value(), "The conversation could not be opened. Please try again.");
        UIInstance::Instance()->ClosePopupUI(told);
    }

    // A peer without a row is asked for by member data: data for someone else leaves it to the same end.
    Hub().TryOpenPrivateChat(5);
    // The list has a row for 2 alone, so for 5 the app turns to the member data. The data for 6
    // must not open a conversation in the place of 5.
    List({Row(2, R"({"text":"x"})", 5)});
    ASSERT_EQ(Requests(PACKET_USER_DATA).size(), 1);
    Arrive(PACKET_USER_DATA, Object().PutText("userName", "Jun").PutLong("userId", 6));
    Pass(ExtensionRequestManager::ReplyTimeout + 0.5);
    EXPECT_FALSE(Waiting());
    EXPECT_FALSE(Hub().IsOpening());

    // Once a conversation has opened, the time runs out on nothing.
    Open(2, {Message(2, R"({"text":"hi"})", "a")});
    // The opening's time has to be called off once the screen is up, or it would report a failure
    // over a conversation that works.
    Pass(ExtensionRequestManager::ReplyTimeout + 0.5);
    EXPECT_FALSE(UIInstance::Instance()->GetPopup<L_NoticePopup>());
    EXPECT_TRUE(Screen());
}

TEST_F(DirectMessages, TheListCountsAsScrolledUpByWhatLiesBelowTheTopOfTheView) {
    QList<Object> history;
    const QString line = QString("la ").repeated(200);
    // Eighty lines of 600 characters make the content far longer than the 2,500 that the test
    // turns on.
    for (int i = 0; i < 80; ++i) history.append(Message(2, QString(R"({"text":"%1"})").arg(line), QString::number(i)));
    Open(2, history);
    Frames(3);
    auto* list = Screen()->View()->findChild<QQuickItem*>("messageListView");
    ASSERT_TRUE(list);
    ASSERT_GT(list->height(), 100);
    const double content = list->property("contentHeight").toDouble();
    ASSERT_GT(content, 2700);
    list->setProperty("sticking", false);
    // The list learns its rows' heights as it moves, so its height and place change as it goes there: it is moved
    // until what lies below the top of the view falls in the range asked for.
    const auto belowTop = [&] {
        // What is left from the top of the view to the end. A ListView may start at an origin
        // other than 0, so the scrolled part is contentY less originY: with a height of 9,000,
        // contentY 100 and originY -400, 8,500 remain.
        return list->property("contentHeight").toDouble() -
               (list->property("contentY").toDouble() - list->property("originY").toDouble());
    };
    const auto moveInto = [&](double low, double high) {
        // In small steps, so that each step changes the estimate of the rows' heights but little
        for (int i = 0; i < 400 && !(belowTop() > low && belowTop() < high); ++i) {
            // Too little below means going back up, too much means going on down. 400 steps of 40
            // reach 16,000 at most.
            const double step = belowTop() < low ? -40 : 40;
            list->setProperty("contentY", list->property("contentY").toDouble() + step);
            Frames(1);
        }
        ASSERT_TRUE(belowTop() > low && belowTop() < high) << belowTop();
    };
    // More than 2,500 below the top, less than 2,500 below the bottom
    moveInto(2500, 2500 + list->height());
    // The range tells the two ways of measuring apart. In a view 600 high, 2,800 below its top is
    // only 2,200 below its bottom, and the flag must still be on.
    EXPECT_TRUE(Screen()->bScrollUpside.value());
    moveInto(list->height(), 2500);
    EXPECT_FALSE(Screen()->bScrollUpside.value());
}

TEST_F(DirectMessages, PushesReachOnlyTheirConversationAndNeverMakeMemberZero) {
    Open(2, {Message(2, R"({"text":"hi"})", "a")});
    Arrive(PACKET_PRIVATECHAT_MESSAGE, Pushed(3, 3, R"({"text":"from three"})", "b"));
    Arrive(PACKET_PRIVATECHAT_MESSAGE, Pushed(Me, 2, R"({"text":"mine"})", "c"));
    Arrive(PACKET_PRIVATECHAT_MESSAGE, Refusal());
    Arrive(PACKET_PRIVATECHAT_MESSAGE, Pushed(Me, 3, R"({"pic":"ChatImage/abc"})", "x"));
    Object untold = Pushed(2, 2, R"({"text":"no peer"})", "y");
    // The sender is the open peer, yet without a target the message is dropped; the sender does
    // not stand in, nor is the missing number read as member 0.
    untold.Remove(FLAG_TARGET_USER_MIDX);
    Arrive(PACKET_PRIVATECHAT_MESSAGE, untold);
    EXPECT_EQ(Ids(), (QStringList{"a", "c"}))
        << "a third member's message, one's own to a third, one naming no peer and a refusal add nothing";
    EXPECT_TRUE(Hub().PrivateChatPhotoInfo.photoInfos.isEmpty())
        << "nor does the picture sent to a third join the album";

    // The deletion names the message alone. It is hidden and not removed, so the places stay: c is
    // message 1 and row 2, since row 0 is the spacer.
    Arrive(PACKET_PRIVATECHAT_DELETE_MESSAGE, Object().PutText(FLAG_MESSAGE_IDX, "c"));
    EXPECT_EQ(Hub().GetCurrentChatData()->ContentAt(1)->hide, 1);
    EXPECT_EQ(Screen()->Rows->At<ChatRow>(2).text, "deleted message");

    // With the list open, pushes fold into it; one that names no peer changes nothing.
    UIInstance::Instance()->ClosePopupUI(Screen());
    // The badge for private messages sits in the HUD's menu, so the HUD must exist. It is taken
    // down at the end, after which the menu reference is no longer valid.
    UIInstance::Instance()->CreateMainHUD();
    UIMenuList& menu = *UIInstance::Instance()->MainHUD->menuList;
    Hub().ShowPopup(ePopupType::PrivateChatList);
    List({Row(2, R"({"emo":3,"text":"hi"})", 5)});
    Object noPeer = Pushed(4, 4, R"({"text":"lost"})", "d");
    noPeer.Remove(FLAG_TARGET_USER_MIDX);
    Arrive(PACKET_PRIVATECHAT_MESSAGE, noPeer);
    Arrive(PACKET_PRIVATECHAT_MESSAGE, Refusal());
    const auto& rows = Hub().privateChatListInfo.chatUserInfoMap;
    ASSERT_EQ(rows.size(), 1);
    const RowModel& shown = *ListScreen()->messageListView;
    Arrive(PACKET_DM_NOT_NOTI, Object().PutLong(FLAG_USER_MIDX, 2).PutInt(FLAG_UNNOTI_FLAG, 1));
    EXPECT_TRUE(shown.At<PrivateChatContent>(0).muted) << "the row shows it is muted at once";
    Arrive(PACKET_DM_NOT_NOTI, Object().PutLong(FLAG_USER_MIDX, 2).PutInt(FLAG_UNNOTI_FLAG, 0));
    EXPECT_FALSE(shown.At<PrivateChatContent>(0).muted);
    EXPECT_EQ(rows[0].message, "Emoticon") << "the list reply's preview of an emoticon with text";
    Arrive(PACKET_PRIVATECHAT_MESSAGE, Pushed(2, 2, R"({"emo":3,"text":"hi"})", "e"));
    EXPECT_EQ(rows[0].message, "hi") << "a push previews its text";
    EXPECT_FALSE(menu.dmAlert.value()) << "the open list shows it, so the badge stays off";

    // Without the list, only an unread message with notices on lights the badge.
    UIInstance::Instance()->ClosePopupUI<UIPrivateChatListPopup>();
    // Each case spoils one field of a push that would light the badge; the empty key leaves it
    // whole.
    const struct {
        const char* what;
        QString key;
        bool lights;
    } badges[] = {
        {"read", FLAG_MESSAGE_READ, false},
        {"muted", FLAG_UNNOTI_FLAG, false},
        {"no sender", FLAG_USER_MIDX, false},
        {"unread", {}, true},
    };
    for (const auto& [what, key, lights] : badges) {
        // Reset each round, so that a badge lit before cannot pass for this one. The id is new
        // each time as well, f-read and so on, so that no push repeats an earlier one.
        menu.dmAlert = false;
        Object pushed = Pushed(2, 2, R"({"text":"again"})", QString("f-") + what);
        // The value is put with the type that Pushed gave the field, so that the case turns on the
        // value and not on a wrong type.
        if (key == FLAG_USER_MIDX)
            pushed.PutLong(key, 0);
        else if (key == FLAG_MESSAGE_READ)
            pushed.PutByte(key, 1);
        else if (!key.isEmpty())
            pushed.PutInt(key, 1);
        Arrive(PACKET_PRIVATECHAT_MESSAGE, pushed);
        EXPECT_EQ(menu.dmAlert.value(), lights) << what;
    }
    UIInstance::Instance()->DestoryMainHUD();
}

TEST_F(DirectMessages, ListPreviewsAndOrder) {
    struct Case {
        QString body;
        quint8 hide;
        QString preview;
    };
    // Hiding goes before the text, and an emoticon before the text beside it. A body that is no
    // JSON is shown as it stands, whereas a history skips such a message.
    const QList<Case> cases{
        {R"({"text":"hello"})", 0, "hello"},
        {R"({"text":"gone"})", 1, "deleted message"},
        {R"({"emo":3,"text":"hi"})", 0, "Emoticon"},
        {R"({"pic":"ChatImage/x"})", 0, "Photo"},
        {"not json {", 0, "not json {"},
        {R"({"emo":2})", 0, "Emoticon"},
    };
    QList<Object> rows;
    // The product is taken before the remainder, so the six times are 100, 98, 96, 99, 97 and 100:
    // out of order, with one tie. That is why the order is checked with GE and the previews are
    // looked up by member.
    for (int i = 0; i < cases.size(); ++i) rows << Row(10 + i, cases[i].body, 100 - i * 7 % 5, cases[i].hide);
    Hub().ShowPopup(ePopupType::PrivateChatList);
    List(rows);
    const auto& shown = Hub().privateChatListInfo.chatUserInfoMap;
    ASSERT_EQ(shown.size(), cases.size());
    for (int i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i - 1].timeStamp, shown[i].timeStamp);
    for (int i = 0; i < cases.size(); ++i)
        EXPECT_EQ(Hub().privateChatListInfo.getChatUserInfoMap(10 + i)->message, cases[i].preview)
            << cases[i].body.toStdString();
}

TEST_F(DirectMessages, TheSearchKeepsToItsWordAndPagesByTwenty) {
    Hub().ShowPopup(ePopupType::PrivateChatList);
    auto* screen = UIInstance::Instance()->GetPopup<UIPrivateChatListPopup>();
    ASSERT_TRUE(screen);
    List({});
    // A reply repeats the word it was asked for, and by that the screen tells a late one for bo
    // from one for bob.
    const auto page = [](const QString& word, int count) {
        QList<Object> users;
        for (int i = 0; i < count; ++i)
            users << Object()
                         .PutLong(FLAG_USER_MIDX, 100 + i)
                         .PutInt(FLAG_USER_ONLINE, 1)
                         .PutText(FLAG_USER_NAME, word + QString::number(i))
                         .PutText(FLAG_USER_LOCATION, "Lobby");
        Arrive(PACKET_DM_FRIEND_LIST, Object().PutObjectArray(FLAG_USER_LIST, users).PutText(FLAG_SEARCH_WORD, word));
    };
    screen->OnValueChange("bo");
    screen->OnValueChange("bob");
    page("bo", 20);
    EXPECT_EQ(screen->friendListView->Count(), 0) << "rows for an older word are dropped";
    page("bob", 20);
    EXPECT_EQ(screen->friendListView->Count(), 20);
    Requests();
    // Two drags with no reply between them. The page after the first is asked for as 1, so pages
    // are counted from 0.
    screen->OnDragAction();
    screen->OnDragAction();
    const QList<Object> asked = Requests(PACKET_DM_FRIEND_LIST);
    ASSERT_EQ(asked.size(), 1) << "one page at a time";
    EXPECT_EQ(asked[0].GetInt(FLAG_PAGE), 1);
    Arrive(PACKET_DM_FRIEND_LIST, Refusal());
    EXPECT_EQ(screen->friendListView->Count(), 20) << "a refusal is no page";
    // One row short of 20 marks the end, while a full page means that there may be more.
    page("bob", 19);
    screen->OnDragAction();
    EXPECT_TRUE(Requests(PACKET_DM_FRIEND_LIST).isEmpty()) << "a short page was the last";
}

TEST_F(DirectMessages, AGalleryFileThatIsNoPictureIsRefusedOrLogged) {
    Open(2, {});
    const QDir album(folder.filePath("album"));
    ASSERT_TRUE(album.mkpath("."));
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(album.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        return file.fileName();
    };
    // The name ends in .png both times, so the refusal must rest on the content.
    for (const QString& file : {write("notes.png", "just words"), write("empty.png", {})}) {
        Screen()->PickPhoto(file);
        ASSERT_TRUE(IsOpen(ePopupType::P_UINoticePopup)) << file.toStdString();
        EXPECT_EQ(UIInstance::Instance()->GetPopup<P_UINoticePopup>()->desc.value(), "You can only choose images.");
        UIInstance::Instance()->ClosePopupUI<P_UINoticePopup>();
    }
    // A picture whose header says 20,000 x 20,000 is more than is read.
    const QByteArray huge = QByteArray::fromHex(
        "89504e470d0a1a0a0000000d4948445200004e2000004e2008020000006c12d16e0000000b49444154789c6360800100000a00017f8074"
        "5e0000000049454e44ae426082");
    // Such a picture would take 1.6 GB at four bytes a pixel. It gives no notice but a line on the
    // console, so the capture has to start before the pick.
    ConsoleCapture console;
    Screen()->PickPhoto(write("huge.png", huge));
    EXPECT_FALSE(IsOpen(ePopupType::P_UINoticePopup)) << "nothing is offered to send";
    EXPECT_THAT(console.Text(), testing::HasSubstr("cannot be read"));
    EXPECT_TRUE(Requests(PACKET_IMAGE_UUID).isEmpty());
}

TEST_F(DirectMessages, PeerOptionsFollowTheRelation) {
    using B = UIPrivateChatUserOptionPopup::eButtonList;
    // The relation decides the first button only; profile, block and report follow in this order.
    // With 4 and 8 below, which have no friendship button, the numbers 0 to 8 are all covered.
    const QList<std::pair<int, B>> first{{0, B::addFriend},     {6, B::addFriend},     {1, B::RecieveFriend},
                                         {2, B::PendingFriend}, {7, B::PendingFriend}, {3, B::unfriend},
                                         {5, B::unfriend}};
    for (const auto& [relation, button] : first)
        EXPECT_EQ(UIPrivateChatUserOptionPopup::ButtonsFor(relation),
                  (QList<B>{button, B::profile, B::block, B::report}))
            << relation;
    for (const int relation : {4, 8})
        EXPECT_EQ(UIPrivateChatUserOptionPopup::ButtonsFor(relation), (QList<B>{B::profile, B::block, B::report}));
}

TEST_F(DirectMessages, EachPeerOptionActsOnlyWhenShownAndClosesFirst) {
    Open(2, {});
    const auto options = [](int relation) {
        Arrive(PACKET_USER_RELATIONSHIP, Object().PutInt(FLAG_USER_RELATION, relation));
        return UIInstance::Instance()->GetPopup<UIPrivateChatUserOptionPopup>();
    };
    UIPrivateChatUserOptionPopup* popup = options(0);
    ASSERT_TRUE(popup);
    // Relation 0 shows addFriend. The handlers of the other buttons can still be called, so they
    // have to check for themselves that their button is shown.
    popup->OnClick_unfriend();
    popup->OnClick_RecieveFriend();
    EXPECT_TRUE(IsOpen(ePopupType::UIPrivateChatUserOptionPopup)) << "a hidden button does nothing";
    popup->OnClick_addFriend();
    EXPECT_FALSE(IsOpen(ePopupType::UIPrivateChatUserOptionPopup));
    const QList<Object> asked = Requests(PACKET_REQUEST_FRIEND);
    ASSERT_EQ(asked.size(), 1);
    // A request names its target in FLAG_USER_TO_MIDX, while the acceptance below uses
    // FLAG_USER_MIDX.
    EXPECT_EQ(asked[0].GetLong(FLAG_USER_TO_MIDX), 2);
    EXPECT_TRUE(Requests(PACKET_ADD_FRIEND).isEmpty());

    options(1)->OnClick_RecieveFriend();
    const QList<Object> accepted = Requests(PACKET_ADD_FRIEND);
    ASSERT_EQ(accepted.size(), 1);
    EXPECT_EQ(accepted[0].GetLong(FLAG_USER_MIDX), 2);

    options(2)->OnClick_PendingFriend();
    EXPECT_FALSE(IsOpen(ePopupType::UIPrivateChatUserOptionPopup));
    EXPECT_TRUE(Requests(PACKET_REQUEST_FRIEND).isEmpty() && Requests(PACKET_ADD_FRIEND).isEmpty());
}

TEST_F(DirectMessages, TheInputRisesByTheKeyboardOnceItTellsItsHeight) {
    struct NoKeyboardAfter {
        ~NoKeyboardAfter() { platform::StandInKeyboardHeight(std::nullopt); }
    } noKeyboardAfter;
    Open(2, {});
    UIPrivateChatPopup& screen = *Screen();
    platform::StandInKeyboardHeight(0);
    screen.OnBegineEdit();
    Frames(3);
    EXPECT_EQ(screen.keyboardHeight.value(), 0) << "a desktop has no keyboard";
    // The height may come after the editing began, so the screen has to keep looking and not read
    // it once.
    platform::StandInKeyboardHeight(300);
    Frames(1);
    EXPECT_GT(screen.keyboardHeight.value(), 0);
    screen.OnEndEdit();
    EXPECT_EQ(screen.keyboardHeight.value(), 0);
}

TEST_F(DirectMessages, TheComposerAndTheBanner) {
    // Turns input into the body and the type number. An emoNum of -1 means no emoticon, and its
    // key is then left out, as is that of an empty text. The pair copies both values, since the
    // record goes with made at the return.
    const auto compose = [](int emo, const QString& text) {
        ChatInputData input;
        input.emoNum = emo;
        input.chatMessage = text;
        input.targetMidx = 2;
        Parser::Output made = Hub().Parse(ParserType::VIEWtoSRV, PACKET_PRIVATECHAT_MESSAGE, input);
        const auto& record = dynamic_cast<const PrivateChatModel::PRIVATECHAT_MESSAGE&>(*made);
        return std::pair{record.FLAG_CHAT_MESSAGE, record.FLAG_MSG_TYPE};
    };
    EXPECT_EQ(compose(7, "ok"), std::pair(QString(R"({"emo":7,"text":"ok"})"), 3));
    EXPECT_EQ(compose(-1, "ok"), std::pair(QString(R"({"text":"ok"})"), 0));
    EXPECT_EQ(compose(7, ""), std::pair(QString(R"({"emo":7})"), 2));
    EXPECT_EQ(compose(-1, "see wwwx"), std::pair(QString(R"({"text":"see wwwx"})"), 9));

    // The spaces on both sides of the emoji stay, hence two in the result.
    EXPECT_EQ(UIPrivateChatPopup::OnValidateInput(QString::fromUtf8("hi \xF0\x9F\x98\x80 there\xE2\x98\x83")),
              "hi  there")
        << "emoji and symbols are refused, also when committed in one piece";

    ChatPartyModel::CHATPARTY_MESSAGE record;
    // The name is cut after 10 characters and the text after 15, the space at the end counted, and
    // each gets three dots.
    record.FLAG_SENDER_USER_NAME = "Bartholomew1";
    MoveToMessageNotice notice;
    notice.SetInfo(ChatMsgText(record, "a long text of sixteen"));
    EXPECT_EQ(notice.userName, "Bartholome...");
    EXPECT_EQ(notice.comment, "a long text of ...");
    notice.SetInfo(ChatMsgEmoticon(record, 3));
    EXPECT_EQ(notice.comment, "Sticker");
}

// A conversation opened from a chat party lies over the chat-party screen: either preview's close button closes both,
// and the conversation's still closes its own once the chat party has gone.
TEST_F(DirectMessages, TheEmoticonPreviewsCloseTogether) {
    ChatPartyManager& party = PartyMaister::ChatParty();
    party.OpenChatPartyControl();
    struct NoChatPartyAfter {
        ~NoChatPartyAfter() { PartyMaister::ChatParty().CloseChatPartyControl(); }
    } noChatPartyAfter;
    // A QPointer turns null when the popup is destroyed, so it can still be asked after the close
    // below.
    QPointer<UIChatPartyPopup> room = UIChatPartyPopup::Open();
    ASSERT_TRUE(room);
    Open(2, {});
    UIPrivateChatPopup& chat = *Screen();
    const auto previews = [&] {
        return std::tuple{room->bEmoticonFieldOpen.value(), room->tmp_emoNum.value(), chat.bEmoticonFieldOpen.value(),
                          chat.tmp_emoNum.value()};
    };
    for (CurrentChat* closing : std::initializer_list<CurrentChat*>{&chat, room}) {
        // Both are set again each round, to different numbers, so that each round has two previews
        // to close; -1 stands for none.
        room->SelectEmoticon(3);
        chat.SelectEmoticon(5);
        ASSERT_EQ(previews(), std::tuple(true, 3, true, 5));
        closing->OnClick_ExitButton();
        EXPECT_EQ(previews(), std::tuple(false, -1, false, -1)) << closing->metaObject()->className();
    }

    room->SelectEmoticon(3);
    UIInstance::Instance()->ClosePopupUI(room.data());
    // The frame lets the closed popup be destroyed. From here the conversation's close button must
    // do without the chat party's screen.
    Frames(1);
    ASSERT_FALSE(engine::IsAlive(room));
    ASSERT_EQ(Screen(), &chat);
    chat.SelectEmoticon(5);
    chat.OnClick_ExitButton();
    EXPECT_FALSE(chat.bEmoticonFieldOpen.value());
    EXPECT_EQ(chat.tmp_emoNum.value(), -1);
}

TEST_F(DirectMessages, GeneratedPacketsReadTheirCounter) {
    // A missing counter reads as -1, which keeps it apart from a real 0.
    EXPECT_EQ(packets::Ack::ParseSRVObject(Object()).RequestId, -1);
    EXPECT_EQ(packets::Ack::ParseSRVObject(Object().PutLong(QVPID, 41)).RequestId, 41);
    // Without an upper end its key is left out and not sent as 0; the command comes last in both.
    EXPECT_EQ(packets::PACKET_PRIVATECHAT_MESSAGES::Request::MakeSrvObject(5, 1, std::nullopt).Keys(),
              (QStringList{"friendId", "messageIdFrom", "FLAG_COMMAND"}));
    EXPECT_EQ(packets::PACKET_PRIVATECHAT_MESSAGES::Request::MakeSrvObject(5, 1, 9).Keys(),
              (QStringList{"friendId", "messageIdFrom", "messageIdTo", "FLAG_COMMAND"}));
    // Fields that did not come stay unset, so a missing text is not taken for an empty one.
    const auto message = packets::Message::ParseSRVObject(Object().PutLong("messageId", 3).PutBool("isHidden", true));
    EXPECT_FALSE(message.messageContent || message.replyMessageId || message.messageType);
}

}  // namespace
