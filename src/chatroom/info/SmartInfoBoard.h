#pragma once

#include <QPointer>

#include "engine/ViewProperty.h"
#include "engine/graphics/SceneObject.h"
#include "engine/physics/Trigger.h"

// The party room's info board: the star's name and four figures of the room. It lights while the own avatar stands
// in its trigger, and a tap opens the info board popup.
class SmartInfoBoard : public engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Trigger* trigger MEMBER trigger)

public:
    // The board of the scene, if it has one.
    static SmartInfoBoard* Current();

    void SetSmartBoardInfo(int in_membershipPoint, int in_roomUserCount, const QString& in_partyRoomGrade,
                           int in_score);
    // How many are in the room now, as the room's own count follows arrivals and departures.
    void SetRoomUserCount(int count);
    Q_INVOKABLE void OnClick_SeeMore();

    VIEW_PROPERTY(QString, starNameText);
    VIEW_PROPERTY(QString, membershipPointText);
    VIEW_PROPERTY(QString, roomUserCountText){"-"};
    VIEW_PROPERTY(QString, partyRoomGradeText){"-"};
    VIEW_PROPERTY(QString, totalScoreText){"-"};
    VIEW_PROPERTY(bool, IsNearPlayer);

private:
    void OnStart() override;

    engine::Trigger* trigger = nullptr;
};
