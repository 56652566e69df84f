/*
 * Fills a notice from its InInfo and runs the callback on OK.
 */
#include "ui/popups/P_UINoticePopup.h"

#include "ui/UIInstance.h"

void P_UINoticePopup::Init() { UIInstance::Instance()->ExitPopupUI(true); }

void P_UINoticePopup::Init(const UIData& InData) {
    ininfo = dynamic_cast<const InInfo&>(InData);
    (ininfo.isMarkup ? markup : desc) = ininfo.desc;
    // Without a callback OK and cancel would do the same, so cancel needs one.
    canCancel = ininfo.callback && ininfo.enableCancelButton;
}

void P_UINoticePopup::OnClick_OK() {
    ExitPopup();
    if (ininfo.callback) ininfo.callback();
}

#include "moc_P_UINoticePopup.cpp"
