/*
 * Plays the button's emote on the user's own avatar and reports it to analytics; without an avatar
 * it does neither.
 */
#include "world/emote/UIEmoteButton.h"

#include "app/GameInstance.h"
#include "app/analytics/Analytics.h"
#include "world/avatar/BaseCharacter.h"

void UIEmoteButton::OnClick_Self() const {
    BaseCharacter* avatar = GameInstance::Instance()->MyPlayer;
    if (!avatar) return;
    avatar->SetAnimation(emoteInfo.ID);
    TrackEvent(Format("Emotes Opened{0}", emoteInfo.AnalyticsName));
    SendAttributionEvent("LB_Icon_Emote");
}

#include "moc_UIEmoteButton.cpp"
