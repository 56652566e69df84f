#pragma once

#include "fandom/centre/QuoviteCenterInfo.h"
#include "ui/UIBase.h"
#include "ui/kit/RowModel.h"

// One entry of the centre menu: its label, and for an entry with an event time a countdown to it.
class QuoviteCenterMenuButton : public engine::Actor {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its popup")

public:
    using MenuData = QuoviteCenterInfo::QuoviteCenterMenuInfo::QuoviteCenterMenuData;
    using Actor::Actor;

    // A recycled button forgets the action of its last entry.
    void SetMenuData(const MenuData& entry);
    Q_INVOKABLE void OnClick() const;
    // "49 : 05 : 09"
    static QString TimerText(std::chrono::seconds left);

    VIEW_PROPERTY(QString, buttonNameText);
    VIEW_PROPERTY(QString, timerText);
    VIEW_PROPERTY(bool, timerShown);

    std::function<void(qint64 id)> eventEndEvent;
    int id = 0;
    bool isEventMenu = false;
    bool isPaused = false;

protected:
    void OnPause(bool paused) override;

private:
    void DoSetTimer();
    engine::Routine Countdown(std::chrono::seconds left);

    std::optional<MenuData> quoviteCenterMenuData;
    std::function<void()> pressed;
    engine::RoutineHandle timerRoutine;
};

// The centre menu: a button for each entry.
class UIQuoviteCenterPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN
    Q_PROPERTY(RowModel* buttons MEMBER buttonRows CONSTANT)

public:
    struct Ininfo : UIData {
        QList<QuoviteCenterMenuButton::MenuData> quoviteCenterMenuDatas;
    };

    void Init(const UIData& InData) override;
    void Release() override;
    void DoEndEventProcess(qint64 id);
    Q_INVOKABLE void OnClick_Exit() { ExitPopup(); }

    std::function<void()> releaseAction;
    QMap<qint64, QuoviteCenterMenuButton*> buttonList;

private:
    QuoviteCenterMenuButton* TakeButton();
    void ShowButtons();

    static constexpr int PoolSize = 5;
    RowModel* const buttonRows = new RowModel(this);
    QList<QuoviteCenterMenuButton*> pool;
    QList<QuoviteCenterMenuButton*> order;  // as shown
};
