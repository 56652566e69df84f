// Opens the screens of sign-up that a member reaches from their own profile.

#include "driver/Driver.h"
#include "fandom/stars/choice/UIChooseStarList.h"
#include "ui/UIInstance.h"
#include "world/signup/editor/UICreateCharacter.h"

namespace driver {
namespace {

const Command customise("customise", "open the avatar editor on the member's own looks",
                        [](Call&) { UICreateCharacter::OpenForChange(); });

const Command changeStar("change-star", "open the list that changes the member's ultimate star", [](Call&) {
    UIInstance::Instance()->ShowPopupUI<UIChooseStarList>(ePopupType::ChooseStarList);
});

}  // namespace
}  // namespace driver
