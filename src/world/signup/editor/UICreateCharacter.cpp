/*
 * Runs the avatar editor, both for sign-up and for changing an existing avatar.
 * InSelectedCharacterData holds the looks being edited and everything else follows from it: a
 * click on a row goes to ChooseStyle or ChooseColour, Wardrobe alters the looks, the figure wears
 * them, and SelectTab rebuilds the panel so that its marks match. The looks leave the editor
 * through StoreLooks, followed by the name popup in sign-up or by a save request when changing,
 * whose reply SaveAnswered handles.
 */
#include "world/signup/editor/UICreateCharacter.h"

#include <QRegularExpression>

#include "app/Core.h"
#include "app/GameInstance.h"
#include "app/ResInstance.h"
#include "app/analytics/Analytics.h"
#include "engine/graphics/World.h"
#include "protocol/Refusal.h"
#include "social/profile/ProfileProtocol.h"
#include "ui/UIInstance.h"
#include "ui/popups/ComingSoon.h"
#include "world/avatar/BaseCharacter.h"
#include "world/avatar/UserCharacterInfoManager.h"
#include "world/signup/editor/EditorButtons.h"
#include "world/signup/editor/Wardrobe.h"
#include "world/signup/name/UICharacterNamePopup.h"
#include "world/signup/presets/UICharacterSelect.h"
#include "world/signup/preview/CreateCharacterCamera.h"
#include "world/signup/preview/SignupCharacter.h"

using namespace CostumeDefine;

namespace {

// In place where it can be, so that the button under the finger stays.
template <class Button>
void Fill(RowModel& list, const QList<Button>& buttons) {
    // Only a different number of rows forces a reset. Going from 8 styles to 8 others replaces
    // each row in place; going from 8 to 6 rebuilds the list.
    if (list.Count() != buttons.size()) return list.Reset(buttons);
    for (int i = 0; i < buttons.size(); ++i) list.Set(i, buttons[i]);
}

}  // namespace

void UICreateCharacter::OpenForChange() {
    UIInstance& ui = *UIInstance::Instance();
    // An open chat party popup must survive the visit to the editor, so the popups are left alone
    // then.
    if (!ui.IsOpen(ePopupType::UIChatPartyPopup)) ui.ExitPopupUI(true);
    // Not from the own avatar: a chat party has none.
    const MyCharacterInfo& mine = GameInstance::Instance()->myCharacterInfo;
    SelectedCharacterData looks;
    looks.in_gender = mine.gender;
    looks.HairID = mine.hairID;
    looks.FaceID = mine.faceID;
    looks.EyeID = mine.eyeID;
    looks.BodyID = mine.customeID;
    looks.eCharacterType = eCharacterType::ChangeCharacter;
    ui.ShowPopupUI<UICreateCharacter>(ePopupType::CreateCharacter, looks);
}

bool UICreateCharacter::CheckName(const QString& name) {
    // Five to fifteen ASCII letters, digits or underscores: "Star_1" passes, "Star" is too short,
    // and a space or an accented letter fails.
    static const QRegularExpression rule("^[a-zA-Z0-9_]{5,15}$");
    return rule.match(name).hasMatch();
}

void UICreateCharacter::Init(const UIData& InData) {
    UIInstance::Instance()->createCharacter = this;
    // The cast to a reference throws when the popup was opened with another kind of data, so looks
    // have to be passed in.
    InSelectedCharacterData = dynamic_cast<const SelectedCharacterData&>(InData);
    GameInstance::Instance()->characterType = InSelectedCharacterData.eCharacterType;
    isChanging = InSelectedCharacterData.eCharacterType == eCharacterType::ChangeCharacter;
    // The stage comes before the lists, since the click handlers of their rows need the figure and
    // the camera.
    BuildStage();

    if (isChanging)
        SendAttributionEvent("MP_Customize_Avatar");
    else if (HasKnownType())
        AnalyticsManager::SendEvent("Arrive_Avatar_Customizing_Screen");
    LoadLeftPanel();
    LoadRightPanel();
    // The style lists and their pictures are the larger part of the layout: made in a frame of their own.
    panelsLater = engine::StartRoutine(this, [this]() -> engine::Routine {
        co_await engine::NextFrame();
        showsPanels = true;
    });
}

