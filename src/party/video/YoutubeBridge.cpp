/*
 * Carries commands to the player of a video page as JSON and passes the page's reports to a
 * listener. Init sets the listener and clears the state; after it, both OnWebViewReady and a
 * "finished" load progress are needed before Send posts, and earlier commands are dropped, not
 * queued. OnMessage sorts incoming reports by type into calls on the listener.
 */
#include "party/video/YoutubeBridge.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "party/PartyroomManager.h"
#include "world/rooms/PartyMaister.h"

namespace {

int ToInt(const QString& text) {
    bool isNumber = false;
    const int value = text.toInt(&isNumber);
    if (!isNumber) qWarning() << "A video page sent a number that is none:" << text.left(40);
    return isNumber ? value : 0;
}

}  // namespace

// The page reads the members in this order, which an object of the JSON library would sort.
QByteArray YoutubeBridgeInfo::ToJson() const {
    const auto member = [](const char* name, const QJsonValue& value) {
        // QJsonDocument takes only an array or an object at its top, so the value is wrapped in an
        // array and the brackets are cut off: [42] leaves 42. The library thus does the quoting
        // and escaping.
        const QByteArray encoded = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        return '"' + QByteArray(name) + "\":" + encoded.mid(1, encoded.size() - 2);
    };
    return '{' + member("type", type) + ',' + member("youtubeID", youtubeID) + ',' +
           member("seekSecTime", seekSecTime) + ',' + member("volume", volume) + '}';
}

YoutubeController::YoutubeController(std::function<void(const QString&)> poster) : post(std::move(poster)) {
    PartyMaister::Partyroom().SetYoutubeViewAutoPlayEnable();
}

void YoutubeController::Init(IYoutubeBridge* listener) {
    _interface = listener;
    _seekSecTime = 0;
    _isInitWebView = _isInitWebViewControll = false;
    _youtubeControllType = "NONE";
}

void YoutubeController::OnLoadProgress(const QString& progress) {
    if (progress != "finished") return;
    // Set before the listener is told, so that it can send commands from within that call.
    _isInitWebViewControll = true;
    if (_interface) _interface->OnInitWebViewControll();
}

void YoutubeController::Set(const QString& youtubeID, int seekSecTime) {
    // Kept even when Send drops the message, so a later SeekAndPlay still goes to this second.
    _seekSecTime = seekSecTime;
    Send({"SET", youtubeID, seekSecTime, 0}, true);
}

void YoutubeController::Send(const YoutubeBridgeInfo& info, bool isControl) {
    if (!DoCheckEnable()) return;
    // Recorded only past the check, so LastControl names a command that was let through.
    if (isControl) _youtubeControllType = info.type;
    const QByteArray json = info.ToJson();
    qInfo().noquote() << "To the video page:" << json;
    if (post) post(QString::fromUtf8(json));
}

void YoutubeController::OnMessage(const QString& json) {
    // Text that does not parse gives an empty object, hence an empty type, and is dropped below.
    const QJsonObject message = QJsonDocument::fromJson(json.toUtf8()).object();
    const QString type = message["type"].toString();
    const QString text = message["message"].toString();
    if (type.isEmpty() || !_interface) return;
    if (type == "OnError") {
        _interface->OnError(text);
    } else if (type == "OnPlayerStateChange") {
        text == "OnEnded" ? _interface->OnVideoEnded() : _interface->OnPlayerStateChange(text);
    } else if (type == "OnGetPlayerState") {
        _interface->OnGetPlayerState(ToInt(text));
    } else if (type == "OnGetVolume") {
        _interface->OnGetVolume(ToInt(text));
    } else if (type == "OnIsMute") {
        _interface->OnIsMute(text == "true");
    } else if (type == "OnPlayerReady") {
        _interface->OnPlayerReady(_youtubeControllType);
    }
}

#include "moc_YoutubeBridge.cpp"
