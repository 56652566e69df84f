#pragma once

#include <QImage>

#include "chatparty/ChatPartyData.h"
#include "ui/UIBase.h"
#include "ui/kit/RowModel.h"

// One photo of a chat, as the grid and the viewer show it.
struct ChatPhotoContent {
    Q_GADGET
    Q_PROPERTY(QString photoURL MEMBER photoURL)
    Q_PROPERTY(QString userName MEMBER userName)
    Q_PROPERTY(QString messageId MEMBER messageId)

public:
    QString photoURL;
    QString userName;
    QString messageId;
    qint64 midx = 0;
};

// The photos of the open chat, a chat party's or a conversation's; none while no chat is open.
QList<ChatPartyPhotoInfo::PhotoInfo> PhotosOfOpenChat();
// The size a picture is drawn at to fill a square cell of that side, cropped by the cell.
QSizeF FillCell(QSizeF picture, double side);

// The grid of the photos sent in the open chat.
class UIChatPhotoPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN
    Q_PROPERTY(RowModel* Photos MEMBER Photos CONSTANT)

public:
    static void Open();
    // The landscape grid, laid out inside a screen of the landscape layouts rather than on the popup stack.
    static UIChatPhotoPopup* Place(UIBase* screen);
    void Init() override;
    Q_INVOKABLE void OnClick_Image(int index);
    Q_INVOKABLE void OnClick_Back();

    RowModel* const Photos = new RowModel(this);
    VIEW_PROPERTY(bool, emptyImage);
    VIEW_PROPERTY(bool, isPortrait){true};

private:
    void OnClick_L_Image(int index);

    QList<ChatPartyPhotoInfo::PhotoInfo> photoInfos;
};

// One photo over the whole screen, with the others of the chat a swipe away.
class UIChatImagePopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN
    Q_PROPERTY(RowModel* Photos MEMBER Photos CONSTANT)

public:
    struct Ininfo : UIData {
        QImage texture;
        QString userName;
        qint64 midx = 0;
        qint64 timeStamp = 0;
        QString photoURL;
        QString messageID;
    };

    void Init(const UIData& InData) override;
    // The photo now shown, after a swipe.
    Q_INVOKABLE void SetImageData(int index);
    Q_INVOKABLE void OnClick_Download();
    Q_INVOKABLE void OnClick_Report();
    Q_INVOKABLE void OnClick_Exit();

    RowModel* const Photos = new RowModel(this);
    VIEW_PROPERTY(bool, isPortrait){true};
    VIEW_PROPERTY(int, startIndex);
    VIEW_PROPERTY(QString, userNameText);
    VIEW_PROPERTY(bool, checkImage);
    VIEW_PROPERTY(bool, failImage);
    VIEW_PROPERTY(bool, saving);

private:
    QList<ChatPartyPhotoInfo::PhotoInfo> photoInfos;
    int current = 0;
};

// Save or report a held picture.
class UIPicOptionPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    struct InInfo : UIData {
        QString msgID;
        QString photoURL;
        qint64 midx = 0;
        bool bLandscape = false;
    };

    void Init(const UIData& InData) override;
    Q_INVOKABLE void OnClick_Save();
    Q_INVOKABLE void OnClick_Report();
    Q_INVOKABLE void OnClick_Close() { ExitPopup(); }

private:
    InInfo ininfo;
};

// Stands in for the device's picker: lists the pictures of the profile's gallery, newest first.
class UIGalleryPickerPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN
    Q_PROPERTY(RowModel* Files MEMBER Files CONSTANT)
    Q_PROPERTY(RowModel* Entries MEMBER Entries CONSTANT)

public:
    using Picked = std::function<void(const QString& file)>;
    struct InInfo : UIData {
        Picked picked;
    };

    void Init(const UIData& InData) override;
    Q_INVOKABLE void OnClick_File(const QString& file);
    // Back: out of the file chooser to the gallery, or out of the gallery.
    Q_INVOKABLE void OnClick_Cancel();
    // The file chooser, for a picture from anywhere on the computer: its folders and its PNG and JPEG files.
    Q_INVOKABLE void OnClick_Browse();
    Q_INVOKABLE void OnClick_Entry(int index);
    Q_INVOKABLE void OnClick_Up();

    VIEW_PROPERTY(bool, browsing);
    VIEW_PROPERTY(QString, folder);

    RowModel* const Files = new RowModel(this);    // of file URLs, for the layout's images
    RowModel* const Entries = new RowModel(this);  // of the chooser's folder: name, path and whether a folder

private:
    void Show(const QString& path);

    Picked picked;
};

// Saves a stored picture to the gallery; the callback tells whether it was written.
void SavePhoto(const QString& photoURL, QObject* receiver, std::function<void(bool saved)> done);
