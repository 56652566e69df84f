/*
 * Runs the notice board page: the list of posts, one opened post with its vote, likes and replies,
 * and the About and Rules texts. Activate registers a packet processor for each command the page
 * uses and asks for the list; after that, taps send a packet through the matching processor and
 * the answer's handler updates the view properties and models. The shown post's boardID ties these
 * together, since vote, like and reply answers that name another post are dropped. The namespace
 * functions at the end work without an open page, through the server instance and global
 * listeners.
 */
#include "chatroom/board/UIChatNotice.h"

#include <QLocale>

#include "app/Format.h"
#include "app/GameInstance.h"
#include "app/Logger.h"
#include "chatparty/photos/ChatPhotoPopups.h"
#include "chatroom/ChatRoomAdminInfos.h"
#include "chatroom/ChatRoomProtocol.h"
#include "chatroom/board/BoardNotice.h"
#include "chatroom/board/BoardPopups.h"
#include "chatroom/board/UIChatNoticeWrite.h"
#include "chatroom/info/UISmartInfoBoard.h"
#include "net/ExtensionRequestManager.h"
#include "net/ResponseListener.h"
#include "net/ServerInstance.h"
#include "protocol/Commands.h"
#include "protocol/Keys.h"
#include "protocol/Refusal.h"
#include "social/friends/FriendDialogs.h"
#include "ui/UIInstance.h"
#include "ui/popups/ComingSoon.h"
#include "ui/popups/P_UINoticePopup.h"
#include "world/rooms/PartyMaister.h"

using protocol::Object;

namespace {

// Set by Activate and cleared by Deactivate; as a QPointer it also turns null if the page is
// destroyed. Callers of Active() must check it.
QPointer<UIChatNotice> activePage;

void ShowNotice(const QString& text) {
    P_UINoticePopup::InInfo info;
    info.desc = text;
    UIInstance::Instance()->ShowPopupUI<P_UINoticePopup>(ePopupType::P_UINoticePopup, info);
}

qint64 Self() { return GameInstance::Instance()->MIDX; }

}  // namespace

UIChatNotice* UIChatNotice::Mount(QObject* owner, QQuickItem* parent, std::function<void()> close) {
    auto* page = UIBase::Create<UIChatNotice>(owner, "UIChatNotice", parent);
    // OnClickBack runs this callback to leave the page; with an empty one, going back from the
    // list does nothing.
    page->close = std::move(close);
    return page;
}

UIChatNotice* UIChatNotice::Active() { return activePage; }

