#pragma once

#include <QQuickItem>

#include "chatparty/ChatPartyData.h"
#include "chatparty/CurrentChat.h"
#include "chatparty/ReactionContainer.h"
#include "chatparty/messages/ChatRow.h"
#include "ui/kit/RowModel.h"

// The message list's rows, which a layout's delegate chooser tells apart by their `kind`.
class ChatRowModel : public RowModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")

public:
    using RowModel::RowModel;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "row"}, {Qt::UserRole + 1, "kind"}}; }
};

// The room screen of a chat party.
class UIChatPartyPopup : public CurrentChat {
    Q_OBJECT
    QML_SCREEN
    Q_PROPERTY(ChatRowModel* Rows MEMBER Rows CONSTANT)
    Q_PROPERTY(RowModel* Faces MEMBER Faces CONSTANT)
    Q_PROPERTY(RowModel* Reactions READ Reactions CONSTANT)
    // Where the confetti goes while it is to stay over the popups
    Q_PROPERTY(QQuickItem* rootCanvas READ RootCanvas CONSTANT)

public:
    enum class KeyboardState { None = -1, Show = 0, Hide = 1 };

    void Init() override;
    void Init(const UIData& InData) override;
    void Release() override;

    ::CurrentChatType CurrentChatType() const override { return ::CurrentChatType::ChatParty; }
    void SelectEmoticon(int _emoNum) override;
    void AnalyticsTrackEmo(int _type, int _group) override;
    ChatMsgPtr GetChatMsgAt(int _index) const override;
    void OnUrlLoadCompleted(int _index) override;
    void DeleteMessage(const QString& _cidx) override;
    void OnItemSizeChanged(int _index) override;
    void OnClick_Profile(qint64 _midx) override;
    void OnHold_ChatMsg(qint64 _midx, const QString& _messageText, const QString& _cidx) override;

    // Called by replies
    void SetChatRoomInfo();
    void OnChatting_Reflush(qint64 _midx);
    void RefreshMessage(const QString& cidx);  // its row, after a delete push
    void RefreshRow(int messageIndex);
    // Builds the message list anew, as when a conversation that lay over it closes.
    void OnReflushInit() { DoInitScrollView(); }
    void ShowReaction(int kind);
    RowModel* Reactions() const { return reactions.Bubbles; }
    // A bubble's flight has ended.
    Q_INVOKABLE void ReturnReactionObject(int bubble) { reactions.ReturnReactionObject(bubble); }
    void SwitchEventState(bool eventOn);
    void SetFiveMinuteTimerConvert(qint64 seconds);
    void SetTotalTimerConvert(qint64 seconds);
    void SetPointConvert(int pointType);
    void FiveMinPointAni();
    // The bar of the pinned post comes back, or goes away to its button.
    Q_INVOKABLE void OnClick_NoticeBtn();
    Q_INVOKABLE void OnClick_CloseNotice();
    void SetStartPointBoard();
    void PlayConfetti(const std::shared_ptr<ChatMsgAchievementPointNotice>& notice);
    static bool Check_Permission_High();
    static QString ShareLinkOf(const ChattingInfo& room);
    static QQuickItem* RootCanvas();
    static UIChatPartyPopup* Open();

    // Bound to the layout
    Q_INVOKABLE void InputFieldOnvalueChange(const QString& text);
    Q_INVOKABLE void OnClick_SendInputfieldText() { SendChatMsg(tmp_emoNum.value()); }
    Q_INVOKABLE void OnClick_Emoticon();
    Q_INVOKABLE void CloseEmoticon();
    Q_INVOKABLE void HideEmoticonLayout();  // the picker goes; a previewed emoticon stays
    Q_INVOKABLE void OnClick_Reaction(int num);
    Q_INVOKABLE void OnClick_UserList();
    Q_INVOKABLE void OnClick_MoveToLastMessage();
    Q_INVOKABLE void ScrollOnValueChange(double belowTheTop);
    Q_INVOKABLE void OnClick_Exit();
    Q_INVOKABLE void OnClick_SendPicture();
    // The input field gains or loses the focus: the on-screen keyboard comes up or goes down.
    Q_INVOKABLE void OnBegineEdit();
    Q_INVOKABLE void OnEndEdit();
    void PickPhoto(const QString& file);
    void RECIEVE_PACKET_IMAGE_UUID(const QString& id, int type);

    ChatRowModel* const Rows = new ChatRowModel(this);
    RowModel* const Faces = new RowModel(this);  // the member indexes of who is in the party, for the lounge's row

    VIEW_PROPERTY(QString, titleText);
    VIEW_PROPERTY(QString, newMessageName);  // the new-message notice, shown while not empty
    VIEW_PROPERTY(QString, newMessageText);
    // The point board
    VIEW_PROPERTY(bool, isEventCheck);
    VIEW_PROPERTY(QString, onUserCountText);
    VIEW_PROPERTY(QString, pointText);
    VIEW_PROPERTY(QString, offUserCountText);
    VIEW_PROPERTY(QString, fiveTimerText);
    VIEW_PROPERTY(QString, totalTimerText);
    VIEW_PROPERTY(int, eventPoint){5};
    VIEW_PROPERTY(bool, confettiOn);
    VIEW_PROPERTY(bool, confettiOverPopups);  // from opening the participants until the screen's exit
    // The footer: how far the keyboard lifts it, and which of its buttons show
    VIEW_PROPERTY(double, footerLift);
    VIEW_PROPERTY(bool, otherButtonsOn){true};
    VIEW_PROPERTY(bool, isReactionButtonOn){true};
    VIEW_PROPERTY(bool, noticeOpen){true};

    bool canReact = true;
    KeyboardState keyboardState = KeyboardState::None;

signals:
    void deselectInput();
    void titleSet();

private:
    const ChatMsgContainer& ChatMessages() const override;
    void OnFixedStep() override;
    void SendChatMsg(int _emoticonNum);
    bool CheckCanSendMessage() const { return tmp_emoNum.value() != -1 || !inputText.value().isEmpty(); }
    void DoInitScrollView();
    ChatRow BuildRow(int rowIndex) const;
    void InitCreatorRoomSetting();
    void StopConfetti();
    engine::Routine CloseNotice();
    void DoKeyboardHeightChange(double h);
    void UpdateMessageInputPosition(double h);

    ReactionContainer reactions{this};
    engine::RoutineHandle noticeMove;
    std::shared_ptr<ChatMsgAchievementPointNotice> confettiNotice;  // the notice whose animation the confetti times
    engine::RoutineHandle keyboardWait;                             // until the keyboard's height is known
};
