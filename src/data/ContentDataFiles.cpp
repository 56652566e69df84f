/*
 * Fetches content files from the CDN and tells where they lie on the device, in both places under
 * a folder named after the application's version.
 */
#include "data/ContentDataFiles.h"

#include <QCoreApplication>

#include "app/Core.h"
#include "engine/Clock.h"
#include "media/CDNInstance.h"
#include "media/CDNNetwork.h"
#include "platform/Http.h"
#include "platform/Profile.h"

namespace Http = platform::Http;

engine::Future<std::optional<QByteArray>> ContentDataFiles::Download(const QString& fileName) {
    // The time in the query gets the request past any cache on the way.
    const QString CDNRootURL = CDNNetwork::UrlOf("ContentData/");
    const QString url =
        Format("{0}{1}/{2}/{3}?v={4}", CDNRootURL, CDNInstance::Instance()->ServerTypeName(),
               QCoreApplication::applicationVersion(), fileName, engine::Clock::Get().UtcNow().toMSecsSinceEpoch());
    const engine::Future<std::optional<QByteArray>> result;
    // The callback's copy of result and the returned one share their state. Both branches resolve
    // it, so a failed request also reaches whoever waits, as an empty optional.
    Http::Get(url).Then(&Core::System(), [fileName, result](const Http::Response& response) {
        if (response.Ok()) return result.Resolve(response.body);
        const char* kind = response.result == Http::Result::ProtocolError ? ": HTTP Error: " : ": Error: ";
        Logger::Log(fileName + kind + response.error, LogLevel::ERROR);
        result.Resolve(std::nullopt);
    });
    return result;
}

// For version 1.2.0, "Item.txt" becomes ContentData/1.2.0/Item.txt within the profile.
QString ContentDataFiles::DevicePath(const QString& fileName) {
    return platform::Profile::Get().PathOf(
        Format("ContentData/{0}/{1}", QCoreApplication::applicationVersion(), fileName));
}
