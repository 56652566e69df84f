/*
 * Declares the popups that interrupt loading. Two take a title and text from the gateway through
 * SetInfo; the other two concern the patch and a failed load. Maintenance and loading errors leave
 * no way on, so their OK quits the app.
 */
#pragma once

#include "engine/Loop.h"
#include "ui/UIBase.h"

// What the gateway has to say in place of letting the app in.
class GatewayNotice : public UIBase {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void SetInfo(const QString& title, const QString& contents);

    VIEW_PROPERTY(QString, titleText);
    VIEW_PROPERTY(QString, commentText);
};

class UIMaintainancePopUp : public GatewayNotice {
    Q_OBJECT
    QML_SCREEN

public:
    Q_INVOKABLE void OnClick_OK() { engine::Quit(); }
};

class UIStoreDownPopUp : public GatewayNotice {
    Q_OBJECT
    QML_SCREEN

public:
    Q_INVOKABLE void OnClickOK();

private:
    void OnStart() override;
};

class UIPatchDownPopUp : public UIBase {
    Q_OBJECT
    QML_SCREEN

public:
    Q_INVOKABLE void OnClickOK();

    VIEW_PROPERTY(QString, TxtPatchSize);
    // Must be set before OK can be pressed, since calling an empty std::function throws.
    std::function<void()> onOk;
};

class UILoadingErrorPopUp : public UIBase {
    Q_OBJECT
    QML_SCREEN

public:
    Q_INVOKABLE void OnClickOK() { engine::Quit(); }
};
