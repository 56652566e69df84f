/*
 * Runs the editor that writes a new post or changes an existing one. The two Init overloads choose
 * the mode, and bEdit then decides what the other methods permit. A picked picture is read, an id
 * is asked of the server, the picture is uploaded under that id, and the key that comes back is
 * kept for sending. OnClick_OK checks the input and sends it, and Answered closes the editor on
 * success or keeps it open on refusal. Choices are found by their own number, not their position,
 * because answers arrive later, when rows may have moved or gone.
 */
#include "chatroom/board/UIChatNoticeWrite.h"

#include <QImageReader>
#include <QUrl>

#include "app/GameInstance.h"
#include "app/Logger.h"
#include "chatparty/ChatPartyProtocol.h"
#include "chatparty/photos/ChatPhotoPopups.h"
#include "chatroom/ChatRoomAdminInfos.h"
#include "chatroom/board/UIChatNotice.h"
#include "engine/Display.h"
#include "media/CDNInstance.h"
#include "net/ServerInstance.h"
#include "platform/Device.h"
#include "protocol/Commands.h"
#include "protocol/Keys.h"
#include "ui/UIInstance.h"
#include "ui/popups/P_UINoticePopup.h"
#include "world/rooms/PartyMaister.h"

using board::eChatAnnounceType;
using protocol::Object;

namespace {

// Returns nothing, so a caller can refuse and leave in one statement. Without `ok` the popup gets
// an empty callback.
void ShowNotice(const QString& text, std::function<void()> ok = {}) {
    P_UINoticePopup::InInfo info;
    info.desc = text;
    info.callback = std::move(ok);
    UIInstance::Instance()->ShowPopupUI<P_UINoticePopup>(ePopupType::P_UINoticePopup, info);
}

// The fandom of the room the user is in: a chat party's own, else the party room's.
QString FandomName() {
    if (GameInstance::Instance()->GetCurrentState() == eQuovaraStates::Chatting)
        return PartyMaister::ChatParty().chattingInfo.FandomName;
    return GameInstance::Instance()->partyRoomFandomName;
}

// Sent as the type when asking for an image id. The answer carries a type too, which tells
// RECIEVE_PACKET_IMAGE_UUID whether the post or a choice gets the picture.
constexpr int PostPicture = 2;
constexpr int ChoicePicture = 3;

}  // namespace

void UIChatNoticeWrite::Init() {
    // CurrentType is the popup's kind; currentType, with a small c, is the kind of post being
    // written.
    CurrentType = ePopupType::ChatNoticeWrite;
    bEdit = false;
    starText = FandomName();
    SetButtonSelect(eChatAnnounceType::Normal);
    Listen(Packet::PACKET_NOTICE_BOARD_CREATE);
}

void UIChatNoticeWrite::Release() { OnEndEdit(); }

// Runs when the text field gains focus. Stopping the former wait first leaves at most one running,
// and OnEndEdit stops it if the focus goes before a height is known.
void UIChatNoticeWrite::OnBegineEdit() {
    keyboardWait.Stop();
    // The keyboard takes a few frames to come up and tell its height.
    keyboardWait = engine::StartRoutine(this, [this]() -> engine::Routine {
        for (;;) {
            // A height of 0 means that the keyboard is not up yet, so the routine looks again on
            // the next frame.
            if (const double height = platform::KeyboardHeight(); height != 0) {
                // The keyboard's top edge, from window pixels to the canvas, which may be scaled and letterboxed.
                const QQuickItem* canvas = engine::Display::Get().UiLayer();
                const QQuickWindow& window = engine::Display::Get().Window();
                // With a window 800 high, a keyboard of 300 and a canvas drawn at scale 2 with no
                // offset, the edge at 500 maps to 250. A canvas 400 high then lifts the footer by
                // 150.
                const double top = canvas ? canvas->mapFromScene({0, window.height() - height}).y() : 0;
                // The lift is never negative, even if the keyboard's edge falls below the canvas,
                // as it can with letterboxing. Without a canvas the raw height is used.
                footerLift = canvas ? std::max(0.0, canvas->height() - top) : height;
                co_return;
            }
            co_await engine::NextFrame();
        }
    });
}

