#pragma once

#include <QUrl>
#include <functional>

class QObject;

// Small requests for things other than pictures. A callback is not called once its receiver is gone.
namespace CDNNetwork {

// The address of a file of the content CDN, such as PopupDataLinkDefine::EventPopupData.
QString UrlOf(const QString& path);

// After a failure the text is the name of its kind.
using RequestTextCallback = std::function<void(bool isSuccess, const QString& result)>;
void RequestText(const QString& url, QObject* receiver, RequestTextCallback callback);

// Whether the address answers without an error, and where it led after redirects.
void CheckAvailableURL(const QString& url, QObject* receiver,
                       std::function<void(bool reachable, const QUrl& uri)> callback);

// Fetches the cafe's decoration data into GameInstance's wallDecoJson and cupDecoJson.
void WebRequest(const QString& url);

}  // namespace CDNNetwork
