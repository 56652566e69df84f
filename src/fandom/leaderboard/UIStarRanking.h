#pragma once

#include "engine/Routine.h"
#include "engine/ViewProperty.h"
#include "net/PacketProcessor.h"

namespace protocol {
class Object;
}

// A star's details: picture, names, points and rank during the event, its link, and what can be done from there. It
// lives in the chart screen and in the star popup.
class UIStarRanking : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")

public:
    explicit UIStarRanking(QObject* parent = nullptr);
    ~UIStarRanking() override;

    // From a STAR_INFO reply.
    void SetInfo(const protocol::Object& reply);
    // While shown, the panel answers the fans' lists that its buttons ask for.
    void SetShown(bool shown);

    Q_INVOKABLE void OnClick_CopyLink();
    Q_INVOKABLE void OnClick_Share();
    Q_INVOKABLE void OnClick_FindFriend();
    // Asks every fan of the star to be friends.
    void SendAllFandom();
    Q_INVOKABLE void OnClikck_JoinPartyRoom();
    // The ambassador's replacement of the star's picture.
    Q_INVOKABLE void OnClick_CameraUpload();
    // The message that goes with the star's link.
    QString ShareMessage() const;

    VIEW_PROPERTY(int, starIndex){-1};
    VIEW_PROPERTY(QString, starName);
    VIEW_PROPERTY(QString, fandomName);
    VIEW_PROPERTY(QString, descText);
    VIEW_PROPERTY(QString, findText);
    VIEW_PROPERTY(QString, points);
    VIEW_PROPERTY(QString, ranking);
    VIEW_PROPERTY(bool, showsPoints);
    VIEW_PROPERTY(bool, showsCamera);
    VIEW_PROPERTY(int, pictureVersion);  // moves on when the star's picture has changed
    QString starLink;

private:
    bool IsEventStarInEvent() const;

    // Registered while the panel is shown.
    PacketProcessor targetFandomList;
    PacketProcessor tfFriendRequest;
    bool isShown = false;
    engine::RoutineHandle share;
};
