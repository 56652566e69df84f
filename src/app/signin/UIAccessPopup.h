#pragma once

#include "ui/UIBase.h"

// The sign-in screen: an account, or an access key. It stays until sign-up or the lobby takes over.
class UIAccessPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN
    Q_PROPERTY(int pageCount MEMBER PageCount CONSTANT)

public:
    // A popup that is open already is made ready for another try, and warns if its key came to nothing.
    static UIAccessPopup* OpenOrReset();

    void Init() override;
    void SetWarnning();
    // The key or the account has gone to the server, whose answer leads on to the character check or makes the popup
    // ready again; without it within the reply time limit the user is told and may sign in afresh.
    void AwaitAnswer();

    Q_INVOKABLE void OnClick_Confirm();
    Q_INVOKABLE void OnClick_SocialLogin();
    Q_INVOKABLE void OnClick_EULA();
    Q_INVOKABLE void OnValueChange(const QString& text);
    Q_INVOKABLE void SetSnapScrollText(int shownPage) { page = shownPage; }

    VIEW_PROPERTY(QString, keyText);
    VIEW_PROPERTY(bool, bSend);  // a key is on its way
    VIEW_PROPERTY(bool, keyRefused);
    VIEW_PROPERTY(bool, accountSigningIn);
    VIEW_PROPERTY(bool, accountFailed);
    VIEW_PROPERTY(int, page);

private:
    void DoInit();
    bool BeginAttempt();
    engine::Routine TurnPages();

    engine::RoutineHandle answerDue;

    static constexpr int PageCount = 3;
    static constexpr double PageTime = 5;
};
