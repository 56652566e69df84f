/*
 * Files reports on a user or on a chat picture and checks which popup the app shows and what the
 * backend has recorded. Report() fills in and sends the form as a user would, with About()
 * supplying its target. After that, an accepted report must replace the form with the completion
 * popup, while a refused, unanswered or unsent one must not show completion. The backend's own
 * list of reports tells a filed report from one that merely looks complete.
 */
#include "social/friends/FriendDialogs.h"
#include "unit/RoundTrip.h"

namespace {

using namespace Packet;

// An empty photoURL makes a report on the user, answered by PACKET_REPORT_USER. With a picture, as
// in "ChatImage/picture" inside a chat party, the cases await PACKET_REPORT_CHAT_IMAGE instead.
UIReportPopup::ReportData About(qint64 midx, const QString& photoURL = {}) {
    UIReportPopup::ReportData data;
    data.midx = midx;
    data.photoURL = photoURL;
    return data;
}

// Reports with the second reason and a comment, as the user does.
void Report(const UIReportPopup::ReportData& data) {
    UIReportPopup::Open(data);
    auto& popup = *UIInstance::Instance()->GetPopup<UIReportPopup>();
    popup.OnClick_Button(2);
    popup.OnValueChange("not nice");
    // Returns without waiting for the answer, so that callers can look at the form in between or
    // let the reply time pass.
    popup.OnClick_Send();
}

bool IsCompleteShown() { return UIInstance::Instance()->GetPopup<UIReportCompletePopup>(); }
bool IsFormShown() { return UIInstance::Instance()->GetPopup<UIReportPopup>(); }

const ReplyCase cases[]{
    {"AUserReportIsFiledAndSaidToBeComplete",
     [](RoundTrip& app) {
         Report(About(app.Peer().midx));
         app.Await(PACKET_REPORT_USER);
     },
     [](RoundTrip& app) {
         EXPECT_TRUE(IsCompleteShown());
         EXPECT_FALSE(IsFormShown());
         EXPECT_THAT(app.Admin({"reports"}).toStdString(), testing::HasSubstr("not nice"));
     }},
    {"ARefusedUserReportSaysWhyAndIsNotComplete",
     [](RoundTrip& app) {
         // The user reports themselves, which the server refuses with "that is the caller".
         Report(About(app.MyMidx()));
         EXPECT_TRUE(IsFormShown()) << "until the answer";
         app.Await(PACKET_REPORT_USER);
     },
     [](RoundTrip& app) {
         EXPECT_FALSE(IsCompleteShown());
         EXPECT_TRUE(IsFormShown()) << "to be sent again";
         EXPECT_EQ(app.Toast(), "that is the caller");
         // An empty list shows that the refused report was not recorded either.
         EXPECT_EQ(app.Admin({"reports"}), "");
     }},
    {"AnUnansweredReportKeepsTheFormAndSaysSo",
     [](RoundTrip& app) {
         app.Admin({"fault", PACKET_REPORT_USER, "ignore"});
         Report(About(app.Peer().midx));
         app.Settle();
         app.PassReplyTimeout();
     },
     [](RoundTrip& app) {
         EXPECT_FALSE(IsCompleteShown());
         EXPECT_TRUE(IsFormShown());
         EXPECT_EQ(app.Error(), "The server did not answer. Please try again.");
     }},
    {"APictureReportInAChatPartyIsFiledAndSaidToBeComplete",
     [](RoundTrip& app) {
         app.OpenChatParty();
         Report(About(app.Peer().midx, "ChatImage/picture"));
         app.Await(PACKET_REPORT_CHAT_IMAGE);
     },
     [](RoundTrip& app) {
         EXPECT_TRUE(IsCompleteShown());
         // The recorded report must name the picture, not just the user it belongs to.
         EXPECT_THAT(app.Admin({"reports"}).toStdString(), testing::HasSubstr("ChatImage/picture"));
     }},
    {"ARefusedPictureReportSaysWhyAndIsNotComplete",
     [](RoundTrip& app) {
         app.OpenChatParty();
         Report(About(app.MyMidx(), "ChatImage/picture"));
         app.Await(PACKET_REPORT_CHAT_IMAGE);
     },
     [](RoundTrip& app) {
         EXPECT_FALSE(IsCompleteShown());
         EXPECT_EQ(app.Toast(), "that is the caller");
         EXPECT_EQ(app.Admin({"reports"}), "");
     }},
};

INSTANTIATE_TEST_SUITE_P(Reports, Replies, testing::ValuesIn(cases), ReplyCaseName);

using Reporting = RoundTrip;

TEST_F(Reporting, AReportWithoutAConnectionKeepsTheFormAndSaysTheConnectionWasLost) {
    const qint64 peer = Peer().midx;
    Server().DropClient();
    // No packet is awaited after this: without a connection none would come, and the error has to
    // be there as soon as the send returns.
    Report(About(peer));
    EXPECT_FALSE(IsCompleteShown());
    EXPECT_TRUE(IsFormShown());
    EXPECT_TRUE(Error().startsWith("Connection was lost")) << Error().toStdString();
}

}  // namespace
