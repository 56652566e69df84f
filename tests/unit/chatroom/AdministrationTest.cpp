/*
 * Checks the chat room's administration: who counts as administrator or ambassador, the roster of
 * places, the pickers for administrators and invitations, blocked words and the invitation banner.
 * Server replies are built by hand and enter by one of two ways: dispatched through
 * ResponseListener, as packets from the network would be, or passed straight to a manager's
 * Receive. AdminRequests runs with a connection, so its test can also read back what was sent;
 * Administration needs only the app and its popups. Both work on shared singletons such as
 * GameInstance, PartyMaister and the managers, so whatever a test leaves in them must be cleared
 * or set again.
 */
#include "app/GameInstance.h"
#include "chatparty/ChatPartyManager.h"
#include "chatroom/BlockWordListInfo.h"
#include "chatroom/RoomAdminInfo.h"
#include "chatroom/admin/AdminManager.h"
#include "chatroom/admin/AdminPopups.h"
#include "chatroom/info/MaskImage.h"
#include "chatroom/info/UISmartInfoBoard.h"
#include "chatroom/invite/InviteFriendManager.h"
#include "chatroom/invite/InvitePopups.h"
#include "chatroom/invite/UIInviteChatNoti.h"
#include "chatroom/words/BlockPhrasePopups.h"
#include "net/ResponseListener.h"
#include "protocol/Commands.h"
#include "ui/UIInstance.h"
#include "ui/popups/L_NoticePopup.h"
#include "unit/AppTest.h"
#include "unit/app/InState.h"
#include "unit/net/ConnectedApp.h"
#include "world/rooms/PartyMaister.h"

using protocol::Object;
using testing::ElementsAre;

