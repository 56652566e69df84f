#include "chatroom/board/UIChatNotice.h"
#include "unit/RoundTrip.h"

namespace {

using namespace Packet;

UIChatNotice* Board() {
    const QList<UIChatNotice*> boards = UIInstance::Instance()->findChildren<UIChatNotice*>();
    return boards.isEmpty() ? nullptr : boards.last();
}

void OpenBoard(RoundTrip& app) {
    app.OpenChatParty();
    board::MoveToSmartInfoboardNotice();
    ASSERT_TRUE(app.RunUntil([] { return Board() != nullptr; })) << "the board";
}

const ReplyCase cases[]{
    {"TheListOfPostsComes",
     [](RoundTrip& app) {
         OpenBoard(app);
         app.Settle();
     },
     [](RoundTrip&) {
         ASSERT_TRUE(Board());
         EXPECT_FALSE(Board()->listLoading.value());
     }},
    {"AnUnansweredListOfPostsEndsItsLoadingDotsInTime",
     [](RoundTrip& app) {
         app.Admin({"fault", PACKET_NOTICE_BOARD_LIST, "ignore"});
         OpenBoard(app);
         app.Settle();
         EXPECT_TRUE(Board()->listLoading.value());
         app.PassReplyTimeout();
     },
     [](RoundTrip& app) {
         EXPECT_FALSE(Board()->listLoading.value());
         EXPECT_EQ(app.Error(), "The server did not answer. Please try again.");
     }},
};

INSTANTIATE_TEST_SUITE_P(Boards, Replies, testing::ValuesIn(cases), ReplyCaseName);

}  // namespace
