#pragma once

#include <QImage>

#include "app/GameTypes.h"
#include "app/Singleton.h"
#include "engine/Routine.h"

// Uploads pictures to the store, and knows the folders that keep the server types apart there and on the CDN.
class CDNInstance : public Singleton<CDNInstance> {
public:
    // The key is empty after a failure. An upload outlives its receiver, whose delegate is then not called.
    using UploadDelegate = std::function<void(bool bResult, const QString& key)>;

    void InitServerFolder(eServerType type) { serverType = type; }
    QString ServerTypeName() const;
    QString serverFolder() const;  // the types without a folder of their own share "Local"
    QString UserProfileImageKey(qint64 midx) const {
        return Format("UserProfileImage/{0}/{1}.png", serverFolder(), midx);
    }

    // These two squash the picture to 256 x 256.
    void UploadStarImage(int starIndex, const QImage& texture, QObject* receiver, UploadDelegate done);
    void UploadUserProfileImage(qint64 midx, const QImage& texture, QObject* receiver, UploadDelegate done);
    // The id is one that the game server has issued.
    void UploadChatImage(const QString& id, const QImage& texture, QObject* receiver, UploadDelegate done);
    void UploadChatNoticeImage(const QString& id, const QImage& texture, QObject* receiver, UploadDelegate done);

private:
    static constexpr float resizeWidth = 256;
    static constexpr float resizeHeight = 256;
    enum class Size { Original, Resized };

    void UploadImage(const QString& key, const QImage& texture, Size size, QObject* receiver, UploadDelegate done);

    eServerType serverType = eServerType::None;
};
