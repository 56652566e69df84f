#pragma once

#include "net/ExtensionRequestManager.h"
#include "net/PacketProcessor.h"
#include "protocol/Commands.h"
#include "ui/UIBase.h"
#include "world/signup/editor/SignUpTouchPanel.h"

class SignupCharacter;
class CreateCharacterCamera;

// The small card of another user whose avatar was tapped in the lobby.
class UILobbyUserProfilePopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    struct InInfo : UIData {
        qint64 midx = 0;
        QString userName;
        QString fandom;
        QString starName;
        std::optional<QString> eventStarName;
        int starIndex = 0;
        int eventStarIndex = -1;
        int relation = 0;
    };

    void Init(const UIData& InData) override;
    // The card's own reading of the relation: 1 is the signed-in user's request, 2 the other's.
    void SetButton(int relation);
    qint64 Midx() const { return inInfo.midx; }
    // The server's answer to the friend request sent from this card; false when it is not this card's.
    bool FriendRequestAnswered(const protocol::Object& reply);

    Q_INVOKABLE void OnClick_Profile();
    Q_INVOKABLE void OnClickExit();
    Q_INVOKABLE void OnClick_AddFriend();
    Q_INVOKABLE void OnClick_Accept();
    Q_INVOKABLE void OnClick_CancelRequest();
    Q_INVOKABLE void OnClick_UnBlock();
    Q_INVOKABLE void OnClick_AddBlock();
    Q_INVOKABLE void OnClick_SendMessage();
    Q_INVOKABLE void OnClick_Report();

    VIEW_PROPERTY(double, midx);
    VIEW_PROPERTY(QString, userName);
    VIEW_PROPERTY(QString, FandomText);
    VIEW_PROPERTY(bool, eventStarLayout);
    VIEW_PROPERTY(QString, eventStarText);
    VIEW_PROPERTY(bool, requestButton);
    VIEW_PROPERTY(bool, requestedButton);
    VIEW_PROPERTY(bool, acceptButton);
    VIEW_PROPERTY(bool, sendMessageButton);
    VIEW_PROPERTY(bool, unblockButton);
    VIEW_PROPERTY(bool, blockButton){true};

private:
    InInfo inInfo;
    AwaitedAnswer friendRequest;
};

// What both profile windows share: landscape, the avatar on a podium turned by dragging, and the event star's score
// asked every second.
class ProfileWindow : public UIPopupBase {
    Q_OBJECT
    QML_ANONYMOUS

public:
    // PACKET_STAR_SCORE, for one window at a time.
    class StarScoreProcesser : public PacketProcessor {
    public:
        using PacketProcessor::PacketProcessor;
        void Send(const QString& starName);
    };

    Q_INVOKABLE void OnClickExit();
    Q_INVOKABLE void OnDrag(double dx, double dy) { touchPanel.OnDrag(float(dx), float(dy)); }
    Q_INVOKABLE void OnClick_StarInfo(const QString& starName);

    void SetActiveRenderCharacter(bool isActive);

    VIEW_PROPERTY(double, profileMidx);
    VIEW_PROPERTY(int, pictureRevision){0};
    VIEW_PROPERTY(QString, userName);
    VIEW_PROPERTY(QString, ultimateStarText);
    VIEW_PROPERTY(QString, fandomName);
    VIEW_PROPERTY(int, starIndex);
    VIEW_PROPERTY(QString, starRank);
    VIEW_PROPERTY(bool, eventShown);
    VIEW_PROPERTY(QString, eventStarText);
    VIEW_PROPERTY(QString, eventfandomName);
    VIEW_PROPERTY(QString, eventstarScore);
    VIEW_PROPERTY(QString, eventstarRank);
    VIEW_PROPERTY(int, eventStarIndex);

protected:
    // Closes the other window first, then turns landscape and registers for the score: in that order, since the other
    // window's closing unregisters the command and turns the screen back.
    void Open(ePopupType type);
    void BuildAvatar(const QString& gender, int hair, int face, int body, int eye);
    // Asks the event star's score now and every second while `starName` is not empty.
    void PollScore(std::function<QString()> starName);
    void ShowScore(const protocol::Object& packet);
    void Release() override;

