#pragma once

#include "engine/Actor.h"
#include "platform/DeepLinks.h"

// The preferences that hold the link which opened the app.
namespace LinkKey {
inline constexpr char referring_link[] = "referring_link";
inline constexpr char chatRoomIndex[] = "chatRoomIndex";
inline constexpr char chatRoomTitle[] = "chatRoomTitle";
inline constexpr char chatRoomDesc[] = "chatRoomDesc";
inline const QStringList All{referring_link, chatRoomIndex, chatRoomTitle, chatRoomDesc};
}  // namespace LinkKey

// Stores the link that opened the app, in place of the last run's, for the lobby to follow.
class DeepLinkScript : public engine::Actor {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnLinkData(const platform::LinkData& data);

private:
    void OnStart() override;

    bool isInitialized = false;
};

class AnalyticsInitializer : public engine::Actor {
    Q_OBJECT
    QML_ELEMENT

private:
    void OnCreate() override;
    void OnStart() override;
};