namespace {

using Admin = ChatRoomAdminInfos::AdminInfo;

// Permission numbers as these tests use them: 0 ambassador, 1 co-creator, 2 moderator, 3 talker.
// The name has a default because the roster ignores a nameless ambassador, so a test for that case
// must pass an empty name on purpose.
Admin Entry(qint64 midx, int permission, const QString& name = "Someone") { return {{}, name, midx, permission, 0}; }

Object User(qint64 midx, const QString& name) {
    return Object().PutLong(Flag::FLAG_USER_MIDX, midx).PutText(Flag::FLAG_USER_NAME, name);
}

// The word is tested with isNull, not isEmpty: leaving the argument out omits the key altogether,
// while an empty but non-null string would still be written as a search word.
Object Page(const QList<Object>& users, int page, const QString& word = {}) {
    Object reply = Object().PutObjectArray(Flag::FLAG_USER_LIST, users).PutInt(Flag::FLAG_PAGE, page);
    if (!word.isNull()) reply.PutText(Flag::FLAG_SEARCH_WORD, word);
    return reply;
}

// The invitation picker's pages repeat the search word but not the page.
Object Suggestions(const QList<Object>& users, const QString& word = {}) {
    Object reply = Object().PutObjectArray(Flag::FLAG_USER_LIST, users);
    if (!word.isNull()) reply.PutText(Flag::FLAG_SEARCH_WORD, word);
    return reply;
}

// A free place carries midx 0, so the result also shows where the gaps are: two moderators in
// seven places read 5, 6, 0, 0, 0, 0, 0.
QList<qint64> Midxs(const QList<NoticeEditContent>& places) {
    QList<qint64> shown;
    for (const NoticeEditContent& place : places) shown.append(place.midx);
    return shown;
}

// Popups belong to the UIInstance singleton rather than to the test, so they are closed in the
// destructor. Its body runs before the AppTest part is destroyed, while the app that the popups
// need is still there.
class Administration : public AppTest {
protected:
    ~Administration() override { UIInstance::Instance()->ExitPopupUI(true); }
    GameInstance& game = *GameInstance::Instance();
};

// The administrator list and the chat party's data live in a singleton and would be seen by the
// next test. They are reset before the base class tears down, not after.
class AdminRequests : public ConnectedApp {
protected:
    void TearDown() override {
        PartyMaister::ChatParty().ChatRoomAdminInfos.reset();
        PartyMaister::ChatParty().chattingInfo = {};
        ConnectedApp::TearDown();
    }
};

TEST_F(AdminRequests, TheListsComeInOrderAnyEntryCountsAndRequestsNeedAStar) {
    GameInstance& game = *GameInstance::Instance();
    // The user is 9 and the ambassador is 1, and 9 is missing from the first administrator reply,
    // so each change of role below has a single cause.
    game.MIDX = 9;
    game.ambassadorMidx = 1;
    game.partyRoomStarName = "Nova";
    const auto as = [](Object user, int permission) {
        return user.PutInt(Flag::FLAG_CHAT_USER_PERMISSION, permission);
    };
    // The lists are put in as ambassador, moderators, co-creators, the reverse of the order
    // expected below. The order of adminInfos therefore comes from the handler and not from the
    // way the reply was put together.
    ResponseListener::Instance()->Dispatch(
        Packet::PACKET_ADMIN_INFO, Object()
                                       .PutObject(Flag::FLAG_AMBASSADOR, as(User(1, "Amb"), 0))
                                       .PutObjectArray(Flag::FLAG_CHAT_CHANGE_MODER, {as(User(5, "Mo"), 2)})
                                       .PutObjectArray(Flag::FLAG_CHAT_CHANGE_COCREATOR, {as(User(6, "Co"), 1)}));
    QList<qint64> order;
    for (const auto& admin : PartyMaister::ChatParty().ChatRoomAdminInfos->adminInfos) order.append(admin.midx);
    EXPECT_THAT(order, ElementsAre(6, 5, 1)) << "co-creators, moderators, the ambassador";
    EXPECT_FALSE(chatroom::isAdmin());
    // A permission change for somebody not yet listed adds an entry. Permission 3 gives no
    // administrator's place on the roster, yet isAdmin turns true, so it must not be read as a
    // check of rank.
    ResponseListener::Instance()->Dispatch(Packet::PACKET_CHAT_PERMISSION, as(User(9, "Me"), 3));
    EXPECT_TRUE(chatroom::isAdmin()) << "any entry counts, a talker's too";
    EXPECT_FALSE(chatroom::IsAmbassador());
    game.ambassadorMidx = 9;
    EXPECT_TRUE(chatroom::IsAmbassador());

    {
        // The state holds for this block only. The checks after the closing brace rely on being
        // outside a chat party again, where the room's own ambassador and star name apply.
        InState chatting(eQuovaraStates::Chatting);
        // game.ambassadorMidx is still 9, the user, so the answer false can only come from the
        // party's own ambassador field.
        PartyMaister::ChatParty().chattingInfo.Ambassador = 1;
        EXPECT_FALSE(chatroom::IsAmbassador()) << "inside a chat party, the party's ambassador";
        EXPECT_TRUE(chatroom::isExistStarName()) << "an empty star name counts inside a chat party";
        // One request carries a row for each midx, and the two numbers are repeated in the rows: 2
        // as the administrator type and 0 as the change type. The star name is the chat party's,
        // still empty here, and not the room's "Nova".
        chatroom::Send_PACKET_ADMIN_UPDATE({5, 6}, 2, 0);
        const QList<Object> sent = Requests(Packet::PACKET_ADMIN_UPDATE);
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent[0].GetText(Flag::FLAG_STAR_NAME), "");
        const QList<Object> rows = sent[0].GetObjectArray(Flag::FLAG_USER_LIST);
        ASSERT_EQ(rows.size(), 2);
        EXPECT_EQ(rows[1].GetLong(Flag::FLAG_USER_MIDX), 6);
        EXPECT_EQ(rows[1].GetInt(Flag::FLAG_USER_ADMIN_TYPE), 2);
        EXPECT_EQ(rows[1].GetInt(Flag::FLAG_TYPE), 0);
    }
    game.partyRoomStarName = "";
    EXPECT_FALSE(chatroom::isExistStarName());
    chatroom::Send_PACKET_ADMIN_UPDATE({5}, 1, 1);
    chatroom::Send_PACKET_ADMIN_INFO();
    // Without a command Requests covers all commands. The update sent inside the chat party does
    // not show up again because it was already read above; reading requests takes them off the
    // list.
    EXPECT_TRUE(Requests().isEmpty()) << "no star, no request";

