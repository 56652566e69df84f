#pragma once

#include "engine/physics/Trigger.h"

// A gate under a turning ring of letters. Walking in leads to a party room, the directory or the lobby.
class Portal : public engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int index MEMBER Index NOTIFY indexChanged)
    Q_PROPERTY(engine::Trigger* trigger MEMBER trigger)
    Q_PROPERTY(engine::SceneObject* parentObject MEMBER ParentObject)
    Q_PROPERTY(QQmlListProperty<engine::SceneObject> portalEffects READ Effects)
    Q_PROPERTY(QString letterResource MEMBER letterResource)

public:
    // Any other index is a row of the lobby's party-room list.
    static constexpr int DirectoryIndex = 5, LobbyIndex = 7;

    // Rebuilds the ring from the portal's row, if the list has it.
    void SetText();
    void EnterPortal() const;
    // What a tap opens.
    void ShowInfo() const;

    int Index = 0;
    QString RoundText;

signals:
    void indexChanged();

private:
    static constexpr float Radius = 10;
    static constexpr float rotateSpeed = 1;  // degrees a fixed step
    static constexpr float delayTime = 3;
    static constexpr int maxTextLength = 50;
    static constexpr int letterStep = 360 / maxTextLength;  // whole degrees between letters

    void OnStart() override;
    void OnFixedStep() override;
    void BuildRing();
    QQmlListProperty<engine::SceneObject> Effects() { return {this, &PortalEffects}; }

    engine::Trigger* trigger = nullptr;
    engine::SceneObject* ParentObject = nullptr;
    QList<engine::SceneObject*> PortalEffects;
    QString letterResource;
    QList<engine::SceneObject*> PortalTextObject;
    bool bFirst = true;  // no ring is built
    bool isDelayed = false;
};
