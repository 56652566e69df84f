#pragma once

#include "protocol/Keys.h"
#include "protocol/Object.h"

namespace protocol {

/// A refused request is answered under the name that the app waits for, with the texts FLAG_ERROR_CODE and
/// FLAG_ERROR_MESSAGE in place of what it asked for.
inline bool IsRefusal(const Object& reply) { return !reply.GetText(Flag::FLAG_ERROR_CODE).isEmpty(); }

}  // namespace protocol
