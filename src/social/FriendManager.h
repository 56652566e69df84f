#pragma once

#include "app/Singleton.h"

// Made at set-up, to own the friend commands' processors for the run. The app has no friend commands yet.
class FriendManager : public Singleton<FriendManager> {};
