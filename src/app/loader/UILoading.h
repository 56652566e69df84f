#pragma once

#include "ui/UIBase.h"

// The loader's screen. Its popups belong to the scene and are not on the popup stack.
class UILoading : public UIBase {
    Q_OBJECT
    QML_SCREEN

public:
    void LoadMaintainancePopup(const QString& title, const QString& contents);
    void LoadStoreDownPopup(const QString& title, const QString& contents);
    void ShowPatchPrompt(const QString& size, std::function<void()> onOk);
    void ShowLoadingError();
    void ReconnectPopup();

    VIEW_PROPERTY(QString, TxtVersion);
    VIEW_PROPERTY(QString, TxtDesc){QString("Checking for updates")};
    VIEW_PROPERTY(float, FilledLoading);
    VIEW_PROPERTY(bool, isHalted);  // a popup has the word, so the bar is put away

private:
    template <class T>
    T* Halt(const QString& templateName);
};