void UIChatNotice::Activate() {
    // Drops the processors of an earlier call, so that activating twice does not register two
    // handlers for one command.
    Deactivate();
    struct Entry {
        QString command;
        void (UIChatNotice::*handler)(const Object&);
    };
    const Entry entries[] = {
        {Packet::PACKET_NOTICE_BOARD_LIST, &UIChatNotice::RECIEVE_PACKET_NOTICE_BOARD_LIST},
        {Packet::PACKET_NOTICE_BOARD_DELETE, &UIChatNotice::RECIEVE_PACKET_NOTICE_BOARD_DELETE},
        {Packet::PACKET_NOTICE_BOARD_MODIFY_BEGIN, &UIChatNotice::RECIEVE_PACKET_NOTICE_BOARD_MODIFY_BEGIN},
        {Packet::PACKET_NOTICE_BOARD_VIEW, &UIChatNotice::RECIEVE_PACKET_NOTICE_BOARD_VIEW},
        {Packet::PACKET_NOTICE_BOARD_VOTE, &UIChatNotice::RECIEVE_PACKET_NOTICE_BOARD_VOTE},
        {Packet::PACKET_BOARD_LIKE, &UIChatNotice::RECIEVE_PACKET_BOARD_LIKE},
        {Packet::PACKET_BOARD_REPLY_WRITE, &UIChatNotice::RECIEVE_PACKET_BOARD_REPLY_WRITE},
        {Packet::PACKET_BOARD_REPLY_LIST, &UIChatNotice::RECIEVE_PACKET_BOARD_REPLY_LIST},
        {Packet::PACKET_BOARD_REPLY_DELETE, &UIChatNotice::RECIEVE_PACKET_BOARD_REPLY_DELETE},
    };
    for (const Entry& entry : entries) {
        // The handler pointer is copied into the lambda because the entries array ends with this
        // function. The raw `this` is usable because Deactivate, also run by OnDestroy,
        // unregisters and deletes the processors.
        auto* processor = new PacketProcessor(
            entry.command, [this, handler = entry.handler](const Object& data) { (this->*handler)(data); });
        processor->setParent(this);
        processor->Register();
        processors.append(processor);
    }
    activePage = this;

    // The administrators first, so that the list's answer finds them fresh.
    chatroom::Send_PACKET_ADMIN_INFO();
    // Send finds its processor in the list filled above, so this request must come after the
    // registration loop.
    Object list;
    board::PutStarName(list);
    Send(Packet::PACKET_NOTICE_BOARD_LIST, list);
    engine::After(this, ExtensionRequestManager::ReplyTimeout, [this] {
        if (!listLoading) return;
        listLoading = false;
        ExtensionRequestManager::ShowNoReply();
    });
    // First values, from what is known now. The list's answer works out canSwipe and canWrite
    // again, when the administrators may have arrived.
    currentStarName = chatroom::StarOfRoom();
    canWrite = IsOverModerator();
    canSwipe = chatroom::isAdmin();
}

void UIChatNotice::Deactivate() {
    for (PacketProcessor* processor : std::as_const(processors)) {
        // Unregistered before it is deleted, so that no packet is handed to a deleted processor.
        processor->Unregister();
        delete processor;
    }
    processors.clear();
    // Another page may have become the active one since; its pointer must stay.
    if (activePage == this) activePage = nullptr;
}

void UIChatNotice::OnDestroy() {
    Deactivate();
    UIBase::OnDestroy();
}

bool UIChatNotice::IsOverModerator() const {
    PartyManager& manager = PartyMaister::Manager();
    // The manager's map is refreshed before it is asked, so the answer follows the room's present
    // administrators. Chat administrators pass even when they are not in that map.
    manager.UpdateCurrentRoomAdministratorMap();
    return manager.CheckIsRoomAdministrator(Self()) || chatroom::isAdmin();
}

PacketProcessor* UIChatNotice::Processor(const QString& command) const {
    // Null for a command that Activate did not register, and for every command after Deactivate.
    for (PacketProcessor* processor : processors)
        if (processor->GetPacketName() == command) return processor;
    return nullptr;
}

void UIChatNotice::Send(const QString& command, Object packet) {
    // Without a processor the packet is dropped silently, so a new command needs an entry in
    // Activate before it can be sent.
    if (PacketProcessor* processor = Processor(command)) processor->Send(packet);
}

// Sub-views

void UIChatNotice::OnClickInfo() {
    infoShown = true;
    // The open post is closed too, so returning through OnClickAnnounce shows the list and not the
    // old post.
    postShown = false;
    canWrite = IsOverModerator();
}

void UIChatNotice::OnClickAnnounce() {
    infoShown = false;
    canWrite = IsOverModerator();
}

void UIChatNotice::OnClickBack() {
    if (close) close();
}

void UIChatNotice::OnClick_BackBtnInPost() {
    canWrite = IsOverModerator();
    postShown = false;
}

void UIChatNotice::SetButtons() {
    // Steps back one level: from an open post to the list, but from the list or the info view out
    // of the page.
    if (infoShown.value() || !postShown.value()) return OnClickBack();
    OnClick_BackBtnInPost();
}

