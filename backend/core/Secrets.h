#pragma once

#include "protocol/HexHash.h"

#include <QString>

#include <sys/random.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <vector>

namespace backend {

inline constexpr QLatin1String hexDigits{"0123456789abcdef"};

/// Unguessable text of `length` characters from `alphabet`, from one draw of the system's generator: a draw for each
/// character cost a microsecond or two apiece, which a command that makes an id waited for.
inline QString RandomText(int length, QLatin1String alphabet = hexDigits) {
    std::vector<quint32> draws(static_cast<size_t>(length));
    char* const bytes = reinterpret_cast<char*>(draws.data());
    const size_t size = draws.size() * sizeof(quint32);
    for (size_t filled = 0; filled < size;) {
        const ssize_t drawn = getrandom(bytes + filled, size - filled, 0);
        if (drawn < 0 && errno != EINTR) throw std::runtime_error("the system gives no random numbers");
        filled += static_cast<size_t>(std::max<ssize_t>(drawn, 0));
    }
    QString text;
    text.reserve(length);
    // Scaled to the alphabet as the system generator's bounded() scales each of its draws.
    for (const quint32 draw : draws) text += alphabet[static_cast<qsizetype>(quint64{draw} * alphabet.size() >> 32)];
    return text;
}

/// What is stored in place of a secret. They are all long and random, so a slow hash would add nothing.
inline QString HashSecret(const QString& secret) { return protocol::HexHash(secret.toUtf8()); }

}  // namespace backend
