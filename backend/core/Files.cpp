/*
 * Reads and writes whole files and reports a failure to open or write as a Failure with the path.
 * ReadTable builds its rows on ReadFile.
 */
#include "core/Files.h"

#include "core/Failure.h"
#include "protocol/Tables.h"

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
    // QSaveFile writes to a temporary file and renames it on commit. After a failed or short write
    // commit is not reached, so the old file stays.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw Failure(QString("cannot write %1: %2").arg(path, file.errorString()));
}

QList<QStringList> ReadTable(const QString& path, QChar separator) {
    QList<QStringList> rows;
    // Skips the header. Lines are trimmed before the cut, so rows can differ in length and callers
    // must check it.
    for (const QString& line : QString::fromUtf8(ReadFile(path)).split('\n').mid(1)) {
        if (line.trimmed().isEmpty()) continue;
        // Comma-separated tables are the app's, and read by its rules.
        rows.append(separator == ',' ? protocol::SplitTableLine(line.trimmed()) : line.trimmed().split(separator));
        for (QString& field : rows.last()) field = field.trimmed();
    }
    return rows;
}

}  // namespace backend