    StarScoreProcesser scoreProcesser{Packet::PACKET_STAR_SCORE,
                                      [this](const protocol::Object& packet) { RECIEVE_PACKET_STAR_SCORE(packet); }};
    QPointer<SignupCharacter> UserCharacter;
    QPointer<CreateCharacterCamera> CreateCameraObj;
    SignUpTouchPanel touchPanel;

private:
    virtual void RECIEVE_PACKET_STAR_SCORE(const protocol::Object& packet) = 0;

    engine::RoutineHandle polling;
};

// Another user's profile window.
class UIUserProfilePopup : public ProfileWindow {
    Q_OBJECT
    QML_SCREEN

public:
    struct InInfo : UIData {
        qint64 midx = 0;
        int relation = 0;
        QString userName;
        QString fandomName;
        QString starName;
        qint64 starRank = 0;
        double starScore = 0;
        QString eventStarName;
        QString eventFandomName;
        qint64 eventStarRank = 0;
        double eventStarScore = 0;
        int starIndex = 0;
        int eventStarIndex = 0;
    };

    void Init(const UIData& InData) override;
    // The server's answer to the friend request sent from this window; false when it is not this window's.
    bool FriendRequestAnswered(const protocol::Object& reply);

    Q_INVOKABLE void OnClick_AddFriend();
    Q_INVOKABLE void OnClick_SendMessage();

    VIEW_PROPERTY(QString, titleText);
    VIEW_PROPERTY(bool, addFriendBtn);
    VIEW_PROPERTY(bool, requestButton);
    VIEW_PROPERTY(bool, sendMessageButton);
    VIEW_PROPERTY(bool, bHasEventStar);

private:
    void RECIEVE_PACKET_STAR_SCORE(const protocol::Object& packet) override;
    engine::Routine GetRemotePlayer();

    InInfo inInfo;
    engine::RoutineHandle avatarWait;
    AwaitedAnswer friendRequest;
};

// The signed-in user's own profile window.
class UIMyProfilePopup : public ProfileWindow {
    Q_OBJECT
    QML_SCREEN

public:
    struct MyProfileInfo : UIData {
        int starIndex = 0;
        QString fandomName;
        QString starName;
        qint64 starRank = 0;
        double starScore = 0;
        QString starLink;
        int eventStarIndex = 0;
        QString eventStarName;
        QString eventFandomName;
        qint64 eventStarRank = 0;
        double eventStarScore = 0;
        QString eventStarLink;
    };

    void Init(const UIData& InData) override;

    Q_INVOKABLE void OnClcikCustomize();
    Q_INVOKABLE void OnClick_DMMessage();
    Q_INVOKABLE void OnClick_Share();
    Q_INVOKABLE void OnClick_CopyLink();
    Q_INVOKABLE void OnClick_ChangeUltimateStar();
    Q_INVOKABLE void OnClick_AddEventStar();
    Q_INVOKABLE void OnClick_EnterSetting();
    Q_INVOKABLE void OnClick_ProfileEdit();
    Q_INVOKABLE void OnClick_EventStarInfo();

    // A new ultimate star, and a newly chosen event star (this only while an event is in progress).
    void UpdateStarInfo(int myStarIndex, const QString& in_StarName, const QString& in_FandomName,
                        const QString& in_PhotoURL, const QString& in_StarLink);
    void UpdateEventStarInfo(int myEventStarIndex, const QString& in_StarName, const QString& in_FandomName,
                             const QString& in_Photo, qint64 in_Rank, double in_Score, const QString& in_Link);
    // After a new picture has been stored: the picture is loaded again.
    void SetReflushProfileImage() { pictureRevision = pictureRevision + 1; }
    // The ultimate star's picture is loaded again, as after its ambassador replaced it.
    void RefreshStarImage() { starPictureRevision = starPictureRevision + 1; }

    VIEW_PROPERTY(QString, descText);
    VIEW_PROPERTY(int, starPictureRevision);
    VIEW_PROPERTY(bool, addEventStarBtn);

private:
    void RECIEVE_PACKET_STAR_SCORE(const protocol::Object& packet) override;
    void SetDescription();
    QString ShareMessage() const;

    MyProfileInfo info;
};
