#include "chatparty/UIChatBanUserPopup.h"

void UIChatBanUserPopup::Init(const UIData& InData) {
    CurrentType = ePopupType::ChatBanUser;
    BanDesc = dynamic_cast<const BanInfo&>(InData).BanDesc;
}

#include "moc_UIChatBanUserPopup.cpp"
