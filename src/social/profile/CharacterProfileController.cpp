/*
 * Makes a profile picture from the own avatar and uploads it. The maker popup builds a character
 * and a camera in its layout's world, lets the user choose a pose and drag, then captures the
 * window and hands the middle square to the confirm popup. That one shows the square and uploads
 * it when confirmed; on success, with the profile popup open, it closes itself and the maker and
 * has the profile popup renew its picture. isCameraMoving ties the camera's routine to the
 * capture, which is held back during a move.
 */
#include "social/profile/CharacterProfileController.h"

#include <QBuffer>

#include "app/GameInstance.h"
#include "app/ResInstance.h"
#include "data/TableManager.h"
#include "engine/Display.h"
#include "engine/graphics/Figure.h"
#include "engine/graphics/World.h"
#include "media/CDNInstance.h"
#include "social/profile/ProfilePopups.h"
#include "ui/UIInstance.h"
#include "world/signup/preview/SignupCharacter.h"

namespace {

// Angles read from 0 to 360.
float Positive(float degrees) { return std::fmod(std::fmod(degrees, 360.0F) + 360.0F, 360.0F); }

}  // namespace

CharacterProfileController& CharacterProfileController::Get() {
    static CharacterProfileController controller;
    return controller;
}

void CharacterProfileController::ShowUICharacterProfileImageSetting() {
    UICharacterProfileImageSetting = UIInstance::Instance()->ShowPopupUI<UICharacterProfileImageSettingPopup>(
        ePopupType::UICharacterProfileImageSettingPopup);
}

void UICharacterProfileImageSettingPopup::UIInstance_ClosePopup() { UIInstance::Instance()->ClosePopupUI(); }

void UICharacterProfileImageSettingPopup::Init() {
    CurrentType = ePopupType::UICharacterProfileImageSettingPopup;
    // The profile popup's avatar is hidden while the maker is open; Release shows it again.
    if (auto* own = UIInstance::Instance()->GetPopup<UIMyProfilePopup>()) own->SetActiveRenderCharacter(false);

    auto* world = View()->findChild<engine::World*>();
    const MyCharacterInfo& mine = GameInstance::Instance()->myCharacterInfo;
    myCharacter = SignupCharacter::Create(world);
    // Yaw -180 is the middle of the -200 to -160 that DoDragAction allows.
    myCharacter->SetLocalAngles({0, -180, 0});
    myCharacter->Load(mine.gender, mine.hairID, mine.faceID, mine.customeID, mine.eyeID);
    myCharacter->DoSetPoseAnimation(0);
    myCharacter->SetAnimationSpees(0);

    profileRenderCamera = qobject_cast<engine::SceneObject*>(
        ResInstance::Instance()->GetObject("ProfileRenderCamera").Instantiate(world));
    DoSetCameraPositionToCharacterFace(0.2F);

    QList<ProfileInteractiveButton> buttons{{0, "Images/lobbyImages/EmoteImages/UI_thumb_CharacterPoses_001"}};
    // A pose gets a button when the table has it for this gender and _idListForPose names it; the
    // order is the table's.
    for (const auto& row : TableManager::Instance()->GetEmoteInfoWithGender(mine.gender)) {
        if (std::ranges::find(_idListForPose, row->ID) != _idListForPose.end())
            buttons.append({row->ID, row->ImagePath});
    }
    poseButtonList->Reset(buttons);

    touchPanel.dragAction = [this](float x, float y) { DoDragAction(x, y); };
    touchPanel.SetRotationSpeed(0.2F);
}

void UICharacterProfileImageSettingPopup::Release() {
    // Stopped before the camera it moves is destroyed.
    cameraMove.Stop();
    if (auto* own = UIInstance::Instance()->GetPopup<UIMyProfilePopup>()) own->SetActiveRenderCharacter(true);
    if (profileRenderCamera) engine::Destroy(profileRenderCamera);
    if (myCharacter) engine::Destroy(myCharacter);
}

void UICharacterProfileImageSettingPopup::OnClickPose(int index) {
    if (!myCharacter) return;
    myCharacter->DoSetPoseAnimation(index);
    selectedPose = index;
    DoSetCameraPositionToCharacterFace(0.5F);
}

void UICharacterProfileImageSettingPopup::DoSetCameraPositionToCharacterFace(float transitionTime) {
    // Two moves at once would pull the camera to different places. A move stopped halfway does not
    // clear isCameraMoving; the one that follows does.
    cameraMove.Stop();
    cameraMove = engine::StartRoutine(this, [this, transitionTime]() -> engine::Routine {
        isCameraMoving = true;
        // The head is read after the frame's end, so that a pose set just before can have reached
        // the joint.
        co_await engine::EndOfFrame();
        const std::optional<engine::Pose> head = myCharacter ? myCharacter->JointPose("Head") : std::nullopt;
        if (head && profileRenderCamera) {
            const QVector3D from = profileRenderCamera->Position();
            const QVector3D to = head->position;
            co_await engine::Tween(transitionTime, QEasingCurve::OutQuad, [this, from, to](float t) {
                if (profileRenderCamera) profileRenderCamera->SetPosition(from + (to - from) * t);
            });
        }
        isCameraMoving = false;
    });
}

