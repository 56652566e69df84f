#pragma once

#include <QImage>
#include <QSet>
#include <functional>

#include "chatparty/messages/ChatMsg.h"
#include "ui/UIBase.h"
#include "ui/kit/RowModel.h"

enum class CurrentChatType { ChatParty = 0, PrivateChat = 1 };

// One emoticon of the picker.
struct EmoticonButton {
    Q_GADGET
    Q_PROPERTY(int number MEMBER number)
    Q_PROPERTY(QString image MEMBER image)
    Q_PROPERTY(int type MEMBER type)
    Q_PROPERTY(int analyticsGroup MEMBER analyticsGroup)

public:
    int number = 0;
    QString image;
    int type = 0;  // the picker's tab
    int analyticsGroup = 0;
};

// The banner over a chat for a message that arrived while the list was scrolled up.
struct MoveToMessageNotice {
    static constexpr const char* emoticonText = "Sticker";
    static constexpr const char* pictureText = "Photo";
    // The sender's name and a preview, each shortened.
    void SetInfo(const ChatMsg& message);
    QString userName;
    QString comment;
};

// Base of an open chat screen, a chat party's or a direct conversation's. Rows, the emoticon picker and the option
// popups speak to whichever is open through these operations.
class CurrentChat : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN
    Q_PROPERTY(RowModel* Emoticons MEMBER Emoticons CONSTANT)

public:
    virtual ::CurrentChatType CurrentChatType() const = 0;
    Q_INVOKABLE virtual void SelectEmoticon(int _emoNum) = 0;
    virtual void AnalyticsTrackEmo(int _type, int _group) = 0;
    virtual ChatMsgPtr GetChatMsgAt(int _index) const = 0;
    virtual void OnUrlLoadCompleted(int _index) = 0;
    virtual void DeleteMessage(const QString& _cidx) = 0;
    virtual void OnItemSizeChanged(int _index) = 0;
    Q_INVOKABLE virtual void OnClick_Profile(qint64 _midx) = 0;
    Q_INVOKABLE virtual void OnHold_ChatMsg(qint64 _midx, const QString& _messageText, const QString& _cidx) = 0;
    // Shows or hides the emoticon preview above the input; hiding forgets the chosen emoticon, and without a text the
    // send button goes too.
    Q_INVOKABLE void SetOnEmoticonField(bool isOn);

    // The preview's close button: the previews of the open chat-party screen and of the open conversation close
    // together.
    Q_INVOKABLE void OnClick_ExitButton();

    // The emoticon picker: a tab's buttons, and a button that is previewed or sent, and counted.
    Q_INVOKABLE void OnClick_CreateEmoticon(int type);
    Q_INVOKABLE void OnClickEmoticon(int number, int type, int analyticsGroup);
    RowModel* const Emoticons = new RowModel(this);
    VIEW_PROPERTY(int, emoticonTab);

    // The input, the picker and the preview, and where the list is
    VIEW_PROPERTY(QString, inputText);
    VIEW_PROPERTY(bool, isSendButtonOn);
    VIEW_PROPERTY(bool, bEmoOpen);
    VIEW_PROPERTY(bool, bEmoticonFieldOpen);
    VIEW_PROPERTY(int, tmp_emoNum){-1};
    VIEW_PROPERTY(bool, bScrollUpside);
    VIEW_PROPERTY(bool, showMoveToLast);

    // What the message rows of both kinds of chat ask
    Q_INVOKABLE void CheckLink(int messageIndex);  // a link's row has come into view
    Q_INVOKABLE void ShowImagePopup(int messageIndex);
    Q_INVOKABLE void OnHold_Picture(int messageIndex);
    // Opens the first web link in the text.
    Q_INVOKABLE void OnClick_URL(const QString& text);

    // The longer side of a photo that is sent is at most this many pixels.
    static QImage ResizePhoto(const QImage& picture);
    // How far the on-screen keyboard, `height` window pixels tall, reaches up the canvas, in canvas units.
    static double KeyboardLift(double height);

signals:
    void scrollToEnd();

protected:
    // The messages of the chat, oldest first.
    virtual const ChatMsgContainer& ChatMessages() const = 0;
    // A picked file: anything but an image is refused with a note; an image is asked about with `question`, and on
    // yes it is made small and `send` runs, which asks for the picture's id. Without a connection yes sends nothing and
    // says so.
    void PickPhoto(const QString& file, const QString& question, std::function<void()> send);
    // Opens the gallery; the picked file goes to `picked` while this screen is open.
    void OpenGallery(std::function<void(const QString& file)> picked);
    // Uploads the picked photo under a store key made from `id`; `sent` gets the stored key. A failure is logged.
    void UploadPhoto(const QString& id, std::function<void(const QString& key)> sent);

    QImage picTexture;  // the photo picked for sending

private:
    QSet<const ChatMsg*> checkedLinks;
};
