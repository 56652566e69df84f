#pragma once

#include "ui/UIBase.h"

// The two popups of the event's end: the points are being counted, and the results are in. Their words come from the
// CDN; until then the layout's stand.
class UIRevealedSoonPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    void Init() override;
    // Closes an open chart first.
    Q_INVOKABLE void OnClick_OK();

    VIEW_PROPERTY(QString, descText){"The votes are being counted. The results will be revealed soon!"};
    VIEW_PROPERTY(bool, isLoading){true};  // the loading object
};

class P_UIRevealedSoonPopup : public UIRevealedSoonPopup {
    Q_OBJECT
    QML_SCREEN

public:
    Q_INVOKABLE void OnClick_Close() { ExitPopup(); }
};

class UIResultAreInPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    void Init() override;
    Q_INVOKABLE void OnClick_Attend() {}  // the next event's attendance is not taken yet
    Q_INVOKABLE void OnClick_Close() { ExitPopup(); }

    VIEW_PROPERTY(QString, descText){"The results are in! See who topped the Quov Chart."};
    VIEW_PROPERTY(QString, nextText){"The next event is coming soon."};
};

class P_UIResultAreInPopup : public UIResultAreInPopup {
    Q_OBJECT
    QML_SCREEN
};
