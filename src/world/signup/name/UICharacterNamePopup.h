#pragma once

#include "ui/UIBase.h"

// The last screen of sign-up. The server judges every edit of the name, with a flag for each of its rules.
class UICharacterNamePopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    void Init() override;
    void Release() override;

    Q_INVOKABLE void OnValueChange(const QString& text);
    Q_INVOKABLE void OnFocusNameInputField();
    Q_INVOKABLE void OnClick_OKBtn();
    Q_INVOKABLE void OnClick_CloseBtn();
    void VerifyResult(const QList<int>& flags);
    void FailCreateCharacter() { isCreating = false; }  // OK comes back with the next check that passes

    VIEW_PROPERTY(QString, NameinputField);
    // By rule: 0 has passed and anything else has failed. The layout marks the rules that it has a text for.
    VIEW_PROPERTY(QList<int>, verdicts);
    VIEW_PROPERTY(bool, isAvailable);

private:
    void DoOK();

    QPointer<class UICreateCharacter> createCharacter;
    bool _isFocusedNameInputField = false;
    bool isCreating = false;  // from OK until the server answers the creation
};
