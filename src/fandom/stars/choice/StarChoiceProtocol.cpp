/*
 * Sends the tag search and the star pick, and handles the two replies that come back.
 * DoInitListener_STAR_CHOICE hooks up the reply handlers, which look up their popup only when a
 * reply arrives, so a popup that has closed by then is skipped. The current game state tells a
 * pick in sign-up from one by a member.
 */
#include "fandom/stars/choice/StarChoiceProtocol.h"

#include "app/GameInstance.h"
#include "fandom/stars/choice/UIChooseStarList.h"
#include "net/ResponseListener.h"
#include "net/ServerInstance.h"
#include "social/profile/ProfilePopups.h"
#include "ui/UIInstance.h"
#include "world/signup/flow/SignUpManager.h"

using protocol::Object;

namespace stars {
namespace {

bool IsSigningUp() { return GameInstance::Instance()->GetCurrentState() == eQuovaraStates::ChooseStarList; }

void MemberTag(const Object& packet) {
    GameInstance& game = *GameInstance::Instance();
    // In sign-up the reply only moves the game on to ChooseStar, whose OnBegin closes the list.
    // The profile fields below are for members.
    if (IsSigningUp()) {
        Logger::Log(packet.GetText(Flag::FLAG_ERROR_MESSAGE), LogLevel::DEBUG);
        game.Next(eQuovaraStates::ChooseStar);
        return;
    }
    // An empty error code means success. Otherwise the fandom and star held by GameInstance stay
    // as they were.
    if (!packet.GetText(Flag::FLAG_ERROR_CODE).isEmpty())
        return Logger::Log("errorMessage : " + packet.GetText(Flag::FLAG_ERROR_MESSAGE));
    const QString fandom = packet.GetText(Flag::FLAG_FANDOM_NAME);
    const QString star = packet.GetText(Flag::FLAG_STAR_NAME);
    game.myFandomName = fandom.trimmed();
    game.myStarName = star.trimmed();
    if (auto* profile = UIInstance::Instance()->GetPopup<UIMyProfilePopup>())
        profile->UpdateStarInfo(packet.GetInt(Flag::FLAG_STAR_INDEX), star, fandom,
                                packet.GetText(Flag::FLAG_STAR_PHOTO), packet.GetText(Flag::FLAG_STAR_LINK));
}

void SearchTag(const Object& packet) {
    auto* list = UIInstance::Instance()->GetPopup<UIChooseStarList>();
    if (!list) return;
    QList<UIRelativeButton> chips;
    for (const auto& [key, value] : packet) {
        // The rows are nested objects, and their keys play no part. A plain value that stands
        // beside them in the packet is skipped.
        if (value.GetType() != protocol::Type::Object) continue;
        const Object row = value.As<Object>();
        const UIRelativeButton chip{row.GetInt(Flag::FLAG_STAR_INDEX), row.GetText(Flag::FLAG_STAR_TAG)};
        Logger::Log(Format("{0} {1}", chip.star_index, chip.star_tag), LogLevel::DEBUG);
        chips.append(chip);
    }
    // A reply without rows resets the model with an empty list, so the chips of the last search do
    // not linger.
    list->StarContents->Reset(chips);
}

}  // namespace

void SendSearchTag(const QString& word) {
    ServerInstance::Instance()->ExtensionSend(Packet::PACKET_SEARCH_TAG,
                                              Object().PutText(Flag::FLAG_SEARCH_WORD, word));
}

void PickStar(int index, const QString& name) {
    SignUpManager::Instance()->SendStar(index, name);
    if (!IsSigningUp()) UIInstance::Instance()->ClosePopupUI();
}

void DoInitListener_STAR_CHOICE(ResponseListenerContainer& listeners) {
    listeners.Add(Packet::PACKET_MEMBER_TAG, MemberTag);
    listeners.Add(Packet::PACKET_SEARCH_TAG, SearchTag);
}

}  // namespace stars
