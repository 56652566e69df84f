#pragma once

#include <QStringList>

#include "engine/Guard.h"

// What the text tables have in common. A text that does not parse throws.
namespace Parse {

// The trimmed lines after the header, without the empty ones.
QStringList DataLines(const QString& text);

void RequireFields(const QStringList& fields, int count);

// Decimal, with an optional sign and blanks around it.
template <class T>
T Integer(const QString& text) {
    bool isNumber = false;
    const qint64 value = text.trimmed().toLongLong(&isNumber);
    if (!isNumber || !std::in_range<T>(value)) throw engine::Error("'" + text + "' is not a whole number in range");
    return static_cast<T>(value);
}

}  // namespace Parse