void UIChatNotice::OnClick_AboutEdit() {
    UIChatNoticeEditRules::NoticeEditRulesData data;
    data.chatNoticeType = UIChatNoticeEditRules::NoticeEditRulesData::eChatNoticeType::About;
    // The editor starts from the text the page holds now, and compares against it to tell whether
    // anything was changed.
    data._rulesDesc = aboutText.value();
    UIInstance::Instance()->ShowPopupUI<UIChatNoticeEditRules>(ePopupType::ChatNoticeEditRules, data);
}

void UIChatNotice::OnClick_RuleEdit() {
    UIChatNoticeEditRules::NoticeEditRulesData data;
    data.chatNoticeType = UIChatNoticeEditRules::NoticeEditRulesData::eChatNoticeType::Rules;
    data._rulesDesc = rulesText.value();
    UIInstance::Instance()->ShowPopupUI<UIChatNoticeEditRules>(ePopupType::ChatNoticeEditRules, data);
}

void UIChatNotice::Onclick_AddNotice() {
    // Opened without data for a new post; editing an existing one passes a filled InInfo from the
    // modify answer.
    UIInstance::Instance()->ShowPopupUI<UIChatNoticeWrite>(ePopupType::ChatNoticeWrite);
}

void UIChatNotice::SetDesc(const QString& information, const QString& rules) {
    aboutText = information;
    rulesText = rules;
}

// The list

void UIChatNotice::RECIEVE_PACKET_NOTICE_BOARD_LIST(const Object& data) {
    // A list answer also frees the rows, so a view request that was never answered does not block
    // them for good.
    bViewWaitting = false;
    listLoading = false;
    boardInfos = board::ParseList(data, Self());
    // boardInfos keeps the order of ParseList, oldest first, while the rows show the reverse:
    // posts A, B, C appear as C, B, A.
    QList<board::NoticeBoardInfo> newestFirst(boardInfos.crbegin(), boardInfos.crend());
    posts->Reset(newestFirst);
    canSwipe = chatroom::isAdmin();
    // A list can arrive while a post is open; the write button then stays hidden until the user
    // goes back.
    if (!postShown.value()) canWrite = IsOverModerator();
}

void UIChatNotice::OnClick_Row(const QString& id) {
    // One view request at a time: further taps are ignored until a view or list answer, or
    // OpenPost, clears the flag.
    if (bViewWaitting || id.isEmpty()) return;
    bViewWaitting = true;
    Send(Packet::PACKET_NOTICE_BOARD_VIEW, Object().PutText(Flag::FLAG_CHAT_BOARD_ID, id));
}

void UIChatNotice::OpenPost(const QString& id) {
    OnClickAnnounce();
    // Cleared so that this request goes out even when an earlier view is still unanswered.
    bViewWaitting = false;
    OnClick_Row(id);
}

void UIChatNotice::OnClick_RowEdit(const QString& id) {
    // Editing starts only for a post found in the current list and written by the user; any other
    // id does nothing.
    for (const board::NoticeBoardInfo& post : std::as_const(boardInfos))
        if (post.boardID == id && post.midx == Self()) return SendModifyBegin(id);
}

void UIChatNotice::OnClick_RowDelete(const QString& id) {
    if (!chatroom::isAdmin()) return;
    UIChatNoticeRemovePopup::ChatNoticeRemoveInfo info;
    info.boardID = id;
    // The popup may outlast the page, so the action holds a QPointer and does nothing once the
    // page is gone.
    info.deleteAction = [page = QPointer(this)](const QString& boardID) {
        if (page) page->SendDelete(boardID);
    };
    UIInstance::Instance()->ShowPopupUI<UIChatNoticeRemovePopup>(ePopupType::ChatNoticeRemove, info);
}

void UIChatNotice::SendModifyBegin(const QString& id) {
    Object packet = Object().PutText(Flag::FLAG_CHAT_BOARD_ID, id);
    board::PutStarName(packet);
    Send(Packet::PACKET_NOTICE_BOARD_MODIFY_BEGIN, packet);
}

