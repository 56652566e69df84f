/*
 * Drives the chat party from server data to what the user sees: pushes are parsed into messages,
 * the hub stores them, and the open screen turns them into rows whose kind, text, colour and QML
 * layout are checked. Most cases share the ChatParty fixture, which puts the one hub into room
 * chat-1 and empties it again, and they either call the popups' click handlers or dispatch server
 * commands through the response listener. Cases that count outgoing requests run on a connected
 * app instead. Rows exist only while the screen is open, so the row helper opens it on demand.
 */
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQuickItem>

#include "app/QuovaraEventManager.h"
#include "chatparty/ChatPartyManager.h"
#include "chatparty/ChatPartyPopups.h"
#include "chatparty/EmoticonManager.h"
#include "chatparty/EmoticonPlayer.h"
#include "chatparty/UIChatPartyPopup.h"
#include "chatparty/create/ChatPartyCreation.h"
#include "chatparty/entrance/ChatPartyEntrance.h"
#include "chatparty/links/LinkPreview.h"
#include "chatparty/messages/ChatPartyModel.h"
#include "chatparty/options/ChatOptionPopups.h"
#include "chatparty/photos/ChatPhotoPopups.h"
#include "chatparty/photos/ChatPicture.h"
#include "chatparty/welcome/WelcomePopups.h"
#include "chatroom/BlockWordListInfo.h"
#include "data/TableManager.h"
#include "engine/Resources.h"
#include "fandom/points/VitaPoints.h"
#include "net/ResponseListener.h"
#include "party/PartyInfoContainer.h"
#include "platform/DeepLinks.h"
#include "platform/Device.h"
#include "protocol/Commands.h"
#include "social/friends/FriendProtocol.h"
#include "social/friends/UIFriendSystem.h"
#include "social/profile/ProfilePopups.h"
#include "unit/FakeWeb.h"
#include "unit/app/InState.h"
#include "unit/net/ConnectedApp.h"
#include "unit/world/SceneTest.h"
#include "world/rooms/PartyMaister.h"
#include "world/rooms/RoomTransitionManager.h"

using ChatPartyModel::CHATPARTY_MESSAGE;
using protocol::Object;
using testing::ElementsAre;

namespace {

ChatPartyManager& Hub() { return PartyMaister::ChatParty(); }

// Builds the packet of one chat message as the server would push it. The sender's name and the
// permission of 3 are fixed, so a case that needs another rank has to supply it through the user
// list.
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
        // Room pushes that carry an id are compared with this one, so the cases use chat-1 for
        // their own room and any other id for a foreign one.
        Hub().chattingInfo.ChatID = "chat-1";
        Hub().chattingInfo.ChatTitle = "Night owls";
        Hub().OpenChatPartyControl();
    }
    // The popups go first, while the hub they read from is still open. The hub is shared by all
    // cases, so its room data is emptied for the next one.
    ~ChatParty() override {
        UIInstance::Instance()->ExitPopupUI(true);
        Hub().CloseChatPartyControl();
        Hub().chattingInfo = {};
    }

    // Runs a body through the same parser as a real push. The result is null when the parser
    // refuses the body, so only cases that send a good body may dereference it without a check.
    static ChatMsgPtr Model(const QString& body, qint64 midx = 7, const QString& id = "m1",
                            qint64 time = 1'700'000'000'000) {
        Parser::Output made =
            Hub().Parse(ParserType::SRVtoMODEL, Packet::PACKET_CHAT, CHATPARTY_MESSAGE(Pushed(midx, body, id, time)));
        auto* message = dynamic_cast<ChatMsg*>(made.release());
        return ChatMsgPtr(message);
    }
    // Goes straight to the hub, past the command dispatcher. Parsing happens first, so its side
    // effects, such as noting a picture in the photo list, come before the message is received.
    static void Push(qint64 midx, const QString& body, const QString& id, qint64 time = 1'700'000'000'000) {
        Hub().ReceiveChat(Model(body, midx, id, time), eChatChannelType::ChatParty);
    }
    // Opens the screen on first use and then returns the same one. Messages pushed before the
    // first call test how the rows are built on opening; those pushed after it test how an open
    // screen is updated.
    static UIChatPartyPopup& Screen() {
        if (!Hub().Screen()) UIChatPartyPopup::Open();
        return *Hub().Screen();
    }
    // A padding row stands above the first message, so message 0 is row 1. Calling this opens the
    // screen if none is open.
    static ChatRow RowOf(int messageIndex) { return Screen().Rows->At<ChatRow>(messageIndex + 1); }
    // An emoticon number of -1 stands for a body without an emoticon.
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

TEST_F(ChatParty, TheOwnProfileOverThePartyLeadsToTheMessagesAndLeavesThePartyOpen) {
    UIChatPartyPopup& screen = Screen();
    PartyMaister::PrivateChat().OpenPrivateChatControl();
    UIInstance& ui = *UIInstance::Instance();
    // The popup is opened by type over the party, as the point of the case is what its message
    // button leaves on the stack beneath.
    ui.ShowPopupUI<UIMyProfilePopup>(ePopupType::MyProfile, UIMyProfilePopup::MyProfileInfo());
    ASSERT_TRUE(ui.GetPopup<UIMyProfilePopup>());
    ui.GetPopup<UIMyProfilePopup>()->OnClick_DMMessage();
    EXPECT_TRUE(ui.IsOpen(ePopupType::PrivateChatList));
    EXPECT_EQ(ui.GetPopup<UIChatPartyPopup>(), &screen) << "the chat party stays beneath";
}

TEST_F(ChatParty, TheKeyboardLiftsTheFooterOnceItTellsItsHeightAndThePickerTakesItsPlace) {
    struct NoKeyboardAfter {
        ~NoKeyboardAfter() { platform::StandInKeyboardHeight(std::nullopt); }
    } noKeyboardAfter;
    UIChatPartyPopup& screen = Screen();
    // A height of 0 means the keyboard has been asked for but has not reported its size. The
    // screen must not lift the footer by a guess, so it stays in the Hide state for these frames.
    platform::StandInKeyboardHeight(0);
    screen.OnBegineEdit();
    Frames(3);
    EXPECT_EQ(screen.keyboardState, UIChatPartyPopup::KeyboardState::Hide) << "no height yet, no keyboard";
    EXPECT_EQ(screen.footerLift.value(), 0);

    platform::StandInKeyboardHeight(300);
    // The height is picked up on a frame and not by an event, so one frame has to pass before the
    // state changes.
    Frames(1);
    EXPECT_EQ(screen.keyboardState, UIChatPartyPopup::KeyboardState::Show);
    EXPECT_GT(screen.footerLift.value(), 0);
    EXPECT_FALSE(screen.otherButtonsOn.value());
    EXPECT_FALSE(screen.isReactionButtonOn.value());

    // The picker takes the keyboard's place: the footer comes down, yet the other buttons stay off
    // because either of the two is enough to hide them. They return once the picker closes as
    // well.
    screen.OnClick_Emoticon();
    EXPECT_EQ(screen.keyboardState, UIChatPartyPopup::KeyboardState::Hide);
    EXPECT_EQ(screen.footerLift.value(), 0);
    EXPECT_FALSE(screen.otherButtonsOn.value()) << "the open picker keeps the buttons away";
    screen.HideEmoticonLayout();
    EXPECT_FALSE(screen.bEmoOpen.value());
    EXPECT_TRUE(screen.otherButtonsOn.value());
    EXPECT_TRUE(screen.isReactionButtonOn.value());

    screen.OnBegineEdit();
    Frames(1);
    // Ending the edit acts at once, with no frame in between, and without a picker open it brings
    // the buttons back too.
    screen.OnEndEdit();
    EXPECT_EQ(screen.footerLift.value(), 0);
    EXPECT_TRUE(screen.otherButtonsOn.value());
}

TEST_F(ChatParty, WithoutAConnectionALineStaysInTheField) {
    UIChatPartyPopup& screen = Screen();
    screen.InputFieldOnvalueChange("anyone there?");
    // This fixture has no connection, so the send cannot go out. The field is cleared only by a
    // send that does, or the user would lose the typed line.
    screen.OnClick_SendInputfieldText();
    EXPECT_EQ(screen.inputText.value(), "anyone there?");
    EXPECT_TRUE(screen.isSendButtonOn.value());
}

