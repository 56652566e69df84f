/*
 * Checks the list of handlers that hear of a new vita points balance, whether it arrives in a
 * PACKET_CHECK_VITAPOINTS reply or through UpdateVitaPoints. Handlers are registered under an
 * owning QObject, run in the order they were added, and may change the list while it is being
 * walked.
 */
#include "fandom/points/VitaPoints.h"

#include "app/GameInstance.h"
#include "net/ResponseListener.h"
#include "unit/AppTest.h"

namespace {

using VitaPoints = AppTest;

TEST_F(VitaPoints, ABalanceReplyTellsEveryHandlerInOrderAndARefusalChangesNothing) {
    QObject first, second, third;
    QStringList calls;
    const auto record = [&](const QString& who) {
        return [&calls, who](qint64 value) { calls.append(who + QString::number(value)); };
    };
    fandom::AddVitapointUsageEvent(&first, record("a"));
    fandom::AddVitapointUsageEvent(&second, [&](qint64 value) {
        calls.append("b" + QString::number(value));
        // Added during the walk: called in the same one. Removing the first shifts the rest down.
        fandom::AddVitapointUsageEvent(&third, record("c"));
        // The first object owns both "a" and "d", and this takes out the earlier entry, "a". That
        // moves "d" into position 1, which is being walked right now, so "d" is not called this
        // time.
        fandom::RemovedVitapointUsageEvent(&first);
    });
    fandom::AddVitapointUsageEvent(&first, record("d"));
    {
        // Destroyed at the end of this block, before the dispatch. Its entry keeps a place in the
        // list, but its handler is not run.
        QObject gone;
        fandom::AddVitapointUsageEvent(&gone, record("gone"));
    }

    // Five billion does not fit in 32 bits, so a narrowing on the way would show.
    ResponseListener::Instance()->Dispatch(Packet::PACKET_CHECK_VITAPOINTS,
                                           protocol::Object().PutLong(Flag::FLAG_VITAPOINTS, 5'000'000'000));
    EXPECT_EQ(GameInstance::Instance()->vitaPoint, 5'000'000'000);
    // After the second, the list is b, d, gone, c: position 2 is "gone", skipped, and c comes last.
    EXPECT_EQ(calls.join(' '), "a5000000000 b5000000000 c5000000000");

    calls.clear();
    ResponseListener::Instance()->Dispatch(
        Packet::PACKET_CHECK_VITAPOINTS,
        protocol::Object().PutText(Flag::FLAG_ERROR_CODE, "E798").PutText(Flag::FLAG_ERROR_MESSAGE, "no such star"));
    EXPECT_EQ(GameInstance::Instance()->vitaPoint, 5'000'000'000);
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(VitaPoints, RemovingAnAbsentHandlerOnlyWarns) {
    const ConsoleCapture console;
    QObject screen;
    int calls = 0;
    fandom::AddVitapointUsageEvent(&screen, [&](qint64) { ++calls; });
    // A second handler for the same owner is an entry of its own. The first update makes 2 calls,
    // one removal leaves one handler, and the next update brings the count to 3.
    fandom::AddVitapointUsageEvent(&screen, [&](qint64) { ++calls; });
    fandom::UpdateVitaPoints(1);
    EXPECT_EQ(calls, 2);
    fandom::RemovedVitapointUsageEvent(&screen);
    fandom::UpdateVitaPoints(2);
    EXPECT_EQ(calls, 3);
    fandom::RemoveAllVitapointEvent();
    fandom::RemovedVitapointUsageEvent(&screen);
    EXPECT_THAT(console.Text(), testing::HasSubstr("Vitapoint event container doesnt have that event."));
    fandom::UpdateVitaPoints(3);
    EXPECT_EQ(calls, 3);
}

}  // namespace
