#pragma once

#include <QMap>
#include <QString>

#include "app/GameTypes.h"
#include "app/analytics/AnalyticsEvent.h"

// Product analytics: TrackEvent("Ult Submitted", {{"Ultimate Star", name}}).
void TrackEvent(const QString& name, const QMap<QString, QString>& properties = {});
void AppendToAnalyticsProfile(const QMap<QString, QString>& properties);

// Attribution, by a key of the tracking-event table. A key that is not in it sends nothing.
void SendAttributionEvent(const QString& key, const QString& key1 = {}, const QString& value1 = {},
                          const QString& key2 = {}, const QString& value2 = {});

// Starts the attribution service and the social SDK.
void StartTrackingServices();

namespace ProductAnalyticsManager {
void Init(eServerType serverType);
void IdentifyMember();  // by the stored member index, if there is one
void ActiveUser();
}  // namespace ProductAnalyticsManager

// The local channel: its events only become console lines.
namespace AnalyticsManager {
void Init();
void SendEvent(const QString& name);
inline void SendEvent(const QString& /*name*/, const QString& /*key*/, const QString& /*value*/) {}  // not reported
}  // namespace AnalyticsManager

namespace AttributionDefine {
QString AttributionAppKey();
}
