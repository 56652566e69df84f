#pragma once

#include "platform/gameclient/Entities.h"
#include "ui/SlidePanel.h"
#include "ui/kit/RowModel.h"

// The HUD's chat with everyone in the same room.
class UIMainChat : public SlidePanel {
    Q_OBJECT
    QML_SCREEN
    Q_PROPERTY(RowModel* ChatText MEMBER ChatText CONSTANT)

public:
    UIMainChat();

    void AddMessageListener();
    void RemoveMessageListener();
    void OnPublicMessage(const platform::PublicMessageEvent& event);

    // These take plain text.
    void ClearChat();
    void PrintNoticeMessage(const QString& message);
    void FakeprintUserMessage(const QString& user, const QString& message);

    Q_INVOKABLE void OnClick_OpenMainChat();
    Q_INVOKABLE void OnClick_CloseMainChat();
    Q_INVOKABLE void OnTextEdited(const QString& text);
    Q_INVOKABLE void OnSendMessage();

    // The log, a row of markup to a line, so that a new line costs the same however long the log has grown.
    RowModel* const ChatText = new RowModel(this);
    VIEW_PROPERTY(QString, inputText);
    VIEW_PROPERTY(bool, showsChatBtn){true};
    // While the user joins a streaming party the card shows only its field, whose lines go to the live chat.
    VIEW_PROPERTY(bool, isLiveChat);
    Q_INVOKABLE void OnEditing(bool editing);
    bool bWaitChatAnim = false;  // the panel is open

signals:
    void lineBegun();  // the first letter of a line has been typed
    void logChanged();
    void focusWanted();

private:
    void OnFrame() override;
    void printUserMessage(const platform::UserPtr& user, const QString& message);
    void ChatAnimOutControl() { bWaitChatAnim = true; }
    void ChatAnimInControl();
};
