/*
 * Signs the app in to a running backend and gives tests a mailbox of its answers. SetUp subscribes
 * to the extension responses, which fill `inbox`; Await takes the oldest match out, Request sends
 * and then awaits, and Settle uses a ping to mark the point where earlier answers are in. Waits go
 * through RunUntil, so the app keeps moving during them.
 */
#include "unit/RoundTrip.h"

#include <QSettings>

#include "app/GameInstance.h"
#include "app/signin/MemberProtocol.h"
#include "app/signin/UIAccessPopup.h"
#include "app/state/QuovaraFSM.h"
#include "chatparty/ChatPartyManager.h"
#include "chatparty/ChatPartyProtocol.h"
#include "net/ExtensionRequestManager.h"
#include "platform/Settings.h"
#include "ui/popups/L_NoticePopup.h"
#include "ui/popups/P_UINoticePopup.h"
#include "ui/popups/SimplePopups.h"
#include "ui/popups/UIErrorPopup.h"
#include "world/rooms/PartyMaister.h"
#include "world/rooms/RoomTransitionManager.h"

void RoundTrip::SetUp() {
    const QSettings settings(backend.SettingsFile(), QSettings::IniFormat);
    // Copied before Connect, so that the app has the backend's settings from its first contact.
    for (const QString& key : settings.allKeys()) platform::Settings::Get().Set(key, settings.value(key).toString());
    me = backend.AddMember(myName, MemberOptions());

    Server().SetHostAdress(settings.value("game/host").toString());
    Server().Connect();
    ASSERT_TRUE(RunUntil([] { return Server().IsLoggedIn(); })) << "the zone login";
    Server().sfxInstance->onExtensionResponse.Subscribe(
        &listener, [this](const platform::ExtensionResponseEvent& event) { inbox.append(event); });

    // Signed in as a user signs in: the access popup, then the lobby.
    (new QuovaraFSM)->setParent(engine::Persistent());
    ASSERT_TRUE(RunUntil([] { return Ui().GetPopup<UIAccessPopup>() != nullptr; })) << "the access popup";
    if (SignsInItself()) return;
    UIAccessPopup& popup = *Ui().GetPopup<UIAccessPopup>();
    popup.OnValueChange(me.accessKey);
    popup.OnClick_Confirm();
    // The state and the room are separate conditions: both must say lobby, and no room transition
    // may still be running.
    ASSERT_TRUE(RunUntil([] {
        return GameInstance::Instance()->GetCurrentState() == eQuovaraStates::Lobby &&
               Rooms().CurrentRoomType() == RoomType::Lobby && !Rooms().isTransitioningRoom;
    })) << "the lobby";
    // Answers left over from the sign-in are let in and thrown away, so that a test's first Await
    // cannot pick one up.
    Settle();
    inbox.clear();
}

std::unique_ptr<support::Bot> RoundTrip::Member(const QString& name, const QStringList& options) const {
    return std::make_unique<support::Bot>(backend, name, options);
}

QList<support::MemberKey> RoundTrip::Friends(int count, const QString& prefix) const {
    QList<support::MemberKey> members;
    // The app's own member heads the list given to the friend command. Numbers are padded to two
    // digits: Friend00, Friend01.
    QStringList names{myName};
    for (int i = 0; i < count; ++i) {
        names.append(prefix + QString::number(i).rightJustified(2, '0'));
        members.append(backend.AddMember(names.last()));
    }
    backend.Admin(QStringList{"friend"} + names);
    return members;
}

support::Bot& RoundTrip::Peer() {
    if (!peer) peer = Member("Otherfan");
    return *peer;
}

void RoundTrip::OpenChatParty(const QString& title) {
    Admin({"role", myName, "ambassador"});
    // The role was set through the backend's admin command, so the app asks for its admin info
    // again and has the answer before it creates the party.
    member::Send_PACKET_USER_ADMIN_INFO();
    Await(Packet::PACKET_USER_ADMIN_INFO);
    chatparty::SendCreateStarChat(title);
    ASSERT_TRUE(RunUntil([] {
        return Rooms().CurrentRoomType() == RoomType::StarChat && !Rooms().isTransitioningRoom &&
               PartyMaister::ChatParty().Screen();
    })) << "the chat party";
    Settle();
}

