/*
 * Takes a table apart into fields and reads a field as a UTC time.
 */
#include "protocol/Tables.h"

namespace protocol {

QStringList SplitTableLine(const QString& line) {
    QStringList fields{QString()};
    // A comma splits when an even number of quotes is still ahead: in a,"b,c" the first has 2 and
    // splits, the second has 1 and stays.
    qsizetype quotesAhead = line.count('"');
    for (const QChar character : line) {
        if (character == '"') --quotesAhead;
        if (character == ',' && quotesAhead % 2 == 0)
            fields.append(QString());
        else
            fields.last() += character;
    }
    return fields.replaceInStrings("\\n", "\n");
}

QDateTime ReadTableTime(const QString& field) {
    const QString text = field.trimmed().replace('/', '-');
    for (const char* missing : {"Z", "T00:00Z", ""})
        if (const auto time = QDateTime::fromString(text + missing, Qt::ISODate); time.isValid()) return time.toUTC();
    return QDateTime::fromString(text, Qt::RFC2822Date).toUTC();
}

}  // namespace protocol