    // The answer is true only when exactly one administrator is present and it is the one asked
    // about. Asked about 9, the map goes through {}, {4}, {4, 9} and {9}, and only the last gives
    // true.
    RoomAdminInfo::AdminInfoMap present;
    EXPECT_FALSE(present.CheckIsLastAdmin(9)) << "nobody present";
    present.admins.insert(4, eAdminType::CoCreator);
    EXPECT_FALSE(present.CheckIsLastAdmin(9)) << "another is present";
    present.admins.insert(9, eAdminType::CoCreator);
    EXPECT_FALSE(present.CheckIsLastAdmin(9)) << "two are present";
    present.admins.remove(4);
    EXPECT_TRUE(present.CheckIsLastAdmin(9));
}

TEST_F(Administration, TheRosterFillsOnePlacePerMemberAndKindInOrder) {
    chatroom::SmartInfoBoardRoster roster;
    // Member 5 comes twice as moderator and gets one place; member 6 is both moderator and
    // co-creator and gets a place in each list. The talker gets none, and the ambassador goes to
    // creatorContent. That leaves two of seven moderator places and one of four co-creator places
    // taken.
    roster.SetContentsInfo({Entry(5, 2, "Mo"), Entry(5, 2, "Mo"), Entry(6, 1, "Co"), Entry(6, 2, "Co"),
                            Entry(9, 3, "Talker"), Entry(1, 0, "Amb")},
                           true);
    EXPECT_EQ(roster.creatorContent.userName, "Amb");
    EXPECT_FALSE(roster.creatorContent.deleteButton) << "the ambassador is not removed";
    EXPECT_THAT(Midxs(roster.modContentList), ElementsAre(5, 6, 0, 0, 0, 0, 0));
    EXPECT_THAT(Midxs(roster.cocreContentList), ElementsAre(6, 0, 0, 0));
    EXPECT_EQ(roster.modCount, 2);
    EXPECT_TRUE(roster.modContentList[0].deleteButton);
    // The last argument says whether the viewer may edit. If so, a free place offers to add
    // somebody; if not, it shows the default face, as the second fill below checks.
    EXPECT_EQ(roster.modContentList[2].face, NoticeEditContent::eContentType::addContent);

    // A member sees the places without buttons; an ambassador entry without a name leaves its place as it was.
    roster.SetContentsInfo({Entry(1, 0, ""), Entry(5, 2)}, false);
    EXPECT_EQ(roster.creatorContent.face, NoticeEditContent::eContentType::defaultContent);
    EXPECT_FALSE(roster.modContentList[0].deleteButton);
    EXPECT_EQ(roster.modContentList[1].face, NoticeEditContent::eContentType::defaultContent);

    // Past the last place nobody is shown, and a removal of one without a place changes nothing.
    QList<Admin> many;
    // Co-creators 10 to 15 compete for four places: 10, 11, 12 and 13 are shown, 14 and 15 are
    // not. That is why removing 15 below returns false.
    for (int i = 0; i < 6; ++i) many.append(Entry(10 + i, 1));
    roster.SetContentsInfo(many, true);
    EXPECT_EQ(roster.cocreCount, chatroom::kCocreatorMax);
    EXPECT_FALSE(roster.DeleteContent(15, 1, true));
    EXPECT_FALSE(roster.DeleteContent(10, 2, true)) << "a co-creator has no moderator's place";
    // Member 11 sits in the second place. Removing it turns that very place into an add button
    // instead of moving 12 and 13 up, and the dictionary of chosen co-creators falls from four to
    // three along with it.
    EXPECT_TRUE(roster.DeleteContent(11, 1, true));
    EXPECT_EQ(roster.cocreContentList[1].face, NoticeEditContent::eContentType::addContent);
    EXPECT_EQ(roster.selectedCocreDictionary.size(), 3);
}