TEST_F(ChatParty, TheWelcomeNamesTheEventFandomOnlyForAnEventStarsFan) {
    game.myFandomName = "Voltas";
    game.myEventFandomName = "Glimmers";
    QuovaraEventManager::Instance()->SetEventStatus(eEventStatus::InProgress);
    // Opens a new popup for each reading, because the text is wanted as built from the state of
    // that moment, and closes it so that the next reading does not find the old one.
    const auto joinText = [] {
        auto* welcome = UIInstance::Instance()->ShowPopupUI<UIWelcomePopup>(ePopupType::Welcome);
        const QString text = welcome->joinText.value();
        UIInstance::Instance()->ClosePopupUI(welcome);
        return text;
    };
    EXPECT_EQ(joinText(), "Join Voltas\nchatrooms") << "no event star";
    game.myEventStarName = "GLIMMER";
    EXPECT_EQ(joinText(), "Join Glimmers\nchatrooms");
    // The star name stays set while the event ends, which shows that both are needed: the star
    // alone does not bring up the event fandom.
    QuovaraEventManager::Instance()->SetEventStatus(eEventStatus::NoEvent);
    EXPECT_EQ(joinText(), "Join Voltas\nchatrooms");
}

TEST_F(ChatParty, TheRoomChooserShowsThreeAPageRoundAndRound) {
    UISelectChatPopup::Ininfo info;
    // Seven rooms make pages of 3, 3 and 1, so the last page is a short one and paging round the
    // ends can be told apart from stopping there.
    for (int i = 0; i < 7; ++i) info.RoomInfos.append({QString("Room %1").arg(i), i, 1000, QString("chat-%1").arg(i)});
    UISelectChatPopup& chooser = *UISelectChatPopup::Open(info);
    const auto titles = [&] {
        QStringList shown;
        for (int i = 0; i < chooser.Rooms->Count(); ++i) {
            const auto room = chooser.Rooms->At<SelectChatRoomButton>(i);
            // A star marks the selected room, so one list comparison checks both the page's
            // contents and the selection.
            shown.append(room.roomTitle + (room.selected ? "*" : ""));
        }
        return shown;
    };
    EXPECT_TRUE(chooser.arrows.value());
    EXPECT_EQ(titles(), QStringList({"Room 0*", "Room 1", "Room 2"}));
    EXPECT_EQ(chooser.Rooms->At<SelectChatRoomButton>(1).countText, "1/1000");
    chooser.OnClick_Left();
    EXPECT_EQ(titles(), QStringList({"Room 6*"})) << "left of the first page is the last";
    // From the last page the first step wraps to Rooms 0 to 2 and the second reaches Rooms 3 to 5.
    // The click then counts within the page: index 2 is Room 5, not Room 2.
    chooser.OnClick_Right();
    chooser.OnClick_Right();
    chooser.OnClick_Room(2);
    EXPECT_EQ(titles(), QStringList({"Room 3", "Room 4", "Room 5*"}));
    chooser.OnClick_Cancel();

    info.RoomInfos.resize(3);
    EXPECT_FALSE(UISelectChatPopup::Open(info)->arrows.value()) << "one page needs no arrows";
}

TEST_F(ChatParty, TheConfettiRisesOverThePanelsUntilTheExit) {
    UIChatPartyPopup& screen = Screen();
    EXPECT_FALSE(screen.confettiOverPopups.value());
    // Opening the list raises the confetti layer. The flag is not tied to the list's life, so
    // closing the list does not lower it; the exit button does.
    screen.OnClick_UserList();
    EXPECT_TRUE(screen.confettiOverPopups.value());
    UIInstance::Instance()->ClosePopupUI();
    EXPECT_TRUE(screen.confettiOverPopups.value()) << "closing the panel leaves it up";
    screen.OnClick_Exit();
    EXPECT_FALSE(screen.confettiOverPopups.value());
}

}  // namespace

TEST_F(ChatParty, EachBodyBecomesItsKindOfMessageAndBadOnesBecomeNone) {
    struct Case {
        QString body;
        eMsgType type;  // None: no message at all
    };
    // Long enough to show that neither the parser nor the text message cuts a body short; the size
    // is checked again after the loop.
    const QString huge = QString(100'000, 'a');
    // The order of precedence shows in the mixed bodies: a picture sent with text counts as text,
    // and a picture sent with an emoticon counts as the emoticon. Broken JSON, an array, an empty
    // object and an object with unknown keys give no message.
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
        // Names the failing body in the output, cut to 40 characters because one body is 100,000
        // long.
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
    // The first text holds no address, only the letters www, and is classed as a link all the
    // same. What matters for the reader is that the words around a link are kept.
    for (const QString text : {"awww so cute", "look at www.quovara.test now", "https://a.test/x and more"}) {
        const ChatMsgPtr message = Model(QJsonDocument(QJsonObject{{"text", text}}).toJson());
        ASSERT_EQ(message->msgType, eMsgType::URL) << text.toStdString();
        EXPECT_EQ(dynamic_cast<ChatMsgURL&>(*message).textMessage, text);
    }
}

TEST_F(ChatParty, EmoticonsOutsideTheSetShowNoneAndOnlyStoreKeysArePictures) {
    // Emoticons run from 1 to 55. Zero, 56, a string, a huge number, a negative and a fraction all
    // come out as 0, but the message stays an emoticon message: the reference cast would throw on
    // any other type.
    for (const QString emo : {"0", "56", "\"x\"", "1099511627776", "-3", "2.5"})
        EXPECT_EQ(dynamic_cast<ChatMsgEmoticon&>(*Model(R"({"emo":)" + emo + "}")).emoData, 0) << emo.toStdString();
    EXPECT_EQ(dynamic_cast<ChatMsgEmoticon&>(*Model(R"({"emo":55})")).emoData, 55);

    // Parsing a picture also notes it in this list. The list is made here so that the case can see
    // that refused keys add nothing and the one good key adds one entry.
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
    // The mask is as long as the word, four asterisks for four letters. It is applied to text
    // messages alone; the same word next to an emoticon or a link is left as written.
    game.blockWordInfos->blockWordInfos = {{.word = "darn"}};
    EXPECT_EQ(dynamic_cast<ChatMsgText&>(*Model(R"({"text":"oh darn it"})")).textMessage, "oh **** it");
    EXPECT_EQ(dynamic_cast<ChatMsgEmoticonWithText&>(*Model(R"({"emo":1,"text":"oh darn"})")).textMessage, "oh darn");
    EXPECT_EQ(dynamic_cast<ChatMsgURL&>(*Model(R"({"text":"darn www.a.test"})")).textMessage, "darn www.a.test");
}

TEST_F(ChatParty, TheWriterMakesCompactBodies) {
    // An empty text is still written when there is no emoticon, since the body would otherwise
    // hold nothing, but it is dropped beside one. Quotes are escaped and angle brackets are not.
    EXPECT_EQ(Body(-1, "<b>hi</b>"), R"({"text":"<b>hi</b>"})");
    EXPECT_EQ(Body(-1, ""), R"({"text":""})");
    EXPECT_EQ(Body(12, ""), R"({"emo":12})");
    EXPECT_EQ(Body(12, "hi \"you\""), R"({"emo":12,"text":"hi \"you\""})");
}

