/*
 * Shows toasts through L_NoticePopup, closing one that is still up before it opens the next.
 */
#include "ui/popups/ComingSoon.h"

#include "ui/UIInstance.h"
#include "ui/kit/Markup.h"
#include "ui/popups/L_NoticePopup.h"

void ShowComingSoon(const QString& text) { ShowToast(text); }

void ShowToast(const QString& text) {
    UIInstance& ui = *UIInstance::Instance();
    if (auto* earlier = ui.GetPopup<L_NoticePopup>()) ui.ClosePopupUI(earlier);
    L_NoticePopup::Ininfo info;
    info.descText = Markup::Escape(text);
    // Asked after the earlier toast's close; while another popup is open both flags are false.
    const bool isFree = !ui.IsExistPopup();
    ui.ShowPopupUI<L_NoticePopup>(ePopupType::L_Notice, info, {.cantMove = isFree, .canRotate = isFree});
}
