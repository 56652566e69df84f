/*
 * Opens error popups through UIInstance, copies their data in and runs the optional action after
 * OK.
 */
#include "ui/popups/UIErrorPopup.h"

#include "ui/UIInstance.h"

void UIErrorPopup::Open(const QString& text, std::function<void()> onOk) {
    ErrorData data;
    data.ErrorDesc = text;
    data.OnClickEvent = std::move(onOk);
    UIInstance::Instance()->ShowPopupUI<UIErrorPopup>(ePopupType::Error, data);
}

void UIErrorPopup::Init(const UIData& InData) {
    CurrentType = ePopupType::Error;
    PopupData = dynamic_cast<const ErrorData&>(InData);
    ErrorDesc = PopupData.ErrorDesc;
    // Shared by all instances and raised before use, so the first popup gets 1 and the second 2.
    static int opened = 0;
    serial = ++opened;
}

void UIErrorPopup::OnClick_OkBtn() {
    ExitPopup();
    if (PopupData.OnClickEvent) PopupData.OnClickEvent();
}

#include "moc_UIErrorPopup.cpp"
