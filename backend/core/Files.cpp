#include "core/Files.h"

#include "core/Failure.h"

#include <QDir>
#include <QSaveFile>

namespace backend {

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw Failure(QString("cannot read %1: %2").arg(path, file.errorString()));
    return file.readAll();
}

void WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw Failure(QString("cannot write %1: %2").arg(path, file.errorString()));
}

namespace {

/// A comma splits where the quotes still ahead of it are even in number, as the app reads a table's line.
QStringList SplitOutsideQuotes(const QString& line) {
    QStringList fields{QString()};
    qsizetype quotesAhead = line.count('"');
    for (const QChar character : line) {
        if (character == '"') --quotesAhead;
        if (character == ',' && quotesAhead % 2 == 0)
            fields.append(QString());
        else
            fields.last().append(character);
    }
    return fields;
}

}  // namespace

QList<QStringList> ReadTable(const QString& path, QChar separator) {
    QList<QStringList> rows;
    for (const QString& line : QString::fromUtf8(ReadFile(path)).split('\n').mid(1)) {
        if (line.trimmed().isEmpty()) continue;
        rows.append(separator == ',' ? SplitOutsideQuotes(line.trimmed()) : line.trimmed().split(separator));
        for (QString& field : rows.last()) field = field.trimmed();
    }
    return rows;
}

}  // namespace backend
