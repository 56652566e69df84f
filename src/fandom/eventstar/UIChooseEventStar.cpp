/*
 * Leads the user through picking an event star. The choice popup opens the list, a pressed row
 * hands its name back through SetStarText, and Continue carries that name to the confirm popup,
 * which sends it.
 */
#include "fandom/eventstar/UIChooseEventStar.h"

#include "app/Core.h"
#include "app/GameInstance.h"
#include "fandom/FandomProtocol.h"
#include "fandom/stars/StarDatasManager.h"
#include "ui/UIInstance.h"

void UIChooseEventStar::Open() { UIInstance::Instance()->ShowPopupUI<UIChooseEventStar>(ePopupType::ChooseEventStar); }

void UIChooseEventStar::SetStarText(const QString& name) {
    starNameText = name;
    canContinue = true;
    // A counter and not a flag, so that picking the same star again is still a change.
    twinkle = twinkle + 1;
}

void UIChooseEventStar::OnClick_Search() {
    UIInstance::Instance()->ShowPopupUI<UIChooseEventStarListPopup>(ePopupType::ChooseEventStarList);
}

void UIChooseEventStar::OnClick_Continue() {
    if (!canContinue) return;
    UIEvnetStarConfirmPopup::Ininfo info;
    info.starName = starNameText;
    UIInstance::Instance()->ShowPopupUI<UIEvnetStarConfirmPopup>(ePopupType::EvnetStarConfirm, info);
}

void UIChooseEventStarListPopup::Init() {
    for (const StarData& star : Core::System().StarDatasManager->GetEventStarDatas())
        all.append({static_cast<int>(star.Index), star.StarName});
    eventStarInfos->Reset(all);
}

void UIChooseEventStarListPopup::OnValueChanged(const QString& text) {
    const QString word = text.toUpper();
    // Starts from the full list each time, so deleting letters brings stars back. An empty text
    // matches every name.
    QList<EventStarsContent> shown = all;
    shown.removeIf([&](const EventStarsContent& star) { return !star.starName.toUpper().contains(word); });
    eventStarInfos->Reset(shown);
}

// A row of the list: in the chart it asks for the star's details, in the choice it picks the star.
void UIChooseEventStarListPopup::OnClick_Row(const QString& name) {
    UIInstance& ui = *UIInstance::Instance();
    const bool isListOpen = ui.GetPopup<UIChooseEventStarListPopup>() != nullptr;
    // The chart's rows come here too, so this case is told apart by a current leaderboard with no
    // choice list open.
    if (GameInstance::Instance()->CurrentLeaderboard && !isListOpen) return fandom::Send_PACKET_STAR_INFO(name);
    UIChooseEventStar* choice = ui.GetPopup<UIChooseEventStar>();
    if (!isListOpen || !choice) return;
    choice->SetStarText(name);
    ui.ClosePopupUI();
}

void UIEvnetStarConfirmPopup::OnClick_Confirm() {
    // Clears the message of an earlier refusal before the new try.
    errorText = QString();
    fandom::Send_PACKET_EVENT_STAR_CONFIRM(starName);
}

#include "moc_UIChooseEventStar.cpp"