TEST_F(ChatParty, RowsFollowTheRunsOfSendersAndTheirTimes) {
    game.MIDX = 9;
    // Rounds down to a full minute: the remainder is 20,000, so the base is 1,699,999,980,000. The
    // offsets of 1,000 and 2,000 then surely share a minute, and 70,000 falls into the next.
    const qint64 minute = 1'700'000'000'000 - 1'700'000'000'000 % 60'000;
    Push(7, R"({"text":"a"})", "a", minute);
    Push(7, R"({"text":"b"})", "b", minute + 1000);
    Push(9, R"({"text":"c"})", "c", minute + 2000);
    // The notice carries the same user id as the message after it. That message still gets its
    // name back, so it is the notice that breaks the run and not a change of sender.
    Hub().ReceiveChat(std::make_shared<ChatMsgEnterNotice>(ChatPartyModel::CHATPARTY_NOTI(
                          Object().PutLong(Flag::FLAG_USER_MIDX, 7).PutText(Flag::FLAG_USER_NAME, "Bo"))),
                      eChatChannelType::ChatParty);
    Push(7, R"({"text":"d"})", "d", minute + 70'000);

    UIChatPartyPopup& screen = Screen();
    // Five messages and a padding row at each end.
    ASSERT_EQ(screen.Rows->Count(), 7);
    EXPECT_EQ(screen.Rows->At<ChatRow>(0).kind, "PaddingObject");
    EXPECT_EQ(screen.Rows->At<ChatRow>(6).kind, "PaddingObject");
    EXPECT_EQ(RowOf(0).kind, "ChatMsgItemText");
    EXPECT_EQ(RowOf(1).kind, "ChatMsgItemTextNoName");
    // An own message has no name even as the first of its run, so its kind does not change as the
    // kinds of others do.
    EXPECT_EQ(RowOf(2).kind, "ChatMsgItemTextMeNoName");
    EXPECT_EQ(RowOf(3).kind, "ChatMsgItemNoti");
    EXPECT_EQ(RowOf(3).text, "Bo Joined chat!");
    EXPECT_EQ(RowOf(4).kind, "ChatMsgItemText") << "a notice ends the run";
    EXPECT_FALSE(RowOf(0).showTime) << "the same sender goes on within the minute";
    EXPECT_TRUE(RowOf(1).showTime) << "the next message is another sender's";
    EXPECT_TRUE(RowOf(4).showTime) << "the newest always shows its time";
    EXPECT_EQ(RowOf(0).color, RowOf(1).color);
    EXPECT_NE(RowOf(0).color, RowOf(2).color);

    // Notices of a kick and a mute read as the others do; no flow makes them.
    for (const eMsgType kind : {eMsgType::Ban, eMsgType::Mute}) {
        auto notice = std::make_shared<ChatMsgEnterNotice>(ChatPartyModel::CHATPARTY_NOTI(
            Object().PutLong(Flag::FLAG_USER_MIDX, 8).PutText(Flag::FLAG_USER_NAME, "Cy")));
        // The enter notice is the one class used for all three, and its text is chosen by the
        // type, so changing the type after construction is enough.
        notice->msgType = kind;
        Hub().ReceiveChat(notice, eChatChannelType::ChatParty);
    }
    EXPECT_EQ(RowOf(5).kind, "ChatMsgItemNoti");
    EXPECT_EQ(RowOf(5).text, "Cy has been kicked out.");
    EXPECT_EQ(RowOf(6).text, "Cy has been muted.");

    // A new message changes the row of the one before it.
    Push(7, R"({"text":"e"})", "e", minute + 71'000);
    Push(7, R"({"text":"f"})", "f", minute + 72'000);
    // Five messages, two notices and the two new ones make nine, plus the two padding rows.
    ASSERT_EQ(screen.Rows->Count(), 11);
    // This was the newest row and showed its time until the next message of the same sender came
    // in the same minute.
    EXPECT_FALSE(RowOf(7).showTime);
    EXPECT_EQ(RowOf(8).kind, "ChatMsgItemTextNoName");
}

TEST_F(ChatParty, TheFirstSixSendersGetSixColours) {
    QSet<QRgb> colours;
    // Six different ids must give six different colours. The seventh has to reuse one of them, and
    // asking twice for the same id gives the same colour, so a sender keeps it for all messages.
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
    // Hiding replaces what the row shows but not the stored message, which is why the same push
    // with a hide value of 0 can bring the text back.
    EXPECT_EQ(RowOf(0).text, "deleted message");
    EXPECT_TRUE(RowOf(0).hidden);
    EXPECT_EQ(RowOf(1).text, "fine");
    Dispatch(Packet::PACKET_CHATPARTY_DELETE_MESSAGE,
             Object().PutText(Flag::FLAG_MESSAGE_IDX, "nobody").PutByte(Flag::FLAG_MESSAGE_HIDE, 1));
    // An id that no message has is ignored and leaves the rows alone.
    EXPECT_EQ(RowOf(1).text, "fine");
    Dispatch(Packet::PACKET_CHATPARTY_DELETE_MESSAGE,
             Object().PutText(Flag::FLAG_MESSAGE_IDX, "m1").PutByte(Flag::FLAG_MESSAGE_HIDE, 0));
    EXPECT_EQ(RowOf(0).text, "secret");
    // Two messages and two padding rows: a deleted message keeps its place in the list.
    EXPECT_EQ(screen.Rows->Count(), 4);
}

TEST_F(ChatParty, TheBoardAndTheTimersReadAsTheServerCountsThem) {
    UIChatPartyPopup& screen = Screen();
    // The timers ignore new values while the event is off, so it has to be switched on first.
    screen.SwitchEventState(true);
    // The countdown shows the seconds left over after whole blocks of 600: 600 reads 0:00, and
    // 3599 leaves 599, which reads 9:59.
    const std::pair<qint64, QString> countdowns[]{{299, "4:59"}, {300, "5:00"}, {600, "0:00"}, {3599, "9:59"}};
    for (const auto& [seconds, text] : countdowns) {
        screen.SetFiveMinuteTimerConvert(seconds);
        EXPECT_EQ(screen.fiveTimerText.value(), text);
    }
    // The hours do not wrap at a day and may take three digits: 90,000 seconds are 25 hours and
    // 360,000 are 100.
    const std::pair<qint64, QString> totals[]{{3725, "01:02:05"}, {90000, "25:00:00"}, {360000, "100:00:00"}};
    for (const auto& [seconds, text] : totals) {
        screen.SetTotalTimerConvert(seconds);
        EXPECT_EQ(screen.totalTimerText.value(), text);
    }
    // Each talker counts for five points, so 1,234 talkers give 6,170.
    Hub().chattingInfo.TalkerCnt = 1234;
    screen.SetStartPointBoard();
    EXPECT_EQ(screen.onUserCountText.value(), "1,234x5P");
    EXPECT_EQ(screen.pointText.value(), "+6,170P");
    EXPECT_EQ(screen.offUserCountText.value(), "1,234");
    // A negative count is shown as 0.
    Hub().chattingInfo.TalkerCnt = -4;
    screen.SetStartPointBoard();
    EXPECT_EQ(screen.offUserCountText.value(), "0");

    screen.SwitchEventState(false);
    screen.SetFiveMinuteTimerConvert(10);
    // Ten seconds would read 0:10 if the call were heard; the text is still the one the loop above
    // left last.
    EXPECT_EQ(screen.fiveTimerText.value(), "9:59") << "the event is off: the countdown stays";
}

TEST_F(ChatParty, ThePhaseAndTheTimePointReachTheBoardWhileChatting) {
    Load(SceneDefine::ChatParty);
    UIChatPartyPopup& screen = Screen();
    // The clips of a time point: the board's heart, and the points won.
    QObject* heart = screen.View()->findChild<QObject*>("5minPoint");
    QObject* points = screen.View()->findChild<QObject*>("5minPoint_text");
    ASSERT_TRUE(heart && points);
    // Both clips have to run: the two are started together by one gain, so either alone would be a
    // failure.
    const auto animating = [&] { return heart->property("running").toBool() && points->property("running").toBool(); };
    const auto gain = [](VitaPointType type) {
        Dispatch(Packet::PACKET_VITA_METER_POINT_LOG,
                 Object()
                     .PutInt(Flag::FLAG_VITA_METER_POINT_TYPE, static_cast<int>(type))
                     .PutLong(Flag::FLAG_VITAPOINTS, 300));
    };
    {
        // The block ends this state before the chatting one begins, so the two never overlap.
        const InState elsewhere(eQuovaraStates::Partyroom);
        gain(VitaPointType::TimePoint);
        EXPECT_FALSE(animating()) << "the party room's gains are not the chat party's";
    }
    // This state lasts to the end of the case. The last pushes therefore arrive while chatting,
    // and only the closed screen keeps them from showing.
    const InState chatting(eQuovaraStates::Chatting);
    gain(VitaPointType::AchievementPoint);
    EXPECT_FALSE(animating()) << "only the time point animates";
    gain(VitaPointType::TimePoint);
    EXPECT_TRUE(animating()) << "the heart and the points won";

    // Phase 1 comes before each of the others, so every "off" is a real change and cannot be left
    // over from the phase before.
    const std::pair<int, bool> phases[]{{1, true}, {2, false}, {1, true}, {3, false}, {1, true}, {4, false}};
    for (const auto& [phase, eventOn] : phases) {
        Dispatch(Packet::PACKET_EVENT_STATUS, Object().PutInt(Flag::FLAG_TYPE, phase));
        EXPECT_EQ(screen.isEventCheck.value(), eventOn) << phase;
    }

    UIInstance::Instance()->ExitPopupUI(true);
    gain(VitaPointType::TimePoint);
    Dispatch(Packet::PACKET_EVENT_STATUS, Object().PutInt(Flag::FLAG_TYPE, 1));
    EXPECT_FALSE(Hub().Screen()) << "a closed screen hears nothing, and nothing opens it";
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
        // Counted in the stored messages, not in the rows, so that a mark without a text can be
        // seen to add nothing at all.
        const int before = Hub().Message->ChatPartyMsgData.ListCount();
        Dispatch(Packet::PACKET_CHAT_ACHIEVEMENT, Object().PutLong(Flag::FLAG_ACHIEVEMENT_MINUTES, hours));
        const int after = Hub().Message->ChatPartyMsgData.ListCount();
        EXPECT_EQ(after - before, text.isEmpty() ? 0 : 1) << hours;
        if (!text.isEmpty()) {
            EXPECT_EQ(RowOf(after - 1).text, text);
        }
    }
    // Hour 1 does make a notice while the event is on, as the confetti case relies on, so the
    // unchanged count is due to the event being off. The five are the marks above that have a
    // text.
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
    // The second mark falls inside the first one's confetti, so the first is stopped by being
    // replaced and not because its time ran out.
    Pass(5);
    mark(3);
    EXPECT_FALSE(RowOf(0).celebrating) << "the newer mark takes the confetti over";
    EXPECT_TRUE(RowOf(1).celebrating);
    EXPECT_TRUE(screen.confettiOn.value());
    // Now 15.1 have passed since the second mark and 20.1 since the first, which is past the end
    // for both.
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
    // The room id differs from the fixture's chat-1, so neither the count nor the users are taken,
    // although both fields are well formed.
    EXPECT_EQ(Hub().chattingInfo.TalkerCnt, 0);
    EXPECT_TRUE(Hub().chattingUserListInfo.chatUserInfoMap.isEmpty());
    Dispatch(Packet::PACKET_NOTI_CHAT_USER_LIST, Object()
                                                     .PutText(Flag::FLAG_UID, "chat-1")
                                                     .PutInt(Flag::FLAG_CHAT_TALKER_CNT, 3)
                                                     .PutObjectArray(Flag::FLAG_USER_LIST, users));
    EXPECT_EQ(Hub().chattingInfo.TalkerCnt, 3);
    Push(7, R"({"text":"host here"})", "h");
    // The pushed message itself carries permission 3. The mark of 0 can only come from the user
    // list, so the list decides the rank shown beside a message.
    EXPECT_EQ(RowOf(0).mark, 0) << "the host's mark";
}

TEST_F(ChatParty, AnUnknownEmoticonLeavesARecycledRowBlank) {
    EmoticonPlayer player;
    player.SetNumber(1);
    Frames(2);
    EXPECT_FALSE(player.Image().value<QImage>().isNull()) << "emoticon 1 has frames";
    // The same player is used again, as a recycled row does. Without clearing, the frames of
    // emoticon 1 would stay on a row whose message has none; 56 is one past the last emoticon.
    player.SetNumber(56);
    Frames(2);
    EXPECT_TRUE(player.Image().value<QImage>().isNull()) << "the row's old emoticon is gone";
}

// A message row as the chat's list lays it out, 1080 wide.
class MessageBubble : public ChatParty {
protected:
    // Builds one row from the real QML type, with its data given at creation so that its bindings
    // never see an empty row. The caller owns the item: the parent item set below only places it
    // in the scene and does not delete it.
    std::unique_ptr<QQuickItem> Show(const ChatRow& row) {
        QQmlComponent component(&engine::Resources::Get().Qml());
        component.setData("import Quovara\nChatMessageRow { width: 1080 }", {});
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{"row", QVariant::fromValue(row)}, {"screen", QVariant::fromValue<QObject*>(&Screen())}})));
        EXPECT_TRUE(item) << component.errorString().toStdString();
        if (item) item->setParentItem(UIInstance::GetRootCanvas());
        // Lets the layout settle before a case measures anything.
        Frames(1);
        return item;
    }
    // Throws with the missing part's name, so a renamed item fails the case clearly where a null
    // reference would crash the run.
    static QQuickItem& Part(const QQuickItem& root, const QString& name) {
        auto* found = root.findChild<QQuickItem*>(name);
        if (!found) throw std::runtime_error("the row has no " + name.toStdString());
        return *found;
    }
    static QSizeF Size(const QQuickItem& item) { return item.size(); }
    // The implicit width is that of the unwrapped line, so it can exceed 600 while the item itself
    // is held at 600. The height below is the laid-out one, after wrapping.
    static double TextWidth(const QQuickItem& row) { return Part(row, "mMsgText").implicitWidth(); }
    static double TextHeight(const QQuickItem& row) { return Part(row, "mMsgText").height(); }
};

