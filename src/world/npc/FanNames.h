#pragma once

#include <QStringList>

// The handles that fans and patrons go by.
const QStringList& NameList();
