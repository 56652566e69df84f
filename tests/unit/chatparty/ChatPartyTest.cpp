#include <QJsonDocument>
#include <QJsonObject>

#include "chatparty/ChatPartyManager.h"
#include "chatparty/UIChatPartyPopup.h"
#include "chatparty/messages/ChatPartyModel.h"
#include "chatroom/BlockWordListInfo.h"
#include "net/ResponseListener.h"
#include "protocol/Commands.h"
#include "unit/world/SceneTest.h"
#include "world/rooms/PartyMaister.h"

using ChatPartyModel::CHATPARTY_MESSAGE;
using protocol::Object;
using testing::ElementsAre;

namespace {

ChatPartyManager& Hub() { return PartyMaister::ChatParty(); }

Object Pushed(qint64 midx, const QString& body, const QString& id = "m1", qint64 time = 1'700'000'000'000) {
    return Object()
        .PutLong(Flag::FLAG_USER_MIDX, midx)
        .PutText(Flag::FLAG_MESSAGE_IDX, id)
        .PutByte(Flag::FLAG_MESSAGE_HIDE, 0)
        .PutInt(Flag::FLAG_CHAT_USER_PERMISSION, 3)
        .PutText(Flag::FLAG_SENDER_USER_NAME, "Bo")
        .PutLong(Flag::FLAG_TIMESTAMP, time)
        .PutText(Flag::FLAG_CHAT_MESSAGE, body);
}

class ChatParty : public SceneTest {
protected:
    ChatParty() {
        Hub().chattingInfo.ChatID = "chat-1";
        Hub().chattingInfo.ChatTitle = "Night owls";
        Hub().OpenChatPartyControl();
    }
    ~ChatParty() override {
        UIInstance::Instance()->ExitPopupUI(true);
        Hub().CloseChatPartyControl();
        Hub().chattingInfo = {};
    }

    static ChatMsgPtr Model(const QString& body, qint64 midx = 7, const QString& id = "m1",
                            qint64 time = 1'700'000'000'000) {
        Parser::Output made =
            Hub().Parse(ParserType::SRVtoMODEL, Packet::PACKET_CHAT, CHATPARTY_MESSAGE(Pushed(midx, body, id, time)));
        auto* message = dynamic_cast<ChatMsg*>(made.release());
        return ChatMsgPtr(message);
    }
    static void Push(qint64 midx, const QString& body, const QString& id, qint64 time = 1'700'000'000'000) {
        Hub().ReceiveChat(Model(body, midx, id, time), eChatChannelType::ChatParty);
    }
    static UIChatPartyPopup& Screen() {
        if (!Hub().Screen()) UIChatPartyPopup::Open();
        return *Hub().Screen();
    }
    static ChatRow RowOf(int messageIndex) { return Screen().Rows->At<ChatRow>(messageIndex + 1); }
    static QString Body(int emoNum, const QString& text) {
        ChatInputData input;
        input.emoNum = emoNum;
        input.chatMessage = text;
        return MakeChatBody(input);
    }
    static void Dispatch(const QString& command, const Object& data) {
        ResponseListener::Instance()->Dispatch(command, data);
    }
};

}  // namespace

