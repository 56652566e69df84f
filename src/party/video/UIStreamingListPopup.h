#pragma once

#include "net/ExtensionRequestManager.h"
#include "party/streaming/StreamingPartyInfo.h"
#include "ui/UIBase.h"
#include "ui/kit/RowModel.h"

// A row of the video list.
struct StreamingContentRow {
    Q_GADGET
    Q_PROPERTY(int index MEMBER index)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString source MEMBER source)
    Q_PROPERTY(QString thumbnail MEMBER thumbnail)
    Q_PROPERTY(bool isPlaying MEMBER isPlaying)
    Q_PROPERTY(bool isPaused MEMBER isPaused)

public:
    int index = 0;
    QString title, source, thumbnail;  // the source: the site and the video's id
    bool isPlaying = false;
    bool isPaused = false;
};

// The party room's list of videos: administrators add and start, the star's ambassador and co-creators long-press a
// row to play, delete, restart or pause it.
class UIStreamingListPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN
    Q_PROPERTY(RowModel* contents MEMBER rows CONSTANT)
    Q_PROPERTY(int tipHeight MEMBER LoadingTipItemHeight CONSTANT)

public:
    enum class LoadingTipStatus { None = 0, WaitRelease = 1, WaitLoad = 2, WaitRefresh = 3, Loaded = 4 };
    Q_ENUM(LoadingTipStatus)

    void Init() override;
    void LoadContents(const QList<StreamingPartyInfo::StreamingContentData>& page, bool more);
    void RefreshContentInfoList();
    void SetStartButtonActive(bool active) { showsStart = active; }
    void SetAddButtonActive(bool active) { showsAdd = active; }
    // The room's push of a pause or its end: that entry's row shows it, whoever asked.
    void TogglePause(int index);
    // The backend's refusal of the pause that this list asked for.
    void PauseRefused(const protocol::Object& reply);

    Q_INVOKABLE void OnClick_StartBtn();
    Q_INVOKABLE void OnClick_AddBtn();
    Q_INVOKABLE void OnClick_InfoBtn();
    Q_INVOKABLE void OnClick_ExitBtn();
    // `gap` is how far the list is pulled past its last row.
    Q_INVOKABLE void OnDraging(double gap);
    Q_INVOKABLE void OnEndDrag();
    Q_INVOKABLE void OnPressRow(int position);
    Q_INVOKABLE void OnReleaseRow();

    VIEW_PROPERTY(LoadingTipStatus, LoadingStatus);
    VIEW_PROPERTY(bool, canLoadMore){true};
    VIEW_PROPERTY(bool, showsStart);
    VIEW_PROPERTY(bool, showsAdd);
    VIEW_PROPERTY(bool, showsEmpty);
    VIEW_PROPERTY(bool, LoadingDots);

    QList<StreamingPartyInfo::StreamingContentData> streamingContentData;
    RowModel* const rows = new RowModel(this);

private:
    void OnFixedStep() override;
    void LoadMoreDataList();
    void OnDataSourceLoadMoreFinished();
    void OpenOptions(const StreamingPartyInfo::StreamingContentData& entry);
    void AskToPause(int index);
    QList<StreamingContentRow> Shown() const;

    static constexpr int LoadingTipItemHeight = 200;
    static constexpr double pressTime = 1;
    int pageNum = 0;
    bool isLoadFinished = false;
    engine::RoutineHandle pressTimer;
    AwaitedAnswer pausing;  // the row keeps its state until the room's push
};
