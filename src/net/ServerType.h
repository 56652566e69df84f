#pragma once

#include <QString>
#include <optional>

#include "app/GameTypes.h"

QString NameOf(eServerType type);

// The type of exactly that name.
std::optional<eServerType> ServerTypeNamed(const QString& name);