TEST_F(MessageBubble, ABubbleIsItsContentPlusItsTemplatesPadding) {
    game.MIDX = 9;
    // Eight repeats make 112 characters, enough to pass the wrapping width of 600.
    const QString longLine = QString("so many words ").repeated(8);
    Push(7, R"({"text":"hi"})", "a");
    Push(7, R"({"text":"there"})", "b");
    Push(9, R"({"text":"mine"})", "c");
    Push(9, R"({"text":"mine again"})", "d");
    Push(7, QString(R"({"text":"%1"})").arg(longLine), "e");
    Push(9, QString(R"({"text":"%1"})").arg(longLine), "f");
    Push(7, R"({"text":"www.quovara.invalid/a"})", "g");
    Push(7, Body(3, "with a word"), "h");

    const auto named = Show(RowOf(0));
    const QQuickItem& nameLabel = Part(*named, "userName");
    // The first bubble of a run is as wide as the wider of name and text, plus 133. Its height
    // adds 77 to the text; a bubble that continues the run has no name line and adds only 110 and
    // 60.
    EXPECT_EQ(Size(Part(*named, "backgroundImage")),
              QSizeF(133 + std::max(nameLabel.implicitWidth(), TextWidth(*named)), 77 + TextHeight(*named)));
    const auto continued = Show(RowOf(1));
    EXPECT_EQ(Size(Part(*continued, "backgroundImage")),
              QSizeF(110 + TextWidth(*continued), 60 + TextHeight(*continued)));
    EXPECT_FALSE(Part(*continued, "userName").isVisible());

    // Own bubbles stand at the right edge; one that continues a run is 20 narrower and 20 further in.
    const auto own = Show(RowOf(2));
    const QQuickItem& ownBubble = Part(*own, "backgroundImage");
    EXPECT_EQ(Size(ownBubble), QSizeF(133 + TextWidth(*own), 60 + TextHeight(*own)));
    // The right edge stays 32 from the border of the 1080 wide row whatever the text, so own
    // bubbles grow to the left.
    EXPECT_EQ(ownBubble.x() + ownBubble.width(), 1080 - 32);
    const auto ownAgain = Show(RowOf(3));
    const QQuickItem& ownAgainBubble = Part(*ownAgain, "backgroundImage");
    // Continuing an own run takes 20 off the width and moves the right edge in by another 20, from
    // 1048 to 1028.
    EXPECT_EQ(ownAgainBubble.width(), 133 - 20 + TextWidth(*ownAgain));
    EXPECT_EQ(ownAgainBubble.x() + ownAgainBubble.width(), 1080 - 32 - 20);

    // Text wider than 600 wraps at 600, and the first of a run then pads as a wide text does.
    const auto wide = Show(RowOf(4));
    // Guards the case: with a font that made the line shorter, the checks for a wide text would
    // test a narrow one.
    ASSERT_GT(TextWidth(*wide), 600);
    EXPECT_EQ(Part(*wide, "mMsgText").width(), 600);
    // This bubble still shows a name, but its height adds 60 and not the 77 of the narrow first
    // bubble. Own and other bubbles agree once the text is wide.
    EXPECT_EQ(Size(Part(*wide, "backgroundImage")), QSizeF(133 + 600, 60 + TextHeight(*wide)));
    const auto ownWide = Show(RowOf(5));
    EXPECT_EQ(Size(Part(*ownWide, "backgroundImage")), QSizeF(133 + 600, 60 + TextHeight(*ownWide)));

    // A link not found yet keeps the compact bubble; an emoticon with text is at least 300 across.
    const auto link = Show(RowOf(6));
    // The .invalid domain is reserved and never resolves, so no preview can turn up. The bubble is
    // at least 500 wide inside its padding and has the height of a first bubble with a name.
    EXPECT_EQ(Size(Part(*link, "backgroundImage")),
              QSizeF(133 + std::max(500.0, TextWidth(*link)), 77 + TextHeight(*link)));
    EXPECT_FALSE(Part(*link, "URLRect").isVisible());
    const auto both = Show(RowOf(7));
    // This message continues the sender's run, hence 110 for the width. The height adds a fixed
    // 375, which leaves room for the emoticon above the text.
    EXPECT_EQ(Size(Part(*both, "backgroundImage")),
              QSizeF(110 + std::max(300.0, TextWidth(*both)), 375 + TextHeight(*both)));
}