void UIChatNoticeWrite::OnEndEdit() {
    keyboardWait.Stop();
    footerLift = 0;
}

// Opens the editor on an existing post. InData must be an InInfo, since the reference cast throws
// on any other type. ininfo and bEdit are set before InitVote, which reads both to fill the stored
// choices and lock them.
void UIChatNoticeWrite::Init(const UIData& InData) {
    CurrentType = ePopupType::ChatNoticeWrite;
    ininfo = dynamic_cast<const InInfo&>(InData);
    bEdit = true;
    starText = FandomName();
    startPin = ininfo.bCurrentNoti;
    startText = ininfo.desc;
    startTitle = ininfo.voteTitle;
    if (ininfo.announceType == eChatAnnounceType::Vote) {
        SetButtonSelect(eChatAnnounceType::Vote);
        InitVote();
    } else if (ininfo.announceType == eChatAnnounceType::Pic) {
        preview = ininfo.photoURL;
        SetButtonSelect(eChatAnnounceType::Pic);
    } else {
        SetButtonSelect(eChatAnnounceType::Normal);
    }
    Listen(Packet::PACKET_NOTICE_BOARD_MODIFY);
}

// Registers a processor for the one command this mode sends. Whether it creates or modifies is
// settled here and captured, so Answered need not look at the mode. The editor is the processor's
// parent, and the list lets Answered unregister it.
void UIChatNoticeWrite::Listen(const QString& command) {
    auto* processor = new PacketProcessor(command, [this, create = command == Packet::PACKET_NOTICE_BOARD_CREATE](
                                                       const Object& reply) { Answered(reply, create); });
    processor->setParent(this);
    processor->Register();
    processors.append(processor);
}

void UIChatNoticeWrite::SetButtonSelect(eChatAnnounceType type) { currentType = static_cast<int>(type); }

// Only the type changes. The picked picture and the vote rows stay in the editor, but OnClick_OK
// goes by the type, so neither is sent with a text post.
void UIChatNoticeWrite::ExitPicOrVote() {
    if (bEdit.value()) return;
    SetButtonSelect(eChatAnnounceType::Normal);
}

// Sending

void UIChatNoticeWrite::OnClick_OK(const QString& text, bool pin, const QString& title) {
    // A pinned post is sent as 0 and an unpinned one as 1.
    const int notice = pin ? 0 : 1;
    if (bEdit.value()) {
        // A change sends just the text and the pin, with the post's id. The vote title and choices
        // are not part of the packet, which is why the vote rows are locked while editing.
        if (text.isEmpty()) return ShowNotice("Please input text.");
        UIInstance::Instance()->ShowUIWaitingForReceiveData();
        Object packet = Object()
                            .PutText(Flag::FLAG_STAR_NAME, chatroom::StarOfRoom())
                            .PutText(Flag::FLAG_CHAT_BOARD_ID, ininfo.boardID)
                            .PutText(Flag::FLAG_CHAT_BOARD_COMMENT, board::WriteBody(text))
                            .PutInt(Flag::FLAG_CHAT_BOARD_NOTICE_SET, notice);
        ServerInstance::Instance()->ExtensionSend(Packet::PACKET_NOTICE_BOARD_MODIFY, packet);
        return;
    }
    const auto type = static_cast<eChatAnnounceType>(currentType.value());
    const QList<ChatVoteContent> rows = Rows();
    if (text.isEmpty()) return ShowNotice("Text is empty");
    if (type == eChatAnnounceType::Vote && title.isEmpty()) return ShowNotice("Please input vote title.");
    // Choices with nothing but spaces don't count: "Yes", " " and "" make one item and are
    // refused, while "Yes", "No" and "" make two and pass.
    if (type == eChatAnnounceType::Vote &&
        std::ranges::count_if(rows, [](const ChatVoteContent& row) { return !row.desc.trimmed().isEmpty(); }) < 2)
        return ShowNotice("Please set 2 or more items.");
    QList<Object> vote;
    if (type == eChatAnnounceType::Vote)
        for (const ChatVoteContent& row : rows) {
            Object choice = Object().PutText(Flag::FLAG_CHAT_BOARD_VOTE_COMMENT, row.desc);
            // A choice without a stored picture sends an explicit null rather than an empty text.
            if (row.imageKey.isEmpty())
                choice.PutNull(Flag::FLAG_CHAT_BOARD_VOTE_IMAGE);
            else
                choice.PutText(Flag::FLAG_CHAT_BOARD_VOTE_IMAGE, row.imageKey);
            vote.append(choice);
        }
    // The body is made anew for each send, so a text post never carries an earlier picture.
    const QString body = board::WriteBody(text, type == eChatAnnounceType::Pic ? pictureKey : QString());
    UIInstance::Instance()->ShowUIWaitingForReceiveData();
    ServerInstance::Instance()->ExtensionSend(Packet::PACKET_NOTICE_BOARD_CREATE,
                                              Object()
                                                  .PutText(Flag::FLAG_STAR_NAME, chatroom::StarOfRoom())
                                                  .PutText(Flag::FLAG_CHAT_BOARD_COMMENT, body)
                                                  .PutText(Flag::FLAG_CHAT_BOARD_VOTE_TITLE, title)
                                                  .PutInt(Flag::FLAG_CHAT_BOARD_NOTICE_SET, notice)
                                                  .PutObjectArray(Flag::FLAG_CHAT_BOARD_VOTE, vote));
}

