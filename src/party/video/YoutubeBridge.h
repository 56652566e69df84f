#pragma once

#include <QObject>
#include <QString>
#include <functional>

// The messages of a video page drawn inside a web view: what the app asks of the page's player, and what the page
// reports back, as JSON. Nothing places it in a scene; its creation switches on autoplay for web views once.

struct IYoutubeBridge {
    virtual ~IYoutubeBridge() = default;
    virtual void OnInitWebViewControll() = 0;
    virtual void OnPlayerReady(const QString& state) = 0;
    virtual void OnError(const QString& error) = 0;
    virtual void OnVideoEnded() = 0;
    virtual void OnPlayerStateChange(const QString& state) = 0;
    virtual void OnIsMute(bool muted) = 0;
    virtual void OnGetVolume(int volume) = 0;
    virtual void OnGetPlayerState(int state) = 0;
};

struct YoutubeBridgeInfo {
    QString type;
    QString youtubeID;
    int seekSecTime = 0;
    int volume = 0;

    QByteArray ToJson() const;
};

class YoutubeController : public QObject {
    Q_OBJECT

public:
    // `post` hands a message to the page.
    explicit YoutubeController(std::function<void(const QString&)> post);

    void Init(IYoutubeBridge* listener);
    // The web view is ready, then its page has loaded.
    void OnWebViewReady() { _isInitWebView = true; }
    void OnLoadProgress(const QString& progress);
    // A message that the page posted; one that does not parse is ignored.
    void OnMessage(const QString& json);

    void Set(const QString& youtubeID, int seekSecTime);
    void SeekAndPlay() { Send({"SEEK", {}, _seekSecTime, 0}, true); }
    void Play() { Send({"PLAY"}, true); }
    void Pause() { Send({"PAUSE"}, true); }
    void Stop() { Send({"STOP"}, true); }
    void GetPlayerState() { Send({"GET_PLAYER_STATE"}, true); }
    void Mute() { Send({"MUTE"}, false); }
    void UnMute() { Send({"UNMUTE"}, false); }
    void IsMute() { Send({"IS_MUTE"}, false); }
    void SetVolume(int volume) { Send({"SET_VOLUME", {}, 0, volume}, false); }
    void GetVolume() { Send({"GET_VOLUME"}, false); }

    bool DoCheckEnable() const { return _isInitWebView && _isInitWebViewControll; }
    const QString& LastControl() const { return _youtubeControllType; }

private:
    void Send(const YoutubeBridgeInfo& info, bool isControl);

    std::function<void(const QString&)> post;
    bool _isInitWebView = false;
    bool _isInitWebViewControll = false;
    QString _youtubeControllType = "NONE";
    int _seekSecTime = 0;
    IYoutubeBridge* _interface = nullptr;
};
