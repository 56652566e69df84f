/*
 * Turns a tap on a tagged world object into an action: an avatar asks for its profile, a portal
 * opens its popup, and other tags go through the two tables. AnswersTap looks at the tag alone,
 * while TapWorldObject does the work and can still end without effect, as when a cast fails. A new
 * tag needs a table entry, or a branch in both functions.
 */
#include "world/movement/WorldTaps.h"

#include "app/Defines.h"
#include "app/GameInstance.h"
#include "social/profile/ProfileProtocol.h"
#include "ui/popups/ComingSoon.h"
#include "world/avatar/BaseCharacter.h"
#include "world/movement/TouchPanel.h"
#include "world/portals/Portal.h"

namespace {

// The features that own these objects answer a tap with an invokable operation, on the object or on one above it.
constexpr std::pair<const char*, const char*> TapOperations[] = {
    {TagDefine::ChatPartyEntrance, "OnClick_Join()"},  {TagDefine::StreamingScreen, "OnClickStreamingScreen()"},
    {TagDefine::SmartInfoObject, "OnClick_SeeMore()"}, {TagDefine::LeaderBoardStarTypeButton, "OnClick()"},
    {TagDefine::LobbyNPC, "TouchNPCEvent()"},          {TagDefine::NPCBubbleImage, "TouchNPCEvent()"},
    {TagDefine::DecoImage, "OnClick_Deco()"},
};

// What a tap says where nothing answers it.
constexpr std::pair<const char*, const char*> ComingSoonTexts[] = {
    {TagDefine::SmartInfoObject, "More about this fandom is coming soon!"},
};

// Climbs from the tapped object until a class has the method, so the nearest owner wins and the
// climb ends there even if the call fails. The signature must be in Qt's normalized form, without
// spare spaces, or indexOfMethod finds nothing.
bool Invoke(engine::SceneObject* object, const char* signature) {
    for (; object; object = object->Parent())
        if (const int index = object->metaObject()->indexOfMethod(signature); index >= 0)
            return object->metaObject()->method(index).invoke(object);
    return false;
}

void TapAvatar(const BaseCharacter& avatar, TouchPanel& panel) {
    // While bSendProfile is set no further request goes out, and nothing here clears it.
    if (avatar.midx == GameInstance::Instance()->MIDX || panel.bSendProfile) return;
    profile::SendQuoviteInfo(avatar.midx);
    panel.bSendProfile = true;
}

}  // namespace

bool AnswersTap(const engine::SceneObject& object) {
    const auto isTag = [&](const auto& entry) { return object.tag == entry.first; };
    return object.tag == TagDefine::Player || object.tag == TagDefine::Portal ||
           std::ranges::any_of(TapOperations, isTag) || std::ranges::any_of(ComingSoonTexts, isTag);
}

void TapWorldObject(engine::SceneObject& object, TouchPanel& panel) {
    if (object.tag == TagDefine::Player) {
        if (const auto* avatar = qobject_cast<BaseCharacter*>(&object)) TapAvatar(*avatar, panel);
    } else if (object.tag == TagDefine::Portal) {
        if (const auto* portal = qobject_cast<Portal*>(&object)) portal->ShowInfo();
    } else {
        // A failed Invoke falls through, so a SmartInfoObject without OnClick_SeeMore() gets the
        // text below.
        for (const auto& [tag, signature] : TapOperations)
            if (object.tag == tag && Invoke(&object, signature)) return;
        for (const auto& [tag, text] : ComingSoonTexts)
            if (object.tag == tag) ShowComingSoon(text);
    }
}
