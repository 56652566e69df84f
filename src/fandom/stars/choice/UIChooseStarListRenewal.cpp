/*
 * Shows the whole catalogue, searches it locally and asks the user before a pick is sent. Init
 * fills the full list, and searches fill a second model, so emptying the search field needs no
 * refill. The flag isSearching tells which of the two applies.
 */
#include "fandom/stars/choice/UIChooseStarListRenewal.h"

#include "app/Core.h"
#include "app/GameInstance.h"
#include "app/analytics/Analytics.h"
#include "fandom/stars/StarDatasManager.h"
#include "fandom/stars/choice/StarChoiceProtocol.h"
#include "ui/UIInstance.h"
#include "ui/popups/P_UINoticePopup.h"

namespace {

QList<ChooseStarContent> RowsOf(const QList<StarData>& stars) {
    QList<ChooseStarContent> rows;
    for (const StarData& star : stars) rows.append({static_cast<int>(star.Index), star.StarName, star.FandomName});
    return rows;
}

}  // namespace

void UIChooseStarListRenewal::Init() { StarDataList->Reset(RowsOf(Core::System().StarDatasManager->GetStarDatas())); }

void UIChooseStarListRenewal::OnSelect_SearchField() { AnalyticsManager::SendEvent("Select_Ultimate_Star"); }

void UIChooseStarListRenewal::OnValueChanged(const QString& text) {
    // An empty text changes only the flag. The old results stay in their model until the next
    // search replaces them.
    isSearching = !text.isEmpty();
    if (isSearching) SearchedStarDataList->Reset(RowsOf(Core::System().StarDatasManager->SearchStars(text)));
}

void UIChooseStarListRenewal::OnClick_Star(int index, const QString& name) {
    P_UINoticePopup::InInfo question;
    question.desc = "Are you sure?";
    // Index and name are copied, since the callback can run after this call has returned and the
    // reference has ended. It captures nothing of this popup, so it does not depend on the popup
    // still being there.
    question.callback = [index, name] {
        stars::PickStar(index, name);
        AnalyticsManager::SendEvent("Confirm_Ultimate_Star");
    };
    UIInstance::Instance()->ShowPopupUI<P_UINoticePopup>(ePopupType::P_UINoticePopup, question);
}

void UIChooseStarListRenewal::OnClick_Exit() { GameInstance::Instance()->Next(eQuovaraStates::ChooseStar); }

#include "moc_UIChooseStarListRenewal.cpp"
