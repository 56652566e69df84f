/*
 * Builds full picture addresses on the object store's public base, from a storage key that passes
 * a strict pattern or from a key made for a member number.
 */
#include "media/PictureAddress.h"

#include <QRegularExpression>

#include "app/GameInstance.h"
#include "media/CDNInstance.h"
#include "platform/Http.h"
#include "platform/ObjectStore.h"

bool PictureAddress::IsStorageKey(const QString& key) {
    // The pattern must cover the whole key. A name's first character cannot be a dot, so
    // "ChatImage/a.png" matches and "ChatImage/../a" does not.
    static const QRegularExpression keys(QRegularExpression::anchoredPattern(
        R"((ChatImage|ChatNoticeImage)/[\w-][\w.-]{0,127}|(StarImage|UserProfileImage)/\w{1,16}/\d{1,19}\.png)"));
    return keys.match(key).hasMatch();
}

QString PictureAddress::Resolve(const QString& addressOrKey) {
    if (IsStorageKey(addressOrKey)) return platform::ObjectStore::PublicBase() + '/' + addressOrKey;
    return platform::Http::IsWebAddress(addressOrKey) ? addressOrKey : QString();
}

QString PictureAddress::GetUserProfileImageLink(qint64 midx) {
    return platform::ObjectStore::PublicBase() + '/' + CDNInstance::Instance()->UserProfileImageKey(midx);
}

QString PictureAddress::GetMyProfileImageLink() { return GetUserProfileImageLink(GameInstance::Instance()->MIDX); }