void UIChatNotice::SendDelete(const QString& id) {
    Object packet = Object().PutText(Flag::FLAG_CHAT_BOARD_ID, id);
    board::PutStarName(packet);
    Send(Packet::PACKET_NOTICE_BOARD_DELETE, packet);
}

// The answer changes nothing here, but its entry in Activate is what gives Send a processor for
// the delete command.
void UIChatNotice::RECIEVE_PACKET_NOTICE_BOARD_DELETE(const Object&) {}

void UIChatNotice::RECIEVE_PACKET_NOTICE_BOARD_MODIFY_BEGIN(const Object& data) {
    // A post that is gone, or a refusal, opens no editor.
    if (data.GetInt(Flag::FLAG_RESULT) != 0 || data.GetText(Flag::FLAG_CHAT_BOARD_ID).isEmpty())
        return ShowNotice("The post you clicked on was deleted");
    UIChatNoticeWrite::InInfo info;
    // The number is cast unchecked. A value outside the enum equals neither Pic nor Vote, so the
    // editor then gets neither a picture nor choices.
    info.announceType = static_cast<board::eChatAnnounceType>(data.GetInt(Flag::FLAG_TYPE));
    const board::PostBody body = board::ReadBody(data.GetText(Flag::FLAG_CHAT_BOARD_COMMENT));
    info.desc = body.comment;
    if (info.announceType == board::eChatAnnounceType::Pic) info.photoURL = body.picURL;
    info.timeStamp = data.GetLong(Flag::FLAG_TIMESTAMP);
    info.midx = data.GetLong(Flag::FLAG_USER_MIDX);
    info.boardID = data.GetText(Flag::FLAG_CHAT_BOARD_ID);
    info.voteTitle = data.GetText(Flag::FLAG_CHAT_BOARD_VOTE_TITLE);
    // The flag counts downward: 0 means that this post is the current notice.
    info.bCurrentNoti = data.GetInt(Flag::FLAG_CHAT_BOARD_NOTICE_SET) == 0;
    // The editor receives each choice's text and picture only. Counts are left behind, and the
    // empty own choice marks none as the user's.
    if (info.announceType == board::eChatAnnounceType::Vote)
        for (const board::VoteInfo& choice :
             board::ParseChoices(data.GetObjectArray(Flag::FLAG_CHAT_BOARD_VOTE_LIST), {}))
            info.voteInfo.append({choice.desc, choice.photoURL});
    UIInstance::Instance()->ShowPopupUI<UIChatNoticeWrite>(ePopupType::ChatNoticeWrite, info);
}

// The post view

