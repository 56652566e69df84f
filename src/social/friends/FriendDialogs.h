#pragma once

#include "net/ExtensionRequestManager.h"
#include "protocol/Limits.h"
#include "protocol/Object.h"
#include "ui/UIBase.h"

// The report form, which decides from its record, and from whether a chat party is open, what is reported.
class UIReportPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    // What a report is about: a user, a message, a chat picture (with its sender and message) or a board reply.
    struct ReportData : UIData {
        QString messageID;
        qint64 midx = 0;
        QString photoURL;
        QString replyID;
    };
    static constexpr int reasonCount = 5;
    static constexpr qsizetype maxComment = Limit::reportComment;

    static void Open(const ReportData& data);
    // The server's answer to the report that the open form sent: the form gives way to the thanks, or a refusal is
    // told and the form stays as it was.
    static void Answered(const protocol::Object& reply);

    void Init(const UIData& InData) override;
    // Reasons count from 1.
    Q_INVOKABLE void OnClick_Button(int num);
    Q_INVOKABLE void OnValueChange(const QString& text);
    Q_INVOKABLE void OnClick_Send();
    Q_INVOKABLE void OnClick_Close() { ExitPopup(); }

    VIEW_PROPERTY(QString, countText){"(0/200)"};
    VIEW_PROPERTY(QString, sendText);
    VIEW_PROPERTY(bool, sendButton){false};
    VIEW_PROPERTY(QList<bool>, selectImgae){QList<bool>(reasonCount, false)};
    VIEW_PROPERTY(qint32, type){0};

private:
    // What the form reports, or false when it names nothing.
    bool Send(qint32 reason, const QString& comment) const;

    std::optional<ReportData> info;
    AwaitedAnswer answer;
};

// Tells that a report has arrived.
class UIReportCompletePopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    static void Open();
    Q_INVOKABLE void ClosePopup() { ExitPopup(); }
};

// "Block {0}": confirming sends the block.
class P_UIBlockUserPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    struct Ininfo : UIData {
        qint64 midx = 0;
        QString userName;
    };

    static void Open(qint64 midx, const QString& userName);

    void Init(const UIData& InData) override;
    Q_INVOKABLE void OnClic_OK();
    Q_INVOKABLE void OnClic_Cancel() { ExitPopup(); }

    VIEW_PROPERTY(QString, titleText);

private:
    Ininfo ininfo;
};

// "UNFRIEND {0}": confirming removes the friend.
class UIUnfriendUserPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    struct Ininfo : UIData {
        QString userName;
        qint64 midx = 0;
    };

    static void Open(qint64 midx, const QString& userName);

    void Init(const UIData& InData) override;
    Q_INVOKABLE void OnClick_Confirm();
    Q_INVOKABLE void OnClick_Cancel() { ExitPopup(); }

    VIEW_PROPERTY(QString, titleText);
    VIEW_PROPERTY(QString, descText);

private:
    Ininfo ininfo;
};
