/*
 * Puts up the loader's popups and marks the screen as halted while one has the user's attention.
 * Most go through Halt, which sets the flag and creates the popup beside this screen's view.
 */
#include "app/loader/UILoading.h"

#include "app/loader/LoaderPopups.h"
#include "net/ServerInstance.h"

template <class T>
T* UILoading::Halt(const QString& templateName) {
    isHalted = true;
    return Create<T>(this, templateName, View()->parentItem());
}

void UILoading::LoadMaintainancePopup(const QString& title, const QString& contents) {
    Halt<UIMaintainancePopUp>("UIMaintainancePopUp")->SetInfo(title, contents);
}

void UILoading::LoadStoreDownPopup(const QString& title, const QString& contents) {
    Halt<UIStoreDownPopUp>("UIStoreDownPopUp")->SetInfo(title, contents);
}

void UILoading::ShowPatchPrompt(const QString& size, std::function<void()> onOk) {
    auto* prompt = Halt<UIPatchDownPopUp>("UIPatchDownPopUp");
    prompt->TxtPatchSize = size;
    // Wraps the caller's callback so that the halt ends before the work resumes and its progress
    // can be seen.
    prompt->onOk = [this, onOk = std::move(onOk)] {
        isHalted = false;
        onOk();
    };
}

void UILoading::ShowLoadingError() { Halt<UILoadingErrorPopUp>("UILoadingErrorPopUp"); }

void UILoading::ReconnectPopup() {
    // ServerInstance shows this popup itself, so only the flag is set here.
    isHalted = true;
    ServerInstance::ShowConnectionFailed();
}

#include "moc_UILoading.cpp"
