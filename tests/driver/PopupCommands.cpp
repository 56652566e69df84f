// Opens the common popups and covers, most of which only a fault or a later feature brings up.

#include "app/GameInstance.h"
#include "driver/Driver.h"
#include "ui/UIInstance.h"
#include "ui/loading/LoadingInstance.h"
#include "ui/popups/P_UINoticePopup.h"
#include "ui/popups/P_UINoticeWithTitlePopup.h"
#include "ui/popups/SimplePopups.h"
#include "ui/popups/UIErrorPopup.h"
#include "ui/popups/UIPushPopup.h"
#include "ui/popups/UITipPopup.h"
#include "world/directory/UIPartyRoomInfoPopup.h"

namespace driver {
namespace {

// Looked up at each call and not kept, so the table below can be built during static
// initialisation, when nothing has asked for the UIInstance yet.
UIInstance& Ui() { return *UIInstance::Instance(); }

void OpenNotice(const QString& text) {
    P_UINoticePopup::InInfo info;
    info.desc = text;
    // Shows a text of its own, so a script can see that the callback ran.
    info.callback = [] { Ui().ShowLNoticePopup("Confirmed"); };
    Ui().ShowPopupUI<P_UINoticePopup>(ePopupType::P_UINoticePopup, info);
}

// Only the description comes from the caller; the title and the button's text are fixed, so a
// script can look for them.
void OpenTitledNotice(const QString& text) {
    P_UINoticeWithTitlePopup::InInfo info;
    info.TitleDesc = "The party is over";
    info.Desc = text;
    info.OKBtnDesc = "See you";
    Ui().ShowPopupUI<P_UINoticeWithTitlePopup>(ePopupType::P_UINoticeWithTitlePopup, info);
}

using Text = const QString&;
// The key is the WHAT of the show command. All openers take the text so that they fit one type;
// those with an unnamed parameter ignore it. Building the table runs none of them. Some entries
// undo others: "uncover" ends the transition that "cover" starts, and "portrait" and "landscape"
// each ask for the other orientation. A new popup needs only a line here.
const std::map<QString, std::function<void(Text)>> Openers{
    {"banner", [](Text text) { GameInstance::Instance()->ShowQuovaraNotice(text, 600); }},
    {"cover", [](Text) { LoadingInstance::Instance()->StartLoadingTransition({}); }},
    {"error", [](Text text) { UIErrorPopup::Open(text); }},
    {"exit-check", [](Text) { Ui().Create<UIExitCheckPopup>("UIExitCheckPopup"); }},
    {"fixed", [](Text) { Ui().ShowPopupUI<P_NoticePopup>(ePopupType::P_NoticePopup); }},
    {"grades", [](Text) { Ui().ShowPopupUI<UIPartyRoomGradeInfoPopup>(ePopupType::PartyRoomGradeInfo); }},
    {"landscape", [](Text) { Ui().ChangeScreen(eScreenType::Landscape); }},
    {"nothing", [](Text) { Ui().ExitPopupUI(true); }},
    {"notice", OpenNotice},
    {"portrait", [](Text) { Ui().ChangeScreen(eScreenType::Portrait); }},
    {"push", [](Text) { Ui().ShowPopupUI<UIPushPopup>(ePopupType::PushPermission); }},
    {"room-info", [](Text) { UIPartyRoomInfoPopup::Open(0); }},
    {"tips", [](Text) { Ui().ShowPopupUI<UITipPopup>(ePopupType::TipPopup, UITipPopup::Ininfo()); }},
    {"titled", OpenTitledNotice},
    {"toast", [](Text text) { Ui().ShowLNoticePopup(text); }},
    {"uncover", [](Text) { LoadingInstance::Instance()->EndLoadingTransition(); }},
    {"waiting", [](Text) { Ui().ShowUIWaitingForReceiveData(); }},
};

// Replies as soon as the opener returns, without waiting for anything to appear; a command that
// reaches for an item of the popup does its own waiting.
const Command show("show", "WHAT [TEXT]: a common popup, banner, cover or orientation", [](Call& call) {
    const auto opener = Openers.find(call.Text(0));
    if (opener == Openers.end()) throw engine::Error("Nothing to show by that name.");
    // value() makes the text optional: without a second argument the opener gets an empty one,
    // where Text() would fail the command.
    opener->second(call.arguments.value(1));
});

}  // namespace
}  // namespace driver
