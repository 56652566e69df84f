/*
 * Sends the app's commands one at a time without parameters and checks that whatever comes back
 * leaves the app in order. The commands are grouped by feature, and a feature is one test, run
 * from the lobby or from inside a chat party. For each command the test notes the open screens,
 * sends, lets the exchange settle, and then looks at the console text, the waiting indicator and
 * the screens. Popups are closed before the next command, so that one command's effects are not
 * blamed on another.
 */
#include "app/Core.h"
#include "net/ServerInstance.h"
#include "protocol/Refusal.h"
#include "ui/UIInstance.h"
#include "unit/RoundTrip.h"

namespace {

using namespace Packet;

// Every command that the app sends, by the feature that sends it, bare of its keys: whatever the backend makes of it,
// a reply or a refusal, reaches the app's own handlers. None may fail on it, nor leave the waiting indicator up, and
// a refusal may bring a message but open no other screen.
struct Feature {
    // Becomes the last part of the test's name, so it must be unique within its list and hold only
    // letters, digits and underscores, as GoogleTest requires.
    std::string name;
    QStringList commands;
    bool inChatParty = false;  // else in the lobby
};

// GoogleTest finds this by argument lookup when it prints a parameter; without it a failure would
// show the struct's raw bytes.
void PrintTo(const Feature& feature, std::ostream* out) { *out << feature.name; }

// A command added here is tested in the lobby at once. Those under Administration, ChatParties and
// Social are run a second time inside a chat party, through InAChatParty.
const Feature features[]{
    {"SignIn",
     {PACKET_ACTIVE_USER_LOG, PACKET_CHARACTER, PACKET_CS_EXTERNALID, PACKET_LOGIN_HISTORY, PACKET_QUOVARA_NOTICE,
      PACKET_USER_ADMIN_INFO, PACKET_NOTI_JOIN_LOBBY}},
    {"Connection", {PACKET_RECONNECTION, PACKET_USER_APPEAR, PACKET_USER_DISAPPEAR}},
    {"World",
     {PACKET_CHANGE_NAME, PACKET_CHARACTER_NAME_CHECK, PACKET_CHECK_CHARACTER_NAME, PACKET_CREATE_CHARACTER,
      PACKET_LOBBY_PARTY_ROOM_LIST, PACKET_MEMBER_BIRTH, PACKET_PARTY_ROOM_LIST, PACKET_PARTY_ROOM_LIST_SEARCH,
      PACKET_UPDATE_CHARACTER, PACKET_MEMBER_TAG}},
    {"Administration",
     {PACKET_BOARD_NOTI_SEND,
      PACKET_CHAT_PERMISSION,
      PACKET_IMAGE_UUID,
      PACKET_ADMIN_INFO,
      PACKET_ADMIN_UPDATE,
      PACKET_BOARD_LIKE,
      PACKET_BOARD_REPLY_DELETE,
      PACKET_BOARD_REPLY_LIST,
      PACKET_BOARD_REPLY_WRITE,
      PACKET_CHAT_ABOUT_UPDATE,
      PACKET_CHAT_RULE_UPDATE,
      PACKET_NOTICE_BOARD_CREATE,
      PACKET_NOTICE_BOARD_DELETE,
      PACKET_NOTICE_BOARD_LIST,
      PACKET_NOTICE_BOARD_MODIFY,
      PACKET_NOTICE_BOARD_MODIFY_BEGIN,
      PACKET_NOTICE_BOARD_VIEW,
      PACKET_NOTICE_BOARD_VOTE,
      PACKET_PARTY_ROOM_INFO_DETAIL,
      PACKET_SMART_INFO,
      PACKET_SMART_INFO_DETAIL,
      PACKET_SUGGEST_ADMIN,
      PACKET_SUGGEST_ADMIN_SEARCH,
      PACKET_WORD_BLOCK,
      PACKET_WORD_BLOCK_LIST}},
    {"ChatParties",
     {PACKET_CHAT, PACKET_CHATPARTY_DELETE_MESSAGE, PACKET_CHAT_DEEP_LINK_JOIN, PACKET_CHAT_DEEP_LINK_SHARE,
      PACKET_CHAT_KICK_USER, PACKET_CHAT_MUTE_USER, PACKET_CHAT_PARTY_ENTRANCE, PACKET_CHAT_USER_RELATION,
      PACKET_PICTURE_LIST, PACKET_RANDOM_FANDOM_CHAT_LIST, PACKET_REACTION, PACKET_STAR_CHAT_CHECK,
      PACKET_STAR_CHAT_CREATE, PACKET_STAR_CHAT_ENTER, PACKET_CHAT_USER_RESTRICTION,
      PACKET_CHAT_USER_RESTRICTION_LIST}},
    {"Social",
     {PACKET_INVITE_FRIEND,
      PACKET_REPORT_CHAT_IMAGE,
      PACKET_CHATROOM_NOTI_READ,
      PACKET_NOTI_INVITE_FRIEND,
      PACKET_REPORT_NOTICE_BOARD_REPLY,
      PACKET_ADD_FRIEND,
      PACKET_CHARACTER_PROFILE,
      PACKET_CHATROOM_NOTI_LIST,
      PACKET_CS_FRIEND_REQUEST_ALL_ACCEPT,
      PACKET_DM_FRIEND_LIST,
      PACKET_DM_NOT_NOTI,
      PACKET_FRIEND_BLOCK_ADD,
      PACKET_FRIEND_BLOCK_DELETE,
      PACKET_FRIEND_BLOCK_LIST,
      PACKET_FRIEND_DELETE,
      PACKET_FRIEND_LIST_SEARCH,
      PACKET_FRIEND_RQUEST_CANCEL,
      PACKET_JOIN_TO_FRIEND_ROOM,
      PACKET_LIST_REQUEST_FRIEND,
      PACKET_NOTIFY_TO_FRIEND,
      PACKET_PRIVATECHAT_DELETE,
      PACKET_PRIVATECHAT_DELETE_MESSAGE,
      PACKET_PRIVATECHAT_LIST,
      PACKET_PRIVATECHAT_MESSAGE,
      PACKET_PRIVATECHAT_MESSAGE_LIST,
      PACKET_PRIVATECHAT_PICTURE_LIST,
      PACKET_QUOVITE_INFO,
      PACKET_QUOVITE_PROFILE,
      PACKET_READ_NOTI,
      PACKET_REPORT_MESSAGE,
      PACKET_REPORT_USER,
      PACKET_REQUEST_FRIEND,
      PACKET_SUGGEST_FRIEND,
      PACKET_SUGGEST_FRIEND_SEARCH,
      PACKET_UNREAD_MESSAGE,
      PACKET_USER_RELATIONSHIP}},
    {"Parties",
     {PACKET_CS_REMINDER_CREATE_CANCEL,
      PACKET_CS_REMINDER_CREATE_START,
      PACKET_PARTY_LIST,
      PACKET_PARTY_REMINDER_INFO,
      PACKET_PARTY_REMINDER_LIST,
      PACKET_PARTY_ROOM_INFO,
      PACKET_PARTY_STATUS_INFO,
      PACKET_REMINDER_ACCEPT_NOTI,
      PACKET_REMINDER_MODIFY,
      PACKET_STAR_CHAT_REMINDER,
      PACKET_STAR_CHAT_REMINDER_CREATE,
      PACKET_STAR_CHAT_REMINDER_LIST,
      PACKET_STREAMING_DELETE,
      PACKET_STREAMING_JOINING_ADMINS,
      PACKET_STREAMING_LIST,
      PACKET_STREAMING_PAUSE,
      PACKET_STREAMING_PLAY,
      PACKET_STREAMING_REGIST,
      PACKET_STREAMING_REMINDER_INFO,
      PACKET_STREAMING_RESTART,
      PACKET_STREAMING_SCREEN_CHAT,
      PACKET_TIMESTAMP_SEND}},
    {"Fandom",
     {PACKET_REQ_SAME_FANDOM_LIST,
      PACKET_CHECKIN,
      PACKET_CHECKIN_CONFIRM,
      PACKET_CHECKIN_NOTI,
      PACKET_CHECK_VITAPOINTS,
      PACKET_EVENT_STAR_CONFIRM,
      PACKET_EVENT_STAR_POPUP,
      PACKET_EVENT_STATUS,
      PACKET_FANDOMSHOP_PURCHASE,
      PACKET_FANDOMSHOP_STATUS,
      PACKET_HALL_OF_FAME_PHOTO_LIST,
      PACKET_LEADER_BOARD_RANK,
      PACKET_LEADER_BOARD_SEARCH,
      PACKET_LINK_ADD_POINT,
      PACKET_MAIN_HALL_OF_FAME,
      PACKET_MISSION_ADD_POINT,
      PACKET_PURCHASE_HISTORY_GLOBAL,
      PACKET_SEARCH_TAG,
      PACKET_STAR_INFO,
      PACKET_TF_FRIEND_REQUEST}},
};

// The screens and banners that show, by class, messages left out.
QStringList Screens() {
    // Gives class names and not pointers, so two lists can be compared after popups have come and
    // gone. A class that shows twice is listed twice, and a second popup of the same kind is
    // therefore noticed too.
    QStringList open;
    for (const UIBase* popup : UIInstance::Instance()->findChildren<UIBase*>())
        if (popup->View() && popup->View()->isVisible()) open.append(popup->metaObject()->className());
    // Left out because a refusal is allowed to bring a message. A new kind of message popup has to
    // be added here, or refusals that use it will fail as opened screens.
    for (const char* message : {"L_NoticePopup", "P_UINoticePopup", "UIErrorPopup", "UIWaitingForReceiveData"})
        open.removeAll(message);
    // Sorted so that the comparison does not depend on the order in which the child objects are
    // found.
    open.sort();
    return open;
}

// WithParamInterface adds the parameter alone. RoundTrip already brings the test fixture, which
// TestWithParam would bring a second time.
class EveryCommand : public RoundTrip, public testing::WithParamInterface<Feature> {};

TEST_P(EveryCommand, IsAnsweredAndTheAnswerIsTaken) {
    if (GetParam().inChatParty) OpenChatParty();
    // Throws away what arrived while the party or the lobby was opening, so that the first
    // command's answers hold only what follows it.
    TakeArrivals();
    for (const QString& command : GetParam().commands) {
        // Adds the command's name to any failure in this turn of the loop, since one test goes
        // through many commands.
        SCOPED_TRACE(command.toStdString());
        const QStringList before = Screens();
        // Made anew for each command, so an error text found in it belongs to this command.
        const ConsoleCapture console;
        Server().ExtensionSend(command);
        Settle();
        const QList<platform::ExtensionResponseEvent> answers = TakeArrivals();
        QStringList said;
        bool isRefused = false;
        for (const auto& answer : answers) {
            const bool refusal = protocol::IsRefusal(answer.params);
            // One refusal among several answers is enough to mark the command as refused.
            isRefused |= refusal;
            said.append(answer.cmd.mid(7) + (refusal ? " refused" : ""));
        }
        // A record for the log, not a check: it lists what came back, or "none". Command names are
        // shortened by their first seven characters.
        std::cout << "ANSWER " << GetParam().name << ' ' << command.mid(7).toStdString() << " -> "
                  << (said.isEmpty() ? QString("none") : said.join(", ")).toStdString() << "\n";
        EXPECT_THAT(console.Text(), testing::Not(testing::HasSubstr("Unhandled error")));
        EXPECT_FALSE(IsWaiting()) << "the waiting indicator is still up";
        // Only refusals are held to this. An accepted command may rightly open a screen, so its
        // screens are not compared.
        if (isRefused) {
            EXPECT_EQ(Screens(), before) << "a refusal opened a screen";
        }
        // The chat party's screen is no popup of the stack, and stays.
        Ui().ExitPopupUI(true);
        // Gives the closed popups a few frames to go before the next list of screens is taken.
        Frames(2);
    }
}

// Where most of them are sent from.
std::vector<Feature> InAChatParty() {
    // Builds copies of three features with the flag set and the name extended: "Social" becomes
    // "SocialInAChatParty" with the same commands. Together with the eight features of the lobby
    // run this makes eleven tests.
    std::vector<Feature> inside;
    for (const Feature& feature : features) {
        // The names are compared as text, so renaming one of these features above without changing
        // it here would quietly drop its run inside a party.
        if (feature.name != "Administration" && feature.name != "ChatParties" && feature.name != "Social") continue;
        inside.push_back({feature.name + "InAChatParty", feature.commands, true});
    }
    return inside;
}

// The same test is instantiated twice, and the differing prefixes keep the two sets apart. The
// lambda names a test after its feature instead of its index.
INSTANTIATE_TEST_SUITE_P(InAChatParty, EveryCommand, testing::ValuesIn(InAChatParty()),
                         [](const testing::TestParamInfo<Feature>& info) { return info.param.name; });
INSTANTIATE_TEST_SUITE_P(Replies, EveryCommand, testing::ValuesIn(features),
                         [](const testing::TestParamInfo<Feature>& info) { return info.param.name; });

}  // namespace
