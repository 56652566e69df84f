/*
 * Builds external user ids and exports three-column tables as CSV.
 */
#include "app/util/QuovUtils.h"

#include "net/ServerInstance.h"
#include "net/ServerType.h"
#include "platform/Files.h"
#include "platform/Profile.h"

QString QuovUtils::GetExternalUserId(qint64 userId) {
    const eServerType type = ServerInstance::Instance()->serverType;
    // Other server types leave the first part empty, as in _android_123.
    const bool isNamed = type == eServerType::Live || type == eServerType::Test || type == eServerType::Dev;
    const QString id = Format("{0}_{1}_{2}", isNamed ? NameOf(type).toLower() : QString(), "android", userId);
    Logger::Log(id);
    return id;
}

void Utils::CSVExporter::WriteCSV(const Line& title, const QList<Line>& rows) {
    // The title is joined with a comma and a space, the rows with a bare comma.
    QString text = Format("{0}, {1}, {2}\n", title[0], title[1], title[2]);
    for (const Line& row : rows) text += Format("{0},{1},{2}\n", row[0], row[1], row[2]);
    platform::WriteFile(platform::Profile::Get().PathOf("CSVExport.csv"), text.toUtf8());
}
