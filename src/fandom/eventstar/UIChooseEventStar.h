#pragma once

#include "fandom/leaderboard/UILeaderBoard.h"
#include "ui/UIBase.h"
#include "ui/kit/RowModel.h"

// The choice of the star whose points a fan collects during the event.
class UIChooseEventStar : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    void Init() override { selectedColor = QColor("#6862EA"); }
    static void Open();

    void SetStarText(const QString& name);
    Q_INVOKABLE void OnClick_Search();
    Q_INVOKABLE void OnClick_Continue();
    Q_INVOKABLE void OnClick_SelectLater() { ExitPopup(); }

    VIEW_PROPERTY(QString, starNameText);
    VIEW_PROPERTY(QColor, selectedColor);
    VIEW_PROPERTY(bool, canContinue);
    VIEW_PROPERTY(int, twinkle);  // moves on to play the twinkle
};

// The event stars, filtered as the user types.
class UIChooseEventStarListPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN
    Q_PROPERTY(RowModel* eventStarInfos MEMBER eventStarInfos CONSTANT)

public:
    void Init() override;
    Q_INVOKABLE void OnValueChanged(const QString& text);
    Q_INVOKABLE static void OnClick_Row(const QString& name);

    RowModel* const eventStarInfos = new RowModel(this);

private:
    QList<EventStarsContent> all;
};

class UIEvnetStarConfirmPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    struct Ininfo : UIData {
        QString starName;
    };

    void Init(const UIData& InData) override { starName = dynamic_cast<const Ininfo&>(InData).starName; }
    // Sends the choice and stays open until the reply.
    Q_INVOKABLE void OnClick_Confirm();

    VIEW_PROPERTY(QString, starName);
    VIEW_PROPERTY(QString, errorText);  // of a refused choice
};
