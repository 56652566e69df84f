/*
 * Replaces each numbered placeholder with the value at that index and copies the text between
 * placeholders unchanged.
 */
#include "app/Format.h"

#include <QRegularExpression>

QString FillPlaceholders(const QString& pattern, const QStringList& values) {
    static const QRegularExpression placeholder(R"(\{(\d+)\})");
    QString text;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(pattern)) {
        text += pattern.mid(copied, match.capturedStart() - copied);
        // An index past the end of the list falls back to the placeholder itself: with two values,
        // "{2}" stays "{2}".
        text += values.value(match.captured(1).toInt(), match.captured());
        copied = match.capturedEnd();
    }
    return text + pattern.mid(copied);
}
