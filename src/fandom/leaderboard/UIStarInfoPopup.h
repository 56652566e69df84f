#pragma once

#include "fandom/leaderboard/UIStarRanking.h"
#include "ui/UIBase.h"

// A star's details over a profile window.
class UIStarInfoPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN
    Q_PROPERTY(UIStarRanking* starRanking MEMBER starRanking CONSTANT)

public:
    // Opens, or fills the open one, while a profile window is open; otherwise the details are dropped.
    static void ShowFor(const protocol::Object& reply);

    // Closes; an own profile window under it loads its star's picture again, which may have been replaced here.
    Q_INVOKABLE void OnClick_Exit();
    void Release() override { starRanking->SetShown(false); }
    void RefreshStarImage() { starRanking->pictureVersion = starRanking->pictureVersion + 1; }

    VIEW_PROPERTY(QString, titleText);
    UIStarRanking* const starRanking = new UIStarRanking(this);
};
