#pragma once

#include "engine/ViewProperty.h"
#include "ui/kit/RowModel.h"

// One slot of the five-star panel.
struct Top5Slot {
    Q_GADGET
    Q_PROPERTY(int starIndex MEMBER starIndex)
    Q_PROPERTY(QString starName MEMBER starName)
    Q_PROPERTY(QString voteText MEMBER voteText)

public:
    bool operator==(const Top5Slot&) const = default;

    int starIndex = 0;  // whose picture the slot shows; 0 the default one
    QString starName;
    QString voteText;
};

// A panel of five stars with their votes. Nothing fills it yet.
class LobbyLeaderboardTop5 : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(RowModel* starSlots MEMBER starSlots CONSTANT)

public:
    static constexpr int Slots = 5;

    explicit LobbyLeaderboardTop5(QObject* parent = nullptr);

    // The address and the fandom are not shown. A slot outside the panel is logged and skipped.
    void SetData(int starIndex, const QString& photoURL, const QString& starName, const QString& fandomName,
                 double voteCount, int slot);

    RowModel* const starSlots = new RowModel(this);
};

// One row of a fans' points ranking: name, points, fandom, rank or medal, and the follow marks. No list has such rows
// yet.
class UIQuoviteRankContent : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")

public:
    using QObject::QObject;

    void SetQuoviteInfo(int rank, qint64 memberMidx, const QString& memberPhoto, const QString& characterName,
                        int memberPoint, const QString& starTag, int followFlag);
    Q_INVOKABLE void OnClickUserProfile() const;
    Q_INVOKABLE void SetFollowing();

    VIEW_PROPERTY(QString, userName);
    VIEW_PROPERTY(QString, userPoint);
    VIEW_PROPERTY(QString, fandomName);
    VIEW_PROPERTY(QString, rank);
    VIEW_PROPERTY(bool, showsRank);
    VIEW_PROPERTY(int, medal);  // 1 to 3 for the first three places, else 0
    VIEW_PROPERTY(bool, followButton);
    VIEW_PROPERTY(bool, followingButton);
    VIEW_PROPERTY(QString, url);  // shown once loaded; the default picture until then

    qint64 midx = 0;
    int point = 0;
};

// A chat room found by a search: its name shown, the rest kept. No search gives such rows yet, and a tap does nothing.
class LeaderboardChatSearchContent : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")

public:
    enum class eRoomGrade { Legend = 0, Senior = 1, Junior = 2, Trainee = 3 };
    Q_ENUM(eRoomGrade)

    using QObject::QObject;

    void SetInfo(const QString& roomName, const QString& user, qint64 chatId, const QString& starName,
                 const QString& fandomName, int talkers, int talkerMax, int viewers, int viewerMax);
    Q_INVOKABLE void OnClick_Content() {}

    VIEW_PROPERTY(QString, roomNameText);
    VIEW_PROPERTY(int, chatGrade);  // an eRoomGrade: which of its pictures the row shows

    qint64 roomID = 0;
    QString FandomName;
    QString StarName;
    QString userName;
    int ViewerCnt = 0;
    int ViewerMAX = 0;
    int TalkerCnt = 0;
    int TalkerMax = 0;
};