void UIChatNotice::RECIEVE_PACKET_NOTICE_BOARD_VIEW(const Object& data) {
    bViewWaitting = false;
    if (data.GetInt(Flag::FLAG_RESULT) == 1) return ShowNotice("The post you clicked on was deleted");
    // Empty when the user has not voted, which decides below between the covered voting step and
    // the results.
    const QString ownChoice = data.GetText(Flag::FLAG_CHAT_BOARD_VOTE_TYPE);
    const board::PostBody body = board::ReadBody(data.GetText(Flag::FLAG_CHAT_BOARD_COMMENT));
    // A vote of the post shown before is no longer waited for: its answer is that post's.
    if (data.GetText(Flag::FLAG_CHAT_BOARD_ID) != boardID.value()) vote.End();
    // Assigned only after the comparison above, which needs the id of the post shown before.
    boardID = data.GetText(Flag::FLAG_CHAT_BOARD_ID);
    // Kept as a double, which holds whole numbers exactly up to 2^53; the popups get it cast back
    // to qint64.
    writerMidx = double(data.GetLong(Flag::FLAG_USER_MIDX));
    writerName = data.GetText(Flag::FLAG_USER_NAME);
    postText = body.comment.isEmpty() ? board::ListText(data.GetText(Flag::FLAG_CHAT_BOARD_COMMENT)) : body.comment;
    postType = data.GetInt(Flag::FLAG_TYPE);
    // A picture key in a body of another type is ignored, so OnClick_Picture has nothing to open
    // for it.
    postPicture = postType.value() == int(board::eChatAnnounceType::Pic) ? body.picURL : QString();
    postDate = board::DateText(data.GetLong(Flag::FLAG_TIMESTAMP));
    voteTitle = data.GetText(Flag::FLAG_CHAT_BOARD_VOTE_TITLE);
    canOption = chatroom::isAdmin();
    // Each post starts without the last one's replies; its own follow in a push.
    replies->Reset(QList<board::ReplyInfo>{});
    // Stops a bar animation of the previous post, which would otherwise go on writing barProgress
    // after the reset.
    bars.Stop();
    barProgress = 0;
    QList<board::VoteInfo> parsed;
    if (postType.value() == int(board::eChatAnnounceType::Vote))
        parsed = board::ParseChoices(data.GetObjectArray(Flag::FLAG_CHAT_BOARD_VOTE_LIST), ownChoice);
    choices->Reset(parsed);
    voteIndex = QString();
    // With an own choice the results show at once under \"Vote again\"; without one the cover is
    // on and the button reads \"Touch to vote\".
    bVote = !ownChoice.isEmpty();
    voteCover = ownChoice.isEmpty();
    voteButtonEnabled = true;
    voteButtonText = bVote.value() ? "Vote again" : "Touch to vote";
    participantsShown = false;
    // Choices with 3, 1 and 0 votes give 4, shown as \"4 participants\".
    int total = 0;
    for (const board::VoteInfo& choice : std::as_const(parsed)) total += choice.count;
    // A vote shows how many took part from the start, before the user's own choice too.
    if (postType.value() == int(board::eChatAnnounceType::Vote)) SetVotePercent(total);
    liked = data.GetInt(Flag::FLAG_CHAT_BOARD_LIKE_TYPE) == 1;
    // A negative count shows as 0, and English grouping turns 1234 into \"1,234\".
    likeCountText = QLocale(QLocale::English).toString(std::max(0, data.GetInt(Flag::FLAG_CHAT_BOARD_LIKE_COUNT)));
    infoShown = false;
    postShown = true;
    // No new post can be started from an open one; OnClick_BackBtnInPost works the right out
    // again.
    canWrite = false;
}

QList<board::VoteInfo> UIChatNotice::Choices() const {
    // Returns copies in row order; changes to them reach the view only when the caller puts them
    // back with Reset.
    QList<board::VoteInfo> all;
    for (int i = 0; i < choices->Count(); ++i) all.append(choices->At<board::VoteInfo>(i));
    return all;
}

void UIChatNotice::OnClick_Like() {
    if (boardID.value().isEmpty()) return;
    // The heart and the count are left alone until the answer brings the new state.
    Send(Packet::PACKET_BOARD_LIKE, Object().PutText(Flag::FLAG_CHAT_BOARD_ID, boardID.value()));
}

void UIChatNotice::RECIEVE_PACKET_BOARD_LIKE(const Object& data) {
    // An answer without a post id is taken as meant for the shown post; one with a different id is
    // dropped.
    if (data.Contains(Flag::FLAG_CHAT_BOARD_ID) && data.GetText(Flag::FLAG_CHAT_BOARD_ID) != boardID.value()) return;
    liked = data.GetInt(Flag::FLAG_CHAT_BOARD_LIKE_TYPE) == 1;
    likeCountText = QLocale(QLocale::English).toString(std::max(0, data.GetInt(Flag::FLAG_CHAT_BOARD_LIKE_COUNT)));
}

