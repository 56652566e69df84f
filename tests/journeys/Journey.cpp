/*
 * Takes real app processes from launch through sign-in to the lobby, party rooms and chat parties,
 * and puts a TCP relay between an app and a server. AtSignIn, EnterKey and ArriveInLobby build on
 * each other, and SignedIn runs them in that order. The steps that arrive somewhere first wait for
 * the app's state, then deal with what lies over it. The relay keeps one Link for each connection
 * and moves bytes in socket callbacks on the test's own thread, so its traffic needs that thread's
 * event loop to run.
 */
#include "journeys/Journey.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSettings>
#include <QTcpSocket>

#include "support/Bot.h"

// A list does not move its elements, so the reference stays good while more apps launch, until
// TearDown clears them. A settings file in the options wins over the backend's.
App& Journey::Launch(const QString& profile, const support::AppOptions& options) {
    support::AppOptions completed = options;
    if (completed.settingsFile.isEmpty()) completed.settingsFile = backend.SettingsFile();
    return apps.emplace_back(profile, folder.path(), completed);
}

support::AppOptions Journey::With(const QString& setting, const QString& value) {
    const QString file = folder.filePath("changed.ini");
    QFile::copy(backend.SettingsFile(), file);
    // The temporary QSettings writes the change out when it is destroyed at the end of this
    // statement, before the path is handed on.
    QSettings(file, QSettings::IniFormat).setValue(setting, value);
    return {.settingsFile = file};
}

App& Journey::SignedIn(const QString& name, const QStringList& memberOptions, const support::AppOptions& options) {
    return SignedIn(name, backend.AddMember(name, memberOptions), options);
}

App& Journey::SignedIn(const QString& profile, const support::MemberKey& member, const support::AppOptions& options) {
    App& app = AtSignIn(profile, options);
    EnterKey(app, member.accessKey);
    ArriveInLobby(app);
    return app;
}

App& Journey::AtSignIn(const QString& profile, const support::AppOptions& options) {
    App& app = Launch(profile, options);
    if (!QFile::exists(app.ProfileFolder() + "/patch/installed.json")) app.Tap("BtnOK");
    TapToContinue(app);
    return app;
}

void Journey::TapToContinue(App& app) { app.Tap("LastLoading/background"); }

void Journey::EnterKey(App& app, const QString& accessKey) {
    app.Type("UIAccessPopUp/inputField", accessKey);
    app.Tap("UIAccessPopUp/startButton");
}

void Journey::ArriveInLobby(App& app) {
    app.Do({"wait-state", "Lobby"});
    app.WaitGone("Transition");
    if (app.Has("LastLoading")) TapToContinue(app);
    // During an event the lobby's greetings lie over the prompt for notices: fans to meet, the tip for an event star.
    const auto isGreeted = [&app] { return app.Has("UISameFandomRequestFriendPopup") || app.Has("UITipPopup"); };
    const auto answerGreetings = [&app, &isGreeted] {
        while (isGreeted()) {
            if (app.Has("UISameFandomRequestFriendPopup")) {
                app.Tap("UISameFandomRequestFriendPopup/skipButton");
                app.WaitGone("UISameFandomRequestFriendPopup");
            }
            if (app.Has("UITipPopup")) PutOffEventStar(app);
        }
    };
    answerGreetings();
    // A greeting comes with the server's answer to the lobby's start-up, which may be after the prompt has come.
    while (app.Has("UIPushPopup")) {
        // A greeting may cover the prompt between the check and the tap, which then throws. That
        // is forgiven only if a greeting is there: it is answered below and the loop tries again.
        try {
            app.Tap("UIPushPopup/cancelButton");
        } catch (const std::runtime_error&) {
            if (!isGreeted()) throw;
        }
        answerGreetings();
    }
    app.Until({"me"}, [](const QJsonValue& me) { return me.isObject(); });
}

void Journey::ArriveIn(App& app, const QString& room) {
    // The name has to come first: just after a join the old room may still be up, with no
    // transition and with its own avatar, and would satisfy the other two waits.
    app.Until({"room"}, [&](const QJsonValue& name) { return name == room; });
    app.WaitGone("Transition");
    app.Until({"me"}, [](const QJsonValue& me) { return me.isObject(); });
}

App& Journey::InPartyRoom(const QString& name, const QString& role, const PartyRoom& room) {
    const support::MemberKey member =
        backend.AddMember(name, QStringList{"--star", room.starIndex} + room.memberOptions);
    if (!role.isEmpty()) backend.Admin({"role", name, role});
    App& app = SignedIn(name, member, room.app);
    app.Do({"join", room.star});
    ArriveIn(app, room.star);
    return app;
}

void Journey::WalkIn(App& app, const QString& shot) {
    app.Until({"tapthing", "ChatPartyEntrance"}, [&](const QJsonValue&) { return app.Has("joinButton"); });
    if (!shot.isEmpty()) app.Shot(shot);
    app.Tap("joinButton");
    ArriveInChatParty(app);
}

