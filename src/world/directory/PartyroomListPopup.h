#pragma once

#include "ui/UIBase.h"
#include "ui/kit/PagedRowModel.h"
#include "world/directory/PartyroomData.h"

// The directory of every star's party room, and its search. Each of the two lists pages by itself.
class PartyroomListPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN
    Q_PROPERTY(PagedRowModel* defaultRooms MEMBER partyroomContentInfoList CONSTANT)
    Q_PROPERTY(PagedRowModel* searchRooms MEMBER partyroomContentInfoSearchList CONSTANT)
    Q_PROPERTY(int tipWidth MEMBER LoadingTipItemWidth CONSTANT)

public:
    enum class LoadingTipStatus { None = 0, WaitRelease = 1, WaitLoad = 2, WaitRefresh = 3 };
    Q_ENUM(LoadingTipStatus)

    static void Open();

    void Init() override { ResetList_Default(); }
    void ResetList_Default();
    void AddContents_Default(const PartyroomData::PartyroomInfoContainer& page);
    void AddContents_Search(const QString& searchWord, const PartyroomData::PartyroomInfoContainer& page);

    Q_INVOKABLE void OnClick_ExitBtn();
    Q_INVOKABLE void OnClick_SearchBtn() { showsSearchBar = true; }
    Q_INVOKABLE void OnClick_BackBtn();
    Q_INVOKABLE void OnClick_Content(int index);
    Q_INVOKABLE void SearchValueChange(const QString& text);
    // `gap` is the room between the last row and the list's right edge.
    Q_INVOKABLE void OnDraging(double gap);
    Q_INVOKABLE void OnEndDrag();

    VIEW_PROPERTY(LoadingTipStatus, LoadingStatus);
    VIEW_PROPERTY(QString, inputText);
    VIEW_PROPERTY(bool, isSearching);
    VIEW_PROPERTY(bool, showsSearchBar);
    VIEW_PROPERTY(bool, isDefaultListInitiated);

    PagedRowModel* const partyroomContentInfoList = new PagedRowModel(this);
    PagedRowModel* const partyroomContentInfoSearchList = new PagedRowModel(this);

private:
    PagedRowModel& ListInForce() const {
        return isSearching ? *partyroomContentInfoSearchList : *partyroomContentInfoList;
    }
    void LoadMoreDataList();
    // Shows the loading tip until a page comes, or for as long as any reply is given.
    void AwaitPage();
    void AddContents(PagedRowModel& list, const PartyroomData::PartyroomInfoContainer& page);

    static constexpr int LoadingTipItemWidth = 400;
    static constexpr double SearchDelay = 0.5;
    engine::RoutineHandle TickingTimeRoutine;
    engine::RoutineHandle noPage;
};
