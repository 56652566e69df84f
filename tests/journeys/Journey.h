#pragma once

#include <gmock/gmock.h>
#include <QColor>
#include <QSize>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUrl>
#include <list>
#include <memory>
#include <optional>

#include "protocol/Object.h"
#include "support/App.h"
#include "support/Backend.h"

using support::App;

// Every picture, JSON file and event log of the folder reads whole.
void ExpectWholeFiles(const QString& folder);

// Passes the traffic of the app's connections on to a server. Once told to hold, it keeps the server's answers back
// from a given byte on, or cuts requests in two; when the server's end of a connection closes, it closes the app's.
class Relay {
public:
    explicit Relay(const QUrl& server);
    ~Relay();
    Q_DISABLE_COPY_MOVE(Relay)

    quint16 Port() const { return listener.serverPort(); }
    QString Url() const;  // the server's, through the relay

    // From the next request that holds the mark (any request for an empty one) on, lets only `bytes` more of its
    // connection's answers through; with an empty mark, on the connections that are open already too.
    void HoldAnswers(const QByteArray& mark = {}, qsizetype bytes = 0);
    // Ends the connections that are open, and of each request that comes after, passes on the head and half the body
    // and keeps the rest from the server.
    void CutRequests();
    // Waits until a body has been cut in two, with the server holding the first half and the rest sent by the app.
    void WaitForACut() const {
        WaitUntil([this] { return hasCut; }, "no request came to be cut");
    }
    // Waits until a request that holds the mark has gone on to the server.
    void WaitForMarkedRequest() const {
        WaitUntil([this] { return hasPassedMark; }, "no request held the mark");
    }
    // Waits until answers are being kept back.
    void WaitForHeld() const;
    // Waits until the server has closed every connection, which it does once it has read all that came before the end.
    void WaitForClosed() const;

private:
    struct Link;
    void Start(QTcpSocket& app);
    void Pass(Link& link) const;
    void PassHalfABody(Link& link, const QByteArray& request);
    static void WaitUntil(const std::function<bool()>& condition, const char* failure);

    QUrl server;
    std::list<std::unique_ptr<Link>> links;  // before the listener, whose sockets use them
    QTcpServer listener;
    std::optional<QByteArray> mark;  // set while holding
    qsizetype bytes = 0;
    bool hasPassedMark = false;
    bool isCutting = false;
    bool hasCut = false;
};

// Where Journey::InPartyRoom puts a new member: a fan of that star, by its name and number, with those options.
struct PartyRoom {
    QString star = "VOLTHERRA";
    QString starIndex = "3";
    QStringList memberOptions;
    support::AppOptions app;
};

// A journey: real app processes, one for each user, and their backend. They end with the test, which fails on a QML
// warning in any of them.
class Journey : public testing::Test {
protected:
    // Launching a profile again is a restart on the same device.
    App& Launch(const QString& profile, const support::AppOptions& options = {});
    // An app with no scene, for what needs no server.
    App& LaunchEmpty() { return Launch("empty", {.environment = {"QUOVARA_SCENE="}}); }

    // The backend's settings for the app, with that one changed.
    support::AppOptions With(const QString& setting, const QString& value);

    // A new member who is past sign-up, standing in the lobby with nothing in the way. The name has 5 to 15 characters;
    // the options are those of Backend::AddMember.
    App& SignedIn(const QString& name, const QStringList& memberOptions = {}, const support::AppOptions& options = {});
    // The same for a member who exists, on that profile.
    App& SignedIn(const QString& profile, const support::MemberKey& member, const support::AppOptions& options = {});

    // Makes an account on that profile and takes its member through sign-up behind the app's back. Answers their star.
    QString MakeAccountHolder(const QString& name);

    // The steps of SignedIn, for journeys that turn off the road.
    App& AtSignIn(const QString& profile, const support::AppOptions& options = {});  // through the loader
    static void TapToContinue(App& app);
    static void EnterKey(App& app, const QString& accessKey);
    static void ArriveInLobby(App& app);
    // In a chat party, once its fans to befriend have been suggested; unless kept, their popup is skipped.
    static void ArriveInChatParty(App& app, bool keepSuggestions = false);
    // An ambassador or co-creator opens a chat party from the party list's create menu and arrives in it.
    static void OpenChatParty(App& app, const QString& title);
    // A new member of a star's fandom with that role, signed in and standing in the star's party room.
    App& InPartyRoom(const QString& name, const QString& role = {}, const PartyRoom& room = {});
    // Waits in the party room until its chat party's door opens, and walks in.
    static void WalkIn(App& app, const QString& shot = {});
    // In that room, once its scene is up and the user's avatar stands in it.
    static void ArriveIn(App& app, const QString& room);
    // A picture of one colour in the gallery of the app's device, where its pickers look.
    static void PutInGallery(App& app, const QString& name, const QColor& colour, const QSize& size = {640, 480});
    // During an event, a fan without an event star is shown the tip that leads to choosing one.
    static void FollowEventStarTip(App& app);
    static void PutOffEventStar(App& app);
    // Members with an event star are told at :00 and :30 of the backend's clock that they may check in, in a popup over
    // whatever is open. Moving the clock to a minute past the latest of those keeps it away for 29 minutes.
    void AMinutePastTheHalfHour();

    void TearDown() override { apps.clear(); }

    QTemporaryDir folder;
    support::Backend backend;

private:
    std::list<App> apps;
    protocol::Object accountLooks;  // what every account holder is made to look like
};
