#pragma once

#include "protocol/HexHash.h"

#include <QRandomGenerator>
#include <QString>

namespace backend {

inline constexpr QLatin1String hexDigits{"0123456789abcdef"};

/// Unguessable text of `length` characters from `alphabet`.
inline QString RandomText(int length, QLatin1String alphabet = hexDigits) {
    QString text;
    while (text.size() < length) text += alphabet[QRandomGenerator::system()->bounded(alphabet.size())];
    return text;
}

/// What is stored in place of a secret. They are all long and random, so a slow hash would add nothing.
inline QString HashSecret(const QString& secret) { return protocol::HexHash(secret.toUtf8()); }

}  // namespace backend
