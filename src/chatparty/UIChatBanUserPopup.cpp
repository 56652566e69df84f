/*
 * Sets the popup's text, fixed or handed in.
 */
#include "chatparty/UIChatBanUserPopup.h"

void UIChatBanUserPopup::Init() {
    CurrentType = ePopupType::ChatBanUser;
    BanDesc = "An administrator has removed you from this Chat Party.";
}

void UIChatBanUserPopup::Init(const UIData& InData) {
    CurrentType = ePopupType::ChatBanUser;
    // Data of another type throws std::bad_cast here.
    BanDesc = dynamic_cast<const BanInfo&>(InData).BanDesc;
}

#include "moc_UIChatBanUserPopup.cpp"
