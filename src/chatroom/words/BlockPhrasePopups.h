#pragma once

#include "protocol/Limits.h"
#include "ui/UIBase.h"
#include "ui/kit/RowModel.h"

// The own blocked words: add one, remove one. The rows follow the server's answers.
class UIBlockPhrasePopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN
    Q_PROPERTY(RowModel* blockPhraseContents MEMBER blockPhraseContents CONSTANT)

public:
    static constexpr qsizetype MinWord = Limit::blockedWordMin;
    static constexpr qsizetype MaxWord = Limit::blockedWordMax;

    void Init() override;
    void CreateContent(const QString& word);
    void RemoveContent(const QString& word);
    // Why a word cannot be added, or nothing.
    QString CheckWord(const QString& word) const;

    Q_INVOKABLE void OnInputChanged(const QString& text);
    Q_INVOKABLE void OnClick_Add();
    Q_INVOKABLE void OnClick_Remove(const QString& word);
    Q_INVOKABLE void OnClick_Info();
    Q_INVOKABLE void OnClick_Exit() { ExitPopup(); }

    VIEW_PROPERTY(QString, inputText);

private:
    RowModel* const blockPhraseContents = new RowModel(this);
};

// What blocked words do.
class UIBlockPhraseInfoPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN
};

namespace chatroom {
void Send_PACKET_WORD_BLOCK(const QString& word);
}
