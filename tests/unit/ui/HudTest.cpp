/*
 * Drives the lobby's HUD as a player and the server would: chat lines, the unread badge, the text
 * field, speech bubbles and the emote menu. A line from the server is played by raising the public
 * message event, and the chat's handler turns it into a row that the tests read back as styled
 * text. Slides and bubbles run on time, so the tests let some pass before they look at the end
 * state. The HUD and its parts are reached through UIInstance, and they exist once the lobby is
 * loaded.
 */
#include "chatroom/BlockWordListInfo.h"
#include "net/ServerInstance.h"
#include "protocol/Message.h"
#include "ui/hud/UIMainHUD.h"
#include "ui/hud/UIMenuList.h"
#include "unit/world/SceneTest.h"
#include "world/avatar/BaseCharacter.h"
#include "world/chat/ChatBubble.h"
#include "world/chat/SpeechBubble.h"
#include "world/chat/UIMainChat.h"
#include "world/chat/UISpeechBubble.h"
#include "world/emote/UIEmote.h"
#include "world/rooms/PartyMaister.h"

using protocol::Object;
using testing::Contains;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Hud : public SceneTest {
protected:
    Hud() { Load(SceneDefine::Lobby); }

    // Raises the event itself, so a line can be heard without a connection. The name travels
    // inside body, which may also be empty or of a wrong type, and isItMe marks the player's own
    // line.
    static void Hear(const protocol::Value& body, const QString& message, bool isItMe = false) {
        platform::User sender{.id = 9, .isItMe = isItMe};
        sender.variables.Put(protocol::UserVariable::body, body);
        ServerInstance::Instance()->onPublicMessage.Raise({{}, std::make_shared<platform::User>(sender), message});
    }
    static Object Named(const QString& name) { return Object().PutText(Flag::FLAG_USER_NAME, name); }
    static UIMainHUD& Main() { return *UIInstance::Instance()->MainHUD; }
    static QString LastLine() { return Main().mainChat->ChatText->At<QString>(Main().mainChat->ChatText->Count() - 1); }

    // Reads the ids from the buttons' model, so it sees what the chosen tab shows and not what the
    // table holds.
    static QList<int> ShownEmotes() {
        QList<int> ids;
        const RowModel& rows = *Main().emote->emoteContent;
        for (int row = 0; row < rows.Count(); ++row) ids.append(rows.At<UIEmoteButton>(row).Id());
        return ids;
    }
};

TEST_F(Hud, LinesAreMaskedThenEscapedWhoeverSendsThem) {
    // Masking has to come before escaping. Were "<" escaped first, the word "lt" would be found
    // inside "&lt;" and spoil the entity, and "<i" would no longer be found at all. As it is, "<i>
    // salt" becomes "**> sa**" and then "**&gt; sa**".
    game.blockWordInfos->blockWordInfos = {{.word = "lt"}, {.word = "<i"}};
    // A name such as "{1}" is text and no placeholder. Line breaks, U+2028 among them, turn into
    // spaces, so a message cannot pass off its second half as a line by B. A body without a
    // readable name gives "Someone".
    const std::tuple<protocol::Value, QString, QString> cases[]{
        {Named("Bo"), "<b>hi</b>", "<b>Bo:</b> &lt;b&gt;hi&lt;/b&gt;"},
        {Named("Walt<b>"), "<i> salt", "<b>Wa**&lt;b&gt;:</b> **&gt; sa**"},
        {Named("{1}"), "one\ntwo", "<b>{1}:</b> one two"},
        {Named("A"), "one\u2028B: two", "<b>A:</b> one B: two"},
        {{}, "no body", "<b>Someone:</b> no body"},
        {QString("text"), "wrong type", "<b>Someone:</b> wrong type"},
    };
    for (const auto& [body, message, line] : cases) {
        Hear(body, message);
        EXPECT_EQ(LastLine(), line);
    }
}

TEST_F(Hud, OnlyAnothersLineRaisesTheBadgeAndOnlyWhileTheChatIsClosed) {
    UIMainChat& chat = *Main().mainChat;
    const QProperty<bool>& badge = Main().menuList->chatAlert;
    // The sender is named Mina, yet the line says "You": isItMe decides, not the name.
    Hear(Named("Mina"), "mine", true);
    EXPECT_EQ(LastLine(), "<b>You:</b> mine");
    EXPECT_FALSE(badge);
    Hear(Named("Bo"), "hello");
    EXPECT_TRUE(badge);

    chat.OnClick_OpenMainChat();
    Pass(0.5);
    Hear(Named("Bo"), "again");
    // The badge was up before the chat opened, so this shows both that it was taken down and that
    // a line heard in the open chat does not raise it.
    EXPECT_FALSE(badge);

    chat.OnClick_CloseMainChat();
    Pass(0.5);
    EXPECT_TRUE(chat.showsChatBtn);
    Hear(Named("Bo"), "still there?");
    EXPECT_TRUE(badge);
}

