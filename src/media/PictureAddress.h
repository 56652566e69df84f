#pragma once

#include <QString>

namespace PictureAddress {

// One of the four kinds of key that pictures are stored under, with nothing in it but plain path segments.
bool IsStorageKey(const QString& key);

// An http or https address as it stands, a storage key with the store's base before it, and empty for anything else.
QString Resolve(const QString& addressOrKey);

QString GetUserProfileImageLink(qint64 midx);
QString GetMyProfileImageLink();

}  // namespace PictureAddress
