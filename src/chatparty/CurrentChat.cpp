/*
 * Carries out what both kinds of chat screen share: the emoticon picker, link previews, picture
 * popups, sending a photo and the keyboard's lift. Rows call in with a message index, which is
 * looked up in the container that the derived screen supplies through ChatMessages(). A photo
 * takes several steps: OpenGallery yields a file, PickPhoto keeps its image and asks the user, the
 * derived screen's send callback requests an id, and UploadPhoto stores the image under it. Much
 * of this finishes later, so the callbacks check or are tied to the life of the screen.
 */
#include "chatparty/CurrentChat.h"

#include <QImageReader>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

#include "app/Logger.h"
#include "app/analytics/Analytics.h"
#include "chatparty/links/LinkPreview.h"
#include "chatparty/messages/ChatPartyParser.h"
#include "chatparty/photos/ChatPhotoPopups.h"
#include "data/TableManager.h"
#include "engine/Clock.h"
#include "engine/Display.h"
#include "media/CDNInstance.h"
#include "media/Pictures.h"
#include "net/ExtensionRequestManager.h"
#include "net/ServerInstance.h"
#include "ui/UIInstance.h"
#include "ui/popups/P_UINoticePopup.h"
#include "ui/web/UIWebview.h"
#include "world/rooms/PartyMaister.h"

void CurrentChat::OnClick_CreateEmoticon(int type) {
    const auto rows = TableManager::Instance()->GetChatEmoticonInfoWithIndex(type);
    // A type without rows leaves the current tab and its buttons as they are.
    if (!rows) return;
    emoticonTab = type;
    QList<EmoticonButton> buttons;
    // The values are positional and must follow the member order of EmoticonButton: number, image,
    // type, analyticsGroup. The row's Group becomes the number that a click hands back.
    for (const auto& row : *rows) buttons.append({row->Group, row->ImagePath, row->Type, row->AnalyticsGroup});
    Emoticons->Reset(buttons);
}

void CurrentChat::OnClickEmoticon(int number, int type, int analyticsGroup) {
    SelectEmoticon(number);
    AnalyticsTrackEmo(type, analyticsGroup);
}

void CurrentChat::SetOnEmoticonField(bool isOn) {
    bEmoticonFieldOpen = isOn;
    if (isOn) return;
    // -1 means that no emoticon is chosen, the same value the property starts with.
    tmp_emoNum = -1;
    if (inputText.value().isEmpty()) isSendButtonOn = false;
}

void CurrentChat::OnClick_ExitButton() {
    SetOnEmoticonField(false);
    // Either screen may be missing or already on its way out, hence the IsAlive check. This one
    // was closed above and is skipped.
    for (CurrentChat* open :
         {PartyMaister::ChatParty().CurrentChat.data(), PartyMaister::PrivateChat().CurrentChat.data()})
        if (open != this && engine::IsAlive(open)) open->SetOnEmoticonField(false);
}

void CurrentChat::CheckLink(int messageIndex) {
    // The cast yields a shared pointer, which the callbacks below hold, so the message stays alive
    // even if the chat drops it before the answer comes.
    const auto link = std::dynamic_pointer_cast<ChatMsgURL>(ChatMessages().ContentAt(messageIndex));
    if (!link || link->bCheckURL || link->hide || checkedLinks.contains(link.get())) return;
    // Noted before the request starts, so a row that scrolls out and back in does not ask again
    // while the first answer is pending.
    checkedLinks.insert(link.get());
    // The answer goes to the message that was asked about, whichever row shows it by then; never while a row is
    // being filled.
    engine::After(this, 0, [this, link] {
        LinkPreview::Load(LinkPreview::LinkIn(link->textMessage), this,
                          [this, link](const std::optional<LinkPreview::OgMeta>& meta) {
                              // Set on failure too, so a link without a preview counts as checked
                              // and is not loaded again.
                              link->SetbCheckURL(true);
                              link->SetIsAvailableURL(meta.has_value());
                              if (meta) {
                                  link->SetOGTitle(meta->title);
                                  link->SetOGDesc(meta->description);
                                  link->SetOGImage(meta->image);
                                  link->SetOGUrl(meta->url);
                              }
                              // Looked up anew, because messages may have been added or removed
                              // since the request. The screen is told a position one above the
                              // index, for example 5 for index 4; a message no longer held is not
                              // reported.
                              const int index = ChatMessages().IndexOf(link.get());
                              if (index >= 0) OnUrlLoadCompleted(index + 1);
                          });
    });
}