void UIChatNotice::OnClick_Content(const QString& voteID) {
    // A pick is refused once the user has voted, until \"Vote again\" clears bVote, and while a
    // vote is on its way.
    if (bVote.value() || !voteButtonEnabled.value()) return;
    voteIndex = voteID;
    voteCover = false;
    for (int i = 0; i < choices->Count(); ++i) {
        auto choice = choices->At<board::VoteInfo>(i);
        // Setting the flag on every row also clears the earlier pick: choosing b among a, b and c
        // leaves only b marked.
        choice.picked = choice.voteID == voteID;
        choices->Set(i, choice);
    }
}

void UIChatNotice::OnClick_VoteButton() {
    if (!voteButtonEnabled.value()) return;  // a vote is on its way
    // The button has two roles: before a vote it sends the picked choice, and after one it returns
    // to the picking step.
    if (!bVote.value()) {
        if (voteIndex.value().isEmpty()) return;
        // A refusal, or no answer in time, gives the button back with the choice still picked.
        if (!vote.Begin(this, [this] { voteButtonEnabled = true; })) return;
        // Turned off only after Begin has accepted, since the callback given to Begin is what
        // turns it on again.
        voteButtonEnabled = false;
        Object packet = Object()
                            .PutText(Flag::FLAG_CHAT_BOARD_ID, boardID.value())
                            .PutText(Flag::FLAG_CHAT_BOARD_VOTE_ID, voteIndex.value());
        board::PutStarName(packet);
        Send(Packet::PACKET_NOTICE_BOARD_VOTE, packet);
        return;
    }
    // Voting again is local: nothing is sent, the rows lose their marks but keep their counts, and
    // the cover comes back.
    voteButtonText = "Touch to vote";
    bars.Stop();
    barProgress = 0;
    for (int i = 0; i < choices->Count(); ++i) {
        auto choice = choices->At<board::VoteInfo>(i);
        choice.bResult = false;
        choice.bSelect = false;
        choice.picked = false;
        choices->Set(i, choice);
    }
    voteCover = true;
    voteButtonEnabled = true;
    participantsShown = false;
    voteIndex = QString();
    // With bVote off, OnClick_Content accepts a pick again and the next press of the button sends
    // it.
    bVote = false;
}

void UIChatNotice::RECIEVE_PACKET_NOTICE_BOARD_VOTE(const Object& data) {
    // Checked before End(), so that an answer for another post does not end the wait for this one.
    if (data.Contains(Flag::FLAG_CHAT_BOARD_ID) && data.GetText(Flag::FLAG_CHAT_BOARD_ID) != boardID.value()) return;
    // An answer that nobody waits for any more, such as one after the timeout, is ignored.
    if (!vote.End()) return;
    if (protocol::IsRefusal(data)) {
        voteButtonEnabled = true;
        return AwaitedAnswer::ShowRefusal(data);
    }
    voteIndex = QString();
    // The answer carries counts by choice id, so the texts and pictures are taken from the rows on
    // show and the new counts written into them.
    QList<board::VoteInfo> all = Choices();
    board::ApplyCounts(all, data.GetObjectArray(Flag::FLAG_CHAT_BOARD_VOTE_LIST),
                       data.GetText(Flag::FLAG_CHAT_BOARD_VOTE_TYPE));
    choices->Reset(all);
    // Added up from the updated rows, so a choice missing from the answer adds 0.
    int total = 0;
    for (const board::VoteInfo& choice : std::as_const(all)) total += choice.count;
    voteCover = false;
    voteButtonEnabled = true;
    voteButtonText = "Vote again";
    bVote = true;
    SetVotePercent(total);
}

void UIChatNotice::SetVotePercent(int total) {
    participantsShown = true;
    participantsText = Format("{0} participants", total);
    // A running animation is ended first, or two routines would write barProgress in turn.
    bars.Stop();
    barProgress = 0;
    // Without votes the text reads \"0 participants\" and the bars stay at 0, with no animation.
    if (total <= 0) return;
    bars = engine::StartRoutine(this, [this]() -> engine::Routine {
        // One frame passes with the bars at 0 before the tween begins to move them.
        co_await engine::NextFrame();
        co_await engine::Tween(1, QEasingCurve::OutCubic, [this](float t) { barProgress = t; });
    });
}

