/*
 * Keeps pictures by address in a hash and, behind it, in files. A read tries the hash first, then
 * decodes the file and lets Keep decide what stays. AddCacheImage fills the hash at once and
 * leaves the file to the writer pool, so a picture can be read before its file exists.
 */
#include "media/PicCacheManager.h"

#include <QFileInfo>

#include "engine/Clock.h"
#include "media/Pictures.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Profile.h"
#include "protocol/HexHash.h"

namespace {

QImage DecodeFile(const QString& path) { return Pictures::Decode(platform::ReadFile(path).value_or(QByteArray())); }

}  // namespace

QString PicCacheManager::FileOf(const QString& url) {
    constexpr int LongestName = 240;  // leaves room for the suffix of a file being written
    // Base64 makes 4 characters of 3 bytes: an address of 180 bytes gives 240 and fits, one of 181
    // gives 244 and takes the hashed name.
    const QString name = EncodingBase64(url);
    // The Base64 of a text that is no address could spell the name of another file of the profile.
    if (name.size() <= LongestName && platform::Http::IsWebAddress(url)) return platform::Profile::Get().PathOf(name);
    return platform::Profile::Get().PathOf(protocol::HexHash(url.toUtf8()) + ".png");
}

bool PicCacheManager::IsExistCacheImageFile(const QString& url) { return QFileInfo::exists(FileOf(url)); }

QImage PicCacheManager::GetCacheImage(const QString& url) {
    return PicCacheList.contains(url) ? PicCacheList[url] : Keep(url, DecodeFile(FileOf(url)));
}

engine::Future<QImage> PicCacheManager::ReadCacheImage(const QString& url) {
    // For a miss, value() yields a null picture, so the future is resolved at once without
    // background work.
    if (PicCacheList.contains(url) || !IsExistCacheImageFile(url))
        return engine::Future<QImage>::Resolved(PicCacheList.value(url));
    const engine::Future<QImage> result;
    // DecodeFile gets only a path and touches no member, so the background thread shares no state
    // with the hash.
    engine::InBackground(std::bind_front(DecodeFile, FileOf(url))).Then(this, [=, this](const QImage& decoded) {
        result.Resolve(Keep(url, decoded));
    });
    return result;
}

QImage PicCacheManager::Keep(const QString& url, const QImage& decoded) {
    if (PicCacheList.contains(url)) return PicCacheList[url];  // it arrived while the file was being read
    // If the file stayed, ExistCacheImage would still say yes, and AddCacheImage without refresh
    // would turn a good copy away.
    if (decoded.isNull())
        QFile::remove(FileOf(url));
    else
        PicCacheList.insert(url, decoded);
    return decoded;
}

bool PicCacheManager::AddCacheImage(const QString& url, const QImage& texture, bool refresh) {
    if (texture.isNull() || (!refresh && ExistCacheImage(url))) return false;
    SaveTexture(url, texture);
    PicCacheList.insert(url, texture);
    return true;
}

void PicCacheManager::SaveTexture(const QString& url, const QImage& texture) {
    // The job holds its own path and picture, as it may run after the caller's are gone. With one
    // thread, the last picture saved for an address is the one its file keeps.
    writer.start([file = FileOf(url), texture] {
        engine::Guard([&] { platform::WriteFile(file, Pictures::EncodePng(texture)); });
    });
}

bool PicCacheManager::IsStarPhotoOverCoolTime(const QString& starName) const {
    // A star without an entry is not over the cool time, and neither is a photo aged exactly five
    // minutes.
    return HasStarPhotoKey(starName) &&
           engine::Clock::Get().UtcNow() - starPhotoCacheList[starName].lastReflushDate > starPhotoCoolTimeMin;
}
