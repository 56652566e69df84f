/*
 * Makes the parent figure play an emote after random pauses. OnStart prepares the figure,
 * remembers the initial enum values and starts the endless PlayEmotes loop; OnFrame copies a
 * changed enum into animNum, which the loop reads when automatic choice is off.
 */
#include "world/signup/preview/FakeCharacterAnimController.h"

#include "engine/Guard.h"
#include "engine/Random.h"
#include "world/avatar/BaseCharacter.h"

void FakeCharacterAnimController::OnStart() {
    baseCharacter = qobject_cast<BaseCharacter*>(parent());
    if (!baseCharacter) throw engine::Error("A FakeCharacterAnimController belongs inside a BaseCharacter.");
    baseCharacter->SetFakeParts();
    const engine::FigurePart* face = baseCharacter->FaceObj;
    // Only the last segment of the face's path is searched; a figure without a face counts as
    // male.
    baseCharacter->SetGender(face && face->Source().section('/', -1).contains("CF") ? "Female" : "Male");
    firstFemaleAnim = femaleAnim;
    firstMaleAnim = maleAnim;
    engine::StartRoutine(this, PlayEmotes());
}

void FakeCharacterAnimController::OnFrame() {
    if (femaleAnim != firstFemaleAnim) animNum = static_cast<int>(femaleAnim);
    if (maleAnim != firstMaleAnim) animNum = static_cast<int>(maleAnim);
}

engine::Routine FakeCharacterAnimController::PlayEmotes() {
    const bool isFemale = baseCharacter->Gender == "Female";
    const int first = isFemale ? static_cast<int>(eFemaleAnim::emote_hi) : static_cast<int>(eMaleAnim::emote_hi);
    const int last = isFemale ? static_cast<int>(eFemaleAnim::emote_no) : static_cast<int>(eMaleAnim::emote_no);
    while (true) {
        co_await engine::Seconds(engine::RandomInt(5, 15));
        const int id = bPlayAutoAnim ? engine::RandomInt(first, last) : animNum;
        // Female ids run from 100 to 122 and male ones from 500 to 522. An animNum outside the
        // figure's own range, such as the default 0, just skips this turn.
        if (id >= first && id <= last) baseCharacter->SetAnimation(id, false);
    }
}

#include "moc_FakeCharacterAnimController.cpp"