void CurrentChat::ShowImagePopup(int messageIndex) {
    const auto* picture = dynamic_cast<const ChatMsgPicture*>(ChatMessages().ContentAt(messageIndex).get());
    // Rows that are no picture, and pictures that have no key yet, open nothing.
    if (!picture || picture->imageKey.isEmpty()) return;
    UIChatImagePopup::Ininfo info;
    info.userName = picture->senderName;
    info.photoURL = picture->imageKey;
    info.midx = picture->midx;
    info.messageID = picture->cidx;
    info.timeStamp = picture->timeStamp;
    UIInstance::Instance()->ShowPopupUI<UIChatImagePopup>(ePopupType::ChatImage, info);
}

void CurrentChat::OnHold_Picture(int messageIndex) {
    const auto* picture = dynamic_cast<const ChatMsgPicture*>(ChatMessages().ContentAt(messageIndex).get());
    if (!picture || picture->imageKey.isEmpty()) return;
    UIPicOptionPopup::InInfo info;
    info.msgID = picture->cidx;
    info.photoURL = picture->imageKey;
    info.midx = picture->midx;
    UIInstance::Instance()->ShowPopupUI<UIPicOptionPopup>(ePopupType::PicOption, info);
}

void CurrentChat::OnClick_URL(const QString& text) {
    // Strict parsing turns a malformed address into an invalid one with an empty scheme, which
    // fails the check below. Other schemes, such as file, are not opened either.
    const QUrl address(LinkPreview::LinkIn(text), QUrl::StrictMode);
    if (address.scheme() != "http" && address.scheme() != "https") return;
    UIWebview::Show(address.toString());
}

QImage CurrentChat::ResizePhoto(const QImage& picture) {
    constexpr double Longest = 1024;
    if (picture.width() <= Longest && picture.height() <= Longest) return picture;
    // One factor for both sides keeps the proportions. A photo of 4096 by 3072 gives the larger of
    // 4 and 3, so it becomes 1024 by 768; one of 800 by 600 has already been returned unchanged.
    const double f = std::max(picture.width() / Longest, picture.height() / Longest);
    return Pictures::ResizeTexture(picture, static_cast<float>(std::round(picture.width() / f)),
                                   static_cast<float>(std::round(picture.height() / f)));
}

void CurrentChat::OpenGallery(std::function<void(const QString& file)> picked) {
    UIGalleryPickerPopup::InInfo info;
    // The screen may be gone by the time a file is picked; then the callback is not run.
    info.picked = [screen = QPointer(this), picked = std::move(picked)](const QString& file) {
        if (screen) picked(file);
    };
    UIInstance::Instance()->ShowPopupUI<UIGalleryPickerPopup>(ePopupType::GalleryPicker, info);
}