TEST_F(Administration, AnAdministratorReplyRebuildsTheOpenRoster) {
    InState chatting(eQuovaraStates::Chatting);
    PartyMaister::ChatParty().chattingInfo.StarName = "VOLTHERRA";
    auto* board =
        UIInstance::Instance()->ShowPopupUI<UISmartInfoBoard>(ePopupType::SmartInfoBoard, UISmartInfoBoard::Ininfo{});
    ASSERT_TRUE(board);
    EXPECT_EQ(board->titleText.value(), "VOLTHERRA") << "inside a chat party the board names its star";
    // The tab buttons are a repeater's, found through the item tree.
    const std::function<QQuickItem*(QQuickItem*)> find = [&](QQuickItem* item) -> QQuickItem* {
        if (item->objectName() == "tab0") return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = find(child)) return found;
        return nullptr;
    };
    QQuickItem* firstTab = find(board->View());
    ASSERT_TRUE(firstTab);
    EXPECT_TRUE(firstTab->hasFocus()) << "keys start from the first tab";
    // The board stays open while the reply comes in, so this shows that the roster is refilled in
    // place. The same reply also updates the picker's count of taken moderator places, which sets
    // how many more can be chosen.
    ResponseListener::Instance()->Dispatch(
        Packet::PACKET_ADMIN_UPDATE, Object()
                                         .PutObjectArray(Flag::FLAG_CHAT_CHANGE_COCREATOR, {})
                                         .PutObjectArray(Flag::FLAG_CHAT_CHANGE_MODER,
                                                         {User(8, "Mona").PutInt(Flag::FLAG_CHAT_USER_PERMISSION, 2)}));
    EXPECT_EQ(board->roster.modContentList[0].userName, "Mona");
    EXPECT_EQ(chatroom::Admins().moderatorCount, 1) << "the picker counts the places taken";
    // This fixture does not clear the chat party's data, so the test puts back the star name it
    // set.
    PartyMaister::ChatParty().chattingInfo = {};
}

TEST_F(Administration, AMaskedPictureEscapesWhatGoesIntoItsRichLabel) {
    MaskImage mask;
    // By default the mask has a plain label, and SetText stores the text there unchanged, markup
    // included, because a plain label does not interpret it. Only the switch to the rich label
    // below makes escaping necessary.
    mask.SetImage("");
    mask.SetText("<b>x</b>");
    EXPECT_EQ(mask.property("url").toString(), "") << "an empty address loads nothing";
    EXPECT_EQ(mask.property("plainText").toString(), "<b>x</b>");
    mask.setProperty("hasPlainLabel", false);
    // The rich label adds its own bold tags, so the given text must be escaped first or its tags
    // would take effect. The {0} comes through untouched: it is text here, not a slot to be
    // filled.
    mask.SetText("<i>{0}</i> & co");
    EXPECT_EQ(mask.property("richText").toString(), "<b>&lt;i&gt;{0}&lt;/i&gt; &amp; co</b>");
}

TEST_F(Administration, TheEventBlockSaysWhyItIsEmpty) {
    const QString notYet = "This section will become live when an event starts!";
    const QString notHere = "Your fandom is not participating in this event.";
    // Three conditions have to hold: a running event, a state other than the lobby, and a fandom
    // that takes part. Each of the first three cases breaks exactly one of them. With all three
    // met the result is nullopt, meaning there is no reason to show.
    EXPECT_EQ(chatroom::NotEventText(false, eQuovaraStates::Partyroom, true), notYet);
    EXPECT_EQ(chatroom::NotEventText(true, eQuovaraStates::Lobby, true), notHere);
    EXPECT_EQ(chatroom::NotEventText(true, eQuovaraStates::Partyroom, false), notHere);
    EXPECT_EQ(chatroom::NotEventText(true, eQuovaraStates::Chatting, true), std::nullopt);
}

