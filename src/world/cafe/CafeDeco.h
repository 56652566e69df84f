#pragma once

#include "engine/graphics/Scenery.h"

// The cafe's pictures come from the decoration data. Without it, or without the CDN, the scenery's own stay.

// A decoration whose picture comes from a web address. Its key is also the name of its node in the scenery.
class LobbyImage : public engine::Actor {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(int materialNum MEMBER materialNum)
    Q_PROPERTY(engine::Scenery* meshrenderer MEMBER meshrenderer)

public:
    using Actor::Actor;

    void SetImageByURL(const QString& url);

    QString key;
    int materialNum = 1;
    engine::Scenery* meshrenderer = nullptr;
};

// Gives each LobbyImage of the scene its picture.
class CafeDeco : public engine::Actor {
    Q_OBJECT
    QML_ELEMENT

public:
    using Actor::Actor;

    void SetLobbyImage(const QString& key, const QString& url);

private:
    void OnStart() override;

    QHash<QString, LobbyImage*> lobbyImageDictionary;
};

// Gives the cups their sleeves.
class CafeCupsleeve : public engine::Actor {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Scenery* scenery MEMBER scenery REQUIRED)
    Q_PROPERTY(QStringList cupMaterial MEMBER cupMaterial)
    Q_PROPERTY(QImage defaultTexture MEMBER defaultTexture)

public:
    using Actor::Actor;

    void SetCupTexture(int key, const QString& url);

    engine::Scenery* scenery = nullptr;
    QStringList cupMaterial;  // nodes of the scenery
    QImage defaultTexture;    // null for each cup's own sleeve

private:
    void OnStart() override;
};
