#pragma once

#include <QImage>
#include <QPointer>

#include "ui/UIBase.h"
#include "ui/kit/RowModel.h"
#include "world/signup/editor/SignUpTouchPanel.h"

class SignupCharacter;
namespace engine {
class SceneObject;
}

// Opens the profile-picture maker and knows the open one.
class CharacterProfileController {
public:
    static CharacterProfileController& Get();
    void ShowUICharacterProfileImageSetting();

    QPointer<class UICharacterProfileImageSettingPopup> UICharacterProfileImageSetting;
};

// A pose button of the maker: the emote id, 0 for standing, and its thumbnail.
struct ProfilePoseButton {
    Q_GADGET
    Q_PROPERTY(int index MEMBER index)
    Q_PROPERTY(QString thumbnail MEMBER thumbnail)

public:
    int index = 0;
    QString thumbnail;
};
// The profile-picture maker: the own avatar holds a pose, turns and is framed by a camera at its head; the capture
// cuts the frame out of the window.
class UICharacterProfileImageSettingPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN
    Q_PROPERTY(RowModel* poses MEMBER poseButtonList CONSTANT)
    Q_PROPERTY(QSizeF captureArea MEMBER captureArea CONSTANT)

public:
    using ProfileInteractiveButton = ProfilePoseButton;
    static constexpr std::array<int, 18> _idListForPose{128, 129, 130, 131, 132, 134, 135, 136, 137,
                                                        528, 529, 530, 531, 532, 534, 535, 536, 537};

    void Init() override;
    void Release() override;

    Q_INVOKABLE void OnClickExit() { UIInstance_ClosePopup(); }
    Q_INVOKABLE void OnClickPose(int index);
    Q_INVOKABLE void OnDrag(double dx, double dy) { touchPanel.OnDrag(float(dx), float(dy)); }
    Q_INVOKABLE void OnClick_UpdateButton();

    // The avatar's yaw and the camera's pitch, within 20 degrees of where they start.
    void DoDragAction(float xValue, float yValue);
    // The cut-out of a window of W x H pixels: the frame, scaled as the canvas is, in the middle.
    static QRect CutOut(QSize window, QSizeF frame);

    VIEW_PROPERTY(int, selectedPose){0};
    VIEW_PROPERTY(bool, strokePanel){true};
    VIEW_PROPERTY(bool, isCameraMoving);

    RowModel* const poseButtonList = new RowModel(this);
    QPointer<SignupCharacter> myCharacter;
    QPointer<engine::SceneObject> profileRenderCamera;

private:
    static void UIInstance_ClosePopup();
    void DoSetCameraPositionToCharacterFace(float transitionTime);
    engine::Routine CaptureStrokeArea();

    const QSizeF captureArea{640, 640};
    SignUpTouchPanel touchPanel;
    engine::RoutineHandle cameraMove;
    float xResultValue = 0;
    float yResultValue = 0;
};

// Shows the cut-out and, when confirmed, stores it as the own profile picture.
class UIProfileImageConfirmPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    struct Ininfo : UIData {
        QImage profileTexture;
    };

    void Init(const UIData& InData) override;
    Q_INVOKABLE void OnClick_Cancel();
    Q_INVOKABLE void OnClick_Confirm();
    void OnImageUpload(bool isSuccess, const QString& key);

    // The cut-out as a data address, for the layout.
    VIEW_PROPERTY(QString, picture);

private:
    Ininfo ininfo;
};

Q_DECLARE_METATYPE(ProfilePoseButton)