TEST_F(Administration, ThePickerChoosesNoMoreThanTheFreePlaces) {
    AdminManager& admins = chatroom::Admins();
    admins.addAdminType = 1;
    // With all four co-creator places taken nobody can be chosen: the click on 20 is ignored, the
    // text reads 0/0, and an empty choice cannot continue.
    admins.SetCoCreatorCount(4);
    admins.ClickButton(20);
    EXPECT_EQ(admins.CountText(), "0/0");
    EXPECT_FALSE(admins.CanContinue());

    admins.addAdminType = 2;
    // Seven moderator places less two taken leaves five. Six clicks, 20 to 25, fill them up and
    // the last one has no effect.
    admins.SetModeratorCount(2);
    for (qint64 midx = 20; midx < 26; ++midx) admins.ClickButton(midx);
    EXPECT_EQ(admins.CountText(), "5/5");
    EXPECT_TRUE(admins.CanContinue());
    EXPECT_FALSE(admins.GetSelectedFriend(25)) << "a sixth is refused";
    // Clicking a chosen member takes it out again, which frees a place for 25. The choice keeps
    // the order of clicking, so 25 comes last instead of filling the gap left by 22.
    admins.ClickButton(22);
    admins.ClickButton(25);
    EXPECT_THAT(admins.selectFriendList, ElementsAre(20, 21, 23, 24, 25));
}

TEST_F(Administration, OnlyTheNewestSearchFillsThePickerAndAnEmptyPageIsAskedAgain) {
    AdminManager& admins = chatroom::Admins();
    admins.FirstPage();
    // The picker shows three friends to a line, so seven friends make lines of 3, 3 and 1, and the
    // line at index 2 holds just the last one. The false passed to Receive marks an answer for the
    // friend list; true marks one for the search.
    admins.Receive(Page({User(1, "Ann"), User(2, "Bo"), User(3, "Cy"), User(4, "Di"), User(5, "Ed"), User(6, "Fi"),
                         User(7, "Gus")},
                        0),
                   false);
    EXPECT_EQ(admins.friendLineCount(), 3);
    EXPECT_EQ(admins.GetFriendListAt(2, {}).size(), 1);

    // Two searches go out before either is answered. The reply repeats its search word, and the
    // manager compares it with the newest one, so the answer for "b" cannot fill the list for
    // "bo".
    admins.FirstSearchPage("b");
    admins.FirstSearchPage("bo");
    admins.Receive(Page({User(2, "Bo"), User(9, "Abby")}, 0, "b"), true);
    EXPECT_TRUE(admins.searchfriendList.isEmpty()) << "the answer to an older search is dropped";
    admins.Receive(Page({User(2, "Bo")}, 0, "bo"), true);
    admins.Receive(Page({User(2, "Bo")}, 0, "bo"), true);
    EXPECT_EQ(admins.searchfriendList.size(), 1) << "an answer that came already adds nothing";

    admins.NextPage();
    admins.Receive(Page({}, 1, "bo"), true);
    EXPECT_TRUE(admins.isLastSearchPage);
    // An empty page marks the end but does not use up its number: the next pull clears the mark
    // and asks for page 1 again. Members who turn up later can still be found this way, without a
    // page being skipped.
    admins.NextPage();
    EXPECT_EQ(admins.searchPage, 1) << "after an empty page the same page is asked again";
    EXPECT_FALSE(admins.isLastSearchPage);

    // An answer that comes after the user has turned to a search ends its own list, not the search's.
    admins.FirstPage();
    admins.FirstSearchPage("x");
    // Each list has its own end mark, but isWaiting is shared by both. An answer for the list no
    // longer shown must therefore leave the flag alone, or the search would seem finished before
    // its reply came.
    admins.Receive(Page({}, 0), false);
    EXPECT_TRUE(admins.isLastPage);
    EXPECT_FALSE(admins.isLastSearchPage);
    EXPECT_TRUE(admins.isWaiting) << "the search is still on its way";
}

