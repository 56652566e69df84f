#pragma once

#include <QByteArray>
#include <QString>

namespace backend {

/// Throws Failure when the file cannot be read.
QByteArray ReadFile(const QString& path);

/// Makes the folder if needed. The file appears whole or not at all, even if the process is killed.
void WriteFileAtomically(const QString& path, const QByteArray& bytes);

/// The lines of a table after its header, cut at `separator`, with every field trimmed. Commas are cut as the app cuts
/// them: outside double quotes only.
QList<QStringList> ReadTable(const QString& path, QChar separator);

}  // namespace backend
