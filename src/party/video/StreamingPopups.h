#pragma once

#include "engine/Routine.h"
#include "ui/UIBase.h"

// The two-button sheet of a video list row.
class UIStreamingContentOptionPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    struct InInfo : UIData {
        QString LeftBtnText, RightBtnText;
        std::function<void()> LeftBtnCallback, RightBtnCallback;
    };

    void Init(const UIData& InData) override;
    Q_INVOKABLE void OnClick_Left();
    Q_INVOKABLE void OnClick_Right();

    VIEW_PROPERTY(QString, LeftBtnText);
    VIEW_PROPERTY(QString, RightBtnText);

private:
    InInfo ininfo;
};

// What a room administrator's tap on the idle screen opens.
class UIStreamingPartyMenuPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    void Init() override;
    Q_INVOKABLE void OnClick_Exit();
    Q_INVOKABLE void OnClick_StreamingParty();
    Q_INVOKABLE void OnClick_Reminder();

    VIEW_PROPERTY(QString, StreamingPartyDesc);
    VIEW_PROPERTY(QString, ReminderDesc);
};

class UIVideoSelectionPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    Q_INVOKABLE void OnClick_Search();
    Q_INVOKABLE void OnClick_Link();
};

// How the video list works, for those who run it.
class StreamingListInfoPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN
};

class UIEnterYoutubeURLPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    void Init() override { showsWarning = false; }
    Q_INVOKABLE void OnTextEdited(const QString& text);
    Q_INVOKABLE void OnClick_Confirm();

    VIEW_PROPERTY(QString, inputText);
    VIEW_PROPERTY(bool, showsWarning);
};

// The preview of a chosen video: it loads, shows its title and length, and OK registers it.
class UIVideoConfirmPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    struct InInfo : UIData {
        QString URL;
    };

    void Init(const UIData& InData) override;
    Q_INVOKABLE void OnVideoLoaded();
    Q_INVOKABLE void OnVideoFailed(const QString& reason);
    Q_INVOKABLE void OnClick_OK();
    Q_INVOKABLE void OnClick_Exit();

    VIEW_PROPERTY(QString, VideoTitle);
    VIEW_PROPERTY(QString, mediaUrl);
    VIEW_PROPERTY(QString, thumbnailURL);
    VIEW_PROPERTY(QString, lengthText);
    VIEW_PROPERTY(bool, videoLoadCompleted);
    VIEW_PROPERTY(bool, isWaiting);

    qint64 timeStamp = 0;
    QString YoutubeID;
    QString NormalizedURL;

private:
    void TryComplete();
    void EndWait(const QString& warning);

    InInfo ininfo;
    bool isPlayerReady = false;
    bool hasInfo = false;
    engine::RoutineHandle deadline;
};

// What the party's hour show could also say as a popup; no flow opens it.
class UIStreamingTimepointPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    struct StreamingPartyAchievementData : UIData {
        qint64 score = 0;
        qint64 time = 0;  // minutes
        QString starName;
        std::function<void()> onCloseCallback;
        void SetOnCloseCallback(std::function<void()> callback) { onCloseCallback = std::move(callback); }
    };

    void Init(const UIData& InData) override;
    Q_INVOKABLE void OnClick_Close();

    VIEW_PROPERTY(QString, descText);

private:
    StreamingPartyAchievementData inData;
};
