#pragma once

#include <QPointer>
#include <functional>

#include "chatroom/board/BoardData.h"
#include "net/ExtensionRequestManager.h"
#include "net/PacketProcessor.h"
#include "ui/UIBase.h"
#include "ui/kit/RowModel.h"

class ResponseListenerContainer;

// The notice board page: "Info" (About and Rules) and "Announcement" (the post list and one post). It lives inside
// the info board's tab; its request processors are registered only while it is active.
class UIChatNotice : public UIBase {
    Q_OBJECT
    QML_SCREEN
    Q_PROPERTY(RowModel* posts MEMBER posts CONSTANT)
    Q_PROPERTY(RowModel* choices MEMBER choices CONSTANT)
    Q_PROPERTY(RowModel* replies MEMBER replies CONSTANT)

public:
    // Makes the page in `parent` (the info board's tab); `close` is what its back button does.
    static UIChatNotice* Mount(QObject* owner, QQuickItem* parent, std::function<void()> close);
    // The active page, if any: the post view and the menus send through it.
    static UIChatNotice* Active();

    void Activate();
    void Deactivate();

    // Who sees the writing buttons
    bool IsOverModerator() const;

    Q_INVOKABLE void OnClickInfo();
    Q_INVOKABLE void OnClickAnnounce();
    Q_INVOKABLE void OnClickBack();
    Q_INVOKABLE void OnClick_BackBtnInPost();
    Q_INVOKABLE void OnClick_AboutEdit();
    Q_INVOKABLE void OnClick_RuleEdit();
    Q_INVOKABLE void Onclick_AddNotice();
    // The list's rows
    Q_INVOKABLE void OnClick_Row(const QString& boardID);
    Q_INVOKABLE void OnClick_RowEdit(const QString& boardID);
    Q_INVOKABLE void OnClick_RowDelete(const QString& boardID);
    // The post view
    Q_INVOKABLE void OnClick_Like();
    Q_INVOKABLE void OnClick_Content(const QString& voteID);
    Q_INVOKABLE void OnClick_VoteButton();
    Q_INVOKABLE bool OnClick_SendReplyWrite(const QString& text);  // whether it went
    Q_INVOKABLE void OnClick_Picture();
    Q_INVOKABLE void OnClick_BoardOption();
    Q_INVOKABLE void OnHold_Reply(int index);  // a press held for a second

    // One step back: from the post to the list, else the page closes.
    void SetButtons();
    void SetDesc(const QString& information, const QString& rules);
    // The pinned post of the notice bar.
    void OpenPost(const QString& boardID);

    void SendModifyBegin(const QString& boardID);
    void SendDelete(const QString& boardID);
    void SendReplyDelete(const QString& boardID, const QString& replyID);

    // Sub-views and buttons
    VIEW_PROPERTY(bool, infoShown){false};
    VIEW_PROPERTY(bool, postShown){false};
    VIEW_PROPERTY(bool, canWrite){false};  // add-post, About and Rules edit
    VIEW_PROPERTY(bool, canSwipe){false};  // rows slide open to edit and delete
    VIEW_PROPERTY(bool, listLoading){true};
    VIEW_PROPERTY(QString, aboutText);
    VIEW_PROPERTY(QString, rulesText);
    // The shown post
    VIEW_PROPERTY(QString, boardID);
    VIEW_PROPERTY(double, writerMidx){0};  // a layout's number
    VIEW_PROPERTY(QString, writerName);
    VIEW_PROPERTY(QString, postText);
    VIEW_PROPERTY(QString, postPicture);
    VIEW_PROPERTY(QString, postDate);
    VIEW_PROPERTY(int, postType){0};
    VIEW_PROPERTY(QString, voteTitle);
    VIEW_PROPERTY(bool, liked){false};
    VIEW_PROPERTY(QString, likeCountText){"0"};
    VIEW_PROPERTY(bool, canOption){false};
    // The vote: before (cover until a choice is picked), sent (button disabled), after (counts and bars).
    VIEW_PROPERTY(bool, bVote){false};
    VIEW_PROPERTY(QString, voteIndex);
    VIEW_PROPERTY(bool, voteCover){true};
    VIEW_PROPERTY(bool, voteButtonEnabled){true};
    VIEW_PROPERTY(QString, voteButtonText){"Touch to vote"};
    VIEW_PROPERTY(bool, participantsShown){false};
    VIEW_PROPERTY(QString, participantsText);
    VIEW_PROPERTY(double, barProgress){0};  // the bars grow from 0 to their share

    RowModel* const posts = new RowModel(this);  // newest first
    RowModel* const choices = new RowModel(this);
    RowModel* const replies = new RowModel(this);
    bool bViewWaitting = false;
    QList<board::NoticeBoardInfo> boardInfos;
    QString currentStarName;

protected:
    void OnDestroy() override;

private:
    void RECIEVE_PACKET_NOTICE_BOARD_LIST(const protocol::Object& data);
    void RECIEVE_PACKET_NOTICE_BOARD_DELETE(const protocol::Object& data);
    void RECIEVE_PACKET_NOTICE_BOARD_MODIFY_BEGIN(const protocol::Object& data);
    void RECIEVE_PACKET_NOTICE_BOARD_VIEW(const protocol::Object& data);
    void RECIEVE_PACKET_NOTICE_BOARD_VOTE(const protocol::Object& data);
    void RECIEVE_PACKET_BOARD_LIKE(const protocol::Object& data);
    void RECIEVE_PACKET_BOARD_REPLY_WRITE(const protocol::Object& data);
    void RECIEVE_PACKET_BOARD_REPLY_LIST(const protocol::Object& data);
    void RECIEVE_PACKET_BOARD_REPLY_DELETE(const protocol::Object& data);

    PacketProcessor* Processor(const QString& command) const;
    void Send(const QString& command, protocol::Object packet);
    void SetVotePercent(int total);
    QList<board::VoteInfo> Choices() const;

    QList<PacketProcessor*> processors;
    std::function<void()> close;
    engine::RoutineHandle bars;
    AwaitedAnswer vote;  // the choice stays picked, and the counts come, once the server has taken the vote
};

namespace board {

// Rule A: the star of the room the user is in, or none.
void PutStarName(protocol::Object& packet);
void Send_PACKET_PARTY_ROOM_INFO_DETAIL();
void Send_PACKET_CHAT_ABOUT_UPDATE(const QString& about);
void Send_PACKET_CHAT_RULE_UPDATE(const QString& rules);
// Opens the info board on its board tab, at the pinned post that the chat party's notice bar shows.
void MoveToSmartInfoboardNotice();
// Opens the info board.
void OpenInfoBoard();
// A board reply's report is answered with its id, and a refusal without.
void RECIEVE_PACKET_REPORT_NOTICE_BOARD_REPLY(const protocol::Object& data);
void DoInitListener_Board(ResponseListenerContainer& listeners);

}  // namespace board