TEST_F(MessageBubble, AnEmoticonsBubbleIsFixedAndAnOwnRunMovesItsEmoticon) {
    game.MIDX = 9;
    Push(7, R"({"emo":2})", "a");
    Push(7, R"({"emo":2})", "b");
    Push(9, R"({"emo":2})", "c");
    Push(9, R"({"emo":2})", "d");
    // Row 0 opens the run and is not measured; this one continues it, so no name line adds to the
    // height.
    const auto other = Show(RowOf(1));
    EXPECT_EQ(Size(Part(*other, "backgroundImage")), QSizeF(410, 350));
    const auto own = Show(RowOf(2));
    EXPECT_EQ(Size(Part(*own, "backgroundImage")), QSizeF(410, 350));
    const auto ownAgain = Show(RowOf(3));
    // The same 20 narrower as an own text that continues a run, with the emoticon shifted by half
    // of that, 10, to stay in the middle of the bubble.
    EXPECT_EQ(Size(Part(*ownAgain, "backgroundImage")), QSizeF(390, 350));
    EXPECT_EQ(Part(*ownAgain, "mAnimatedImage").x() - Part(*own, "mAnimatedImage").x(), 10);
    EXPECT_EQ(Part(*own, "mAnimatedImage").y(), 25);
}

TEST_F(MessageBubble, OwnBubblesTakeTheSendersColourInAPartyAndPinkInAConversation) {
    game.MIDX = 9;
    Push(9, R"({"text":"mine"})", "a");
    const auto party = Show(RowOf(0));
    EXPECT_EQ(Part(*party, "backgroundImage").property("color").value<QColor>(),
              Hub().Message->GetChatBubbleColorByMIDX(9));
    // A copy of the party's row with another colour stands in for a conversation's row. Both go
    // through the same QML, so the colour has to come from the row and cannot be fixed in the
    // template.
    ChatRow conversation = RowOf(0);
    conversation.color = QColor("#ffe8ff");
    const auto direct = Show(conversation);
    EXPECT_EQ(Part(*direct, "backgroundImage").property("color").value<QColor>(), QColor("#ffe8ff"));
}

TEST_F(MessageBubble, ANamelessPictureShowsLoadingDotsUntilItsPictureHasCome) {
    game.MIDX = 9;
    Push(7, R"({"text":"look"})", "a");
    // The text before it makes this picture continue a run, so its bubble has no name line.
    Push(7, R"({"pic":"ChatImage/00000000-0000-4000-8000-000000000001"})", "b");
    const auto picture = Show(RowOf(1));
    EXPECT_TRUE(Part(*picture, "LoadingDots").isVisible());
    EXPECT_FALSE(picture->findChild<QObject*>("pictureTap")->property("enabled").toBool())
        << "no viewer and no options for a picture that is not there yet";
    // The padding of 110 and 60 surrounds a box of 450 by 450, giving 560 by 510 until the real
    // proportions are known.
    EXPECT_EQ(Size(Part(*picture, "backgroundImage")), QSizeF(110 + 450, 60 + 450)) << "the whole box, meanwhile";
}

TEST_F(ChatParty, FramesGoByTheirIndexAndAMissingImageShowsNoneForItsDelay) {
    // Makes a table row of group 1; index, path and delay are what the order and the frames depend
    // on.
    const auto row = [](int index, const QString& path, float delay) {
        auto made = std::make_shared<Table::ChatEmoticonInfo>();
        made->Group = 1;
        made->Index = index;
        made->ImagePath = path;
        made->Delay = delay;
        return Table::Row<Table::ChatEmoticonInfo>(made);
    };
    const auto frames = EmoticonManager::MakeFrames(
        {row(3, "Images/Emoticons/RZ01_2", 0.3F), row(1, "Images/Emoticons/RZ01_0", 0.1F),
         row(2, "Images/Emoticons/Nowhere", 0.2F), row(1, "Images/Emoticons/RZ01_1", 0.15F)});
    // A frame whose image is missing is kept and not dropped, so that the animation's timing stays
    // as the table gives it.
    ASSERT_EQ(frames.size(), 4);
    // The input order is 3, 1, 2, 1. Sorting by index has to be stable, or the two rows of index 1
    // could swap and 0.15 come before 0.1. The parentheses keep the macro from splitting the list
    // at its commas.
    EXPECT_THAT((QList<float>{frames[0].delay, frames[1].delay, frames[2].delay, frames[3].delay}),
                ElementsAre(0.1F, 0.15F, 0.2F, 0.3F))
        << "by Index, ties in table order";
    EXPECT_FALSE(frames[0].sprite.isNull());
    EXPECT_TRUE(frames[2].sprite.isNull()) << "the missing image is no frame's, and nothing throws";
    EXPECT_FALSE(frames[3].sprite.isNull());
}

TEST_F(ChatParty, EveryEmoticonOfTheTableIsReadyFromTheStartAndAShowRestartsIt) {
    for (const auto& button : TableManager::Instance()->GetChatEmoticonInfos())
        EXPECT_FALSE(EmoticonManager::Instance()->Frames(button->Group).isEmpty()) << button->Group;

    EmoticonPlayer player;
    player.Show(1);
    const QImage first = player.Image().value<QImage>();
    Pass(0.16);
    // Without this check the last comparison would also hold for a player that had never moved off
    // its first frame.
    ASSERT_NE(player.Image().value<QImage>(), first) << "on its second frame";
    player.Show(1);
    EXPECT_EQ(player.Image().value<QImage>(), first) << "a row filled again with the same emoticon plays it anew";
}

TEST_F(ChatParty, ARowShowsItsOwnMessageWhateverChatIsOnTop) {
    Push(7, R"({"text":"party line"})", "p1");
    UIChatPartyPopup& screen = Screen();
    // Another chat opened on top, with messages of its own, takes no part in the party's rows.
    PartyMaister::PrivateChat().CurrentChat = engine::MakeGuarded<UIChatPartyPopup>(&screen);
    Dispatch(Packet::PACKET_CHATPARTY_DELETE_MESSAGE,
             Object().PutText(Flag::FLAG_MESSAGE_IDX, "p1").PutByte(Flag::FLAG_MESSAGE_HIDE, 1));
    EXPECT_EQ(RowOf(0).text, "deleted message");
    // The private chat outlives this case, so it must not go on naming this screen as its current
    // chat.
    PartyMaister::PrivateChat().CurrentChat = nullptr;
}

TEST_F(ChatParty, TheDeleteRightFollowsTheRanks) {
    UIChatPartyPopup& screen = Screen();
    // Gives the user one rank and the sender another, holds a message of sender 7 and reports
    // whether deleting is offered. Without a target the sender is missing from the list, as after
    // leaving. No popup at all counts as no.
    const auto holdAs = [&](int own, std::optional<int> target) {
        QList<Object> users{Object().PutLong(Flag::FLAG_USER_MIDX, 1).PutInt(Flag::FLAG_CHAT_USER_PERMISSION, own)};
        if (target)
            users.append(Object().PutLong(Flag::FLAG_USER_MIDX, 7).PutInt(Flag::FLAG_CHAT_USER_PERMISSION, *target));
        Hub().chattingUserListInfo = ChattingUserListInfo::Parse(users);
        screen.OnHold_ChatMsg(7, "hi", "m1");
        auto* options = UIInstance::Instance()->GetPopup<UIChatMsgOptionPopup>();
        const bool canDelete = options && options->showsDelete.value();
        // Closed each time, so the next call cannot read the options of the one before.
        if (options) UIInstance::Instance()->ClosePopupUI(options);
        return canDelete;
    };
    // A smaller number is a higher rank, and the own rank has to be strictly higher than the
    // sender's. That is not enough for a talker, whose 3 is above 4 and who still gets no delete.
    EXPECT_TRUE(holdAs(2, 3)) << "a moderator over a talker";
    EXPECT_FALSE(holdAs(2, 1)) << "a moderator under a co-creator";
    EXPECT_FALSE(holdAs(2, 2)) << "a moderator beside a moderator";
    EXPECT_TRUE(holdAs(0, std::nullopt)) << "the host over someone who has left";
    EXPECT_FALSE(holdAs(3, 4)) << "a talker deletes nothing of others";
}

