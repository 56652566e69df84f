#pragma once

#include <QCryptographicHash>

namespace protocol {

/// SHA-256, in lower-case hexadecimal digits.
inline QByteArray HexHash(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

}  // namespace protocol