void UICreateCharacter::BuildStage() {
    const QString& gender = InSelectedCharacterData.in_gender;
    auto* world = View()->findChild<engine::World*>();
    CreateCameraObj = CreateCharacterCamera::Create("CreateCharacterCamera", world);
    CreateCameraObj->SetCameraGender(gender == "Male");

    signUpCharacter = SignupCharacter::Create(world);
    signUpCharacter->Load(InSelectedCharacterData);
    if (gender != "Male") signUpCharacter->SetLocalScale(QVector3D(1, 1, 1) * 1.08F);
    // Only the horizontal part turns the figure, with its sign reversed. At a rotation speed of
    // 0.5, a drag of 10 to the right calls Turn(-5).
    touchPanel.dragAction = [this](float horizontal, float) { signUpCharacter->Turn(-horizontal); };

    captureCamera = qobject_cast<engine::SceneObject*>(
        ResInstance::Instance()->GetObject("CaptureCamera").Instantiate(signUpCharacter));
    if (gender == "Female") captureCamera->SetLocalPosition(engine::Up * -0.1F);
}

// The figure and the cameras end with the layout's world.
void UICreateCharacter::Release() {
    // Init registered this screen there, so the pointer has to be cleared before the screen is
    // gone.
    UIInstance::Instance()->createCharacter = nullptr;
    emit UIInstance::Instance()->events.MoveAllowed(true);
}

bool UICreateCharacter::HasKnownType() const {
    const bool isKnown = InSelectedCharacterData.eCharacterType != eCharacterType::None;
    if (!isKnown) Logger::Log("eCharacterType 버그", LogLevel::ERROR);
    return isKnown;
}

void UICreateCharacter::SelectTab(int part) {
    isBodyPicked = part == BodyPart;
    CreateCameraObj->CameraAnimPlay(!isBodyPicked);
    signUpCharacter->SetCharacterFront();
    // The costumes have a list of their own on the right. Returning here leaves leftMode alone, so
    // the left list keeps showing the part it had.
    if (isBodyPicked) return LoadRightPanel();
    leftMode = part;
    LoadLeftPanel();
}

void UICreateCharacter::ChooseStyle(int part, int id) {
    Wardrobe::ChooseStyle(InSelectedCharacterData, part, id);
    // Compared before Wear, while the figure still has its old costume: picking the one it already
    // wears does not make it twirl.
    if (InSelectedCharacterData.BodyID != signUpCharacter->BodyID && part == BodyPart) signUpCharacter->Twirl();
    signUpCharacter->Wear(InSelectedCharacterData);
    SelectTab(part);
}

void UICreateCharacter::ChooseColour(int part, int id) {
    Wardrobe::ChooseColour(InSelectedCharacterData, part, id);
    signUpCharacter->Wear(InSelectedCharacterData);
    SelectTab(part);
}

void UICreateCharacter::LoadLeftPanel() {
    const int part = leftMode;
    // Any part other than hair and face is treated as the lenses, here and in the colour title.
    PanelText = part == HairPart ? "Hairstyle" : part == FacePart ? "Face" : "Lenses";
    colourTitle = part == HairPart ? "Hair colour" : part == FacePart ? "Skin tone" : "Lens colour";
    leftStyle = LoadStyles(*LeftPartBtnList, part);

    QList<UIColorButton> buttons;
    for (const Wardrobe::Offer& offer : Wardrobe::Colours(InSelectedCharacterData, part)) {
        UIColorButton& button = buttons.emplace_back();
        button.SetInfo(offer.id, offer.picture, 0);
        button.name = offer.name;
        button.isChosen = offer.isWorn;
        // The part is copied into the handler, which outlives this call and must act on the part
        // its row was built for, not on whatever leftMode says later.
        button.clickEvent = [this, part](int id) { ChooseColour(part, id); };
    }
    Fill(*LeftSubBtnList, buttons);
}

void UICreateCharacter::LoadRightPanel() { rightStyle = LoadStyles(*RightPartBtnList, BodyPart); }

