#include "chatparty/ChatPartyManager.h"
#include "chatparty/ChatPartyProtocol.h"
#include "chatparty/UIChatPartyPopup.h"
#include "social/friends/FriendProtocol.h"
#include "support/Bot.h"
#include "ui/UIInstance.h"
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

const ReplyCase cases[]{
    {"APictureReportOfTheCallersOwnIsNotToldAsMade",
     [](RoundTrip& app) {
         OpenScreen();
         friends::Send_PACKET_REPORT_CHAT_IMAGE(app.MyMidx(), 1, "ChatImage/p1", "m1", "");
         app.Await(PACKET_REPORT_CHAT_IMAGE);
     },
     [](RoundTrip&) { EXPECT_FALSE(ReportCompleteIsOpen()); }},
    {"APictureReportOfAnothersIsComplete",
     [](RoundTrip& app) {
         OpenScreen();
         friends::Send_PACKET_REPORT_CHAT_IMAGE(app.Peer().midx, 1, "ChatImage/p1", "m1", "");
         app.Await(PACKET_REPORT_CHAT_IMAGE);
     },
     [](RoundTrip&) { EXPECT_TRUE(ReportCompleteIsOpen()); }},
    {"APhotoListAskedOutsideAPartyKeepsThePhotosHeld",
     [](RoundTrip& app) {
         OpenScreen();
         Hub().ChatPartyPhotoInfo = std::make_unique<ChatPartyPhotoInfo>();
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

}  // namespace
