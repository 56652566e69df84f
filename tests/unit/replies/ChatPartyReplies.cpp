/*
 * Checks reports and photos of the chat party, both with answers that refuse and with a lost
 * connection. Most of the cases set the party up on the app's side alone, so the backend sees a
 * member who is in no party. The last test opens a real party instead and cuts the connection.
 */
#include "chatparty/ChatPartyManager.h"
#include "chatparty/ChatPartyProtocol.h"
#include "chatparty/UIChatPartyPopup.h"
#include "social/friends/FriendDialogs.h"
#include "social/friends/FriendProtocol.h"
#include "support/Bot.h"
#include "ui/UIInstance.h"
#include "ui/popups/P_UINoticePopup.h"
#include "unit/RoundTrip.h"
#include "world/rooms/PartyMaister.h"

namespace {

using namespace Packet;

ChatPartyManager& Hub() { return PartyMaister::ChatParty(); }

// The chat screen as the party's scene opens it; the member has not joined a party on the server.
void OpenScreen() {
    Hub().chattingInfo.ChatID = "chat-held";
    Hub().OpenChatPartyControl();
    UIChatPartyPopup::Open();
}

bool ReportCompleteIsOpen() { return UIInstance::Instance()->IsOpen(ePopupType::ReportComplete); }

// Reports a picture of that member's from the report form, as the user does.
void ReportPicture(qint64 midx) {
    UIReportPopup::ReportData about;
    about.midx = midx;
    about.photoURL = "ChatImage/p1";
    about.messageID = "m1";
    UIReportPopup::Open(about);
    auto& form = *UIInstance::Instance()->GetPopup<UIReportPopup>();
    // Send is pressed after one of the form's buttons has been chosen, the order a user follows.
    form.OnClick_Button(1);
    form.OnClick_Send();
}

const ReplyCase cases[]{
    {"APictureReportOfTheCallersOwnIsNotToldAsMade",
     [](RoundTrip& app) {
         OpenScreen();
         // The report names the user as the picture's owner; the completion popup must stay away
         // although an answer came.
         ReportPicture(app.MyMidx());
         app.Await(PACKET_REPORT_CHAT_IMAGE);
     },
     [](RoundTrip&) { EXPECT_FALSE(ReportCompleteIsOpen()); }},
    {"APictureReportOfAnothersIsComplete",
     [](RoundTrip& app) {
         OpenScreen();
         ReportPicture(app.Peer().midx);
         app.Await(PACKET_REPORT_CHAT_IMAGE);
     },
     [](RoundTrip&) { EXPECT_TRUE(ReportCompleteIsOpen()); }},
    {"APhotoListAskedOutsideAPartyKeepsThePhotosHeld",
     [](RoundTrip& app) {
         OpenScreen();
         Hub().ChatPartyPhotoInfo = std::make_unique<ChatPartyPhotoInfo>();
         // Put in by hand under the message id "m1". Finding it again by that id shows that the
         // answer neither emptied nor replaced the photos held.
         Hub().ChatPartyPhotoInfo->Add({"ChatImage/p1", "Otherfan", "m1", app.Peer().midx, 0});
         chatparty::Send_PACKET_PICTURE_LIST();
         app.Await(PACKET_PICTURE_LIST);
     },
     [](RoundTrip&) {
         ASSERT_TRUE(Hub().ChatPartyPhotoInfo);
         EXPECT_TRUE(Hub().ChatPartyPhotoInfo->GetPhotoInfo("m1"));
     }},
};

INSTANTIATE_TEST_SUITE_P(ChatParty, Replies, testing::ValuesIn(cases), ReplyCaseName);

using PartyPhotos = RoundTrip;

TEST_F(PartyPhotos, APhotoSentWithoutAConnectionSaysTheConnectionWasLost) {
    OpenChatParty();
    auto* screen = Ui().GetPopup<UIChatPartyPopup>();
    ASSERT_TRUE(screen);
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::magenta);
    const QString file = folder.filePath("photo.png");
    ASSERT_TRUE(picture.save(file));
    screen->PickPhoto(file);
    ASSERT_EQ(Notice(), "Would you like to send a photo?");
    // The connection is cut between the question and its OK, so the loss is met at the moment of
    // sending and not while picking.
    Server().DropClient();
    Ui().GetPopup<P_UINoticePopup>()->OnClick_OK();
    EXPECT_TRUE(Error().startsWith("Connection was lost")) << Error().toStdString();
    // Comparing the pointers shows that it is the same screen, not one opened again.
    EXPECT_EQ(Ui().GetPopup<UIChatPartyPopup>(), screen) << "the party's screen stays";
}

}  // namespace