TEST_F(ChatParty, TheUserOptionsFollowTheRoleAndTheRelation) {
    using Popup = UIChatPartyUserOptionPopup;
    // Asks for the buttons without opening the popup. The matchers below compare the order too,
    // since a button's slot is its place in this list.
    const auto slotsFor = [](int own, int target, int relation) {
        Popup::Ininfo info;
        info.targetPermission = target;
        info.relation = relation;
        return Popup::SetButtons(own, info);
    };
    // The rank decides the first group: the host may appoint both roles, a co-creator only
    // moderators, a moderator none, though all three may mute and kick someone below them.
    EXPECT_THAT(slotsFor(0, 3, 0), ElementsAre(Popup::Moderator, Popup::CoCreator, Popup::Mute, Popup::Kick,
                                               Popup::AddFriend, Popup::Profile, Popup::Block, Popup::Report));
    EXPECT_THAT(slotsFor(1, 3, 3), ElementsAre(Popup::Moderator, Popup::Mute, Popup::Kick, Popup::Profile,
                                               Popup::Unfriend, Popup::Message, Popup::Block, Popup::Report));
    // The relation swaps the friend button: 0 offers adding, 1 accepting, 3 unfriending and a
    // message, and 7 shows the request as sent.
    EXPECT_THAT(slotsFor(2, 3, 1),
                ElementsAre(Popup::Mute, Popup::Kick, Popup::Accept, Popup::Block, Popup::Profile, Popup::Report));
    EXPECT_THAT(slotsFor(2, 2, 4), ElementsAre(Popup::Profile, Popup::Report)) << "no rank over an equal";
    EXPECT_THAT(slotsFor(3, 4, 8), ElementsAre(Popup::Report));
    EXPECT_THAT(slotsFor(3, 3, 7), ElementsAre(Popup::RequestSent, Popup::Block, Popup::Report));
}

TEST_F(ChatParty, ARefusedEnterInsideAPartyKeepsTheScreen) {
    // Set to a known orientation first, so that a refusal which wrongly turned the screen would
    // show.
    UIInstance::Instance()->ChangeScreen(eScreenType::Portrait);
    UIChatPartyPopup& screen = Screen();
    Dispatch(Packet::PACKET_STAR_CHAT_ENTER,
             Object().PutInt(Flag::FLAG_RESULT, 1).PutText(Flag::FLAG_RESULT_MSG, "OverflowUser"));
    EXPECT_EQ(Hub().Screen(), &screen);
    EXPECT_EQ(UIInstance::Instance()->GetScreenType(), eScreenType::Portrait);
    EXPECT_TRUE(UIInstance::Instance()->IsOpen(ePopupType::P_UINoticePopup));
}

TEST_F(ChatParty, AnAcceptedEnterChangesTheRoomOnlyOnceTheMoveHasJoinedIt) {
    Dispatch(Packet::PACKET_STAR_CHAT_ENTER, Object()
                                                 .PutInt(Flag::FLAG_RESULT, 0)
                                                 .PutText(Flag::FLAG_UID, "chat-9")
                                                 .PutText(Flag::FLAG_STAR_NAME, "Lunavelle"));
    // An accepted enter is only a promise: the new room waits in joiningInfo, and chattingInfo
    // keeps the old one, so that messages and lists of the present room are still matched rightly.
    EXPECT_EQ(Hub().chattingInfo.ChatID, "chat-1") << "the room the user is in stays until the move joins";
    ASSERT_TRUE(Hub().joiningInfo);
    EXPECT_EQ(Hub().joiningInfo->ChatID, "chat-9");
    Dispatch(Packet::PACKET_STAR_CHAT_ENTER, Object().PutInt(Flag::FLAG_RESULT, 2));
    EXPECT_EQ(Hub().joiningInfo->ChatID, "chat-9") << "a result of 2 does nothing";
    // Emptied by hand, so that the last check can only fail through the second enter.
    Hub().joiningInfo.reset();

    // A move that cannot begin leaves no room data for a later one.
    Rooms().isTransitioningRoom = true;
    Dispatch(Packet::PACKET_STAR_CHAT_ENTER, Object().PutInt(Flag::FLAG_RESULT, 0).PutText(Flag::FLAG_UID, "chat-8"));
    Rooms().isTransitioningRoom = false;
    EXPECT_FALSE(Hub().joiningInfo);
}

TEST_F(ChatParty, ARefusedPhotoListKeepsThePhotosHeld) {
    Hub().ChatPartyPhotoInfo = std::make_unique<ChatPartyPhotoInfo>();
    // The photo is filed under message id m1, which is what the lookup below asks for.
    Hub().ChatPartyPhotoInfo->Add({"ChatImage/p1", "Bo", "m1", 7, 0});
    Dispatch(Packet::PACKET_PICTURE_LIST,
             Object().PutText(Flag::FLAG_ERROR_CODE, "E1").PutText(Flag::FLAG_ERROR_MESSAGE, "not in a chat party"));
    // An error answer carries no photos. Taking it for an empty list would wipe what the chat has
    // already gathered.
    ASSERT_TRUE(Hub().ChatPartyPhotoInfo);
    EXPECT_TRUE(Hub().ChatPartyPhotoInfo->GetPhotoInfo("m1"));
}

TEST_F(ChatParty, ARefusedCreateUndoesWhatTheConfirmationDid) {
    UICreateChatParty::Open();
    auto* form = UIInstance::Instance()->GetPopup<UICreateChatParty>();
    ASSERT_NE(form, nullptr);
    form->OnValueChange("Night owls");
    form->OnClick_Next();
    auto* confirm = UIInstance::Instance()->GetPopup<UICreateRoomConfirmPopup>();
    ASSERT_NE(confirm, nullptr);
    // Confirming marks the party as created and a room as being made before the server has
    // answered. A refusal must therefore take back each of these, and give the form its button
    // again.
    confirm->OnClick_OK();
    EXPECT_TRUE(game.bCreatingRoom);
    EXPECT_FALSE(form->nextButton.value()) << "one request at a time";
    // A reference and not a copy, so it shows the status both before and after the refusal.
    const PartyStatusInfo& status = game.PartyInfoContainer->PartyStatusInfo;
    EXPECT_EQ(status.FLAG_CHAT_PARTY_TYPE, PartyStatus::Created);
    Dispatch(Packet::PACKET_STAR_CHAT_CREATE,
             Object().PutInt(Flag::FLAG_RESULT, 1).PutText(Flag::FLAG_RESULT_MSG, "This star has a party open"));
    EXPECT_FALSE(game.bCreatingRoom) << "the next room is not taken for this one";
    EXPECT_EQ(status.FLAG_CHAT_PARTY_TYPE, PartyStatus::NotCreate) << "the create menu offers it again";
    EXPECT_TRUE(form->nextButton.value());
    // The form stays open with the typed title, so the user can try again without typing it anew.
    EXPECT_EQ(form->titleText.value(), "Night owls");
}

class ChatPartyCreation : public ConnectedApp {
protected:
    static PartyStatusInfo& Status() { return GameInstance::Instance()->PartyInfoContainer->PartyStatusInfo; }
    // Types the title, if any, and confirms.
    static void Create(const QString& title = {}) {
        UICreateChatParty::Open();
        auto* form = UIInstance::Instance()->GetPopup<UICreateChatParty>();
        ASSERT_NE(form, nullptr);
        if (!title.isEmpty()) form->OnValueChange(title);
        form->OnClick_Next();
        auto* confirm = UIInstance::Instance()->GetPopup<UICreateRoomConfirmPopup>();
        ASSERT_NE(confirm, nullptr);
        confirm->OnClick_OK();
    }
};

TEST_F(ChatPartyCreation, APlannedChatPartyOpensAsPlannedAndAnotherByItsTitle) {
    Create("Night owls");
    QList<Object> sent = Requests(Packet::PACKET_STAR_CHAT_CREATE);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].GetText(Flag::FLAG_CHAT_TITLE), "Night owls");
    UIInstance::Instance()->ExitPopupUI(true);

    // The first create left the status at Created. Resetting it and marking a reminder as Created
    // describes a user who has planned a party but not opened one.
    Status().FLAG_CHAT_PARTY_TYPE = PartyStatus::NotCreate;
    Status().FLAG_CHAT_REMINDER_TYPE = PartyStatus::Created;
    Status().FLAG_UID = "plan-4";
    Status().FLAG_CHAT_TITLE = "Sunday listening";
    // No title is typed: the form has to fill it in from the plan.
    Create();
    // Asks for requests of every command, so an ordinary create sent beside the planned one would
    // raise the count to two.
    sent = Requests();
    ASSERT_EQ(sent.size(), 1) << "the planned party, and no new one";
    EXPECT_EQ(sent[0].GetText(Flag::FLAG_COMMAND), Packet::PACKET_STAR_CHAT_REMINDER_CREATE);
    EXPECT_EQ(sent[0].GetText(Flag::FLAG_UID), "plan-4");
    auto* form = UIInstance::Instance()->GetPopup<UICreateChatParty>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->titleText.value(), "Sunday listening") << "the form shows the planned title";
    EXPECT_EQ(Status().FLAG_CHAT_PARTY_TYPE, PartyStatus::Created);

    // A refused start comes back as a refused create, and is undone alike.
    Arrive(Packet::PACKET_STAR_CHAT_CREATE, Object().PutInt(Flag::FLAG_RESULT, 1));
    // The status was set to Created by the confirmation and is taken back, as for a party opened
    // by its title.
    EXPECT_EQ(Status().FLAG_CHAT_PARTY_TYPE, PartyStatus::NotCreate);
    EXPECT_FALSE(GameInstance::Instance()->bCreatingRoom);
    EXPECT_TRUE(form->nextButton.value());
    UIInstance::Instance()->ExitPopupUI(true);
}