// Replies

// Without a connection nothing goes, and the field keeps the reply.
bool UIChatNotice::OnClick_SendReplyWrite(const QString& text) {
    // Trimming serves this test alone: a reply of spaces is refused, but an accepted one goes out
    // as typed. The result tells the caller whether the field may be emptied.
    if (text.trimmed().isEmpty() || boardID.value().isEmpty() || !ServerInstance::Instance()->IsLoggedIn())
        return false;
    // Cut to kReplyLength here, whatever the field allowed: of 350 characters the first 300 are
    // sent.
    Send(Packet::PACKET_BOARD_REPLY_WRITE, Object()
                                               .PutText(Flag::FLAG_CHAT_BOARD_ID, boardID.value())
                                               .PutText(Flag::FLAG_CHAT_BOARD_REPLY, text.left(board::kReplyLength)));
    return true;
}

// Neither answer touches the rows; they change when a reply list arrives.
void UIChatNotice::RECIEVE_PACKET_BOARD_REPLY_WRITE(const Object&) {}
void UIChatNotice::RECIEVE_PACKET_BOARD_REPLY_DELETE(const Object&) {}

void UIChatNotice::RECIEVE_PACKET_BOARD_REPLY_LIST(const Object& data) {
    // Replies of a post that is no longer shown are not this view's.
    const QString post = data.GetText(Flag::FLAG_CHAT_BOARD_ID);
    // A list without a post id is accepted for the shown post.
    if (!post.isEmpty() && post != boardID.value()) return;
    // The whole list is replaced, so a push must carry all replies and not just the new ones.
    replies->Reset(board::ParseReplies(data, Self()));
}

void UIChatNotice::SendReplyDelete(const QString& post, const QString& replyID) {
    // The post id comes from the caller, so a menu opened on one post still names that post if the
    // page has moved on.
    Send(Packet::PACKET_BOARD_REPLY_DELETE,
         Object().PutText(Flag::FLAG_CHAT_BOARD_ID, post).PutText(Flag::FLAG_CHAT_BOARD_REPLY_ID, replyID));
}

void UIChatNotice::OnHold_Reply(int index) {
    // The rows may have been replaced since the view took its index; with 5 replies, index 5 is
    // already out of range.
    if (index < 0 || index >= replies->Count()) return;
    const auto reply = replies->At<board::ReplyInfo>(index);
    UIReplyOptionPopup::InInfo info;
    info.boardID = boardID.value();
    info.replyID = reply.replyID;
    info.desc = reply.desc;
    info.midx = reply.midx;
    UIInstance::Instance()->ShowPopupUI<UIReplyOptionPopup>(ePopupType::ReplyOption, info);
}

void UIChatNotice::OnClick_Picture() {
    if (postPicture.value().isEmpty()) return;
    UIChatImagePopup::Ininfo info;
    info.photoURL = postPicture.value();
    info.userName = writerName.value();
    info.midx = qint64(writerMidx.value());
    UIInstance::Instance()->ShowPopupUI<UIChatImagePopup>(ePopupType::ChatImage, info);
}

void UIChatNotice::OnClick_BoardOption() {
    UIBoardOptionPopup::InInfo info;
    // The menu compares this id with the user's own to choose between the writer's and the
    // ambassador's buttons.
    info.midx = qint64(writerMidx.value());
    info.boardID = boardID.value();
    UIInstance::Instance()->ShowPopupUI<UIBoardOptionPopup>(ePopupType::BoardOption, info);
}

// Commands outside the page

