#pragma once

#include <QCryptographicHash>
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
inline QString HashSecret(const QString& secret) {
    return QCryptographicHash::hash(secret.toUtf8(), QCryptographicHash::Sha256).toHex();
}

}  // namespace backend