// Handles the answer to both sending a new post and changing one. The waiting cover is taken down
// first, so it goes on success and refusal alike.
void UIChatNoticeWrite::Answered(const Object& reply, bool create) {
    UIInstance& ui = *UIInstance::Instance();
    ui.CloseUIWaitingForReceiveData();
    // A refusal keeps the editor and all that is in it, so the user can send again or leave.
    if (reply.Contains(Flag::FLAG_ERROR_CODE) || reply.GetInt(Flag::FLAG_RESULT) != 0) {
        Logger::Log("UPLOAD FAILED", LogLevel::ERROR);
        return ShowNotice(create ? "The post could not be sent." : "The post could not be changed.");
    }
    // The processors are unregistered before the popup closes, so no later answer to the same
    // command reaches an editor that is done.
    for (PacketProcessor* processor : std::as_const(processors)) processor->Unregister();
    ui.ClosePopupUI(this);
    // After a change the post view still holds the old text, so the page is sent back from it. No
    // page may be active, hence the check.
    if (!create)
        if (UIChatNotice* page = UIChatNotice::Active()) page->OnClick_BackBtnInPost();
}

void UIChatNoticeWrite::OnClick_Exit(const QString& text, bool pin) {
    // Leaving needs no question if nothing would be lost. In a change that means an empty text, or
    // the same text and pin as at the start; changing the pin alone asks. In a new post, a chosen
    // picture or vote asks even without text.
    const bool untouched = bEdit.value() ? text.isEmpty() || (text == ininfo.desc && pin == ininfo.bCurrentNoti)
                                         : text.isEmpty() && currentType.value() == int(eChatAnnounceType::Normal);
    if (untouched) return ExitPopup();
    // The editor may be gone by the time the user confirms, so the callback holds a guarded
    // pointer and does nothing then.
    ShowNotice("Are you sure you want to cancel the posting?", [editor = QPointer(this)] {
        if (editor) UIInstance::Instance()->ClosePopupUI(editor);
    });
}

// Pictures

void UIChatNoticeWrite::OnClick_PicButton() {
    if (bEdit.value()) return;
    UIGalleryPickerPopup::InInfo info;
    info.picked = [editor = QPointer(this)](const QString& file) {
        // A choice of -1 stands for the post's own picture; choice numbers start at 0.
        if (editor) editor->PickPicture(file, -1);
    };
    UIInstance::Instance()->ShowPopupUI<UIGalleryPickerPopup>(ePopupType::GalleryPicker, info);
}

void UIChatNoticeWrite::PickChoiceImage(int index) {
    if (voteLocked.value() || RowOf(index) < 0) return;
    UIGalleryPickerPopup::InInfo info;
    info.picked = [editor = QPointer(this), index](const QString& file) {
        if (editor) editor->PickPicture(file, index);
    };
    UIInstance::Instance()->ShowPopupUI<UIGalleryPickerPopup>(ePopupType::GalleryPicker, info);
}