TEST_F(Administration, PagesThatDoNotNameThemselvesAreTakenAndARefusalEndsTheWait) {
    // The invitation picker's server answers without the page's number.
    InviteFriendManager& invitations = chatroom::Invitations();
    invitations.Open();
    invitations.Receive(Object().PutObjectArray(Flag::FLAG_USER_LIST, {User(1, "Ann")}), false);
    invitations.NextPage();
    EXPECT_TRUE(invitations.isWaiting);
    invitations.Receive(Object().PutObjectArray(Flag::FLAG_USER_LIST, {User(2, "Bo")}), false);
    EXPECT_EQ(invitations.friendList.size(), 2) << "the second page";
    EXPECT_FALSE(invitations.isWaiting);
    // No request is open at this point, since the second page has already ended the wait. With no
    // page number in the reply, nothing in it would reveal a repeat, so an answer nobody waits for
    // is dropped.
    invitations.Receive(Object().PutObjectArray(Flag::FLAG_USER_LIST, {User(3, "Cy")}), false);
    EXPECT_EQ(invitations.friendList.size(), 2) << "a second answer to one request adds nothing";

    // An invitation refused whole keeps the picker and its choice, and says nobody was invited.
    ASSERT_TRUE(UIInstance::Instance()->GetPopup<UIChatInviteFriendPopup>());
    invitations.Toggle(2);
    ResponseListener::Instance()->Dispatch(Packet::PACKET_INVITE_FRIEND,
                                           Object().PutText(Flag::FLAG_ERROR_CODE, "E1").PutInt(Flag::FLAG_RESULT, 1));
    EXPECT_TRUE(UIInstance::Instance()->GetPopup<UIChatInviteFriendPopup>());
    EXPECT_EQ(invitations.selectFriendList.size(), 1);
    const auto* told = UIInstance::Instance()->GetPopup<L_NoticePopup>();
    ASSERT_TRUE(told);
    EXPECT_EQ(told->descText.value(), "Your friends could not be invited.");
    // The choice is held by the manager and not by the popup, so closing the popups would not
    // clear it.
    invitations.UnSelectAll();
    UIInstance::Instance()->ExitPopupUI(true);

    // A refused search (too long a word) and a refused first page leave their lists as they were, waiting no more.
    const Object refusal = Object().PutText(Flag::FLAG_ERROR_CODE, "E1").PutText(Flag::FLAG_ERROR_MESSAGE, "no");
    AdminManager& admins = chatroom::Admins();
    // Admin and invitation pickers follow the same rule here: a refusal ends the wait, adds
    // nothing and does not mark the end. If the wait stayed on, NextPage would have no way to ask
    // again.
    admins.FirstSearchPage(QString(55, 'x'));
    ASSERT_TRUE(admins.isWaiting);
    admins.Receive(refusal, true);
    EXPECT_FALSE(admins.isWaiting);
    admins.NextPage();
    EXPECT_TRUE(admins.isWaiting) << "the next pull asks again";
    admins.SwitchNormalFriendList();
    admins.FirstPage();
    admins.Receive(refusal, false);
    EXPECT_FALSE(admins.isWaiting);
    admins.NextPage();
    EXPECT_TRUE(admins.isWaiting) << "a refusal ends no list: the next pull asks again";
    EXPECT_FALSE(UIInstance::Instance()->GetPopup<UIChatInviteAdminPopup>()) << "nor does it open the picker";
}

