#pragma once

#include <QString>

#include "engine/Future.h"

// The S3-style store that the settings name.
namespace platform::ObjectStore {

// Anyone can read an object at this address, a slash and its key.
QString PublicBase();

// The key pair that signing in gave this session; it signs uploads until it is forgotten, when the connection ends.
void UseSessionKeys(const QString& accessKey, const QString& secretKey);
void ForgetSessionKeys();

// Stores an object for anyone to read, and answers whether the store took it: not without a session's key pair. The key
// must be safe in an address.
engine::Future<bool> Put(const QString& key, const QByteArray& bytes, const QByteArray& contentType);

}  // namespace platform::ObjectStore
