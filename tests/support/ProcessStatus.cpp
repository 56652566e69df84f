/*
 * Reads one kB figure from a Linux process's status file and converts it.
 */
#include "support/ProcessStatus.h"

#include <QFile>
#include <QRegularExpression>

namespace support {

double StatusMegabytes(qint64 process, const QString& field) {
    QFile status(QString("/proc/%1/status").arg(process));
    if (!status.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the status of " + status.fileName().toStdString());
    // The multiline option lets ^ match at each line's start. The field goes into the pattern
    // unescaped, so pass a plain name.
    const QRegularExpressionMatch match =
        QRegularExpression("^" + field + ":\\s+(\\d+) kB", QRegularExpression::MultilineOption).match(status.readAll());
    if (!match.hasMatch()) throw std::runtime_error("the process's status lacks " + field.toStdString());
    // A line with 51200 kB gives 50.
    return match.captured(1).toDouble() / 1024;
}

}  // namespace support
