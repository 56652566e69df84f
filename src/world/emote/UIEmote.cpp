/*
 * Sorts the emotes for a gender into three tabs and slides their menu in and out. LoadEmote must
 * run before a tab has anything to show. bWaitEmoteAnim changes in the callbacks given to SlideTo,
 * and the open and close handlers check it first.
 */
#include "world/emote/UIEmote.h"

#include "app/GameInstance.h"
#include "data/TableManager.h"
#include "world/avatar/BaseCharacter.h"

bool UIEmote::DoCheckDance(int id) {
    static const QList _idListForDance{114, 115, 116, 126, 127, 133, 138, 514, 515, 516, 526, 527, 533, 538};
    return _idListForDance.contains(id);
}

bool UIEmote::DoCheckPost(int id) { return AnimationDefine::IsPoseAnimation(id); }

void UIEmote::LoadEmote(const QString& gender) {
    buttons = {};
    for (const auto& row : TableManager::Instance()->GetEmoteInfoWithGender(gender)) {
        // Dances are tested first, so an ID that is also a pose lands among the dances.
        const EmoteType tab = DoCheckDance(row->ID) ? Dances : DoCheckPost(row->ID) ? Poses : Emotes;
        buttons[tab].emplaceBack().SetInfo(*row);
    }
    // Shows the current tab again, whose rows have just been replaced.
    OnClick_EmoteTap(emoteType);
}

void UIEmote::OnClick_EmoteTap(int tab) {
    emoteType = tab;
    // An unknown tab is titled with its number, so 5 gives "5", and the rows on show stay.
    titleText = TabNames.value(tab, QString::number(tab));
    if (tab >= Emotes && tab <= Poses) emoteContent->Reset(buttons[tab]);
}

void UIEmote::OnClick_OpenEmote() {
    if (bWaitEmoteAnim) return;
    SlideTo(1, [this] { EmoteAnimOutControl(); });
    showsEmoteBtn = false;
}

void UIEmote::OnClick_CloseEmote() {
    if (bWaitEmoteAnim) SlideTo(0, [this] { EmoteAnimInControl(); });
}

void UIEmote::SetEndAnim() {
    JumpTo(0);
    EmoteAnimInControl();
}

void UIEmote::EmoteAnimInControl() {
    showsEmoteBtn = true;
    bWaitEmoteAnim = false;
}

void UIEmote::OnFrame() {
    const BaseCharacter* avatar = GameInstance::Instance()->MyPlayer;
    playingId = avatar ? avatar->GetCurrentAnimID() : AnimationDefine::Empty;
}

#include "moc_UIEmote.cpp"
