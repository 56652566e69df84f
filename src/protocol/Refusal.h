#pragma once

#include "protocol/Keys.h"
#include "protocol/Object.h"

namespace protocol {

/// A refused request is answered under the name that the app waits for, with the texts FLAG_ERROR_CODE and
/// FLAG_ERROR_MESSAGE in place of what it asked for. The shop's purchases alone give the code as a number, 0 for none.
inline bool IsRefusal(const Object& reply) {
    const Value& code = reply.Get(Flag::FLAG_ERROR_CODE);
    if (const QString* text = code.If<QString>()) return !text->isEmpty();
    if (const qint32* number = code.If<qint32>()) return *number != 0;
    return false;
}

}  // namespace protocol