void Journey::PutInGallery(App& app, const QString& name, const QColor& colour, const QSize& size) {
    const QString album = app.ProfileFolder() + "/Gallery/Camera";
    ASSERT_TRUE(QDir().mkpath(album));
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    ASSERT_TRUE(picture.save(album + "/" + name + ".png"));
}

void Journey::ArriveInChatParty(App& app, bool keepSuggestions) {
    app.Do({"wait-state", "Chatting"});
    app.WaitFor("UIChatPartyPopup");
    // Until the suggestions have come, a missing popup proves nothing: it could still open later
    // and lie over the journey's next taps.
    app.Until({"suggested"}, [](const QJsonValue& came) { return came.toBool(); });
    if (keepSuggestions || !app.Has("UIChatJoinRequestFriend")) return;
    app.Tap("UIChatJoinRequestFriend/skipButton");
    app.WaitGone("UIChatJoinRequestFriend");
}

void Journey::OpenChatParty(App& app, const QString& title) {
    app.Tap("partyListBtn");
    app.Tap("activationCreateBtn");
    app.Tap("chatPartyCreateBtn");
    app.Type("titleIF", title);
    app.Tap("nextButton");
    app.Tap("UICreateRoomConfirmPopup/okButton");
    ArriveInChatParty(app);
}

void Journey::FollowEventStarTip(App& app) {
    for (int page = 1; page < 8; ++page) app.Tap("UITipPopup/nextButton");
    app.Tap("UITipPopup/confirmButton");
}

void Journey::AMinutePastTheHalfHour() {
    constexpr qint64 halfHourMs = 30 * 60 * 1000;
    const QDateTime now = QDateTime::fromString(backend.Admin({"clock", "+0"}).trimmed(), Qt::ISODateWithMs);
    ASSERT_TRUE(now.isValid());
    // At 10:47:30 this is 1,050,000 ms, which leaves 750,000 ms to the half hour; 750 + 60 = 810
    // seconds on, the clock reads 11:01:00.
    const qint64 intoIt = now.toMSecsSinceEpoch() % halfHourMs;
    backend.Admin({"clock", QString("+%1").arg((halfHourMs - intoIt) / 1000 + 60)});
}

void Journey::PutOffEventStar(App& app) {
    FollowEventStarTip(app);
    app.Tap("UIChooseEventStar/selectLaterButton");
    app.WaitGone("UIChooseEventStar");
}

QString Journey::MakeAccountHolder(const QString& name) {
    using namespace Flag;
    using protocol::Object;
    App& app = AtSignIn(name);
    app.Tap("btnGoogleLogin");
    app.Shot("account-first");
    app.Tap("newAccountButton");
    const QString midx =
        app.Until({"preference", "MIDX"}, [](const QJsonValue& text) { return text != ""; }).toString();
    app.Quit();

    // The looks are borrowed from a bot once and kept, so later account holders in the same
    // journey need no second Template member.
    if (accountLooks.IsEmpty()) accountLooks = support::Bot(backend, "Template").character;
    const Object looks = accountLooks;
    support::Bot member(backend, support::MemberKey{.accessKey = backend.Admin({"key", midx}).section(' ', 1)});
    member.Request(Packet::PACKET_MEMBER_BIRTH, Object().PutText(FLAG_BIRTH, "20000101"));
    member.Request(Packet::PACKET_MEMBER_TAG, looks);
    // Sent without waiting for a reply of its own kind, since the answer wanted is the
    // PACKET_CHARACTER awaited next.
    member.Send(Packet::PACKET_CREATE_CHARACTER, Object(looks).PutText(FLAG_USER_NAME, name));
    return member.Await(Packet::PACKET_CHARACTER).GetText(FLAG_STAR_NAME);
}

void ExpectWholeFiles(const QString& folder) {
    for (QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const std::string name = file.fileName().toStdString();
        if (bytes.startsWith("\x89PNG")) {
            EXPECT_FALSE(QImage::fromData(bytes).isNull()) << name;
        }
        if (file.fileName().endsWith(".json")) {
            EXPECT_FALSE(QJsonDocument::fromJson(bytes).isNull()) << name;
        }
        if (file.fileName().contains(".jsonl")) {  // an event log, one record to a line
            // A log that does not end in a newline stopped in the middle of a record. The newline
            // at the end makes split give one empty last piece, so empty lines pass below.
            EXPECT_TRUE(bytes.isEmpty() || bytes.endsWith('\n')) << name;
            for (const QByteArray& line : bytes.split('\n'))
                EXPECT_TRUE(line.isEmpty() || QJsonDocument::fromJson(line).isObject()) << name;
        }
    }
}

// One connection of the app and its partner to the server. A link stays in the list after its
// connection ends, so the references in the callbacks stay good and WaitForClosed can still ask
// it.
struct Relay::Link {
    QTcpSocket* app = nullptr;
    QTcpSocket* server = nullptr;
    QByteArray kept;                // answers that have not gone on
    std::optional<qsizetype> room;  // how much more of them may; unset while not held
    bool isHeld = false;
    bool isOpen = true;
    // While requests are cut: what the app has sent, how much of it has gone on, and how much may once the head is
    // read.
    bool isCut = false;
    QByteArray sent;
    qsizetype passed = 0;
    std::optional<qsizetype> allowed;
};

