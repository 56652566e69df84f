/*
 * Drives the report, block and unfriend dialogs by calling their click handlers and checks which
 * requests go out and which popups are left open. A test opens a popup through UIInstance, presses
 * its buttons, reads the outgoing traffic with Requests() and, where the reply matters, feeds one
 * in with Arrive(). Reading the requests uses them up, so the next read starts from what was sent
 * afterwards. The last test skips the dialogs and calls the friend senders directly to pin the
 * keys each one puts.
 */
#include "app/GameInstance.h"
#include "chatparty/ChatPartyManager.h"
#include "chatparty/UIChatPartyPopup.h"
#include "chatparty/photos/ChatPhotoPopups.h"
#include "net/ExtensionRequestManager.h"
#include "social/FriendManager.h"
#include "social/friends/FriendDialogs.h"
#include "social/friends/FriendProtocol.h"
#include "unit/net/ConnectedApp.h"
#include "world/rooms/PartyMaister.h"

namespace {

using namespace Flag;
using namespace Packet;
using protocol::Object;

class FriendDialogs : public ConnectedApp {
protected:
    // The popup belongs to UIInstance, so the reference holds only while the form is open; a test
    // that gets the form closed must not use it afterwards.
    static UIReportPopup& OpenReport(const UIReportPopup::ReportData& data) {
        UIReportPopup::Open(data);
        return *UIInstance::Instance()->GetPopup<UIReportPopup>();
    }
    // Builds a record with just the parts a test needs. A midx of 0 means no member and an empty
    // text means no such part, so About(0, {}, {}, "r1") names a reply and nothing else.
    static UIReportPopup::ReportData About(qint64 midx, const QString& messageID = {}, const QString& photoURL = {},
                                           const QString& replyID = {}) {
        UIReportPopup::ReportData data;
        data.midx = midx;
        data.messageID = messageID;
        data.photoURL = photoURL;
        data.replyID = replyID;
        return data;
    }
    // Reports with reason 2 and the comment "why", and answers with the commands sent.
    QStringList Report(const UIReportPopup::ReportData& data) {
        UIReportPopup& popup = OpenReport(data);
        popup.OnClick_Button(2);
        popup.OnValueChange("why");
        popup.OnClick_Send();
        QStringList commands;
        // Reading here empties the record of sent requests, which is why several Report() calls in
        // one test each answer with their own command.
        for (const Object& request : Requests()) commands.append(request.GetText(FLAG_COMMAND));
        // The form waits for the answer; the next report is another form's.
        if (IsOpen(ePopupType::Report)) UIInstance::Instance()->ClosePopupUI<UIReportPopup>();
        return commands;
    }
};

// Walks one form from no reason to a sent report. The single request found at the end also proves
// that the first press of Send, without a reason, sent nothing.
TEST_F(FriendDialogs, AReasonMustBeChosenAndTheCommentIsCountedAndCut) {
    UIReportPopup& popup = OpenReport(About(7));
    popup.OnClick_Send();
    EXPECT_TRUE(IsOpen(ePopupType::Report)) << "Send waits for a reason";
    popup.OnClick_Button(3);
    // Buttons are numbered from 1 and the highlight list from 0: button 3 lights entry 2, and the
    // request carries the 3 itself.
    EXPECT_EQ(popup.selectImgae.value(), (QList<bool>{false, false, true, false, false}));
    EXPECT_TRUE(popup.sendButton.value());
    popup.OnValueChange("twelve chars");
    EXPECT_EQ(popup.countText.value(), "(12/200)");
    // 250 characters are cut to 200. The letter takes three bytes in UTF-8, so a count of bytes
    // would not give 200 here.
    popup.OnValueChange(QString(250, u'가'));
    EXPECT_EQ(popup.countText.value(), "(200/200)");
    popup.OnValueChange("");
    EXPECT_EQ(popup.countText.value(), "(0/200)");
    popup.OnClick_Send();
    EXPECT_TRUE(IsOpen(ePopupType::Report)) << "until the answer";
    const QList<Object> sent = Requests(PACKET_REPORT_USER);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].GetLong(FLAG_USER_MIDX), 7);
    EXPECT_EQ(sent[0].GetInt(FLAG_REPORT_TYPE), 3);
    // The comment was cleared before sending, so it must read back as an empty text and not as the
    // long one typed earlier.
    EXPECT_EQ(sent[0].Get(FLAG_REPORT_MESSAGE), protocol::Value(QString()));
}

