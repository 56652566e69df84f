#pragma once

#include "net/ExtensionRequestManager.h"
#include "protocol/Object.h"
#include "ui/UIBase.h"
#include "ui/kit/RowModel.h"
#include "world/avatar/CostumeDefine.h"
#include "world/signup/editor/SignUpTouchPanel.h"
#include "world/signup/flow/SelectedCharacterData.h"

namespace engine {
class SceneObject;
}

// The avatar editor: the head's styles and colours on the left, the figure in the middle, the outfits on the right.
// In sign-up it leads to the name popup; for a member it sends the new looks.
class UICreateCharacter : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN
    Q_PROPERTY(RowModel* LeftPartBtnList MEMBER LeftPartBtnList CONSTANT)
    Q_PROPERTY(RowModel* LeftSubBtnList MEMBER LeftSubBtnList CONSTANT)
    Q_PROPERTY(RowModel* RightPartBtnList MEMBER RightPartBtnList CONSTANT)

public:
    using SelectedCharacterData = ::SelectedCharacterData;

    // Opens it on the signed-in member's own looks. The reply to the own profile request closes it.
    static void OpenForChange();
    static bool CheckName(const QString& name);

    void Init(const UIData& InData) override;
    void Release() override;

    Q_INVOKABLE void OnClickHair() { SelectTab(CostumeDefine::HairPart); }
    Q_INVOKABLE void OnClickFace() { SelectTab(CostumeDefine::FacePart); }
    Q_INVOKABLE void OnClickEye() { SelectTab(CostumeDefine::EyePart); }
    Q_INVOKABLE void OnClickBody() { SelectTab(CostumeDefine::BodyPart); }
    Q_INVOKABLE void OnDrag(float dx, float dy) const { touchPanel.OnDrag(dx, dy); }
    Q_INVOKABLE void OnClick_StartBtn();
    Q_INVOKABLE void OnClick_UpdateCostume();
    Q_INVOKABLE void OnClick_BackButton();
    Q_INVOKABLE void OnClick_CharacterSelect();

    void ShowPreview(bool shown);
    // While the server has the looks, the buttons are unusable and the capture camera shows the figure.
    void SetWaiting(bool waiting);
    void FailCreateCharacter() { SetWaiting(false); }
    // The server's answer to the looks sent from a member's editor; false for a refusal, which keeps the editor with
    // the user's choices and tells why.
    bool SaveAnswered(const protocol::Object& reply);
    // Makes the style lists two columns wide, that far apart, in the next frame.
    void SetSizeContents(float space);

    RowModel* LeftPartBtnList = new RowModel(this);   // of UIPartsButton
    RowModel* LeftSubBtnList = new RowModel(this);    // of UIColorButton
    RowModel* RightPartBtnList = new RowModel(this);  // of UIPartsButton
    // The positions of the styles that are worn. The lists keep them in view.
    VIEW_PROPERTY(int, leftStyle);
    VIEW_PROPERTY(int, rightStyle);
    VIEW_PROPERTY(QString, PanelText);
    VIEW_PROPERTY(QString, colourTitle);
    VIEW_PROPERTY(int, leftMode){CostumeDefine::HairPart};
    VIEW_PROPERTY(bool, isBodyPicked);  // else the left panel's tab has the mark
    VIEW_PROPERTY(double, cellSize){168};
    VIEW_PROPERTY(bool, isChanging);
    VIEW_PROPERTY(bool, isWaiting);
    VIEW_PROPERTY(bool, showsPanels);  // from the frame after the opening one, which shows the stage alone

    SelectedCharacterData InSelectedCharacterData;  // always what the figure wears
    class SignupCharacter* signUpCharacter = nullptr;

private:
    void BuildStage();
    void SelectTab(int part);
    void ChooseStyle(int part, int id);
    void ChooseColour(int part, int id);
    void LoadLeftPanel();
    void LoadRightPanel();
    int LoadStyles(RowModel& list, int part);  // answers the position of the one that is worn
    void StoreLooks() const;
    void DoUpdateCostume();
    bool HasKnownType() const;

    class CreateCharacterCamera* CreateCameraObj = nullptr;
    engine::SceneObject* captureCamera = nullptr;
    SignUpTouchPanel touchPanel;
    engine::RoutineHandle panelsLater;
    AwaitedAnswer saving;  // the looks sent; no answer in time gives the buttons back with the choices as they are
    bool bSendEnd = false;
};