namespace board {

void PutStarName(Object& packet) {
    const QString star = chatroom::StarOfRoom();
    // Without a star name the field is left out altogether, not sent empty.
    if (!star.isEmpty()) packet.PutText(Flag::FLAG_STAR_NAME, star);
}

void Send_PACKET_PARTY_ROOM_INFO_DETAIL() {
    const QString star = chatroom::StarOfRoom();
    // The request is pointless without a star name, so nothing is sent. Its answer reaches SetDesc
    // through the listener below.
    if (star.isEmpty()) return;
    ServerInstance::Instance()->ExtensionSend(Packet::PACKET_PARTY_ROOM_INFO_DETAIL,
                                              Object().PutText(Flag::FLAG_STAR_NAME, star));
}

void Send_PACKET_CHAT_ABOUT_UPDATE(const QString& about) {
    // Sent outside the page's processors; the answer returns through the global listener to
    // UIChatNoticeEditRules::Answered, which ends the wait begun in Save.
    ServerInstance::Instance()->ExtensionSend(
        Packet::PACKET_CHAT_ABOUT_UPDATE,
        Object().PutText(Flag::FLAG_STAR_NAME, chatroom::StarOfRoom()).PutText(Flag::FLAG_CHAT_INFOMATION, about));
}

void Send_PACKET_CHAT_RULE_UPDATE(const QString& rules) {
    ServerInstance::Instance()->ExtensionSend(
        Packet::PACKET_CHAT_RULE_UPDATE,
        Object().PutText(Flag::FLAG_STAR_NAME, chatroom::StarOfRoom()).PutText(Flag::FLAG_CHAT_RULES, rules));
}

void MoveToSmartInfoboardNotice() { chatroom::Send_PACKET_SMART_INFO(2); }

void OpenInfoBoard() { chatroom::Send_PACKET_SMART_INFO(1); }

void RECIEVE_PACKET_REPORT_NOTICE_BOARD_REPLY(const Object& data) {
    // An answer goes to the report popup if it is a refusal or names a reply; anything else is
    // dropped.
    if (protocol::IsRefusal(data) || !data.GetText(Flag::FLAG_CHAT_BOARD_REPLY_ID).isEmpty())
        UIReportPopup::Answered(data);
}

void DoInitListener_Board(ResponseListenerContainer& listeners) {
    // These handlers look up their popup or page when a packet arrives and hold no pointer to one,
    // so they can stay registered while screens come and go.
    listeners.Add(Packet::PACKET_REPORT_NOTICE_BOARD_REPLY, RECIEVE_PACKET_REPORT_NOTICE_BOARD_REPLY);
    listeners.Add(Packet::PACKET_CHAT_ABOUT_UPDATE, UIChatNoticeEditRules::Answered);
    listeners.Add(Packet::PACKET_CHAT_RULE_UPDATE, UIChatNoticeEditRules::Answered);
    listeners.Add(Packet::PACKET_PARTY_ROOM_INFO_DETAIL, [](const Object& data) {
        // With the info board closed, or without a board page in it, the texts are dropped.
        const auto* infoBoard = UIInstance::Instance()->GetPopup<UISmartInfoBoard>();
        if (UIChatNotice* page = infoBoard ? infoBoard->BoardPage() : nullptr)
            page->SetDesc(data.GetText(Flag::FLAG_CHAT_INFOMATION), data.GetText(Flag::FLAG_CHAT_RULES));
    });
    listeners.Add(Packet::PACKET_BOARD_NOTI_SEND, [](const Object& data) {
        const QString id = data.GetText(Flag::FLAG_CHAT_BOARD_ID);
        // An empty id unpins: both id and text become empty, whatever comment came along.
        BoardNotice::Instance()->Set(id,
                                     id.isEmpty() ? QString() : ListText(data.GetText(Flag::FLAG_CHAT_BOARD_COMMENT)));
    });
}

}  // namespace board

#include "moc_UIChatNotice.cpp"
