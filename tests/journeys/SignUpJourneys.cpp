/*
 * Drives the real app through sign-up by tapping named items, and checks the result in the app, in
 * a second user's app and in the backend. Newcomer brings an app to the birthday page, GoToEditor
 * takes it on to the avatar editor, and a journey ends by giving a name and arriving in the lobby.
 * Looks travel as lists of part ids: Preview reads those in the editor, and WaitForLooks waits
 * until the avatars that an app knows carry the same list. Interruptions such as kills, lost
 * connections and refused names are placed between these steps, so the order of the calls decides
 * which state is tested.
 */
#include <QDeadlineTimer>
#include <QDirIterator>

#include "journeys/Journey.h"
#include "support/Bot.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

// Hair, face, body and eye. A part's id reads gender, part, style, colour.
using Looks = std::vector<int>;

// A value that is not an array gives an empty list. WaitForLooks relies on this: a name that has
// no avatar yet compares unequal and is asked for again.
Looks LooksFrom(const QJsonValue& ids) {
    Looks looks;
    for (const QJsonValue id : ids.toArray()) looks.push_back(id.toInt());
    return looks;
}

class SignUp : public Journey {
protected:
    // Stops as soon as the new account is asked for, without waiting for the birthday page. A
    // journey that cuts the connection there has to wait for ContinueBtn first.
    App& Newcomer(const QString& profile, const support::AppOptions& options = {}) {
        App& app = AtSignIn(profile, options);
        app.Tap("btnGoogleLogin");
        app.Tap("newAccountButton");
        return app;
    }

    // Picks 5 March of the year that lies yearsAgo back, so the age reached depends on today's
    // date: in 2030, 20 gives 5 March 2010, which is nineteen years until that day comes and
    // twenty after it.
    static void PickBirthday(App& app, int yearsAgo) {
        app.Tap("dateButton");
        app.Tap("years/=" + QString::number(QDate::currentDate().year() - yearsAgo));
        app.Tap("months/=Mar");
        app.Tap("days/=5");
        app.Shot("signup-date-picker");
        app.Tap("doneButton");
    }

    // The shortest way from the birthday to the editor.
    static void GoToEditor(App& app) {
        // Twenty years gets past the birthday page, while the first journey shows that twelve is
        // turned down.
        PickBirthday(app, 20);
        // The order is that of the pages: leave the birthday, open the star list, take a star and
        // confirm it, start, confirm again, then open the editor from the presets. No preset is
        // chosen, so the editor opens with the one shown first.
        for (const char* item : {"ContinueBtn", "nameField", "ChooseStarContent", "P_UINoticePopup/okButton",
                                 "GetStartButton", "UIUltimateStarConfirmPopup/okButton", "customButton"})
            app.Tap(item);
        // Preview asks once and does not wait, so the editor has to be up before this returns.
        app.WaitFor("StartButton");
    }

    // Compares the whole list in order, so one part that has not arrived yet keeps the wait going.
    // Asking repeatedly is needed because looks reach another user's app some time after they were
    // sent.
    static void WaitForLooks(App& app, const QString& name, const Looks& looks) {
        app.Until({"avatars"}, [&](const QJsonValue& all) { return LooksFrom(all[name]["looks"]) == looks; });
    }

    static Looks Preview(App& app) { return LooksFrom(app.Do({"preview"})); }
};

}  // namespace

