#pragma once

#include "ui/UIBase.h"

// Base of an open chat screen: a chat party's or a direct conversation's.
class CurrentChat : public UIPopupBase {};
