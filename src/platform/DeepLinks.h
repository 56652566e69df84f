#pragma once

#include <QJsonObject>

namespace platform {

struct LinkData {
    QJsonObject metadata;
    QString error;
};

// The data of the link that opened the app: its query's values, and the link itself as "~referring_link".
// No link gives no data and no error.
LinkData ReadDeepLink(const QString& link);

}  // namespace platform
