/*
 * Cuts a table's text into data lines and checks that a line has enough fields.
 */
#include "data/Parse.h"

#include "app/Format.h"

QStringList Parse::DataLines(const QString& text) {
    // The first line goes as the header even if it is blank. Trimming also takes the carriage
    // return of Windows line ends.
    QStringList lines = text.split('\n').mid(1);
    for (QString& line : lines) line = line.trimmed();
    lines.removeAll(QString());
    return lines;
}

void Parse::RequireFields(const QStringList& fields, int count) {
    if (fields.size() < count) throw engine::Error(Format("a line has {0} of {1} fields", fields.size(), count));
}