TEST_F(Administration, TheInvitationChoiceGoesByMemberIndexAcrossBothLists) {
    InviteFriendManager& invitations = chatroom::Invitations();
    EXPECT_TRUE(invitations.IsAllSelected()) << "nothing shown and nothing chosen counts as all";
    invitations.Open();
    invitations.Receive(Suggestions({User(1, "Bobby"), User(2, "Cora"), User(3, "Cosmo")}), false);
    invitations.FirstSearchPage("co");
    invitations.Receive(Suggestions({User(2, "Cora"), User(3, "Cosmo")}, "co"), true);
    // SelectAll takes what is shown, here the search results 2 and 3, and leaves Bobby alone. The
    // choice then runs {2, 3}, {2} after the X, {2, 1}, {1} and finally {1, 2}: the second toggle
    // of 2 puts it back at the end.
    invitations.SelectAll();
    invitations.Toggle(3);  // the chip's X
    invitations.SwitchNormalFriendList();
    invitations.Toggle(1);
    invitations.Toggle(2);
    invitations.Toggle(2);
    QList<qint64> chosen;
    for (const SuggestFriendInfo& entry : invitations.selectFriendList) chosen.append(entry.info.MIDX);
    EXPECT_THAT(chosen, ElementsAre(1, 2)) << "nobody is chosen twice";
    EXPECT_TRUE(invitations.friendList[1].selected);
    EXPECT_FALSE(invitations.friendList[2].selected) << "the chip's X left Cosmo out of the other list too";

    // Search results are fresh rows that know nothing of earlier clicks. Their mark has to be
    // taken from the choice by midx as they arrive, or a click on a chosen member would look like
    // choosing and in fact remove it.
    invitations.FirstSearchPage("bob");
    invitations.Receive(Suggestions({User(1, "Bobby")}, "bob"), true);
    EXPECT_TRUE(invitations.searchfriendList[0].selected) << "a result that is chosen arrives marked";
    invitations.UnSelectAll();
}

TEST_F(Administration, BlockedWordsToggleOnceTheListHasComeAndMaskInListOrder) {
    BlockWordListInfo& words = *game.blockWordInfos;
    // AddOrDeleteWord toggles: a listed word is removed and any other added. Before the list has
    // come it cannot tell which of the two is meant.
    words.AddOrDeleteWord("early");
    EXPECT_TRUE(words.blockWordInfos.isEmpty()) << "an answer before the list changes nothing";
    words.Parse(Object().PutObjectArray(Flag::FLAG_WORD_BLOCK_LIST, {Object().PutText(Flag::FLAG_WORD_BLOCK, "abc"),
                                                                     Object().PutText(Flag::FLAG_WORD_BLOCK, "abcd")}));
    // "abc" stands before "abcd", so it masks three letters first and leaves "***d", in which
    // "abcd" is no longer found. Case matters, so ABC stays readable.
    EXPECT_EQ(game.CheckBadWord("abcd ABC"), "***d ABC");
    // An empty word is ignored. ABC is new because case matters, abc is listed and therefore
    // removed, and gone is added at the end, which leaves abcd, ABC, gone.
    words.AddOrDeleteWord("");
    words.AddOrDeleteWord("ABC");
    words.AddOrDeleteWord("abc");
    words.AddOrDeleteWord("gone");
    QStringList listed;
    for (const auto& blocked : words.blockWordInfos) listed.append(blocked.word);
    EXPECT_THAT(listed, ElementsAre("abcd", "ABC", "gone"));
}

