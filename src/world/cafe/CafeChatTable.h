#pragma once

#include "engine/graphics/Text3D.h"
#include "engine/physics/Trigger.h"
#include "world/chat/ChatEnterIcon.h"
#include "world/directory/RoomLists.h"

// A table of the cafe, at which a chat room can be seated. It is the volume within which it shows its hint.
class CafeChatTable : public engine::Trigger {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isRandom MEMBER isRandom)
    Q_PROPERTY(int kinds MEMBER kinds)
    Q_PROPERTY(int chatIndex MEMBER chatIndex NOTIFY chatIndexChanged)
    Q_PROPERTY(engine::Text3D* reservTMP MEMBER reservTMP REQUIRED)
    Q_PROPERTY(engine::Text3D* nameTMP MEMBER nameTMP REQUIRED)
    Q_PROPERTY(engine::Text3D* tapToCreateTMP MEMBER tapToCreateTMP REQUIRED)
    Q_PROPERTY(engine::Text3D* tapToJoinTMP MEMBER tapToJoinTMP REQUIRED)
    Q_PROPERTY(engine::SceneObject* chatIcon MEMBER chatIcon REQUIRED)
    Q_PROPERTY(engine::SceneObject* textProRoot MEMBER TextProRoot REQUIRED)

public:
    enum Status { Free, Reserved, Running };

    CafeChatTable();

    void SetInfo(const ChattingListInfo::ChattingInfo& info);
    void ShowEmptyInfo();
    void ShowRandomEmptyInfo();
    void SetIdleState();

    bool isRandom = false;
    qint64 owner = -1;
    qint64 remainTime = -1;  // milliseconds
    int status = Free;
    int kinds = 0;
    int chatIndex = 0;
    int talker = 0, viewer = 0;
    int maxTalker = 0, maxViewer = 0, maxUser = 0;
    QString title, starName, fandomName, ChatID;
    engine::Text3D *reservTMP = nullptr, *nameTMP = nullptr, *tapToCreateTMP = nullptr, *tapToJoinTMP = nullptr;
    ChatEnterIcon chatEnterIcon;
    SceneObject* chatIcon = nullptr;
    SceneObject* TextProRoot = nullptr;

signals:
    void chatIndexChanged();

private:
    void Clear();
    void TakeInfo();
    void Show(const SceneObject* shown);

    ChattingListInfo::ChattingInfo _Info;
};

// The tables of the scene. The newest group is the game instance's.
class CafeChatGroup : public engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT

public:
    // A star table of that number, else a random one, else null.
    CafeChatTable* GetStarTable(int index) const;

    QList<CafeChatTable*> StarTableList, RandomTableList;

private:
    void OnStart() override;
};
