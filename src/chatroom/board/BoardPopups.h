#pragma once

#include <functional>

#include "net/ExtensionRequestManager.h"
#include "protocol/Message.h"
#include "ui/UIBase.h"

// The delete confirmation of a post.
class UIChatNoticeRemovePopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    struct ChatNoticeRemoveInfo : UIData {
        QString boardID;
        std::function<void(const QString&)> deleteAction;
    };

    void Init(const UIData& InData) override;
    Q_INVOKABLE void OnClick_Confirm();
    Q_INVOKABLE void OnClick_Cancel() { ExitPopup(); }

    VIEW_PROPERTY(QString, DescText);
    ChatNoticeRemoveInfo info;
};

// The post menu: the writer's Modify and Delete, the ambassador's Delete on another's post.
class UIBoardOptionPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    struct InInfo : UIData {
        qint64 midx = 0;
        QString boardID;
    };

    void Init(const UIData& InData) override;
    Q_INVOKABLE void OnClick_Modity();
    Q_INVOKABLE void OnClick_Delete();
    Q_INVOKABLE void OnClick_Panel();  // the background: plays the closing clip, then closes

    VIEW_PROPERTY(bool, writterMenu){false};
    VIEW_PROPERTY(bool, adminMenu){false};
    InInfo ininfo;

private:
    bool opened = false;
};

// The reply menu: copy, and delete or report.
class UIReplyOptionPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    struct InInfo : UIData {
        QString boardID;
        QString replyID;
        QString desc;
        qint64 midx = 0;
    };

    void Init(const UIData& InData) override;
    Q_INVOKABLE void OnClick_Copy();
    Q_INVOKABLE void OnClick_Delete();
    Q_INVOKABLE void OnClick_Report();
    Q_INVOKABLE void OnClick_Close() { ExitPopup(); }

    VIEW_PROPERTY(bool, deleteButton){false};
    VIEW_PROPERTY(bool, reportButton){false};
    InInfo ininfo;
};

// Edits About ("Information") or Rules.
class UIChatNoticeEditRules : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    struct NoticeEditRulesData : UIData {
        enum class eChatNoticeType { About = 0, Rules = 1, None = 2 };
        eChatNoticeType chatNoticeType = eChatNoticeType::None;
        QString _rulesDesc;
    };

    void Init(const UIData& InData) override;
    Q_INVOKABLE void OnValueChange(const QString& text);
    Q_INVOKABLE void OnClick_OkBtn();
    Q_INVOKABLE void Onclick_BackBtn();
    // Saves the text; the editor stays, with it, until the server has taken it.
    void Save(bool isRules, const QString& edited);
    // The server's answer to a save of About or Rules: the editor closes on a success, and says why on a refusal.
    static void Answered(const protocol::Object& reply);

    VIEW_PROPERTY(QString, titleText);
    VIEW_PROPERTY(QString, startText);
    VIEW_PROPERTY(bool, okButton){false};
    NoticeEditRulesData indata;
    QString tmp_DescText;

private:
    QString text;
    AwaitedAnswer saving;
};

// Asks whether to save (1) or discard (0) an edit of About or Rules.
class UIChatNoticeEditPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    struct InInfo : UIData {
        qint32 type = 0;
        qint32 editType = 0;  // 0 About, 1 Rules
        QString editDesc;
    };

    void Init(const UIData& InData) override;
    Q_INVOKABLE void OnClick_Confirm();
    Q_INVOKABLE void OnClick_Exit() { ExitPopup(); }

    VIEW_PROPERTY(int, type){-1};
    InInfo ininfo;
};