// Reads the file, shows it at once, then asks the server for an id to store it under. An empty
// path changes nothing, and a file that can't be decoded is refused before the old picture is
// touched.
void UIChatNoticeWrite::PickPicture(const QString& file, int choice) {
    if (file.isEmpty()) return;
    QImageReader reader(file);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        Logger::Log(QString("Couldn't load texture from : %1").arg(file), LogLevel::WARN);
        return ShowNotice("You can only choose images.");
    }
    const QString shown = QUrl::fromLocalFile(file).toString();
    if (choice < 0) {
        picTexture = picture;
        // The old key belongs to the former picture. Clearing it now keeps it from being sent with
        // the new one while the upload runs.
        pictureKey.clear();
        SetButtonSelect(eChatAnnounceType::Pic);
        const QSizeF fitted = board::FitPreview(picture.width(), picture.height());
        previewWidth = fitted.width();
        previewHeight = fitted.height();
        preview = shown;
    } else {
        QList<ChatVoteContent> rows = Rows();
        const int at = RowOf(choice);
        // The row may have been deleted since the gallery opened. The waiting cover isn't up yet,
        // so there is nothing to take down.
        if (at < 0) return;
        rows[at].picTexture = picture;
        rows[at].imageKey.clear();
        rows[at].preview = shown;
        SetRows(rows);
        // The answer with the id doesn't name the choice, so its number is remembered here until
        // then.
        selectedContent = choice;
    }
    UIInstance::Instance()->ShowUIWaitingForReceiveData();
    const int type = choice < 0 ? PostPicture : ChoicePicture;
    auto* issued =
        new PacketProcessor(Packet::PACKET_IMAGE_UUID, [this](const Object& data) { RECIEVE_PACKET_IMAGE_UUID(data); });
    issued->setParent(this);
    // Registered before the request goes out, so the answer finds its processor.
    issued->Register();
    chatparty::Send_PACKET_IMAGE_UUID(type);
}

void UIChatNoticeWrite::RECIEVE_PACKET_IMAGE_UUID(const Object& data) {
    const int type = data.GetInt(Flag::FLAG_TYPE);
    const QString id = data.GetText(Flag::FLAG_IMAGE_UUID);
    const QString key = "ChatNoticeImage/" + id;
    if (id.isEmpty() || !board::IsNoticePicture(key)) {
        // A missing or unfit id ends in the same callback as a failed upload, which lifts the
        // waiting cover, drops the picture and tells the user.
        if (type == ChoicePicture) return ChoiceUploadCallback(selectedContent, false, {});
        return UploadCallback(false, {});
    }
    if (type == PostPicture) {
        CDNInstance::Instance()->UploadChatNoticeImage(
            id, picTexture, this, [this](bool ok, const QString& stored) { UploadCallback(ok, stored); });
    } else if (type == ChoicePicture) {
        // The number is copied for the upload's callback, because selectedContent may name another
        // choice by the time it ends.
        const int index = selectedContent;
        const int at = RowOf(index);
        // With the row gone there is nothing to upload, but PickPicture put up the waiting cover,
        // so it must still be closed.
        if (at < 0) return UIInstance::Instance()->CloseUIWaitingForReceiveData();
        CDNInstance::Instance()->UploadChatNoticeImage(
            id, Rows()[at].picTexture, this,
            [this, index](bool ok, const QString& stored) { ChoiceUploadCallback(index, ok, stored); });
    }
}

void UIChatNoticeWrite::UploadCallback(bool bResult, const QString& key) {
    UIInstance::Instance()->CloseUIWaitingForReceiveData();
    // A successful upload counts only if the returned key is also that of a notice picture;
    // otherwise it is handled as a failure.
    if (bResult && board::IsNoticePicture(key)) {
        pictureKey = key;
        return;
    }
    // Neither the preview nor an older key stays behind a failed upload.
    Logger::Log("Image Upload Failed", LogLevel::ERROR);
    pictureKey.clear();
    picTexture = QImage();
    preview = QString();
    SetButtonSelect(eChatAnnounceType::Normal);
    ShowNotice("The picture could not be uploaded. Please try again.");
}

