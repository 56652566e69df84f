/*
 * Follows a newcomer from birthday and star to a finished character, and then through later
 * changes of looks and star. The server has to store a step before it acknowledges it, so some
 * tests restart the backend right after an answer, or before one, and sign the same member in
 * again. Creation needs both earlier steps, which GiveBirthdayAndStar takes wherever they are not
 * the subject. Its outcome is read from the command name of the answer: PACKET_CHARACTER for
 * success, the request's own name for a refusal.
 */
#include "backend/BackendTest.h"

using namespace Flag;
using namespace Packet;
using protocol::Object;
using support::Bot;

namespace {

using SignUp = BackendTest;

// Relies on the answer to the creation being the last message after Sync. It is taken out of the
// inbox, so a later call cannot meet it again.
bool IsRefused(Bot& bot, const Object& creation) {
    bot.Send(PACKET_CREATE_CHARACTER, creation);
    bot.Sync();
    return bot.inbox.takeLast().cmd == PACKET_CREATE_CHARACTER;
}

TEST_F(SignUp, EveryAcknowledgedStepSurvivesAKill) {
    const Object creation = Creation("Mina_01");
    const auto member = backend.AddNewcomer();
    // Every step signs in anew, so it depends on what the last restart left in storage. The count
    // of 0 holds for all three steps, as the character is made by the third.
    const auto stepThenKill = [&](const QString& command, const Object& params, const QString& reply) {
        Bot bot(backend, member);
        EXPECT_EQ(bot.character.GetInt(FLAG_COUNT), 0);
        bot.Send(command, params);
        EXPECT_EQ(bot.Await(reply).GetText(FLAG_ERROR_MESSAGE), "");
        backend.Restart();
    };
    stepThenKill(PACKET_MEMBER_BIRTH, Object().PutText(FLAG_BIRTH, "20010305"), PACKET_MEMBER_BIRTH);
    stepThenKill(PACKET_MEMBER_TAG, Object().PutInt(FLAG_STAR_INDEX, 2), PACKET_MEMBER_TAG);
    stepThenKill(PACKET_CREATE_CHARACTER, creation, PACKET_CHARACTER);

    // The request named another member; the session's is the one that counts.
    const Bot bot(backend, member);
    EXPECT_TRUE(bot.Body() == Object(creation).PutLong(FLAG_USER_MIDX, member.midx));
    EXPECT_EQ(bot.character.GetInt(FLAG_STAR_INDEX), 2);
}

TEST_F(SignUp, AKillDuringCreationLeavesAWholeCharacterOrNone) {
    const Object creation = Creation("Mina_01");
    const auto member = backend.AddNewcomer();
    Bot bot(backend, member);
    GiveBirthdayAndStar(bot);
    bot.Send(PACKET_CREATE_CHARACTER, creation);
    // Sent without waiting for the answer, so the restart may fall before, during or after the
    // creation.
    backend.Restart();

    Bot again(backend, member);
    // If nothing was stored, the name must be free as well: the same creation has to succeed now.
    // Either way the character must then be whole.
    if (again.character.GetInt(FLAG_COUNT) == 0) {
        EXPECT_FALSE(IsRefused(again, creation));
    }
    EXPECT_TRUE(again.Body() == Object(creation).PutLong(FLAG_USER_MIDX, member.midx));
}

TEST_F(SignUp, NeedsAnAgeOfThirteen) {
    Bot bot(backend, backend.AddNewcomer());
    // The star is chosen first, so the birthday is the one thing that stands in the way of the
    // creation below.
    bot.Request(PACKET_MEMBER_TAG, Object().PutInt(FLAG_STAR_INDEX, 2));
    const auto accepts = [&](const QString& date) {
        return bot.Request(PACKET_MEMBER_BIRTH, Object().PutText(FLAG_BIRTH, date)).GetText(FLAG_ERROR_MESSAGE) == "";
    };
    const QDate thirteen = QDate::currentDate().addYears(-13);
    // Two days short of thirteen, so the date is still too young for a server whose calendar is a
    // day ahead. The next has the form of a date, but February has no 31st.
    for (const QString& date : QStringList{thirteen.addDays(2).toString("yyyyMMdd"), "20010231", "2001", ""})
        EXPECT_FALSE(accepts(date)) << date.toStdString();
    EXPECT_TRUE(IsRefused(bot, Creation("Mina_01")));
    EXPECT_FALSE(bot.Join("Lobby"));
    // Thirteen today is old enough, and the refusals before it do not block a valid date.
    EXPECT_TRUE(accepts(thirteen.toString("yyyyMMdd")));
    EXPECT_FALSE(IsRefused(bot, Creation("Mina_01")));
}

TEST_F(SignUp, NamesAreCheckedRuleByRuleAndAgainAtCreation) {
    backend.AddMember("Alice");
    Bot bot(backend, backend.AddNewcomer());
    GiveBirthdayAndStar(bot);
    // The flags stand for length, characters and a name already taken. Lengths of 5 to 15 pass:
    // "abcd" has 4 and the third name 16. The line break after "abcde" would slip through a
    // pattern whose end also matches before a final newline, and "aLICE" is taken because case
    // does not count.
    const std::pair<QString, QList<qint32>> cases[] = {
        {"", {1, 1, 0}},
        {"abcd", {1, 0, 0}},
        {"a234567890123456", {1, 0, 0}},
        {"two words", {0, 1, 0}},
        {"abcde\n", {0, 1, 0}},
        {"안녕하세요", {0, 1, 0}},
        {"aLICE", {0, 0, 1}},
        {"A_3456789012345", {0, 0, 0}},
    };
    for (const auto& [name, flags] : cases) {
        const Object reply = bot.Request(PACKET_CHARACTER_NAME_CHECK, Object().PutText(FLAG_USER_NAME, name));
        EXPECT_EQ(reply.GetIntArray(FLAG_CHARACTER_VERIFY), flags) << name.toStdString();
        EXPECT_EQ(IsRefused(bot, Creation(name)), flags.contains(1)) << name.toStdString();
    }
}

TEST_F(SignUp, OfTwoWhoTakeOneNameAtOnceOneIsRefused) {
    const Object creation = Creation("Wanted");
    Bot a(backend, backend.AddNewcomer());
    Bot b(backend, backend.AddNewcomer());
    for (Bot* bot : {&a, &b}) GiveBirthdayAndStar(*bot);
    // Both requests are out before either bot waits for an answer; with a Sync in between, the
    // second would merely meet a name long since taken.
    for (Bot* bot : {&a, &b}) bot->Send(PACKET_CREATE_CHARACTER, creation);
    for (Bot* bot : {&a, &b}) bot->Sync();
    EXPECT_EQ(a.character.GetInt(FLAG_COUNT) + b.character.GetInt(FLAG_COUNT), 1);
    EXPECT_NE(a.inbox.last().cmd, b.inbox.last().cmd);
}

TEST_F(SignUp, AnInvalidChangeIsAnsweredWithTheOldLooksAndWhy) {
    Bot bot(backend, "Bobby", {"--gender", "Male"});
    QString why;
    // The answer has the same command whether the change was made or not, so the message kept in
    // why is what tells them apart.
    const auto change = [&](const Object& looks) {
        bot.Send(PACKET_UPDATE_CHARACTER, looks);
        why = bot.Await(PACKET_CHARACTER).GetText(FLAG_ERROR_MESSAGE);
        return bot.Body();
    };
    const Object old = bot.Body();
    const Object female = Creation("Bobby").PutLong(FLAG_USER_MIDX, bot.midx);
    // A negative number, a text where the hair's object belongs, the face's value in the place of
    // the hair, and a gender that does not fit the other looks. Each copy differs from the valid
    // one in a single field, so that field must be the cause.
    for (const Object& invalid : {Object(female).PutInt(FLAG_USER_EYE, -1), Object(female).PutText(FLAG_USER_HAIR, "1"),
                                  Object(female).Put(FLAG_USER_HAIR, female.Get(FLAG_USER_FACE)),
                                  Object(female).PutText(FLAG_USER_GENDER, "Male")}) {
        EXPECT_TRUE(change(invalid) == old);
        EXPECT_FALSE(why.isEmpty());
    }
    EXPECT_TRUE(change(female) == female);
    EXPECT_EQ(why, "");
}

TEST_F(SignUp, AStarFoundByTagCanBeChosenAndAnUnknownOneChangesNothing) {
    Bot bot(backend, "Alice", {"--star", "1"});
    // This bot serves just to learn the name of the second star.
    const QString name = Bot(backend, "Bobby", {"--star", "2"}).character.GetText(FLAG_STAR_NAME);
    const Object row =
        bot.Request(PACKET_SEARCH_TAG, Object().PutText(FLAG_SEARCH_WORD, name.toUpper())).GetObject("0");
    EXPECT_EQ(row.GetText(FLAG_STAR_TAG), name);
    // The row found is sent back unchanged as the choice, so a search result must hold what the
    // choice needs.
    EXPECT_EQ(bot.Request(PACKET_MEMBER_TAG, row).GetText(FLAG_STAR_NAME), name);
    // An unknown index is answered with the star chosen before it.
    EXPECT_EQ(bot.Request(PACKET_MEMBER_TAG, Object().PutInt(FLAG_STAR_INDEX, -5)).GetText(FLAG_STAR_NAME), name);
}

}  // namespace