Relay::Relay(const QUrl& server) : server(server) {
    listener.listen(QHostAddress::LocalHost);
    QObject::connect(&listener, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* app = listener.nextPendingConnection()) Start(*app);
    });
}

// Defined here, where Link is complete, because the unique_ptrs have to delete it.
Relay::~Relay() = default;

QString Relay::Url() const {
    QUrl url = server;
    url.setHost("127.0.0.1");
    url.setPort(Port());
    return url.toString();
}

void Relay::HoldAnswers(const QByteArray& mark, qsizetype bytes) {
    this->mark = mark;
    this->bytes = bytes;
    if (mark.isEmpty())
        for (const auto& link : links) link->room = bytes;
}

void Relay::CutRequests() {
    // Set before the connections end, so those the app opens next are cut from their first byte. A
    // link takes this flag over only in Start, which is why the open ones are ended.
    isCutting = true;
    for (const auto& link : links) link->app->abort();
}

void Relay::WaitForHeld() const {
    WaitUntil([this] { return std::ranges::any_of(links, [](const auto& link) { return link->isHeld; }); },
              "no answer came to be held");
}

void Relay::WaitForClosed() const {
    WaitUntil([this] { return std::ranges::none_of(links, [](const auto& link) { return link->isOpen; }); },
              "the server kept a connection open");
}

void Relay::WaitUntil(const std::function<bool()>& condition, const char* failure) {
    // The relay's sockets live on this thread, so the wait has to run the event loop itself;
    // sleeping instead would keep the condition from ever coming true.
    for (const QDeadlineTimer deadline(60'000); !condition();) {
        if (deadline.hasExpired()) throw std::runtime_error(failure);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

void Relay::Start(QTcpSocket& app) {
    Link& link = *links.emplace_back(std::make_unique<Link>(Link{&app, new QTcpSocket(&app)}));
    if (mark && mark->isEmpty()) link.room = bytes;
    link.isCut = isCutting;
    link.server->connectToHost(server.host(), static_cast<quint16>(server.port()));
    QObject::connect(&app, &QTcpSocket::readyRead, link.server, [this, &link] {
        const QByteArray request = link.app->readAll();
        if (mark && !mark->isEmpty() && request.contains(*mark)) {
            hasPassedMark = true;
            // Set before the request goes on, so no byte of its answer can slip past the limit. A
            // second marked request on the connection keeps the room that is left and gets no new
            // one.
            if (!link.room) link.room = bytes;
        }
        link.isCut ? PassHalfABody(link, request) : void(link.server->write(request));
    });
    QObject::connect(link.server, &QTcpSocket::readyRead, &app, [this, &link] {
        link.kept += link.server->readAll();
        Pass(link);
    });
    // A killed app's connection ends as if it had hung up, and so does a killed server's.
    QObject::connect(&app, &QTcpSocket::disconnected, link.server, &QTcpSocket::disconnectFromHost);
    QObject::connect(link.server, &QTcpSocket::disconnected, &app, [&link] {
        link.isOpen = false;
        // What has been written to the app still goes out before the connection closes, but
        // answers in kept are not passed on, so the app sees an answer that breaks off.
        link.app->disconnectFromHost();
    });
}

// The limit is worked out once, when the blank line that ends the head has come, and counts from
// the connection's first byte. With the blank line at 100 and a content-length of 51 it is 100 + 4
// + 25 = 129. Without a content-length the body counts as 0 and only the head passes. Before the
// head is whole, nothing goes on.
void Relay::PassHalfABody(Link& link, const QByteArray& request) {
    link.sent += request;
    if (const qsizetype end = link.sent.indexOf("\r\n\r\n"); !link.allowed && end >= 0) {
        static const QRegularExpression length("\r\ncontent-length: *([0-9]+)",
                                               QRegularExpression::CaseInsensitiveOption);
        link.allowed = end + 4 + length.match(QString::fromLatin1(link.sent.left(end))).captured(1).toLongLong() / 2;
    }
    if (!link.allowed) return;
    const QByteArray next = link.sent.mid(link.passed, *link.allowed - link.passed);
    link.server->write(next);
    link.passed += next.size();
    // Reaching the limit is not enough: the app must have sent at least one byte beyond it, or
    // nothing was cut off. In the example above, that takes 130 bytes.
    if (link.passed == *link.allowed && link.sent.size() > *link.allowed) hasCut = true;
}

void Relay::Pass(Link& link) const {
    // With a room of 100 and 250 bytes kept, 100 go on, the room falls to 0 and 150 stay held;
    // later answers then only add to them. Without a room everything passes.
    const qsizetype passing = link.room ? std::min(*link.room, link.kept.size()) : link.kept.size();
    link.app->write(link.kept.left(passing));
    link.kept.remove(0, passing);
    if (link.room) *link.room -= passing;
    link.isHeld = !link.kept.isEmpty();
}
