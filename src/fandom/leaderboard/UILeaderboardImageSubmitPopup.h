#pragma once

#include <QImage>

#include "net/PacketProcessor.h"
#include "protocol/Commands.h"
#include "ui/UIBase.h"

// Tells the screens that show a star's picture that its ambassador has replaced it.
class StarImageNotifier : public QObject {
    Q_OBJECT

public:
    static StarImageNotifier& Get();

signals:
    // Once the store has the new picture; `picture` is the one that was sent.
    void StarImageReplaced(int starIndex, const QString& starName, const QImage& picture);
};

// Sends a star's new picture key to the game server. Nothing sends it yet.
class StarProfileImageUploadProc : public PacketProcessor {
public:
    explicit StarProfileImageUploadProc(Action action)
        : PacketProcessor(Packet::PACKET_STAR_PROFILE_IMAGE, std::move(action)) {}
    void Send(const QString& starName, const QString& imageKey);
};

// The ambassador replaces the star's picture with one from the gallery: it is squashed, shown, and stored under the
// star's picture number, where every app loads it from.
class UILeaderboardImageSubmitPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    struct Ininfo : UIData {
        int starIndex = 0;
        QString starName;
        QString starImageURL;
    };
    static constexpr int PreviewSide = 400;

    UILeaderboardImageSubmitPopup();

    void Init(const UIData& InData) override;
    void Release() override;
    Q_INVOKABLE void OnClick_UploadPhoto();
    Q_INVOKABLE void OnClick_Submit();
    Q_INVOKABLE void OnClick_Cancel() { ExitPopup(); }
    // A picked file: decoded off the main thread, within limits.
    void PickFile(const QString& path);
    void UploadCallback(bool success, const QString& key);
    void RECIEVE_PACKET_STAR_PROFILE_IMAGE(const protocol::Object& data);

    VIEW_PROPERTY(QString, titleText);
    VIEW_PROPERTY(int, starIndex);
    VIEW_PROPERTY(QString, photoImage);  // the picked picture as a data address; empty shows the current one
    VIEW_PROPERTY(bool, okButton);       // whether OK may be pressed
    VIEW_PROPERTY(bool, isUploading);

    const QImage& PickedPicture() const { return picTexture; }

protected:
    ePopupType ownType = ePopupType::LeaderboardImageSubmit;

private:
    void ShowPicked(const QString& path, const QImage& picture);

    Ininfo ininfo;
    QImage picTexture;
    QString imageKey;
    StarProfileImageUploadProc starProfileImageUploadProc;
};

// The same, opened from the room's info board.
class P_UISmartInfoImageSubmitPopup : public UILeaderboardImageSubmitPopup {
    Q_OBJECT
    QML_SCREEN

public:
    P_UISmartInfoImageSubmitPopup() { ownType = ePopupType::SmartInfoImageSubmitPopup; }
};