void UICharacterProfileImageSettingPopup::DoDragAction(float xValue, float yValue) {
    if (!myCharacter || !profileRenderCamera) return;
    // Positive turns -180 into 180, and taking off 360 brings it back: a drag of 30 gives 180 - 30
    // - 360 = -210, held at -200 below.
    xResultValue = Positive(myCharacter->LocalYaw()) - xValue - 360;
    const float pitch = Positive(profileRenderCamera->LocalAngles().x());
    // A reading above 180 stands for a negative pitch: -10 reads as 350, and a drag of 5 gives 350
    // - 5 - 360 = -15.
    yResultValue = pitch > 180 ? pitch - yValue - 360 : pitch - yValue;
    myCharacter->SetLocalYaw(std::clamp(xResultValue, -200.0F, -160.0F));
    QVector3D angles = profileRenderCamera->LocalAngles();
    angles.setX(std::clamp(yResultValue, -20.0F, 20.0F));
    profileRenderCamera->SetLocalAngles(angles);
}

// The smaller ratio to 1920 x 1080 sets the scale. A window of 1280 x 1024 with a 640 x 640 frame
// gives 2/3, so w and h are 426, x is 853 / 2 = 426, bottom is 597 / 2 = 298 and the top row is
// 1024 - 298 - 426 = 300.
QRect UICharacterProfileImageSettingPopup::CutOut(QSize window, QSizeF frame) {
    const double scale = std::min(window.width() / 1920.0, window.height() / 1080.0);
    const int w = int(frame.width() * scale), h = int(frame.height() * scale);
    const int x = int(window.width() - frame.width() * scale) / 2;
    // The block's place is measured up from the screen's bottom; the picture's rows count down from its top.
    const int bottom = int(window.height() - frame.height() * scale) / 2;
    return {x, window.height() - bottom - h, w, h};
}

void UICharacterProfileImageSettingPopup::OnClick_UpdateButton() {
    if (isCameraMoving) return;
    engine::StartRoutine(this, CaptureStrokeArea());
}

engine::Routine UICharacterProfileImageSettingPopup::CaptureStrokeArea() {
    strokePanel = false;
    // The stroke panel is part of the window, so the capture waits for a picture drawn without it.
    co_await engine::Display::Get().NextPicture();
    const QImage window = engine::Display::Get().CaptureWindow();
    strokePanel = true;
    UIProfileImageConfirmPopup::Ininfo info;
    info.profileTexture = window.copy(CutOut(window.size(), captureArea));
    UIInstance::Instance()->ShowPopupUI<UIProfileImageConfirmPopup>(ePopupType::UIProfileImageConfirmPopup, info);
}

void UIProfileImageConfirmPopup::Init(const UIData& InData) {
    CurrentType = ePopupType::UIProfileImageConfirmPopup;
    ininfo = dynamic_cast<const Ininfo&>(InData);
    QByteArray png;
    QBuffer buffer(&png);
    ininfo.profileTexture.save(&buffer, "PNG");
    picture = "data:image/png;base64," + QString::fromLatin1(png.toBase64());
}

void UIProfileImageConfirmPopup::OnClick_Cancel() { UIInstance::Instance()->ClosePopupUI(); }

void UIProfileImageConfirmPopup::OnClick_Confirm() {
    // The cover goes up first: an upload that cannot start answers at once, and its answer takes the cover down.
    UIInstance::Instance()->ShowUIWaitingForReceiveData();
    CDNInstance::Instance()->UploadUserProfileImage(
        GameInstance::Instance()->MIDX, ininfo.profileTexture, this,
        [this](bool isSuccess, const QString& key) { OnImageUpload(isSuccess, key); });
}

void UIProfileImageConfirmPopup::OnImageUpload(bool isSuccess, const QString& /*key*/) {
    UIInstance& ui = *UIInstance::Instance();
    ui.CloseUIWaitingForReceiveData();
    // The cover is down by now in either case; after a failure the popup stays, and confirming
    // again starts another upload.
    if (!isSuccess) return;
    auto* own = ui.GetPopup<UIMyProfilePopup>();
    if (!own) return;
    // After this only locals are used, as the popup may be gone once it is closed.
    ui.ClosePopupUI(this);
    if (auto* maker = ui.GetPopup<UICharacterProfileImageSettingPopup>()) ui.ClosePopupUI(maker);
    own->SetReflushProfileImage();
}

#include "moc_CharacterProfileController.cpp"
