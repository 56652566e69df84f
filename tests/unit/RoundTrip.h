#pragma once

#include <memory>

#include "net/ServerInstance.h"
#include "protocol/Message.h"
#include "support/Backend.h"
#include "support/Bot.h"
#include "ui/UIInstance.h"
#include "unit/AppTest.h"

// The app signed in to the real backend, on a fresh database, as a member past sign-up who stands in the lobby.
// Requests go out as the app sends them and come back as the backend answers them, through the app's own handlers.
// A second member is a headless client of the same backend, so that a test sees what reaches another user.
class RoundTrip : public AppTest {
public:
    using AppTest::Frames;
    using AppTest::Pass;
    using AppTest::RunUntil;

    void SetUp() override;

    // The member's options, as those of support::Backend::AddMember; a fixture that needs others overrides this.
    virtual QStringList MemberOptions() const { return {"--star", "3"}; }
    // A fixture that tries the sign-in itself is left at the access popup, the zone logged in.
    virtual bool SignsInItself() const { return false; }

    // Any admin command of the backend, with its output: Admin({"role", MyName(), "ambassador"}).
    QString Admin(const QStringList& words) const { return backend.Admin(words); }
    // Members past sign-up, named by `prefix` and a number, who are friends of the app's member.
    QList<support::MemberKey> Friends(int count, const QString& prefix = "Friend") const;
    // Another member past sign-up, signed in and logged in to the zone; `options` are those of AddMember.
    std::unique_ptr<support::Bot> Member(const QString& name, const QStringList& options = {"--star", "3"}) const;
    // The second member, "Otherfan", a fan of the same star, made on first use.
    support::Bot& Peer();
    // The member indices of a member's friends, as the first page of its friend list gives them.
    static QList<qint64> FriendsOf(support::Bot& member);

    // Makes the member the star's ambassador and opens a chat party as the app does; returns once the user is in it.
    void OpenChatParty(const QString& title = "Round trip");
    // Sends a request as the app does and waits for the reply under `reply` (the same name unless given), which the
    // app's handler has taken by the time this returns.
    protocol::Object Request(const QString& command, protocol::Object params = {}, const QString& reply = {});
    // Waits for the next reply or push of that name that has not been waited for, once the app has handled it.
    protocol::Object Await(const QString& command);
    // Returns once the backend has answered all that the app has sent so far and the app has handled the answers.
    void Settle();
    // All that has come and not been waited for, oldest first; none of it is waited for after this.
    QList<platform::ExtensionResponseEvent> TakeArrivals() { return std::exchange(inbox, {}); }
    // Whether anything under that name has come and not been waited for.
    bool HasArrived(const QString& command) const;

    static ServerInstance& Server() { return *ServerInstance::Instance(); }
    static UIInstance& Ui() { return *UIInstance::Instance(); }
    static bool IsWaiting();  // the waiting indicator covers the app
    static QString Toast();   // the toast's text, if one shows
    static QString Notice();  // the text of the notice with an OK, if one is open
    static QString Error();   // the text of the error popup, if one is open
    // Lets the time pass that any reply is given, and a little more.
    static void PassReplyTimeout();
    QString MyName() const { return myName; }
    qint64 MyMidx() const { return me.midx; }
    QString MyAccessKey() const { return me.accessKey; }

    support::Backend backend;

private:
    qsizetype Find(const QString& command) const;

    const QString myName = "Roundtrip";
    support::MemberKey me;
    std::unique_ptr<support::Bot> peer;
    QList<platform::ExtensionResponseEvent> inbox;  // as the app has handled them, oldest first
    QObject listener;
};

// A row of the table of replies: what the user does and what they are left with once the backend has answered. After
// every row the waiting indicator must be down, and no handler may have failed.
struct ReplyCase {
    std::string name;  // names the test: letters and digits only
    std::function<void(RoundTrip&)> act;
    std::function<void(RoundTrip&)> expect;
};

// INSTANTIATE_TEST_SUITE_P(Feature, Replies, testing::ValuesIn(cases), ReplyCaseName);
class Replies : public RoundTrip, public testing::WithParamInterface<ReplyCase> {};
std::string ReplyCaseName(const testing::TestParamInfo<ReplyCase>& info);
inline void PrintTo(const ReplyCase& row, std::ostream* out) { *out << row.name; }
