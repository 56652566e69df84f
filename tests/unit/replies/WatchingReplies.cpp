#include "unit/RoundTrip.h"

namespace {

using namespace Packet;

// The backend refuses the streaming commands without an answer; a server that answers one with a refusal anyway is
// pushed from outside.
ReplyCase PushedRefusal(const QString& command) {
    QString name = "ARefusedOneIsSkipped";
    for (const QString& word : command.split('_').mid(1)) name += word.left(1) + word.mid(1).toLower();
    return {
        name.toStdString(),
        [command](RoundTrip& app) {
            app.Admin({"push", app.MyName(), command, "FLAG_ERROR_CODE=text:E798", "FLAG_ERROR_MESSAGE=text:not now"});
            app.Await(command);
        },
        [](RoundTrip&) {}};
}

INSTANTIATE_TEST_SUITE_P(Watching, Replies,
                         testing::Values(PushedRefusal(PACKET_STREAMING_PLAY), PushedRefusal(PACKET_STREAMING_PAUSE),
                                         PushedRefusal(PACKET_STREAMING_RESTART), PushedRefusal(PACKET_STREAMING_LIST),
                                         PushedRefusal(PACKET_STREAMING_SCREEN_CHAT)),
                         ReplyCaseName);

}  // namespace
