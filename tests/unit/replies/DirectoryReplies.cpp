/*
 * Checks that a search in the party room directory ends its loading state, whether results come or
 * the reply time runs out.
 */
#include "unit/RoundTrip.h"
#include "world/directory/PartyroomListPopup.h"

namespace {

using namespace Packet;
using Status = PartyroomListPopup::LoadingTipStatus;

// Dereferences the popup without a check, so it may be called only once Search has opened the
// directory.
PartyroomListPopup& Directory() { return *UIInstance::Instance()->GetPopup<PartyroomListPopup>(); }

void Search(RoundTrip& app, const QString& word) {
    PartyroomListPopup::Open();
    // The first list is awaited before typing, so its answer cannot be mistaken for the search's.
    app.Await(PACKET_PARTY_ROOM_LIST);
    Directory().SearchValueChange(word);
    app.Pass(1);  // the search waits for the typing to pause
}

const ReplyCase cases[]{
    {"ASearchFindsTheStarsRoom",
     [](RoundTrip& app) {
         Search(app, "volth");
         app.Await(PACKET_PARTY_ROOM_LIST_SEARCH);
     },
     [](RoundTrip&) {
         EXPECT_EQ(Directory().LoadingStatus.value(), Status::None);
         EXPECT_GE(Directory().partyroomContentInfoSearchList->Count(), 1);
     }},
    {"AnUnansweredSearchEndsItsLoadingInTime",
     [](RoundTrip& app) {
         app.Admin({"fault", PACKET_PARTY_ROOM_LIST_SEARCH, "ignore"});
         Search(app, "volth");
         // Shows that loading had begun; without this the final None would prove little.
         EXPECT_EQ(Directory().LoadingStatus.value(), Status::WaitRefresh);
         app.PassReplyTimeout();
     },
     [](RoundTrip& app) {
         EXPECT_EQ(Directory().LoadingStatus.value(), Status::None);
         EXPECT_EQ(app.Error(), "The server did not answer. Please try again.");
     }},
};

INSTANTIATE_TEST_SUITE_P(Directory, Replies, testing::ValuesIn(cases), ReplyCaseName);

}  // namespace