TEST_F(Hud, TheFieldSendsToTheLiveChatWhileJoiningAndEmptiesEitherWay) {
    UIMainChat& chat = *Main().mainChat;
    chat.OnTextEdited("hello");
    chat.OnSendMessage();
    EXPECT_EQ(chat.inputText.value(), "hello") << "without a connection the line stays";

    ServerInstance::Instance()->IsConnected = true;  // as far as the field can tell, signed in
    // The case that is not streaming comes last, which also leaves the flag off when the loop
    // ends.
    for (const bool isStreaming : {true, false}) {
        chat.OnTextEdited("hello");
        PartyMaister::Partyroom().IsJoiningStreaming = isStreaming;
        chat.OnSendMessage();
        EXPECT_EQ(chat.inputText.value(), "");
    }
    // The flag was set by hand with no connection behind it, so it is taken back before the
    // fixture is torn down.
    ServerInstance::Instance()->IsConnected = false;
}

TEST_F(Hud, ABubbleFollowsItsAvatarForThreeSecondsAndOutlivesItUnseen) {
    UIInstance::Instance()->SetWorldCanvas();
    BaseCharacter* avatar = BaseCharacter::Create();
    avatar->ShowSpeechBubble("first");
    // A second line in the same bubble replaces the first, so one bubble is found below.
    avatar->ShowSpeechBubble("second");
    avatar->SetPosition({4, 0, 2});
    Pass(2);
    ASSERT_EQ(engine::FindAll<UISpeechBubble>().size(), 1);
    const QPointer<UISpeechBubble> bubble = avatar->currentSpeechBubble;
    EXPECT_EQ(bubble->speechText.value(), "second");
    EXPECT_EQ(bubble->Position(), QVector3D(4, 2.4F, 2));

    // The avatar goes 2 s after the line was shown. At 2.9 s the bubble is still there but unseen,
    // and at 3.1 s its three seconds are over and it has deleted itself, which the QPointer shows
    // as null.
    engine::Destroy(avatar);
    Pass(0.9);
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->opacity, 0);
    Pass(0.2);
    EXPECT_FALSE(bubble);
}

TEST_F(Hud, DecorativeBubblesCleanUpAfterThemselves) {
    QQmlComponent layout(&engine::Resources::Get().Qml());
    layout.setData("import Quovara\nChatBubble {}", {});
    const std::unique_ptr<ChatBubble> reactions(qobject_cast<ChatBubble*>(layout.create()));
    ASSERT_TRUE(reactions);
    const QPointer<SpeechBubble> speech = UIInstance::Instance()->Create<SpeechBubble>("SpeechBubble");
    speech->SetText("hello", 1);
    Frames(2);
    EXPECT_GT(speech->View()->height(), 0.2);

    Pass(12);
    EXPECT_FALSE(speech);
    // At least one child means that reactions are still being made after 12 s, at most five that
    // old ones are removed and do not pile up.
    EXPECT_THAT(reactions->childItems().size(), testing::AllOf(testing::Ge(1), testing::Le(5)));
}

TEST_F(Hud, EmotesAreFiledByIdAndTheTabSurvivesAChangeOfGender) {
    UIEmote& menu = *Main().emote;
    EXPECT_THAT(ShownEmotes(), ElementsAre()) << "there is no avatar yet";
    menu.LoadEmote("Female");
    EXPECT_THAT(ShownEmotes(), Contains(100));
    menu.OnClick_EmoteTap(UIEmote::Poses);
    EXPECT_THAT(ShownEmotes(), UnorderedElementsAre(128, 129, 130, 131, 132, 134, 135, 136, 137));

    menu.OnClick_EmoteTap(UIEmote::Dances);
    // Loading the other gender refills the list but keeps the chosen tab, so the dances of "Male"
    // appear without another tap.
    menu.LoadEmote("Male");
    EXPECT_EQ(menu.titleText.value(), "Dances");
    EXPECT_THAT(ShownEmotes(), UnorderedElementsAre(514, 515, 516, 526, 527, 533, 538));
    menu.OnClick_EmoteTap(7);
    // The 7 passed above is a tab, the 7 here a number of emotes: as many as the Dances tab has
    // just shown.
    EXPECT_EQ(ShownEmotes().size(), 7);
}

TEST_F(Hud, TheEmoteMenuClosedHalfWayInStaysClosed) {
    UIEmote& menu = *Main().emote;
    menu.OnClick_OpenEmote();
    Frames(3);
    // Called three frames into the opening slide. If that slide ran on, it would pull the menu out
    // again, so a second later the slide must be 0, the wait flag down and the button back.
    menu.SetEndAnim();
    Pass(1);
    EXPECT_EQ(menu.slide.value(), 0);
    EXPECT_FALSE(menu.bWaitEmoteAnim);
    EXPECT_TRUE(menu.showsEmoteBtn);
}
