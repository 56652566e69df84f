/*
 * Runs benchmarks as Google Test cases; each Server case starts a separate program from this one's
 * directory and passes only if it exits with 0. Failures alone are printed, to standard error.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <iostream>

namespace {

// Leaves standard output to the figures.
class FailurePrinter : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (result.failed()) std::cerr << result;
    }
};

// Waits for the program to end and returns its exit code, or a negative number if it crashes or
// cannot start.
int RunSibling(const QString& program) {
    return QProcess::execute(QCoreApplication::applicationDirPath() + '/' + program);
}

}  // namespace

TEST(Server, Presence) { EXPECT_EQ(RunSibling("presence_bench"), 0); }
TEST(Server, Codec) { EXPECT_EQ(RunSibling("codec_bench"), 0); }
TEST(Server, ChatFanout) { EXPECT_EQ(RunSibling("chat_bench"), 0); }
TEST(Server, BoardReplyFanout) { EXPECT_EQ(RunSibling("board_bench"), 0); }
TEST(Server, DirectMessages) { EXPECT_EQ(RunSibling("dm_bench"), 0); }
TEST(Server, History) { EXPECT_EQ(RunSibling("history_bench"), 0); }
TEST(Server, FriendPush) { EXPECT_EQ(RunSibling("friend_bench"), 0); }

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const QCoreApplication qt(argc, argv);
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    // Release hands ownership to the caller, hence the delete; Append takes over the new printer.
    delete listeners.Release(listeners.default_result_printer());
    listeners.Append(new FailurePrinter);
    return RUN_ALL_TESTS();
}
