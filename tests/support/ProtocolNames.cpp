/*
 * Extracts string constants from a protocol header by pattern, without compiling it.
 */
#include "support/ProtocolNames.h"

#include <QFile>
#include <QRegularExpression>

namespace support {

QStringList DeclaredNames(const QString& header) {
    QFile file(QUOVARA_PROTOCOL_FOLDER "/" + header);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + file.fileName().toStdString());
    QStringList names;
    // A declaration ending in `= u"abc"` gives abc. Names keep the file's order, and literals with
    // characters outside \w do not match.
    for (const QRegularExpressionMatch& match :
         QRegularExpression("= u\"(\\w+)\"").globalMatch(QString(file.readAll())))
        names.append(match.captured(1));
    return names;
}

}  // namespace support