// The row is looked up again by number after the upload. If it was deleted meanwhile, the result
// is dropped, with the waiting cover already closed.
void UIChatNoticeWrite::ChoiceUploadCallback(int index, bool bResult, const QString& key) {
    UIInstance::Instance()->CloseUIWaitingForReceiveData();
    QList<ChatVoteContent> rows = Rows();
    const int at = RowOf(index);
    if (at < 0) return;
    if (bResult && board::IsNoticePicture(key)) {
        rows[at].imageKey = key;
    } else {
        Logger::Log("Image Upload Failed", LogLevel::ERROR);
        rows[at].imageKey.clear();
        rows[at].preview.clear();
        rows[at].picTexture = QImage();
        ShowNotice("The picture could not be uploaded. Please try again.");
    }
    SetRows(rows);
}

// The vote

void UIChatNoticeWrite::OnClick_VoteButton() {
    if (bEdit.value()) return;
    SetButtonSelect(eChatAnnounceType::Vote);
    InitVote();
}

void UIChatNoticeWrite::InitVote() {
    // The rows are made once per editor, so going to text or a picture and back to the vote keeps
    // what was typed.
    if (std::exchange(bInit, true)) return;
    QList<ChatVoteContent> rows;
    if (bEdit.value()) {
        for (const InInfo::VoteInfo& stored : std::as_const(ininfo.voteInfo)) {
            ChatVoteContent row;
            // Numbers only go up and are not reused. If rows 0, 1 and 2 lose 1 and another is
            // added, it gets 3, so a late upload for 1 can't land in it.
            row.index = nextIndex++;
            row.desc = stored.title;
            row.imageKey = stored.photoURL;
            row.preview = stored.photoURL;
            rows.append(row);
        }
        // Must come before SetRows, which reads the lock to turn off adding and deleting.
        voteLocked = true;
    } else {
        for (int i = 0; i < 2; ++i) rows.append({nextIndex++, {}, {}, {}, {}});
    }
    SetRows(rows);
}

void UIChatNoticeWrite::OnClick_AddButton() {
    QList<ChatVoteContent> rows = Rows();
    if (voteLocked.value()) return;
    if (rows.size() >= board::kMaxChoices) return Logger::Log("VOTE CONTENT ADD ERROR", LogLevel::ERROR);
    rows.append({nextIndex++, {}, {}, {}, {}});
    SetRows(rows);
}

void UIChatNoticeWrite::DeleteContent(int index) {
    QList<ChatVoteContent> rows = Rows();
    const int at = RowOf(index);
    // A vote keeps at least two rows, the same minimum that OnClick_OK asks for.
    if (voteLocked.value() || at < 0 || rows.size() <= 2) return;
    rows.removeAt(at);
    SetRows(rows);
}

void UIChatNoticeWrite::SetChoiceText(int index, const QString& text) {
    const int at = RowOf(index);
    if (voteLocked.value() || at < 0) return;
    // Only this row is written back. The number of rows is unchanged, so the flags that SetRows
    // works out still hold.
    auto row = voteRows->At<ChatVoteContent>(at);
    row.desc = text.left(board::kTitleLength);
    voteRows->Set(at, row);
}

// Every change in the number of rows goes through here, so the two flags stay in step with it.
// With two unlocked rows, deleting is off; a third turns it on.
void UIChatNoticeWrite::SetRows(const QList<ChatVoteContent>& rows) {
    voteRows->Reset(rows);
    canAddChoice = !voteLocked.value() && rows.size() < board::kMaxChoices;
    canDeleteChoice = !voteLocked.value() && rows.size() > 2;
}

// Gives copies, so a change to them shows only after SetRows.
QList<ChatVoteContent> UIChatNoticeWrite::Rows() const {
    QList<ChatVoteContent> rows;
    for (int i = 0; i < voteRows->Count(); ++i) rows.append(voteRows->At<ChatVoteContent>(i));
    return rows;
}

// Turns a choice's number into its present position, or -1 if it is gone. After row 0 of 0, 1 and
// 2 is deleted, number 2 is at position 1.
int UIChatNoticeWrite::RowOf(int index) const {
    for (int i = 0; i < voteRows->Count(); ++i)
        if (voteRows->At<ChatVoteContent>(i).index == index) return i;
    return -1;
}

#include "moc_UIChatNoticeWrite.cpp"
