#pragma once

#include "Server.h"

namespace backend {

/// What a star's administrators have written about its fandom, or the default texts until they have.
QString StarAbout(Server& server, const Star& star);
QString StarRules(Server& server, const Star& star);

}  // namespace backend