void CurrentChat::PickPhoto(const QString& file, const QString& question, std::function<void()> send) {
    P_UINoticePopup::InInfo notice;
    QImageReader reader(file);
    // Judged by the file's content and not only its name. A file that passes can still fail to
    // decode, which is handled after the read and only logged.
    if (!reader.canRead()) {
        notice.desc = "You can only choose images.";
        UIInstance::Instance()->ShowPopupUI<P_UINoticePopup>(ePopupType::P_UINoticePopup, notice);
        return;
    }
    const QImage picture = reader.read();
    if (picture.isNull()) return Logger::Log("The picked picture cannot be read: " + reader.errorString());
    // Kept before the question is shown, because the callback works on this member and not on the
    // local image.
    picTexture = picture;
    notice.desc = question;
    notice.callback = [screen = QPointer(this), send = std::move(send)] {
        if (!screen) return;
        // Without a connection the photo would go nowhere: the user is told, and it stays picked.
        if (!ServerInstance::Instance()->IsLoggedIn()) return ExtensionRequestManager::ShowNoReply();
        // Made small only on yes, and before send runs, so the later upload takes the reduced
        // image.
        screen->picTexture = ResizePhoto(screen->picTexture);
        TrackEvent("Chat_Photo Sent");
        send();
    };
    UIInstance::Instance()->ShowPopupUI<P_UINoticePopup>(ePopupType::P_UINoticePopup, notice);
}

void CurrentChat::UploadPhoto(const QString& id, std::function<void(const QString& key)> sent) {
    // An id of "a1" gives the key "ChatImage/a1". The key is built here only for the check; the
    // upload itself is given the id.
    const QString key = "ChatImage/" + id;
    // Only an id that makes a key of the store's own is uploaded under.
    if (id.isEmpty() || !ChatPartyParser::IsPictureKey(key) || picTexture.isNull()) return;
    CDNInstance::Instance()->UploadChatImage(id, picTexture, this,
                                             [sent = std::move(sent)](bool ok, const QString& stored) {
                                                 // The key that comes back is checked as well before
                                                 // it is passed on to be sent as a message.
                                                 if (!ok || !ChatPartyParser::IsPictureKey(stored))
                                                     return Logger::Log("Image Upload Failed", LogLevel::ERROR);
                                                 sent(stored);
                                             });
}

namespace {
// A text of exactly keep characters stays whole. With keep 10, one of 11 characters becomes its
// first 10 and three dots, 13 in all.
QString Shortened(const QString& text, int keep) { return text.size() > keep ? text.left(keep) + "..." : text; }
}  // namespace

void MoveToMessageNotice::SetInfo(const ChatMsg& message) {
    userName = Shortened(message.senderName, 10);
    // The message's type selects the cast, and each cast is checked before its text is read.
    // Pictures and emoticons have no text to preview and get a fixed word.
    switch (message.msgType) {
    case eMsgType::Text:
        if (const auto* text = dynamic_cast<const ChatMsgText*>(&message)) comment = text->textMessage;
        break;
    case eMsgType::URL:
        if (const auto* link = dynamic_cast<const ChatMsgURL*>(&message)) comment = link->textMessage;
        break;
    case eMsgType::EmoticonWithText:
        if (const auto* both = dynamic_cast<const ChatMsgEmoticonWithText*>(&message)) comment = both->textMessage;
        break;
    case eMsgType::Picture: comment = pictureText; break;
    case eMsgType::Emoticon: comment = emoticonText; break;
    default: break;
    }
    comment = Shortened(comment, 15);
}

double CurrentChat::KeyboardLift(double height) {
    if (height <= 0) return 0;
    // The keyboard's top edge, from window pixels to the canvas, which may be scaled and letterboxed.
    const QQuickItem* canvas = engine::Display::Get().UiLayer();
    // Without a canvas there is nothing to convert to, so the height is returned in window pixels.
    if (!canvas) return height;
    const QQuickWindow& window = engine::Display::Get().Window();
    // Take a window 900 high and a canvas of 400 units at scale 2, centred with bars of 50 pixels.
    // A keyboard of 300 has its top at 600, which is 275 on the canvas, so the lift is 125.
    const double top = canvas->mapFromScene({0, window.height() - height}).y();
    // A keyboard that covers only the lower bar would give a negative lift. In the same window a
    // height of 40 maps to 405, below the canvas, and the result is 0.
    return std::max(0.0, canvas->height() - top);
}

#include "moc_CurrentChat.cpp"
