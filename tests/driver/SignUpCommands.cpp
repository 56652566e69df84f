// Opens the screens of sign-up that a member reaches from their own profile.

#include <QJsonArray>

#include "driver/Driver.h"
#include "fandom/stars/choice/UIChooseStarList.h"
#include "ui/UIInstance.h"
#include "world/signup/editor/UICreateCharacter.h"
#include "world/signup/preview/SignupCharacter.h"

namespace driver {
namespace {

// Opens two screens directly, without the taps that lead to them, and reads back the figure being
// edited. Opening does not wait for the screen to settle, and preview needs the editor to exist.
const Command customise("customise", "open the avatar editor on the member's own looks",
                        [](Call&) { UICreateCharacter::OpenForChange(); });

const Command changeStar("change-star", "open the list that changes the member's ultimate star", [](Call&) {
    UIInstance::Instance()->ShowPopupUI<UIChooseStarList>(ePopupType::ChooseStarList);
});

const Command preview("preview", "the hair, face, body and eye ids of the figure in the editor", [](Call& call) {
    // The pointer is null while there is no editor, so it is tested before the figure is read
    // through it.
    const UICreateCharacter* editor = UIInstance::Instance()->createCharacter;
    if (!editor) throw engine::Error("The editor is not open.");
    const SignupCharacter& figure = *editor->signUpCharacter;
    call.result = QJsonArray{figure.HairID, figure.FaceID, figure.BodyID, figure.EyeID};
});

}  // namespace
}  // namespace driver
