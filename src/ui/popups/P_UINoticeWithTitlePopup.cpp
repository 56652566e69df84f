/*
 * Copies a titled notice's texts and callbacks in; OK and exit close the popup first and run the
 * matching callback after.
 */
#include "ui/popups/P_UINoticeWithTitlePopup.h"

#include "ui/UIInstance.h"

void P_UINoticeWithTitlePopup::Init() { UIInstance::Instance()->ExitPopupUI(true); }

void P_UINoticeWithTitlePopup::Init(const UIData& InData) {
    ininfo = dynamic_cast<const InInfo&>(InData);
    TitleText = ininfo.TitleDesc;
    DescText = ininfo.Desc;
    OKBtnText = ininfo.OKBtnDesc;
    lineSpacing = ininfo.lineSpacing;
    // onlyOKBtn defaults to true, so a cancel button takes both clearing it and giving an
    // OKCallback.
    canCancel = ininfo.OKCallback && !ininfo.onlyOKBtn;
}

void P_UINoticeWithTitlePopup::OnClick_OK() {
    if (!ininfo.OKCallback) return OnClick_Exit();
    ExitPopup();
    ininfo.OKCallback();
}

void P_UINoticeWithTitlePopup::OnClick_Exit() {
    ExitPopup();
    if (ininfo.cancelCallback) ininfo.cancelCallback();
}

#include "moc_P_UINoticeWithTitlePopup.cpp"