int UICreateCharacter::LoadStyles(RowModel& list, int part) {
    QList<UIPartsButton> buttons;
    for (const Wardrobe::Offer& offer : Wardrobe::Styles(InSelectedCharacterData, part)) {
        UIPartsButton& button = buttons.emplace_back();
        button.SetInfo(offer.id, offer.group, offer.picture, 0);
        // The new button is already in the list and counted, so numbering starts at "Style 1".
        button.name = Format("Style {0}", buttons.size());
        button.isChosen = offer.isWorn;
        button.clickEvent = [this, part](int id) { ChooseStyle(part, id); };
    }
    Fill(list, buttons);
    // Gives the index of the first worn style: 2 when the third is worn. When none is worn the
    // search stops at the end, and the result is the number of rows, one past the last.
    return static_cast<int>(std::ranges::find_if(buttons, &UIPartsButton::isChosen) - buttons.begin());
}

void UICreateCharacter::SetSizeContents(float space) {
    // The width is read a frame later, not during the call. Half of it less the spacing makes two
    // columns: a width of 400 with a space of 10 gives cells of 190.
    engine::After(this, 0,
                  [this, space] { cellSize = View()->findChild<QQuickItem*>("leftScrollView")->width() / 2 - space; });
}

void UICreateCharacter::StoreLooks() const {
    const SelectedCharacterData& looks = InSelectedCharacterData;
    Core::System().UserCharacterInfoManager->UpdateUserAvartar(looks.in_gender, looks.HairID, looks.FaceID, looks.EyeID,
                                                               looks.BodyID);
}

void UICreateCharacter::ShowPreview(bool shown) { signUpCharacter->SetActive(shown); }

void UICreateCharacter::SetWaiting(bool waiting) {
    isWaiting = waiting;
    // The capture camera runs only along with the wait that a save begins, and is switched off
    // with it.
    captureCamera->SetActive(waiting);
}

void UICreateCharacter::OnClick_StartBtn() {
    StoreLooks();
    ShowPreview(false);
    AnalyticsManager::SendEvent("Confirm_Avatar");
    UIInstance::Instance()->ShowPopupUI<UICharacterNamePopup>(ePopupType::CharacterName);
}

void UICreateCharacter::OnClick_UpdateCostume() {
    // A second click during a save is dropped, so one request is out at a time.
    if (saving.IsWaiting() || !saving.Begin(this, [this] { SetWaiting(false); })) return;
    // SendUpdateUserCharacter takes no looks as arguments, so they have to be stored in the
    // manager first.
    StoreLooks();
    Core::System().UserCharacterInfoManager->SendUpdateUserCharacter();
    DoUpdateCostume();
}

void UICreateCharacter::DoUpdateCostume() {
    TrackEvent("AvatarUpdate_MyProfile");
    SetWaiting(true);
    if (BaseCharacter* avatar = GameInstance::Instance()->MyPlayer) avatar->ClearAnimationDirty();
}

bool UICreateCharacter::SaveAnswered(const protocol::Object& reply) {
    // Ended before the reply is judged, so that the user can try again after a refusal.
    saving.End();
    // On success isWaiting and the capture camera stay on; only a refusal turns them off here.
    if (!protocol::IsRefusal(reply)) return true;
    SetWaiting(false);
    const QString why = reply.GetText(Flag::FLAG_ERROR_MESSAGE);
    ShowToast(why.isEmpty() ? QString("The new looks could not be saved.") : why);
    return false;
}

void UICreateCharacter::OnClick_BackButton() {
    // The exchange sets the flag and returns its old value, so repeated clicks do not ask for the
    // profile twice.
    if (std::exchange(bSendEnd, true)) return;
    if (!isChanging) return Logger::Log("eCharacterType 버그", LogLevel::ERROR);
    profile::SendProfile(GameInstance::Instance()->MIDX);
}

void UICreateCharacter::OnClick_CharacterSelect() {
    TrackEvent("AvatarPreset_MyProfile");
    // When changing, the presets open as a popup over the editor, with the figure hidden
    // meanwhile. In sign-up they are a state of their own, so the state machine moves there.
    if (isChanging) {
        ShowPreview(false);
        UIInstance::Instance()->ShowPopupUI<UICharacterSelect>(ePopupType::CharacterSelect);
        SendAttributionEvent("MP_Select_Avatar_Styles");
    } else if (HasKnownType()) {
        GameInstance::Instance()->Next(eQuovaraStates::CharacterSelect);
    }
}

#include "moc_UICreateCharacter.cpp"