TEST_F(ChatParty, TheDoorShowsItsFaceAndOnlyAnOpenOneTakesATap) {
    ChatPartyEntrance door;
    ChatPartyEntrance::ChatPartyEnteranceData data;
    // Type 2 is the open door, type 1 the reserved one.
    data.chatPartyEntranceType = 2;
    data.title = "Night owls";
    data.talkerCount = 3;
    data.talkerMaxCount = 50;
    data.chatRoomId = "chat-1";
    door.SetInfo(data);
    EXPECT_EQ(door.face.value(), 2);
    EXPECT_EQ(door.talkerCountText.value(), "3/50");
    door.OnClick_Join();
    auto* card = UIInstance::Instance()->GetPopup<UIChatRoomInfoPopup>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->countText.value(), "3/50");
    // Closed here so that the next look for the card cannot find this one.
    UIInstance::Instance()->ClosePopupUI(card);

    data.chatPartyEntranceType = 7;
    door.SetInfo(data);
    // The face and the tap are decided separately: after type 7 the door still looks open, but the
    // tap goes by the type last set and does nothing.
    EXPECT_EQ(door.face.value(), 2) << "an unknown type keeps the look";
    door.OnClick_Join();
    EXPECT_FALSE(UIInstance::Instance()->GetPopup<UIChatRoomInfoPopup>()) << "and takes no tap";
    data.chatPartyEntranceType = 1;
    door.SetInfo(data);
    EXPECT_EQ(door.reminderText.value(), "It is reserved");
}

TEST_F(ChatParty, APhotoIsSentAtMost1024PixelsOnItsLongerSide) {
    // The longer side becomes 1024 and the other follows in proportion: 1000 * 1024 / 3000 is
    // 341.3, cut to 341. A photo that is exactly 1024 is not changed.
    EXPECT_EQ(UIChatPartyPopup::ResizePhoto(QImage(2048, 1000, QImage::Format_RGBA8888)).size(), QSize(1024, 500));
    EXPECT_EQ(UIChatPartyPopup::ResizePhoto(QImage(1000, 3000, QImage::Format_RGBA8888)).size(), QSize(341, 1024));
    EXPECT_EQ(UIChatPartyPopup::ResizePhoto(QImage(1024, 1024, QImage::Format_RGBA8888)).size(), QSize(1024, 1024));
}

TEST_F(ChatParty, OnlyAnIdThatMakesAStoreKeyIsUploadedUnder) {
    EXPECT_TRUE(ChatPartyParser::IsPictureKey("ChatImage/abc123"));
    // A key is the exact prefix, case included, followed by one non-empty name. Further slashes,
    // dots that climb out, whole addresses and another store's prefix are refused.
    for (const QString key : {"ChatImage/../x", "ChatImage/", "ChatImage/a/../../b", "file:///x", "http://a.test/p.png",
                              "ChatNoticeImage/abc", "chatimage/abc"})
        EXPECT_FALSE(ChatPartyParser::IsPictureKey(key)) << key.toStdString();
}

// A web page opens in the browser (walked in the link journey, since the browser needs a shown window).
TEST_F(ChatParty, ALinkCardOpensNothingButAWebPage) {
    UIInstance& ui = *UIInstance::Instance();
    // The list covers a script, a local file, the app's own scheme and an empty address; none of
    // them may reach the web view.
    for (const QString url : {"javascript:alert(1)", "file:///etc/passwd", "quovara://open?chatRoomIndex=1", ""}) {
        Screen().OnClick_URL(url);
        EXPECT_FALSE(ui.IsOpen(ePopupType::UIWebview)) << url.toStdString();
    }
}

TEST_F(ChatParty, TheLandscapeGridOpensItsViewerOverTheFriendsWindowAndBothCloseOnlyThemselves) {
    Screen();
    Hub().ChatPartyPhotoInfo = std::make_unique<ChatPartyPhotoInfo>();
    for (const QString id : {"p1", "p2", "p3"}) Push(7, R"({"pic":"ChatImage/)" + id + R"("})", id);
    UIInstance& ui = *UIInstance::Instance();

    // Without the friends window there is nothing to open the landscape viewer over.
    QPointer<UIChatPhotoPopup> alone = UIChatPhotoPopup::Place(&Screen());
    alone->OnClick_Image(0);
    EXPECT_FALSE(Screen().findChild<UIChatImagePopup*>());
    alone->OnClick_Back();
    // The popup is not deleted inside its own click handler but by the next frame.
    Frames(1);
    EXPECT_FALSE(alone) << "the landscape grid goes away by itself";
    EXPECT_TRUE(Hub().Screen()) << "and leaves the screen under it";

    friends::OpenFriendSystem();
    UIFriendSystem* window = ui.GetPopup<UIFriendSystem>();
    ASSERT_TRUE(window);
    QPointer<UIChatPhotoPopup> grid = UIChatPhotoPopup::Place(window);
    EXPECT_FALSE(grid->isPortrait.value());
    EXPECT_EQ(grid->Photos->Count(), 3);
    Frames(2);
    // Walks the visual tree, since cells made by a view need not be QObject children that
    // findChild would see. It is a std::function because it calls itself.
    const std::function<QQuickItem*(QQuickItem*, const QString&)> find = [&find](QQuickItem* item,
                                                                                 const QString& name) {
        if (item->objectName() == name) return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = find(child, name)) return found;
        // The cast gives this return the same type as the other two; a bare nullptr would break
        // the deduction of the lambda's return type.
        return static_cast<QQuickItem*>(nullptr);
    };
    QQuickItem* list = find(grid->View(), "photoGrid");
    ASSERT_TRUE(list);
    QMetaObject::invokeMethod(list, "forceLayout");  // the window is never shown, so never lays out by itself
    QQuickItem* cell = find(list, "photo0");
    ASSERT_TRUE(cell);
    EXPECT_DOUBLE_EQ(cell->width(), list->width() / 4) << "landscape cells, four to a row";
    grid->OnClick_Image(1);
    EXPECT_FALSE(ui.GetPopup<UIChatImagePopup>()) << "off the popup stack";
    // The viewer is a child of the window and not a popup on the stack, so it is looked up there.
    QPointer<UIChatImagePopup> viewer = window->findChild<UIChatImagePopup*>();
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->View()->objectName(), "L_UIChatImagePopup");
    EXPECT_FALSE(viewer->isPortrait.value());
    EXPECT_EQ(viewer->startIndex.value(), 1);
    EXPECT_EQ(viewer->userNameText.value(), "Bo");

    // The viewer lies over the grid, so it is closed first. Neither may close the window that
    // holds them, which a close of the topmost popup would do.
    viewer->OnClick_Exit();
    grid->OnClick_Back();
    Frames(1);
    EXPECT_FALSE(viewer);
    EXPECT_FALSE(grid);
    EXPECT_EQ(ui.GetPopup<UIFriendSystem>(), window) << "the friends window stays open";
}

TEST_F(ChatParty, OnlyAPageThatAnswersWithinItsBoundsGetsACard) {
    FakeWeb web;
    web.Serve("/ok", R"(<head><meta property="og:title" content="Fine"></head>)");
    // Puts 3 MiB of blanks before the head, so a reader that stops at its size limit never sees
    // the title.
    web.Serve("/huge", QByteArray(3 << 20, ' ') + R"(<head><meta property="og:title" content="Too far"></head>)");
    web.Redirect("/loop", web.Url("/loop"));
    web.Hold("/stall");
    // Three outcomes are kept apart: no entry or an empty outer value means no answer yet, an
    // empty inner value means answered without a card, and a filled one holds the card.
    std::map<QString, std::optional<std::optional<LinkPreview::OgMeta>>> answers;
    // Declared after the map its callbacks write to, so it is destroyed first while the stalled
    // page is still pending.
    QObject receiver;
    for (const QString path : {"/ok", "/huge", "/loop", "/stall", "/missing"})
        LinkPreview::Load(web.Url(path), &receiver, [&, path](const auto& meta) { answers[path] = meta; });
    LinkPreview::Load("javascript:alert(1)", &receiver, [&](const auto& meta) { answers["script"] = meta; });
    // Five of the six are expected: the stalled page is held back by the server, and waiting for
    // it would only end the loop by its time limit.
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 5; }));
    ASSERT_TRUE(answers["/ok"] && *answers["/ok"]);
    EXPECT_EQ((*answers["/ok"])->title, "Fine");
    for (const QString path : {"/huge", "/loop", "/missing", "script"})
        EXPECT_TRUE(answers[path] && !*answers[path]) << path.toStdString() << ": answered, with no card";
    EXPECT_FALSE(answers.contains("/stall")) << "a stalled page is still waited for, within its time";
}

