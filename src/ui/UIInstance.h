#pragma once

#include <functional>
#include <optional>

#include "app/Singleton.h"
#include "ui/QVCamera.h"
#include "ui/UIBase.h"

enum class eLeaderBoardType { LeaderBoard = 0, None = 1 };

struct PopupOptions {
    bool stack = true;
    bool cantMove = false;  // despite its name, true lets the avatar move while the popup is open
    bool canRotate = false;
};

// What the popups say to the rest of the app. The avatar's controller and the touch panel listen while they exist.
class UIEvents : public QObject {
    Q_OBJECT

signals:
    void MoveAllowed(bool allowed);
    void RotateAllowed(bool allowed);
    void screenChangeEvent();  // before the screen mode changes
};

// The popup stack, the permanent panels and the screen mode.
class UIInstance : public Singleton<UIInstance> {
public:
    // Opens a popup of class T with the template of `type`. Answers null when it is refused: that type is on top, a T
    // is open already, the type is blocked, or it has no template.
    template <class T>
    T* ShowPopupUI(ePopupType type, const UIData& InData, PopupOptions options = {}) {
        return Open<T>(type, &InData, options);
    }
    template <class T>
    T* ShowPopupUI(ePopupType type, PopupOptions options = {}) {
        return Open<T>(type, nullptr, options);
    }

    void ClosePopupUI();  // the current one; a toast is passed over
    template <class T>
    void ClosePopupUI() {
        CloseByClass(GetPopup<T>());
    }
    // Closes this popup wherever it lies on the stack, and otherwise does as ClosePopupUI().
    void ClosePopupUI(UIPopupBase* popup);
    void ExitPopupUI(bool playerCanMove);  // all of them

    template <class T>
    T* GetPopup() const {
        if (auto* current = dynamic_cast<T*>(mPopupUI)) return current;
        for (UIPopupBase* popup : mPopupStack)
            if (auto* found = dynamic_cast<T*>(popup)) return found;
        return nullptr;
    }
    UIPopupBase* GetPopup(ePopupType type) const;  // by the type it was opened with
    bool IsOpen(ePopupType type) const { return GetPopup(type) != nullptr; }
    ePopupType CurrentType() const { return mPopupUI ? mPopupUI->CurrentType : ePopupType::None; }
    bool IsExistPopup() const { return !mPopupStack.isEmpty(); }
    // Hands the back key to the current popup; true when it went back.
    bool GoBack() const { return mPopupUI && mPopupUI->GoBack(); }
    bool IsShowSpeechBuuble() const { return mPopupUI == nullptr; }
    bool ShowPopupException(ePopupType type) const;

    // Runs the callback once, when a close leaves a popup of that type on top, unless the receiver is gone by then.
    void PopupOntheTop(ePopupType type, QObject* receiver, std::function<void()> callback);

    void ShowUIWaitingForReceiveData();
    void CloseUIWaitingForReceiveData();
    void ShowLNoticePopup(const QString& comment);  // plain text

    // Makes an element on the root canvas, above all that is there, without putting it on the stack.
    template <class T>
    T* Create(const QString& templateName) {
        return UIBase::Create<T>(this, templateName, GetRootCanvas());
    }

    void CreateMainHUD();
    void DestoryMainHUD();
    bool IsExistMainHUD() const { return !MainHUD.isNull(); }

    template <class T>
    void ShowLeaderBoardUI(eLeaderBoardType type) {
        if (type != eLeaderBoardType::LeaderBoard || mLeaderBoardUI) return;
        mLeaderBoardUI = Create<T>("UILeaderBoard");
        mLeaderBoardUI->Init();
        mLeaderBoardUI->Show();
    }
    void HideLeaderBoardUI(eLeaderBoardType type);
    UIBase* LeaderBoardUI() const { return mLeaderBoardUI; }

    void InitScreen(eScreenType type);
    void ChangeScreen(eScreenType type);
    eScreenType GetScreenType() const { return screenType; }

    void SetWorldCanvas();
    engine::Actor* GetWorldCanvas() const { return WorldCanvas; }
    static QQuickItem* GetRootCanvas();

    UIEvents events;
    std::function<void()> quovaraNoticeAction;  // runs after every popup that opens
    bool bInitLoadObjects = false;

    // Screens that register themselves while they are open
    QPointer<class UIMainHUD> MainHUD;
    QPointer<class UICreateCharacter> createCharacter;
    QPointer<class UICharacterNamePopup> checkCharacterName;
    QPointer<class UICharacterSelect> uiCharacterSelect;
    QPointer<class UIChatPartyUserListPopup> chatUserListPopup;

private:
    void Initialized() override;
    void ApplicationQuit() override;

    template <class T>
    T* Open(ePopupType type, const UIData* data, PopupOptions options) {
        if (GetPopup<T>() || !MayOpen(type)) return nullptr;
        T* popup = Create<T>(PopupPath().at(type));
        Present(popup, type, data, options);
        return popup;
    }
    bool MayOpen(ePopupType type) const;
    void Present(UIPopupBase* popup, ePopupType type, const UIData* data, PopupOptions options);
    void Remove(UIPopupBase* popup);
    void ShowOnlyTopMenu();
    void CloseByClass(UIPopupBase* found);
    void CheckAwaitedPopup();
    void SetScreen();
    void SetCamera();

    UIPopupBase* mPopupUI = nullptr;
    QList<UIPopupBase*> mPopupStack;  // newest first
    QPointer<UIBase> mLeaderBoardUI;
    std::optional<ePopupType> IsPopupOntheTop;
    std::function<void()> IsPopupOntheTopCallback;
    QPointer<engine::Actor> WorldCanvas;
    eScreenType screenType = eScreenType::Landscape;
};
