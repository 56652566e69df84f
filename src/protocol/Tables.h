#pragma once

#include <QDateTime>
#include <QStringList>

/// The shipped tables of comma-separated fields, as the app and the server both read them.
namespace protocol {

/// Splits at the commas outside double quotes, which stay in the fields. A backslash and an n become a line feed.
QStringList SplitTableLine(const QString& line);

/// ISO 8601, also with slashes in the date, or RFC 2822; without a zone it is UTC, without a time midnight.
/// Invalid for anything else.
QDateTime ReadTableTime(const QString& field);

}  // namespace protocol
