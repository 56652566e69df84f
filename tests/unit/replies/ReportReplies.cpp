#include "social/friends/FriendDialogs.h"
#include "unit/RoundTrip.h"

namespace {

using namespace Packet;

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
    popup.OnClick_Send();
}

bool IsCompleteShown() { return UIInstance::Instance()->GetPopup<UIReportCompletePopup>(); }

const ReplyCase cases[]{
    {"AUserReportIsFiledAndSaidToBeComplete",
     [](RoundTrip& app) {
         Report(About(app.Peer().midx));
         app.Await(PACKET_REPORT_USER);
     },
     [](RoundTrip& app) {
         EXPECT_TRUE(IsCompleteShown());
         EXPECT_THAT(app.Admin({"reports"}).toStdString(), testing::HasSubstr("not nice"));
     }},
    {"ARefusedUserReportSaysWhyAndIsNotComplete",
     [](RoundTrip& app) {
         Report(About(app.MyMidx()));
         app.Await(PACKET_REPORT_USER);
     },
     [](RoundTrip& app) {
         EXPECT_FALSE(IsCompleteShown());
         EXPECT_EQ(app.Toast(), "that is the caller");
         EXPECT_EQ(app.Admin({"reports"}), "");
     }},
    {"APictureReportInAChatPartyIsFiledAndSaidToBeComplete",
     [](RoundTrip& app) {
         app.OpenChatParty();
         Report(About(app.Peer().midx, "ChatImage/picture"));
         app.Await(PACKET_REPORT_CHAT_IMAGE);
     },
     [](RoundTrip& app) {
         EXPECT_TRUE(IsCompleteShown());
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

}  // namespace