TEST_F(ChatParty, EachBodyBecomesItsKindOfMessageAndBadOnesBecomeNone) {
    struct Case {
        QString body;
        eMsgType type;  // None: no message at all
    };
    const QString huge = QString(100'000, 'a');
    const Case cases[]{
        {R"({"text":"hi"})", eMsgType::Text},
        {R"({"text":"see https://quovara.test/a"})", eMsgType::URL},
        {R"({"emo":12})", eMsgType::Emoticon},
        {R"({"emo":12,"text":"hi"})", eMsgType::EmoticonWithText},
        {R"({"pic":"ChatImage/abc"})", eMsgType::Picture},
        {R"({"pic":"ChatImage/abc","text":"hi"})", eMsgType::Text},
        {R"({"pic":"ChatImage/abc","emo":3})", eMsgType::Emoticon},
        {R"({"text":")" + huge + R"("})", eMsgType::Text},
        {"no json", eMsgType::None},
        {"[1,2]", eMsgType::None},
        {"{}", eMsgType::None},
        {R"({"other":1})", eMsgType::None},
        {"", eMsgType::None},
    };
    for (const auto& [body, type] : cases) {
        const ChatMsgPtr message = Model(body);
        SCOPED_TRACE(body.left(40).toStdString());
        if (type == eMsgType::None) {
            EXPECT_EQ(message, nullptr);
            continue;
        }
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->msgType, type);
        EXPECT_EQ(message->chatType, eChatType::ChatParty);
        EXPECT_EQ(message->midx, 7);
    }
    EXPECT_EQ(dynamic_cast<ChatMsgText&>(*Model(R"({"text":")" + huge + R"("})")).textMessage.size(), 100'000);
}

TEST_F(ChatParty, ALinkMessageKeepsItsWholeText) {
    for (const QString text : {"awww so cute", "look at www.quovara.test now", "https://a.test/x and more"}) {
        const ChatMsgPtr message = Model(QJsonDocument(QJsonObject{{"text", text}}).toJson());
        ASSERT_EQ(message->msgType, eMsgType::URL) << text.toStdString();
        EXPECT_EQ(dynamic_cast<ChatMsgURL&>(*message).textMessage, text);
    }
}

TEST_F(ChatParty, EmoticonsOutsideTheSetShowNoneAndOnlyStoreKeysArePictures) {
    for (const QString emo : {"0", "56", "\"x\"", "1099511627776", "-3", "2.5"})
        EXPECT_EQ(dynamic_cast<ChatMsgEmoticon&>(*Model(R"({"emo":)" + emo + "}")).emoData, 0) << emo.toStdString();
    EXPECT_EQ(dynamic_cast<ChatMsgEmoticon&>(*Model(R"({"emo":55})")).emoData, 55);

    Hub().ChatPartyPhotoInfo = std::make_unique<ChatPartyPhotoInfo>();
    for (const QString pic : {"file:///etc/passwd", "http://evil.test/a.png", "ChatImage/../../secret", "Other/x", ""})
        EXPECT_EQ(dynamic_cast<ChatMsgPicture&>(*Model(R"({"pic":")" + pic + R"("})")).imageKey, "")
            << pic.toStdString();
    EXPECT_TRUE(Hub().ChatPartyPhotoInfo->photoInfos.isEmpty()) << "a refused picture is no photo of the chat";
    EXPECT_EQ(dynamic_cast<ChatMsgPicture&>(*Model(R"({"pic":"ChatImage/abc-1"})")).imageKey, "ChatImage/abc-1");
    ASSERT_EQ(Hub().ChatPartyPhotoInfo->photoInfos.size(), 1);
    EXPECT_EQ(Hub().ChatPartyPhotoInfo->photoInfos[0].photoURL, "ChatImage/abc-1");
}

TEST_F(ChatParty, OnlyPlainTextIsMaskedForBlockedWords) {
    game.blockWordInfos->blockWordInfos = {{.word = "darn"}};
    EXPECT_EQ(dynamic_cast<ChatMsgText&>(*Model(R"({"text":"oh darn it"})")).textMessage, "oh **** it");
    EXPECT_EQ(dynamic_cast<ChatMsgEmoticonWithText&>(*Model(R"({"emo":1,"text":"oh darn"})")).textMessage, "oh darn");
    EXPECT_EQ(dynamic_cast<ChatMsgURL&>(*Model(R"({"text":"darn www.a.test"})")).textMessage, "darn www.a.test");
}

TEST_F(ChatParty, TheWriterMakesCompactBodies) {
    EXPECT_EQ(Body(-1, "<b>hi</b>"), R"({"text":"<b>hi</b>"})");
    EXPECT_EQ(Body(-1, ""), R"({"text":""})");
    EXPECT_EQ(Body(12, ""), R"({"emo":12})");
    EXPECT_EQ(Body(12, "hi \"you\""), R"({"emo":12,"text":"hi \"you\""})");
}

TEST_F(ChatParty, RowsFollowTheRunsOfSendersAndTheirTimes) {
    game.MIDX = 9;
    const qint64 minute = 1'700'000'000'000 - 1'700'000'000'000 % 60'000;
    Push(7, R"({"text":"a"})", "a", minute);
    Push(7, R"({"text":"b"})", "b", minute + 1000);
    Push(9, R"({"text":"c"})", "c", minute + 2000);
    Hub().ReceiveChat(std::make_shared<ChatMsgEnterNotice>(ChatPartyModel::CHATPARTY_NOTI(
                          Object().PutLong(Flag::FLAG_USER_MIDX, 7).PutText(Flag::FLAG_USER_NAME, "Bo"))),
                      eChatChannelType::ChatParty);
    Push(7, R"({"text":"d"})", "d", minute + 70'000);

    UIChatPartyPopup& screen = Screen();
    ASSERT_EQ(screen.Rows->Count(), 7);
    EXPECT_EQ(screen.Rows->At<ChatRow>(0).kind, "PaddingObject");
    EXPECT_EQ(screen.Rows->At<ChatRow>(6).kind, "PaddingObject");
    EXPECT_EQ(RowOf(0).kind, "ChatMsgItemText");
    EXPECT_EQ(RowOf(1).kind, "ChatMsgItemTextNoName");
    EXPECT_EQ(RowOf(2).kind, "ChatMsgItemTextMeNoName");
    EXPECT_EQ(RowOf(3).kind, "ChatMsgItemNoti");
    EXPECT_EQ(RowOf(3).text, "Bo Joined chat!");
    EXPECT_EQ(RowOf(4).kind, "ChatMsgItemText") << "a notice ends the run";
    EXPECT_FALSE(RowOf(0).showTime) << "the same sender goes on within the minute";
    EXPECT_TRUE(RowOf(1).showTime) << "the next message is another sender's";
    EXPECT_TRUE(RowOf(4).showTime) << "the newest always shows its time";
    EXPECT_EQ(RowOf(0).color, RowOf(1).color);
    EXPECT_NE(RowOf(0).color, RowOf(2).color);

    // A new message changes the row of the one before it.
    Push(7, R"({"text":"e"})", "e", minute + 71'000);
    ASSERT_EQ(screen.Rows->Count(), 8);
    EXPECT_FALSE(RowOf(4).showTime);
    EXPECT_EQ(RowOf(5).kind, "ChatMsgItemTextNoName");
}

TEST_F(ChatParty, TheFirstSixSendersGetSixColours) {
    QSet<QRgb> colours;
    for (qint64 midx = 1; midx <= 6; ++midx) colours.insert(Hub().Message->GetChatBubbleColorByMIDX(midx).rgb());
    EXPECT_EQ(colours.size(), 6);
    EXPECT_TRUE(colours.contains(Hub().Message->GetChatBubbleColorByMIDX(7).rgb()));
    EXPECT_EQ(Hub().Message->GetChatBubbleColorByMIDX(3).rgb(), Hub().Message->GetChatBubbleColorByMIDX(3).rgb());
}

TEST_F(ChatParty, ADeletePushHidesOrShowsOnlyItsMessage) {
    Push(7, R"({"text":"secret"})", "m1");
    Push(7, R"({"text":"fine"})", "m2");
    UIChatPartyPopup& screen = Screen();
    Dispatch(Packet::PACKET_CHATPARTY_DELETE_MESSAGE,
             Object().PutText(Flag::FLAG_MESSAGE_IDX, "m1").PutByte(Flag::FLAG_MESSAGE_HIDE, 1));
    EXPECT_EQ(RowOf(0).text, "deleted message");
    EXPECT_TRUE(RowOf(0).hidden);
    EXPECT_EQ(RowOf(1).text, "fine");
    Dispatch(Packet::PACKET_CHATPARTY_DELETE_MESSAGE,
             Object().PutText(Flag::FLAG_MESSAGE_IDX, "nobody").PutByte(Flag::FLAG_MESSAGE_HIDE, 1));
    EXPECT_EQ(RowOf(1).text, "fine");
    Dispatch(Packet::PACKET_CHATPARTY_DELETE_MESSAGE,
             Object().PutText(Flag::FLAG_MESSAGE_IDX, "m1").PutByte(Flag::FLAG_MESSAGE_HIDE, 0));
    EXPECT_EQ(RowOf(0).text, "secret");
    EXPECT_EQ(screen.Rows->Count(), 4);
}

TEST_F(ChatParty, TheBoardAndTheTimersReadAsTheServerCountsThem) {
    UIChatPartyPopup& screen = Screen();
    screen.SwitchEventState(true);
    const std::pair<qint64, QString> countdowns[]{{299, "4:59"}, {300, "5:00"}, {600, "0:00"}, {3599, "9:59"}};
    for (const auto& [seconds, text] : countdowns) {
        screen.SetFiveMinuteTimerConvert(seconds);
        EXPECT_EQ(screen.fiveTimerText.value(), text);
    }
    const std::pair<qint64, QString> totals[]{{3725, "01:02:05"}, {90000, "25:00:00"}, {360000, "100:00:00"}};
    for (const auto& [seconds, text] : totals) {
        screen.SetTotalTimerConvert(seconds);
        EXPECT_EQ(screen.totalTimerText.value(), text);
    }
    Hub().chattingInfo.TalkerCnt = 1234;
    screen.SetStartPointBoard();
    EXPECT_EQ(screen.onUserCountText.value(), "1,234x5P");
    EXPECT_EQ(screen.pointText.value(), "+6,170P");
    EXPECT_EQ(screen.offUserCountText.value(), "1,234");
    Hub().chattingInfo.TalkerCnt = -4;
    screen.SetStartPointBoard();
    EXPECT_EQ(screen.offUserCountText.value(), "0");

    screen.SwitchEventState(false);
    screen.SetFiveMinuteTimerConvert(10);
    EXPECT_EQ(screen.fiveTimerText.value(), "9:59") << "the event is off: the countdown stays";
}

TEST_F(ChatParty, MarksBecomeTheirTextsAndOthersShowNothing) {
    UIChatPartyPopup& screen = Screen();
    screen.SwitchEventState(true);
    const std::pair<qint64, QString> marks[]{{60, "60 hour of partying! Great job!"},
                                             {10, "10 hours already! Congratulations!"},
                                             {21, "21 hours of partying! Great job!"},
                                             {13, "13 hours! Keep the chat going!"},
                                             {16, "You have reached 16 hours! Amazing!"},
                                             {12, ""},
                                             {19, ""}};
    for (const auto& [hours, text] : marks) {
        const int before = Hub().Message->ChatPartyMsgData.ListCount();
        Dispatch(Packet::PACKET_CHAT_ACHIEVEMENT, Object().PutLong(Flag::FLAG_ACHIEVEMENT_MINUTES, hours));
        const int after = Hub().Message->ChatPartyMsgData.ListCount();
        EXPECT_EQ(after - before, text.isEmpty() ? 0 : 1) << hours;
        if (!text.isEmpty()) {
            EXPECT_EQ(RowOf(after - 1).text, text);
        }
    }
    screen.SwitchEventState(false);
    Dispatch(Packet::PACKET_CHAT_ACHIEVEMENT, Object().PutLong(Flag::FLAG_ACHIEVEMENT_MINUTES, 1));
    EXPECT_EQ(Hub().Message->ChatPartyMsgData.ListCount(), 5) << "no mark while the event is off";
}

TEST_F(ChatParty, TheConfettiStopsTheNoticeItTimedEvenWhenAnotherCameMeanwhile) {
    UIChatPartyPopup& screen = Screen();
    screen.SwitchEventState(true);
    const auto mark = [](qint64 hours) {
        Dispatch(Packet::PACKET_CHAT_ACHIEVEMENT, Object().PutLong(Flag::FLAG_ACHIEVEMENT_MINUTES, hours));
    };
    mark(1);
    EXPECT_TRUE(RowOf(0).celebrating);
    Pass(5);
    mark(3);
    EXPECT_FALSE(RowOf(0).celebrating) << "the newer mark takes the confetti over";
    EXPECT_TRUE(RowOf(1).celebrating);
    EXPECT_TRUE(screen.confettiOn.value());
    Pass(15.1);
    EXPECT_FALSE(RowOf(1).celebrating);
    EXPECT_FALSE(screen.confettiOn.value());
}

TEST_F(ChatParty, AListOfAnotherRoomChangesNothing) {
    const QList<Object> users{Object().PutLong(Flag::FLAG_USER_MIDX, 7).PutInt(Flag::FLAG_CHAT_USER_PERMISSION, 0)};
    Dispatch(Packet::PACKET_NOTI_CHAT_USER_LIST, Object()
                                                     .PutText(Flag::FLAG_UID, "chat-2")
                                                     .PutInt(Flag::FLAG_CHAT_TALKER_CNT, 3)
                                                     .PutObjectArray(Flag::FLAG_USER_LIST, users));
    EXPECT_EQ(Hub().chattingInfo.TalkerCnt, 0);
    EXPECT_TRUE(Hub().chattingUserListInfo.chatUserInfoMap.isEmpty());
    Dispatch(Packet::PACKET_NOTI_CHAT_USER_LIST, Object()
                                                     .PutText(Flag::FLAG_UID, "chat-1")
                                                     .PutInt(Flag::FLAG_CHAT_TALKER_CNT, 3)
                                                     .PutObjectArray(Flag::FLAG_USER_LIST, users));
    EXPECT_EQ(Hub().chattingInfo.TalkerCnt, 3);
    Push(7, R"({"text":"host here"})", "h");
    EXPECT_EQ(RowOf(0).mark, 0) << "the host's mark";
}