TEST(ChatPictures, AMessagesPictureKeepsItsAspectWithinItsBox) {
    // Fitting scales the longer side to the box, so 900 by 300 becomes 450 by 150. Small pictures
    // are enlarged: 64 by 64 fills the box.
    EXPECT_EQ(FitInBox({900, 300}, 450), QSizeF(450, 150));
    EXPECT_EQ(FitInBox({300, 900}, 450), QSizeF(150, 450));
    EXPECT_EQ(FitInBox({64, 64}, 450), QSizeF(450, 450));
    EXPECT_EQ(FitInBox({}, 450), QSizeF(450, 450)) << "a picture still loading holds the whole box";
    // Filling scales the shorter side to the cell and lets the longer one run over: 1000 by 500
    // becomes 700 by 350, leaving no gap in the cell.
    EXPECT_EQ(FillCell({1000, 500}, 350), QSizeF(700, 350));
    EXPECT_EQ(FillCell({500, 1000}, 350), QSizeF(350, 700));
}

TEST_F(ChatParty, EachKindOfReactionReusesItsRestingBubblesWhereTheyWere) {
    UIChatPartyPopup& screen = Screen();
    const RowModel& bubbles = *screen.Reactions();
    const auto bubble = [&](int row) { return bubbles.At<ReactionBubble>(row); };
    // Nothing has returned yet, so a second heart cannot reuse the first and needs a row of its
    // own.
    screen.ShowReaction(1);
    screen.ShowReaction(1);
    screen.ShowReaction(2);
    ASSERT_EQ(bubbles.Count(), 3) << "two hearts in the air at once, and a clap";
    for (int row = 0; row < 3; ++row) {
        EXPECT_GE(bubble(row).x, ReactionContainer::lowestX);
        EXPECT_LE(bubble(row).x, ReactionContainer::highestX);
    }
    const double firstX = bubble(0).x;
    // Row 0 now rests. It is kept in the model for the next heart and may not serve another kind,
    // so the smile takes a new row.
    screen.ReturnReactionObject(0);
    screen.ShowReaction(3);
    EXPECT_EQ(bubbles.Count(), 4) << "a resting heart is no smile";
    screen.ShowReaction(1);
    EXPECT_EQ(bubbles.Count(), 4) << "the resting heart goes up again";
    EXPECT_EQ(bubble(0).x, firstX);
    // The count runs over all kinds: heart, heart, clap, smile, heart. A changed number on the
    // same row tells a new flight from the old one.
    EXPECT_EQ(bubble(0).flight, 5) << "the fifth bubble sent up";
    screen.ShowReaction(1);
    EXPECT_EQ(bubbles.Count(), 5) << "none rests: a new one";
}

TEST(ChatPartyShareLink, CarriesTheRoomTheTitleAsShownAndTheDescriptionToTheAppItOpens) {
    ChattingInfo room;
    room.ChatID = "chat9";
    // The title and the description hold characters that separate the parts of a link. Unless they
    // were escaped, the reader would cut them at the ampersand or the equals sign.
    room.ChatTitle = "Late & loud?";
    room.Infomation = "Bring snacks = joy";
    const platform::LinkData opened = platform::ReadDeepLink(UIChatPartyPopup::ShareLinkOf(room));
    EXPECT_EQ(opened.metadata.value("chatRoomIndex").toString(), "chat9");
    EXPECT_EQ(opened.metadata.value("chatRoomTitle").toString(), " Late & loud?");
    EXPECT_EQ(opened.metadata.value("chatRoomDesc").toString(), "Bring snacks = joy");
    // An empty description is left out of the link entirely and not sent as an empty value.
    room.Infomation.clear();
    EXPECT_FALSE(platform::ReadDeepLink(UIChatPartyPopup::ShareLinkOf(room)).metadata.contains("chatRoomDesc"));
}

TEST_F(ChatParty, ALongTitleRunsFromItsRestingPlaceEachTimeItIsSet) {
    // Three repeats make the title too long for its place; one that fits would have no reason to
    // run.
    Hub().chattingInfo.ChatTitle = QString("A very long name for a party ").repeated(3);
    UIChatPartyPopup& screen = Screen();
    screen.SetChatRoomInfo();
    auto* title = screen.View()->findChild<QQuickItem*>("titleText");
    ASSERT_TRUE(title);
    Pass(1);
    ASSERT_LT(title->x(), 0) << "it runs";
    screen.SetChatRoomInfo();
    Frames(1);
    // One frame has passed since the reset, so a small step to the left is allowed for.
    EXPECT_GT(title->x(), -20) << "from the start again";
}

TEST_F(ChatParty, ThePinnedPostsBarSlidesAwayToItsButtonAndBack) {
    UIChatPartyPopup& screen = Screen();
    QObject* in = screen.View()->findChild<QObject*>("Notice_InAnimation");
    QObject* out = screen.View()->findChild<QObject*>("Notice_OutAnimation");
    ASSERT_TRUE(in && out);
    screen.OnClick_CloseNotice();
    EXPECT_TRUE(out->property("running").toBool());
    // The flag that shows the bar drops only at the end of the slide. Dropping it at once would
    // hide the bar before the animation could be seen.
    EXPECT_TRUE(screen.noticeOpen.value()) << "the bar is seen going";
    Pass(1);
    EXPECT_FALSE(screen.noticeOpen.value());
    screen.OnClick_NoticeBtn();
    // On the way back the flag comes first, as a hidden bar could not be seen sliding in.
    EXPECT_TRUE(screen.noticeOpen.value());
    EXPECT_TRUE(in->property("running").toBool());
}

// The thanks follow the form that sent the report (the round trips show it), and no answer opens them by itself.
TEST_F(ChatParty, APictureReportsAnswerWithoutTheFormThatWaitsForItOpensNothing) {
    Screen();
    Dispatch(
        Packet::PACKET_REPORT_CHAT_IMAGE,
        Object().PutText(Flag::FLAG_ERROR_CODE, "E798").PutText(Flag::FLAG_ERROR_MESSAGE, "That is your own picture."));
    EXPECT_FALSE(UIInstance::Instance()->IsOpen(ePopupType::ReportComplete));
    // The second answer has no error code and an empty message. Neither kind of answer opens the
    // thanks when no form is waiting.
    Dispatch(Packet::PACKET_REPORT_CHAT_IMAGE, Object().PutText(Flag::FLAG_ERROR_MESSAGE, ""));
    EXPECT_FALSE(UIInstance::Instance()->IsOpen(ePopupType::ReportComplete));
}

TEST_F(ChatParty, AUserScrolledUpIsToldOfAnothersMessageButNotOfNotices) {
    UIChatPartyPopup& screen = Screen();
    // An offset of 3000 counts as scrolled up and 100, further below, as back at the end.
    screen.ScrollOnValueChange(3000);
    EXPECT_TRUE(screen.bScrollUpside.value());
    EXPECT_TRUE(screen.showMoveToLast.value());
    Hub().ReceiveChat(std::make_shared<ChatMsgEnterNotice>(ChatPartyModel::CHATPARTY_NOTI(
                          Object().PutLong(Flag::FLAG_USER_MIDX, 7).PutText(Flag::FLAG_USER_NAME, "Bo"))),
                      eChatChannelType::ChatParty);
    EXPECT_EQ(screen.newMessageName.value(), "") << "a notice tells nothing";
    Push(7, R"({"text":"look down here"})", "n1");
    EXPECT_EQ(screen.newMessageName.value(), "Bo");
    EXPECT_EQ(screen.newMessageText.value(), "look down here");
    // The banner and the plain jump button share one purpose, so the banner replaces the button
    // while it is shown.
    EXPECT_FALSE(screen.showMoveToLast.value());
    Push(7, R"({"emo":12})", "n2");
    EXPECT_EQ(screen.newMessageText.value(), "Sticker");
    Push(7, R"({"text":"a message too long to show"})", "n3");
    // The text is cut after 15 characters and gets three dots; "look down here" has 14 and was
    // shown whole.
    EXPECT_EQ(screen.newMessageText.value(), "a message too l...") << "shortened as a conversation's banner is";
    // Going to the end means the message has been seen, so the banner is cleared there and then.
    screen.OnClick_MoveToLastMessage();
    EXPECT_EQ(screen.newMessageName.value(), "");
    screen.ScrollOnValueChange(100);
    EXPECT_FALSE(screen.bScrollUpside.value());
}