// With no chat party open, a member wins over the message and picture in the same record; message
// and reply reports need midx 0. With a chat party open the order turns round: picture, message or
// reply come first, and the member is what remains when the record has none of them.
TEST_F(FriendDialogs, TheRecordAndAnOpenChatPartyChooseTheReport) {
    EXPECT_EQ(Report(About(7, "m1", "https://pictures.test/p.png")), QStringList{PACKET_REPORT_USER});
    EXPECT_EQ(Report(About(0, "m1")), QStringList{PACKET_REPORT_MESSAGE});
    EXPECT_EQ(Report(About(0, {}, {}, "r1")), QStringList{PACKET_REPORT_NOTICE_BOARD_REPLY});
    EXPECT_TRUE(Report(About(0)).isEmpty()) << "never a user report on member 0";

    // Setting CurrentChat is enough to count as an open chat party. The record that was a user
    // report above becomes a picture report below.
    PartyMaister::ChatParty().CurrentChat = engine::MakeGuarded<UIChatPartyPopup>(&receiver);
    EXPECT_EQ(Report(About(7, "m1", "https://pictures.test/p.png")), QStringList{PACKET_REPORT_CHAT_IMAGE});
    EXPECT_EQ(Report(About(7, "m1")), QStringList{PACKET_REPORT_MESSAGE});
    EXPECT_EQ(Report(About(7, {}, {}, "r1")), QStringList{PACKET_REPORT_NOTICE_BOARD_REPLY});
    EXPECT_EQ(Report(About(7)), QStringList{PACKET_REPORT_USER});
}

// The held picture has a photoURL and a chat party is open, yet the report goes out for its
// message id, unlike the picture record in the test above.
TEST_F(FriendDialogs, AHeldPictureIsReportedAsItsMessage) {
    PartyMaister::ChatParty().CurrentChat = engine::MakeGuarded<UIChatPartyPopup>(&receiver);
    UIPicOptionPopup::InInfo held;
    held.msgID = "m9";
    held.midx = 7;
    held.photoURL = "ChatImage/p9";
    UIInstance::Instance()->ShowPopupUI<UIPicOptionPopup>(ePopupType::PicOption, held);
    UIInstance::Instance()->GetPopup<UIPicOptionPopup>()->OnClick_Report();
    EXPECT_FALSE(IsOpen(ePopupType::PicOption));
    // The report form is fetched only now because OnClick_Report is what opens it, closing the
    // picture options on the way.
    UIReportPopup& popup = *UIInstance::Instance()->GetPopup<UIReportPopup>();
    popup.OnClick_Button(1);
    popup.OnClick_Send();
    const QList<Object> sent = Requests();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].GetText(FLAG_COMMAND), PACKET_REPORT_MESSAGE);
    EXPECT_EQ(sent[0].GetText(FLAG_MESSAGE_IDX), "m9");
}

TEST_F(FriendDialogs, ReportRepliesConfirmUnlessRefused) {
    // The helper closes its form before any reply arrives, so the success below finds no form
    // waiting and must not bring up the thanks.
    Report(About(7));
    Arrive(PACKET_REPORT_USER, Object().PutLong(FLAG_USER_MIDX, 7));
    EXPECT_FALSE(IsOpen(ePopupType::ReportComplete)) << "the form that sent it is gone";

    UIReportPopup& popup = OpenReport(About(7));
    popup.OnClick_Button(2);
    popup.OnClick_Send();
    // A refusal is an ordinary reply to the same command that carries an error code. The form
    // keeps its reason, so Send can be pressed again below without choosing one.
    Arrive(PACKET_REPORT_USER, Object().PutText(FLAG_ERROR_CODE, "E798").PutText(FLAG_ERROR_MESSAGE, "no such reason"));
    EXPECT_FALSE(IsOpen(ePopupType::ReportComplete));
    EXPECT_TRUE(IsOpen(ePopupType::L_Notice));
    EXPECT_TRUE(IsOpen(ePopupType::Report)) << "kept after a refusal";
    popup.OnClick_Send();
    // A reply to another report command must not complete this form, which sent a user report; the
    // matching reply after it does.
    Arrive(PACKET_REPORT_MESSAGE, Object().PutText(FLAG_MESSAGE_IDX, ""));
    EXPECT_FALSE(IsOpen(ePopupType::ReportComplete));
    Arrive(PACKET_REPORT_USER, Object().PutLong(FLAG_USER_MIDX, 7));
    EXPECT_TRUE(IsOpen(ePopupType::ReportComplete));
    EXPECT_FALSE(IsOpen(ePopupType::Report));
}