TEST_F(SignUp, ANewcomerMakesAnAvatarThatOthersSeeAndIsNotAskedAgain) {
    App& app = Newcomer("newcomer");
    EXPECT_EQ(app.Do({"read", "ContinueBtn", "enabled"}), false);
    app.Shot("signup-birthday");
    PickBirthday(app, 12);
    app.Tap("ContinueBtn");
    // The refusal is recognised by the colour of the description, which turns red. It is waited
    // for, since the tap returns before the page has to have changed.
    app.Until({"read", "UIEnterBirthday/descText", "color"},
              [](const QJsonValue& colour) { return colour == "#ff0000"; });
    app.Shot("signup-too-young", 0);

    PickBirthday(app, 20);
    // Has to name the same day that PickBirthday selects. It is used again below to search the
    // logs and files for the birthday.
    const QDate born(QDate::currentDate().year() - 20, 3, 5);
    EXPECT_EQ(app.Read("txtLog"), "March 05 " + std::to_string(born.year()));
    app.Tap("ContinueBtn");

    EXPECT_EQ(app.Do({"read", "GetStartButton", "enabled"}), false);
    app.Shot("signup-star");
    app.Tap("nameField");
    app.WaitFor("ChooseStarContent");
    app.Shot("signup-star-list", 1.5);
    app.Type("SearchInputField", "zzz");
    app.WaitFor("EmptyObject");
    app.Shot("signup-star-not-found");
    // Capitals and only the start of the name still find Lunavelle, so the search ignores case and
    // takes a part of a name.
    app.Type("SearchInputField", "LUNA");
    app.Tap("=Lunavelle");
    app.Shot("signup-star-question");
    app.Tap("P_UINoticePopup/okButton");
    EXPECT_EQ(app.Read("fieldText"), "Lunavelle");
    app.Shot("signup-star-picked", 1);
    app.Tap("GetStartButton");
    app.Shot("signup-star-confirm");
    app.Tap("UIUltimateStarConfirmPopup/okButton");

    // Dragging sideways moves to another preset, from the one starting with hair 1134 that the
    // next journey finds in the editor to the one starting with hair 2111.
    app.Do({"drag", "CharacterSelectTouchPanel", "-450", "0"});
    app.Shot("signup-presets", 1.2);
    app.Tap("customButton");
    app.WaitFor("StartButton");
    EXPECT_THAT(Preview(app), ElementsAre(2111, 2212, 2322, 102));
    app.Shot("signup-editor");
    // The controls count from 0 and the ids from 1: style1 gives style 2 and colour3 gives colour
    // 4, which turns hair 2111 into 2124.
    app.Tap("leftScrollView/style1");
    app.Tap("colour3");
    app.Shot("signup-editor-hair", 0.8);
    // On the face tab the colour is the skin tone, so one tap changes two parts: face 2212 becomes
    // 2214 and body 2322 becomes 2324.
    app.Tap("headTabs/=Face");
    app.Tap("colour3");
    EXPECT_THAT(Preview(app), ElementsAre(2124, 2214, 2324, 102)) << "the body follows the skin tone";
    app.Shot("signup-editor-face");
    // Changes the body's style and leaves its colour alone: 2324 becomes 2334.
    app.Tap("rightScrollView/style2");
    const Looks chosen{2124, 2214, 2334, 102};
    EXPECT_EQ(Preview(app), chosen);
    app.Shot("signup-editor-outfit", 2);

    // Haneul has two parts to play: the name is taken, so that typing it in other capitals is
    // refused, and this app is in the lobby before the newcomer arrives and has to see the new
    // avatar appear.
    App& other = SignedIn("Haneul");
    app.Tap("StartButton");
    app.Type("NameinputField", "hANEUL");
    app.WaitFor("freeRule/warningImage");
    EXPECT_EQ(app.Do({"read", "okBtn", "enabled"}), false);
    app.Shot("signup-name-taken");
    app.Type("NameinputField", "Sora_05");
    app.WaitFor("freeRule/checkImage");
    app.Shot("signup-name");
    app.Tap("okBtn");
    ArriveInLobby(app);
    app.Shot("signup-arrived");
    EXPECT_FALSE(app.Has("UICreateCharacter"));
    WaitForLooks(app, "Sora_05", chosen);
    WaitForLooks(other, "Sora_05", chosen);

    // Both apps end before anything is read, so that what they write while quitting is searched
    // too.
    other.Quit();
    app.Quit();
    std::string written = app.Log().toStdString() + backend.Log().toStdString();
    for (QDirIterator files(app.ProfileFolder(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        if (QFile file(files.next()); file.open(QIODevice::ReadOnly)) written += file.readAll().toStdString();
    // Proves that the collected text does hold the log of the sign-up. Without it, the search
    // below would also pass on an empty text.
    EXPECT_THAT(written, HasSubstr("Birthday Submitted"));
    // The birthday must not be written down in any of these forms, for example 20100305, March 05
    // 2010 or 2010-03-05. The second is how the page itself shows it.
    for (const char* form : {"yyyyMMdd", "MMMM dd yyyy", "yyyy-MM-dd"})
        EXPECT_THAT(written, Not(HasSubstr(born.toString(form).toStdString())));

    // The same profile is started again and reaches the lobby with no sign-up step in between,
    // wearing the looks that were chosen.
    App& restarted = AtSignIn("newcomer");
    ArriveInLobby(restarted);
    WaitForLooks(restarted, "Sora_05", chosen);
}

TEST_F(SignUp, StartsOverAfterAKillAndSurvivesLosingTheRaceForAName) {
    App& killed = Newcomer("newcomer");
    GoToEditor(killed);
    // An unfinished change that must not survive the kill. It would have made the hair 1131, while
    // the new start below finds 1134.
    killed.Tap("colour0");
    killed.Kill();

    App& app = AtSignIn("newcomer");
    EXPECT_EQ(app.Do({"read", "ContinueBtn", "enabled"}), false);
    GoToEditor(app);
    EXPECT_THAT(Preview(app), ElementsAre(1134, 1211, 1331, 101));
    // Goes back from the editor to the presets. One step left from the first preset leads round to
    // the last, whose face is 2234.
    app.Tap("characterSelectButton");
    app.Tap("leftButton");
    app.Tap("customButton");
    app.WaitFor("StartButton");
    const Looks chosen = Preview(app);
    EXPECT_THAT(chosen, testing::Contains(2234)) << "the editor starts anew, from the last preset";
    app.Tap("StartButton");

    app.Type("NameinputField", "Jiwoo");
    // The button has to be ready before JIWOO is added. Were the name taken earlier, the check
    // would show the warning and the request that is to be refused would not go out.
    app.Do({"reach", "okBtn"});
    backend.AddMember("JIWOO");
    app.Tap("okBtn");
    EXPECT_EQ(app.Read("P_UINoticePopup/desc"), "Failed to sign up");
    app.Shot("signup-refused");
    app.Tap("P_UINoticePopup/okButton");
    // Closing the name popup keeps the typed name. When it opens again the name is checked anew,
    // and now it is known to be taken.
    app.Tap("closeButton");
    app.Tap("StartButton");
    EXPECT_EQ(app.Read("NameinputField"), "Jiwoo");
    app.WaitFor("freeRule/warningImage");

    app.Type("NameinputField", "Jiwoo_2");
    app.Do({"reach", "okBtn"});
    // Return sends the name just as the button does, and the looks chosen before the refusal are
    // still the ones that are sent.
    app.Key("Return");
    ArriveInLobby(app);
    WaitForLooks(app, "Jiwoo_2", chosen);
}

// The backend starts again under a newcomer at the birthday and again in the editor. There is no room to come back
// to: OK signs in again with the account, and the way in starts over on the new connection and goes on.
TEST_F(SignUp, ALostConnectionOnTheWayInSignsInAgainByOkAndTheWayGoesOn) {
    App& app = Newcomer("newcomer");
    app.WaitFor("ContinueBtn");
    // GoToEditor at the end of the first round puts the app where the second restart has to hit
    // it. After the second round the app is in the editor again, ready for StartButton.
    for (const char* where : {"birthday", "editor"}) {
        SCOPED_TRACE(where);
        backend.Restart();
        app.WaitFor("UIErrorPopUp");
        EXPECT_EQ(app.Read("ErrorDesc"), "Connection was lost. Tap OK to sign in again.");
        app.Shot(QString("signup-connection-lost-") + where);
        app.Tap("UIErrorPopUp/okButton");
        app.WaitGone("UIErrorPopUp");
        EXPECT_EQ(app.Do({"read", "ContinueBtn", "enabled"}), false) << "back at the birthday";
        GoToEditor(app);
    }
    app.Tap("StartButton");
    app.Type("NameinputField", "Dasom");
    app.WaitFor("freeRule/checkImage");
    app.Tap("okBtn");
    ArriveInLobby(app);
}

// The backend is down when OK signs in again: the failure is told, OK tries again, and once the backend is back the
// way goes on to the lobby.
TEST_F(SignUp, ABackendStillDownOnTheWayInIsToldAndOkTriesAgainUntilItIsBack) {
    App& app = Newcomer("newcomer");
    app.WaitFor("ContinueBtn");
    backend.Kill();
    app.WaitFor("UIErrorPopUp");
    EXPECT_EQ(app.Read("ErrorDesc"), "Connection was lost. Tap OK to sign in again.");
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        // The popup has the same name after a further failure, so waiting for UIErrorPopUp alone
        // could be satisfied by the one already open.
        app.TapOkUntilAnotherErrorReads("Could not connect to the server. Tap OK to try again.");
        EXPECT_FALSE(app.Has("P_UINoticePopup")) << "no popup that quits";
    }
    app.Shot("signup-sign-in-again-failed");
    backend.Restart();
    app.Tap("UIErrorPopUp/okButton");
    app.WaitGone("UIErrorPopUp");
    EXPECT_EQ(app.Do({"read", "ContinueBtn", "enabled"}), false) << "back at the birthday";
    GoToEditor(app);
    app.Tap("StartButton");
    app.Type("NameinputField", "Dasom");
    app.WaitFor("freeRule/checkImage");
    app.Tap("okBtn");
    ArriveInLobby(app);
}

// The app is killed with its request for the character out: once while the backend leaves it unanswered, once after
// the backend has made the character, with the answer kept from the app. The first signs up again from the start, the
// second goes straight in.
TEST_F(SignUp, AKillWithTheCharacterRequestOutLeavesAWholeProfileAndTheBackendsWordStands) {
    for (const auto& [name, isMade] : {std::pair{"Jiwoo", false}, std::pair{"Haneul", true}}) {
        SCOPED_TRACE(name);
        // The relay stands between the app and the game server, and the app is led to it by its
        // port setting. It holds back the answer in both rounds; the fault below decides whether
        // the backend acts on the request at all.
        Relay game(QUrl("tcp://" + backend.Setting("game/host") + ':' + backend.Setting("game/port")));
        game.HoldAnswers("PACKET_CREATE_CHARACTER");
        if (!isMade) backend.Admin({"fault", "PACKET_CREATE_CHARACTER", "ignore"});
        App& killed = Newcomer(name, With("game/port", QString::number(game.Port())));
        GoToEditor(killed);
        const Looks chosen = Preview(killed);
        killed.Tap("StartButton");
        killed.Type("NameinputField", name);
        killed.Do({"reach", "okBtn"});
        killed.Tap("okBtn");
        game.WaitForMarkedRequest();
        // Runs only in the round where the character is made, and makes sure that it exists before
        // the app is killed. Processing events between the questions keeps this process's own Qt
        // sockets working; after 30 seconds the journey gives up.
        for (const QDeadlineTimer deadline(30'000); isMade && !backend.Admin({"members"}).contains(name);) {
            ASSERT_FALSE(deadline.hasExpired()) << "the character was not made";
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        killed.Kill();
        ExpectWholeFiles(killed.ProfileFolder());
        game.WaitForClosed();  // the backend has dealt with the request
        // Lifted before the next start, whose own request for the character has to be answered.
        backend.Admin({"fault", "PACKET_CREATE_CHARACTER", "off"});
        EXPECT_EQ(backend.Admin({"members"}).contains(name), isMade);

        // Started without the relay's port, so answers are no longer held. Signing up again takes
        // the same steps through GoToEditor and ends with the same looks, which is why chosen
        // holds for both rounds.
        App& app = AtSignIn(name);
        if (!isMade) {
            EXPECT_EQ(app.Do({"read", "ContinueBtn", "enabled"}), false);
            GoToEditor(app);
            app.Tap("StartButton");
            app.Type("NameinputField", name);
            app.WaitFor("freeRule/checkImage");
            app.Tap("okBtn");
        }
        ArriveInLobby(app);
        WaitForLooks(app, name, chosen);
        app.Quit();
    }
}

TEST_F(SignUp, AChangeOfLooksIsSeenLiveByAnotherUser) {
    const support::MemberKey member = backend.AddMember(
        "Minji", {"--gender", "Female", "--hair", "1122", "--face", "1222", "--costume", "1312", "--eye", "111"});
    App& app = SignedIn("minji", member);
    App& other = SignedIn("Haneul");
    WaitForLooks(other, "Minji", {1122, 1222, 1312, 111});

    app.Do({"customise"});
    // This change is abandoned by going back. It would have made the hair 1125, so finding 1122
    // later shows that nothing was kept.
    app.Tap("colour4");
    // The lobby is not drawn under the page, and is back when the page has gone.
    app.Until({"me"}, [](const QJsonValue& me) { return me["inView"] == false; });
    app.Tap("UICreateCharacter/backButton");
    app.WaitGone("UICreateCharacter");
    // Leaving the editor leads to the own profile.
    app.Tap("UIMyProfilePopup/backButton");
    app.Until({"me"}, [](const QJsonValue& me) { return me["inView"] == true; });

    app.Do({"customise"});
    EXPECT_THAT(Preview(app), ElementsAre(1122, 1222, 1312, 111)) << "going back keeps the old looks";
    app.Tap("characterSelectButton");
    app.Tap("rightButton");
    app.Shot("change-presets", 1.2);
    app.Tap("customButton");
    // The preset to the right is 2111, 2212, 2322 with eye 102. Choosing style1 for the eyes turns
    // 102 into 112, and UpdateCostumeButton then makes it visible to both users.
    app.Tap("headTabs/=Eyes");
    app.Tap("leftScrollView/style1");
    app.Shot("change-editor", 0.8);
    app.Tap("UpdateCostumeButton");
    app.WaitGone("UICreateCharacter");
    for (App* user : {&app, &other}) WaitForLooks(*user, "Minji", {2111, 2212, 2322, 112});

    app.Tap("UIMyProfilePopup/changeStarButton");
    app.Type("UIChooseStarList/inputField", "luna");
    app.WaitFor("UIChooseStarList/=Lunavelle");
    app.Shot("change-star");
    app.Tap("UIChooseStarList/=Lunavelle");
    app.WaitGone("UIChooseStarList");
    app.WaitFor("UIMyProfilePopup/=Lunavelle");
    app.Tap("UIMyProfilePopup/backButton");
    app.WaitGone("UIMyProfilePopup");
    app.Quit();
    // Read through a bot for the same member once the app has quit, so the star has to have
    // reached the backend and not just the app's own page.
    EXPECT_EQ(support::Bot(backend, member).character.GetText("FLAG_STAR_NAME"), "Lunavelle");
}
