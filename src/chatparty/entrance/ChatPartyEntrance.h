#pragma once

#include <QDateTime>
#include <QPointer>

#include "engine/ViewProperty.h"
#include "engine/graphics/SceneObject.h"
#include "engine/physics/Trigger.h"

// The doorway of a party room into its star's chat party, and the sign above it: closed, reserved or on air.
class ChatPartyEntrance : public engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Trigger* trigger MEMBER trigger)

public:
    enum class eChatPartyEntranceType { Default = 0, Reminder = 1, Open = 2 };
    struct ChatPartyEnteranceData {
        int chatPartyEntranceType = 0;  // as the server sent it
        QString title;
        int talkerCount = 0;
        int talkerMaxCount = 0;
        QDateTime reminderDateTime;
        QString chatRoomId;
    };

    // The doorway of the scene, if it has one.
    static ChatPartyEntrance* Current();

    void SetInfo(const ChatPartyEnteranceData& data);
    void SwitchUI(eChatPartyEntranceType type);
    Q_INVOKABLE void OnClick_Join() const;
    // Under the closed sign: who may start a chat party here, for the role the user has now.
    void TakeRole();

    ChatPartyEnteranceData enteranceData;
    VIEW_PROPERTY(int, face);  // the look: 0 closed, 1 reserved, 2 on air
    VIEW_PROPERTY(QString, titleText);
    VIEW_PROPERTY(QString, reminderText);
    VIEW_PROPERTY(QString, talkerCountText);
    VIEW_PROPERTY(QString, closedHint);

private:
    void OnStart() override;

    engine::Trigger* trigger = nullptr;
};