// The server stored the report after all: its late answer (hand-made here) closes the form and thanks.
TEST_F(FriendDialogs, ALateAnswerToAReportStillClosesTheFormAndThanks) {
    UIReportPopup& popup = OpenReport(About(7));
    popup.OnClick_Button(2);
    popup.OnClick_Send();
    // One step past the limit makes the manager give the request up: the error appears, but the
    // form must stay open to take the late answer.
    Pass(ExtensionRequestManager::ReplyTimeout + 1);
    EXPECT_TRUE(IsOpen(ePopupType::Report));
    EXPECT_TRUE(IsOpen(ePopupType::Error)) << "the server did not answer in time";
    Arrive(PACKET_REPORT_USER, Object().PutLong(FLAG_USER_MIDX, 7));
    EXPECT_FALSE(IsOpen(ePopupType::Report));
    EXPECT_TRUE(IsOpen(ePopupType::ReportComplete));
}

// Cancels both dialogs first, then confirms both, and compares what was sent after each round.
TEST_F(FriendDialogs, ConfirmationsNameTheMemberAndSendOnlyWhenConfirmed) {
    P_UIBlockUserPopup::Open(7, "<b>Mina</b>");
    auto* block = UIInstance::Instance()->GetPopup<P_UIBlockUserPopup>();
    // Markup in a member's name must stay in the title as typed characters, neither stripped nor
    // altered.
    EXPECT_EQ(block->titleText.value(), "Block <b>Mina</b>");
    block->OnClic_Cancel();
    UIUnfriendUserPopup::Open(8, "Jun");
    auto* unfriend = UIInstance::Instance()->GetPopup<UIUnfriendUserPopup>();
    EXPECT_EQ(unfriend->titleText.value(), "UNFRIEND Jun");
    EXPECT_EQ(unfriend->descText.value(), "Remove Jun as a friend?");
    unfriend->OnClick_Cancel();
    // Both dialogs have been opened and cancelled by now, so an empty list covers the two at once.
    EXPECT_TRUE(Requests().isEmpty());

    P_UIBlockUserPopup::Open(7, "Mina");
    UIInstance::Instance()->GetPopup<P_UIBlockUserPopup>()->OnClic_OK();
    UIUnfriendUserPopup::Open(8, "Jun");
    UIInstance::Instance()->GetPopup<UIUnfriendUserPopup>()->OnClick_Confirm();
    const QList<Object> sent = Requests();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].GetText(FLAG_COMMAND), PACKET_FRIEND_BLOCK_ADD);
    EXPECT_EQ(sent[0].GetLong(FLAG_USER_MIDX), 7);
    EXPECT_EQ(sent[1].GetText(FLAG_COMMAND), PACKET_FRIEND_DELETE);
    EXPECT_EQ(sent[1].GetLong(FLAG_USER_MIDX), 8);
    EXPECT_FALSE(IsOpen(ePopupType::P_BlockUser) || IsOpen(ePopupType::UnfriendUser));
}

TEST_F(FriendDialogs, TheFriendSendersPutTheirKeys) {
    // The own member id is what the cancel request gives as its sender, checked below as 5.
    GameInstance::Instance()->MIDX = 5;
    FriendManager::Instance()->friendAddProcessor.Send(9);
    friends::SendAddFriend(9, false);
    friends::Send_PACKET_FRIEND_RQUEST_CANCEL(9);
    friends::REQUEST_PACKET_CS_FRIEND_REQUEST_ALL_ACCEPT({9, 10}, false);
    const QList<Object> sent = Requests();
    ASSERT_EQ(sent.size(), 4);
    EXPECT_EQ(sent[0].GetText(FLAG_COMMAND), PACKET_REQUEST_FRIEND);
    // The key differs by direction: a new request names its target under FLAG_USER_TO_MIDX, while
    // the answer to a received one names the member under FLAG_USER_MIDX.
    EXPECT_EQ(sent[0].GetLong(FLAG_USER_TO_MIDX), 9);
    EXPECT_EQ(sent[1].GetLong(FLAG_USER_MIDX), 9);
    EXPECT_EQ(sent[1].Get(FLAG_FLAG), protocol::Value(false));
    EXPECT_EQ(sent[2].GetLong(FLAG_USER_FROM_MIDX), 5);
    EXPECT_EQ(sent[2].GetLong(FLAG_USER_TO_MIDX), 9);
    EXPECT_EQ(sent[3].GetLongArray(FLAG_USER_LIST), (QList<qint64>{9, 10}));
    // The false passed to the bulk sender travels as type 1 and not as a boolean, unlike the
    // single answer, which puts false under FLAG_FLAG.
    EXPECT_EQ(sent[3].GetInt(FLAG_TYPE), 1);
}

}  // namespace
