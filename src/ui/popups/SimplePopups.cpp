#include "ui/popups/SimplePopups.h"

#include "ui/UIInstance.h"

void UIExitCheckPopup::OnClick_OK() {
    UIInstance::Instance()->ChangeScreen(eScreenType::Landscape);
    UIInstance::Instance()->ExitPopupUI(true);
}

#include "moc_SimplePopups.cpp"
