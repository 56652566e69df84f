/*
 * Tests how a connection becomes a member's session and how it stops being one: by access key or
 * account token, by a second session, and by revocation. Most cases start from a guest connection
 * or a member made by the admin, send a sign-in, and look at the command name under which the
 * answer or refusal comes. A refused connection stays usable, so several steps run on one bot. The
 * case about secrets works differently: it stops the backend and searches its files and its log.
 */
#include "backend/BackendTest.h"

#include <QDirIterator>

using namespace Flag;
using namespace Packet;
using protocol::Object;
using support::Bot;

namespace {

using SignIn = BackendTest;

const QString secret = "a-device-account's-secret";

Object WithToken(const QString& token) { return Object().PutText(FLAG_TOKEN, token); }

// For a bot that is still connected: lostReason is empty until its connection ends, and the text
// then says why.
void AwaitLoss(Bot& bot) {
    Bot::WaitUntil([&] { return !bot.lostReason.isEmpty(); });
}

TEST_F(SignIn, AnAccountIsAlwaysTheSameMemberAndOnlyWithItsSecret) {
    // Each call signs in over a connection of its own, so the same id can come from nothing but
    // the account.
    const auto signIn = [&](const QString& token) {
        return Bot::Guest(backend)->Request(PACKET_GOOGLE_LOGIN, WithToken(token)).GetLong(FLAG_USER_MIDX);
    };
    const qint64 midx = signIn(Token("mina", secret));
    EXPECT_NE(signIn(Token("jun", secret)), midx);
    backend.Restart();
    EXPECT_EQ(signIn(Token("mina", secret)), midx);
    EXPECT_EQ(Token("mina", "somebody-else's-guess"), "");
    EXPECT_EQ(Token("new", "short"), "");
}

TEST_F(SignIn, RefusalsComeUnderTheNamesTheAppWaitsForAndMayBeFollowedBySuccess) {
    const auto member = backend.AddMember("Alice");
    const auto guest = Bot::Guest(backend);
    // A key written like a piece of SQL must be treated as any other wrong key.
    guest->Send(PACKET_LOGIN_ACCESSKEY, Object().PutText(FLAG_ACCESS_KEY, "' OR '1'='1"));
    EXPECT_EQ(guest->Await(PACKET_ERROR).GetText(FLAG_ERROR_CODE), "E101");
    guest->Send(PACKET_GOOGLE_LOGIN, WithToken("forged"));
    // A refused token has its own command, whereas a refused key comes as PACKET_ERROR with a
    // code.
    guest->Await(PACKET_SOCIAL_LOGIN_FAIL);

    // The member exists, but this connection has not signed in: the answer must hold the error and
    // nothing of the character.
    const Object character = guest->Request(PACKET_CHARACTER, Object().PutLong(FLAG_USER_MIDX, member.midx));
    EXPECT_EQ(character.GetText(FLAG_ERROR_CODE), "E114");
    EXPECT_FALSE(character.Contains(FLAG_USER_NAME));
    EXPECT_FALSE(guest->Join("Lobby"));

    guest->SignIn(member.accessKey);
    EXPECT_TRUE(guest->Join("Lobby"));
}

TEST_F(SignIn, StepsAreLoggedBeforeSignInAndDrawNoAnswer) {
    const auto guest = Bot::Guest(backend, "device-1");
    for (const int step : {1, 3}) guest->Send(PACKET_ACTIVE_USER_LOG, Object().PutInt(FLAG_STEP, step));
    // No answer is expected, so Sync is what shows that both steps have been handled before the
    // inbox and the list are read.
    guest->Sync();
    EXPECT_TRUE(guest->inbox.isEmpty());
    EXPECT_THAT(backend.Admin({"steps"}).toStdString(), testing::MatchesRegex("1\tdevice-1.*\n3\tdevice-1.*"));
}

TEST_F(SignIn, ASecondSessionOfAMemberOrDeviceEndsTheFirst) {
    const auto member = backend.AddMember("Alice");
    Bot first(backend, member);
    Bot second(backend, member);
    AwaitLoss(first);
    // The new guest gives second's own user name as its device, which is how the server finds the
    // earlier connection. The different reasons below show which rule ended which session.
    const auto third = Bot::Guest(backend, second.client.MySelf()->name);
    AwaitLoss(second);
    EXPECT_EQ(first.lostReason, "signed in elsewhere");
    EXPECT_EQ(second.lostReason, "this device connected again");
    third->Sync();
}

TEST_F(SignIn, ARevokedMemberIsSentBackButCanStillFinishLeaving) {
    const auto member = backend.AddMember("Alice");
    Bot alice(backend, member);
    alice.Enter(alice.character.GetText(FLAG_STAR_NAME));
    backend.Admin({"revoke", "Alice"});
    EXPECT_EQ(alice.Await(PACKET_ERROR).GetText(FLAG_ERROR_CODE), "E110");
    // Still answered after the revocation, as the app sends this on its way out of a room. Joining
    // another room is refused until the member signs in again, which the same connection may do.
    alice.Request(PACKET_STREAMING_JOINING_ADMINS);
    EXPECT_FALSE(alice.Join("Lobby"));
    alice.SignIn(member.accessKey);
    EXPECT_TRUE(alice.Join("Lobby"));
}

TEST_F(SignIn, NoErrorIsSentWhereTheAppCannotFollowIt) {
    const QString token = Token("mina", secret);
    const auto newcomer = Bot::Guest(backend);
    const qint64 midx = newcomer->Request(PACKET_GOOGLE_LOGIN, WithToken(token)).GetLong(FLAG_USER_MIDX);
    // Sent on a session that is already signed in but has no character yet. The wrong key draws no
    // error here, as the empty inbox below shows.
    newcomer->Send(PACKET_LOGIN_ACCESSKEY, Object().PutText(FLAG_ACCESS_KEY, "wrong"));
    newcomer->Sync();
    // Revoked by id, since a member without a character has no name to go by. Alice got E110 in
    // the test above; here the connection just ends.
    backend.Admin({"revoke", QString::number(midx)});
    AwaitLoss(*newcomer);
    EXPECT_TRUE(newcomer->inbox.isEmpty());

    const auto again = Bot::Guest(backend);
    again->Send(PACKET_GOOGLE_LOGIN, WithToken(token));
    // The revocation holds for the account's token too, not just for the session it ended.
    again->Await(PACKET_SOCIAL_LOGIN_FAIL);
}

TEST_F(SignIn, SecretsAreNeitherLoggedNorStoredInTheClear) {
    const auto member = backend.AddNewcomer();
    const QString token = Token("mina", secret);
    Bot bot(backend, member);
    bot.Send(PACKET_CS_EXTERNALID, Object().PutText(FLAG_USER_PUSHID, "push-id-123"));
    GiveBirthdayAndStar(bot);
    const QString storeSecret = bot.Request(PACKET_GOOGLE_LOGIN, WithToken(token)).GetText(FLAG_STORE_SECRET_KEY);
    ASSERT_EQ(storeSecret.size(), 40);
    // Stopped first, so that the files and the log are complete and do not change while they are
    // read.
    backend.Stop();

    QByteArray stored;
    for (QDirIterator entry(backend.DataFolder(), QDir::Files, QDirIterator::Subdirectories); entry.hasNext();) {
        QFile file(entry.next());
        EXPECT_EQ(file.permissions() & (QFile::ReadGroup | QFile::ReadOther), 0) << file.fileName().toStdString();
        if (file.open(QIODevice::ReadOnly)) stored += file.readAll();
    }
    // Shows that the search works: the push id may be stored, and if it were not found, the
    // absence of the secrets below would mean nothing. "signed in" does the same for the log.
    ASSERT_TRUE(stored.contains("push-id-123"));
    for (const QString& text : {member.accessKey, token, secret, storeSecret, QString(bot.storeKeys.secretKey)})
        EXPECT_FALSE(stored.contains(text.toUtf8()));
    ASSERT_TRUE(backend.Log().contains("signed in"));
    // The log has the stricter rule: the push id and the birthday, in both spellings, may be
    // stored but not logged.
    for (const QString& text : QStringList{member.accessKey, token, secret, "push-id-123", "20010305", "2001-03-05",
                                           storeSecret, QString(bot.storeKeys.secretKey)})
        EXPECT_FALSE(backend.Log().contains(text));
}

TEST_F(SignIn, ANoticeReachesThoseOnlineAndThoseWhoAskLater) {
    Bot alice(backend, "Alice");
    backend.Admin({"notice", "600", "Doors", "open"});
    EXPECT_EQ(alice.Await(PACKET_QUOVARA_NOTICE).GetText(FLAG_NOTICE_MESSAGE), "Doors open");
    // Bobby signs in after the notice went out and gets the time that is left, not the original
    // 600: anything from 540 to 600 passes.
    EXPECT_NEAR(Bot(backend, "Bobby").Request(PACKET_QUOVARA_NOTICE).GetLong(FLAG_TIME), 570, 30);
    backend.Admin({"notice", "0"});
    // A notice of 0 seconds withdraws the current one, and those online are told so with a time of
    // 0.
    EXPECT_EQ(alice.Await(PACKET_QUOVARA_NOTICE).GetLong(FLAG_TIME), 0);
}

}  // namespace