qsizetype RoundTrip::Find(const QString& command) const {
    for (qsizetype i = 0; i < inbox.size(); ++i)
        if (inbox[i].cmd == command) return i;
    return -1;
}

bool RoundTrip::HasArrived(const QString& command) const { return Find(command) >= 0; }

// Two arrivals of one name are returned by two calls, oldest first. A timeout records a failure
// without ending the test and gives an empty object.
protocol::Object RoundTrip::Await(const QString& command) {
    if (!RunUntil([&] { return HasArrived(command); })) {
        ADD_FAILURE() << "no " << command.toStdString() << " came";
        return {};
    }
    return inbox.takeAt(Find(command)).params;
}

// An arrival of the reply's name still in the inbox would be taken as the reply, so await or take
// earlier ones first.
protocol::Object RoundTrip::Request(const QString& command, protocol::Object params, const QString& reply) {
    Server().ExtensionSend(command, std::move(params));
    return Await(reply.isEmpty() ? command : reply);
}

// The backend answers a connection's requests in order, so its answer to a ping comes after all the others.
void RoundTrip::Settle() {
    const auto pongs = [this] {
        return std::ranges::count(inbox, Packet::PACKET_PONG, &platform::ExtensionResponseEvent::cmd);
    };
    // Pongs are counted because one may already be in the inbox: with one there, the wait ends at
    // two.
    const auto before = pongs();
    Server().ExtensionSend(Packet::PACKET_PING);
    EXPECT_TRUE(RunUntil([&] { return pongs() > before; })) << "the backend did not answer";
    Frames(2);
    // Other arrivals stay for a later Await.
    inbox.removeIf([](const platform::ExtensionResponseEvent& event) { return event.cmd == Packet::PACKET_PONG; });
}

// An empty result means either no toast or a toast without text; Notice and Error work the same
// way.
QString RoundTrip::Toast() {
    const auto* toast = Ui().GetPopup<L_NoticePopup>();
    return toast ? toast->descText.value() : QString();
}

QString RoundTrip::Notice() {
    const auto* notice = Ui().GetPopup<P_UINoticePopup>();
    return notice ? notice->desc.value() : QString();
}

QString RoundTrip::Error() {
    const auto* error = Ui().GetPopup<UIErrorPopup>();
    return error ? error->ErrorDesc.value() : QString();
}

// Moves the app's clock and not real time: the extra second is 50 frames of 0.02 s.
void RoundTrip::PassReplyTimeout() { Pass(ExtensionRequestManager::ReplyTimeout + 1); }

bool RoundTrip::IsWaiting() { return Ui().GetPopup<UIWaitingForReceiveData>() != nullptr; }

TEST_P(Replies, Row) {
    // Made before the action, so that it catches messages from the action as well as from the
    // reply handlers.
    const ConsoleCapture console;
    GetParam().act(*this);
    Settle();
    GetParam().expect(*this);
    EXPECT_FALSE(IsWaiting()) << "the waiting indicator is still up";
    EXPECT_THAT(console.Text(), testing::Not(testing::HasSubstr("Unhandled error"))) << "a handler failed";
}

std::string ReplyCaseName(const testing::TestParamInfo<ReplyCase>& info) { return info.param.name; }

QList<qint64> RoundTrip::FriendsOf(support::Bot& member) {
    QList<qint64> midxs;
    for (const protocol::Object& row :
         member.Request(Packet::PACKET_FRIEND_LIST, protocol::Object().PutInt(Flag::FLAG_PAGE, 1))
             .GetObjectArray(Flag::FLAG_USER_LIST))
        midxs.append(row.GetLong(Flag::FLAG_USER_MIDX));
    return midxs;
}
