#pragma once

#include <QImage>

#include "chatroom/board/BoardData.h"
#include "engine/Routine.h"
#include "net/PacketProcessor.h"
#include "ui/UIBase.h"
#include "ui/kit/RowModel.h"

// One choice of the vote being written.
struct ChatVoteContent {
    Q_GADGET
    Q_PROPERTY(int index MEMBER index)
    Q_PROPERTY(QString desc MEMBER desc)
    Q_PROPERTY(QString preview MEMBER preview)

public:
    int index = 0;  // the row's own number, which no other row shares
    QString desc;
    QString imageKey;  // empty until its picture is stored
    QString preview;   // what the row shows: the picked file or the stored key
    QImage picTexture;
};

// The post editor: a new post (text, and a picture or a vote) or a change of a post's text and pin.
class UIChatNoticeWrite : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN
    Q_PROPERTY(RowModel* voteRows MEMBER voteRows CONSTANT)

public:
    struct InInfo : UIData {
        struct VoteInfo {
            QString title;
            QString photoURL;
        };
        QList<VoteInfo> voteInfo;
        bool bCurrentNoti = false;
        board::eChatAnnounceType announceType = board::eChatAnnounceType::Normal;
        QString desc;
        QString photoURL;
        qint64 timeStamp = 0;
        qint64 midx = 0;
        QString boardID;
        QString voteTitle;
    };

    void Init() override;
    void Init(const UIData& InData) override;
    void Release() override;

    Q_INVOKABLE void OnClick_OK(const QString& text, bool pin, const QString& title);
    Q_INVOKABLE void OnClick_Exit(const QString& text, bool pin);
    Q_INVOKABLE void OnClick_PicButton();
    Q_INVOKABLE void OnClick_VoteButton();
    Q_INVOKABLE void ExitPicOrVote();
    Q_INVOKABLE void OnClick_AddButton();
    Q_INVOKABLE void DeleteContent(int index);
    Q_INVOKABLE void SetChoiceText(int index, const QString& text);
    Q_INVOKABLE void PickChoiceImage(int index);
    // The text field's focus: the keyboard comes up with it and the footer rides above it.
    Q_INVOKABLE void OnBegineEdit();
    Q_INVOKABLE void OnEndEdit();

    // The picked file, read and then stored under an id that the server issues.
    void PickPicture(const QString& file, int choice);
    void RECIEVE_PACKET_IMAGE_UUID(const protocol::Object& data);
    void UploadCallback(bool bResult, const QString& key);
    void ChoiceUploadCallback(int index, bool bResult, const QString& key);

    VIEW_PROPERTY(bool, bEdit){false};
    VIEW_PROPERTY(int, currentType){0};
    VIEW_PROPERTY(QString, starText);
    VIEW_PROPERTY(QString, startText);
    VIEW_PROPERTY(bool, startPin){false};
    VIEW_PROPERTY(QString, startTitle);
    VIEW_PROPERTY(QString, preview);  // the picture shown: a file or a stored key
    VIEW_PROPERTY(double, previewWidth){400};
    VIEW_PROPERTY(double, previewHeight){400};
    VIEW_PROPERTY(bool, canAddChoice){true};
    VIEW_PROPERTY(bool, canDeleteChoice){false};
    VIEW_PROPERTY(bool, voteLocked){false};
    VIEW_PROPERTY(double, footerLift){0};  // how far the keyboard lifts the footer

    RowModel* const voteRows = new RowModel(this);
    InInfo ininfo;
    QString pictureKey;

private:
    void SetButtonSelect(board::eChatAnnounceType type);
    void InitVote();
    void Listen(const QString& command);
    void Answered(const protocol::Object& reply, bool create);
    void SetRows(const QList<ChatVoteContent>& rows);
    QList<ChatVoteContent> Rows() const;
    int RowOf(int index) const;

    QImage picTexture;
    int selectedContent = -1;  // the choice whose picture is being stored, by its number
    int nextIndex = 0;
    bool bInit = false;
    QList<PacketProcessor*> processors;
    engine::RoutineHandle keyboardWait;  // until the keyboard's height is known
};
