#pragma once

#include <QList>
#include <QString>
#include <array>

namespace QuovUtils {

// Such as "live_android_123".
QString GetExternalUserId(qint64 userId);

}  // namespace QuovUtils

namespace Utils::CSVExporter {

using Line = std::array<QString, 3>;

// Replaces CSVExport.csv in the profile, or throws. Nothing is quoted.
void WriteCSV(const Line& title, const QList<Line>& rows);

}  // namespace Utils::CSVExporter
