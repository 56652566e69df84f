#pragma once

#include <QDateTime>
#include <QHash>
#include <QImage>

#include "app/Singleton.h"
#include "engine/Future.h"

struct StarPhotoInfo {
    QString photoURL;
    QDateTime lastReflushDate;
    QImage cacheTexture;
};

namespace Utils {

// Pictures by address, in memory for the run and as PNG files in the profile. PictureLoading loads through it.
class PicCacheManager : public Singleton<PicCacheManager> {
public:
    PicCacheManager() { writer.setMaxThreadCount(1); }

    bool ExistCacheImage(const QString& url) const { return PicCacheList.contains(url) || IsExistCacheImageFile(url); }
    static bool IsExistCacheImageFile(const QString& url);

    // Null for a miss. A damaged file is one, and is removed. The second form decodes off the main thread.
    QImage GetCacheImage(const QString& url);
    engine::Future<QImage> ReadCacheImage(const QString& url);

    // Without `refresh` a copy that is already there stays, and the answer is false.
    bool AddCacheImage(const QString& url, const QImage& texture, bool refresh);
    void SaveTexture(const QString& url, const QImage& texture);

    // The files stay.
    void RemoveCacheImage(const QString& url) { PicCacheList.remove(url); }
    void ClearCachePic() { PicCacheList.clear(); }

    static QString EncodingBase64(const QString& text) { return text.toUtf8().toBase64(QByteArray::Base64UrlEncoding); }

    void UpdateStarCacheImage(const QString& starName, const StarPhotoInfo& photo) {
        starPhotoCacheList[starName] = photo;
    }
    bool HasStarPhotoKey(const QString& starName) const { return starPhotoCacheList.contains(starName); }
    bool IsStarPhotoOverCoolTime(const QString& starName) const;
    QImage GetStarCacheImage(const QString& starName) const { return starPhotoCacheList.value(starName).cacheTexture; }

private:
    static constexpr std::chrono::minutes starPhotoCoolTimeMin{5};

    static QString FileOf(const QString& url);
    QImage Keep(const QString& url, const QImage& decoded);

    QHash<QString, QImage> PicCacheList;
    QHash<QString, StarPhotoInfo> starPhotoCacheList;
    QThreadPool writer;  // writes in order, and finishes before the app ends
};

}  // namespace Utils

using Utils::PicCacheManager;