TEST_F(Administration, TheWordEditorRefusesWhatTheServerWouldAndFollowsItsAnswers) {
    game.blockWordInfos->Parse(
        Object().PutObjectArray(Flag::FLAG_WORD_BLOCK_LIST, {Object().PutText(Flag::FLAG_WORD_BLOCK, "abc")}));
    auto* editor = UIInstance::Instance()->ShowPopupUI<UIBlockPhrasePopup>(ePopupType::BlockPhrase);
    ASSERT_TRUE(editor);
    // CheckWord returns the message to show, or an empty string when the word will do. The range
    // is 3 to 15 characters with both ends allowed, and a repeat is looked for with case
    // respected, so ABC passes beside abc.
    EXPECT_EQ(editor->CheckWord("ab"), "Must have 3 or more characters");
    EXPECT_EQ(editor->CheckWord("abd"), "");
    EXPECT_EQ(editor->CheckWord(QString(15, 'x')), "");
    EXPECT_EQ(editor->CheckWord(QString(16, 'x')), "Words must be 15 characters or less");
    EXPECT_EQ(editor->CheckWord("abc"), "it's a word you already have");
    EXPECT_EQ(editor->CheckWord("ABC"), "");
    // Typing drops spaces but keeps a tab, so the cleaned text is not free of all blanks.
    editor->OnInputChanged("a b\tc");
    EXPECT_EQ(editor->inputText.value(), "ab\tc");

    // The editor changes its rows only through the server's answers. "new" is not listed and is
    // added, "abc" is listed and is removed, so one row is left.
    ResponseListener::Instance()->Dispatch(Packet::PACKET_WORD_BLOCK, Object().PutText(Flag::FLAG_WORD_BLOCK, "new"));
    ResponseListener::Instance()->Dispatch(Packet::PACKET_WORD_BLOCK, Object().PutText(Flag::FLAG_WORD_BLOCK, "abc"));
    ASSERT_EQ(editor->findChild<RowModel*>()->Count(), 1);
    EXPECT_EQ(editor->findChild<RowModel*>()->At<QString>(0), "new");
}

TEST_F(Administration, ABannerCutsLongTitlesAndGoesWhenDraggedPastItsLine) {
    // 25 characters still fit whole. From 26 on, the first 24 are kept and three dots added; the
    // quotation marks are not counted.
    EXPECT_EQ(UIInviteChatNoti::TitleText(QString(25, 'a')), "\"" + QString(25, 'a') + "\"");
    EXPECT_EQ(UIInviteChatNoti::TitleText(QString(26, 'a')), "\"" + QString(24, 'a') + "...\"");

    // The 0.6 seconds let the banner slide in before a test touches it. The QPointer turns null
    // once the banner is deleted, so tests can ask whether it is alive without keeping a dangling
    // pointer.
    const auto banner = [] {
        auto* made = UIInstance::Instance()->Create<UIInviteChatNoti>("P_InviteChatNoti");
        made->SetInfo(5, "Night owls", "Amber", "chat-1", 2);
        Pass(0.6);
        return QPointer(made);
    };
    QPointer<UIInviteChatNoti> first = banner();
    EXPECT_EQ(first->posY.value(), UIInviteChatNoti::Portrait.shown);
    QPointer<UIInviteChatNoti> second = banner();
    EXPECT_FALSE(engine::IsAlive(first)) << "a newer banner replaces the one shown";

    second->OnBeginDrag();
    // The line lies at 250, and reaching it exactly is enough, as the third banner shows; 249.9 is
    // not. The second banner is still there 1.6 seconds after it was made and gone by 4.6.
    second->OnDrag(249.9);
    second->OnEndDrag();
    Pass(1);
    ASSERT_TRUE(engine::IsAlive(second));
    EXPECT_EQ(second->posY.value(), UIInviteChatNoti::Portrait.shown) << "just short of the line it slides back";
    Pass(3);
    EXPECT_FALSE(engine::IsAlive(second)) << "and leaves by itself after its time";

    QPointer<UIInviteChatNoti> third = banner();
    third->OnBeginDrag();
    third->OnDrag(250);
    third->OnEndDrag();
    Pass(0.6);
    EXPECT_FALSE(engine::IsAlive(third));

    QPointer<UIInviteChatNoti> fourth = banner();
    UIInstance& ui = *UIInstance::Instance();
    // The target is the opposite of the current orientation. A fixed one could equal the present
    // state, and then there would be no change for the banner to react to.
    ui.ChangeScreen(ui.GetScreenType() == eScreenType::Portrait ? eScreenType::Landscape : eScreenType::Portrait);
    Frames();
    EXPECT_FALSE(engine::IsAlive(fourth)) << "a change of orientation sends it away";
}

}  // namespace
