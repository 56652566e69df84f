/*
 * Runs the main chat panel: its log, its input field and its sliding in and out. Public messages
 * arrive through OnPublicMessage(), are put on one line and filtered for bad words, and then go to
 * the log and to the sender's speech bubble. Sending writes nothing to the log itself; a sent line
 * appears there when it comes back as a public message. Text is escaped only as it enters the log,
 * whose rows are markup.
 */
#include "world/chat/UIMainChat.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QRegularExpression>

#include "app/GameInstance.h"
#include "app/analytics/Analytics.h"
#include "engine/Input.h"
#include "net/ServerInstance.h"
#include "protocol/Message.h"
#include "ui/UIInstance.h"
#include "ui/hud/UIMainHUD.h"
#include "ui/hud/UIMenuList.h"
#include "ui/kit/Markup.h"
#include "world/presence/Presence.h"
#include "world/rooms/PartyMaister.h"

namespace {

// Any kind of line break would let a peer begin what looks like someone else's line.
QString OneLine(QString text) {
    // \R takes a carriage return with its line feed as one break, so the pair becomes a single
    // space.
    static const QRegularExpression lineBreak("\\R");
    return text.replace(lineBreak, " ");
}

// A user can talk before publishing a body, or publish one that is unsound.
QString AvatarName(const platform::User& user) {
    QString name;
    // If reading the variables fails, the name stays empty and "Someone" stands in for it.
    engine::Guard([&] { name = user.variables.GetObject(protocol::UserVariable::body).GetText(Flag::FLAG_USER_NAME); });
    return name.isEmpty() ? "Someone" : GameInstance::Instance()->CheckBadWord(OneLine(name));
}

// Null as long as there is no main HUD, so callers have to check.
UIMenuList* Menu() {
    const UIMainHUD* hud = UIInstance::Instance()->MainHUD;
    return hud ? hud->menuList : nullptr;
}

}  // namespace

UIMainChat::UIMainChat() {
    // Connected before ClearChat(), so that the greeting's change of the row count is passed on
    // too.
    connect(ChatText, &RowModel::CountChanged, this, &UIMainChat::logChanged);
    ClearChat();
}

void UIMainChat::AddMessageListener() {
    ServerInstance::Instance()->onPublicMessage.Subscribe(this, &UIMainChat::OnPublicMessage);
}

// Unsubscribes by receiver, so it has to be called on the same object that subscribed.
void UIMainChat::RemoveMessageListener() { ServerInstance::Instance()->onPublicMessage.Unsubscribe(this); }

void UIMainChat::OnPublicMessage(const platform::PublicMessageEvent& event) {
    if (event.sender) printUserMessage(event.sender, GameInstance::Instance()->CheckBadWord(OneLine(event.message)));
}

void UIMainChat::printUserMessage(const platform::UserPtr& user, const QString& message) {
    FakeprintUserMessage(user->isItMe ? "You" : AvatarName(*user), message);
    // The alert is for others' messages that come in while the chat button shows, that is, while
    // the panel is closed.
    if (UIMenuList* menu = Menu(); menu && !user->isItMe && showsChatBtn)
        menu->TurnOnAlert(UIMenuList::eAlertList::chat);
    // The bubble gets the unescaped message, for the own avatar as well.
    presence::ShowSpeechBubble(user, message);
}

void UIMainChat::ClearChat() {
    ChatText->Reset(QStringList{"<b><color=#3a33e0>Hello. Welcome to Quovara!</color></b>"});
}

void UIMainChat::PrintNoticeMessage(const QString& message) {
    ChatText->Append(QStringList{Format("<b><color=#2001CD>{0}</color></b>", Markup::Escape(message))});
}

void UIMainChat::FakeprintUserMessage(const QString& user, const QString& message) {
    // Both parts come from users: without escaping, tags in a name or message would act as markup
    // in the log.
    ChatText->Append(QStringList{Format("<b>{0}:</b> {1}", Markup::Escape(user), Markup::Escape(message))});
}

void UIMainChat::OnClick_OpenMainChat() {
    if (bWaitChatAnim) return;
    SlideTo(1, [this] { ChatAnimOutControl(); });
    // Cleared at once rather than after the slide, so that a message arriving meanwhile raises no
    // alert. Closing sets it again only when the slide has ended.
    showsChatBtn = false;
    if (UIMenuList* menu = Menu()) menu->TurnOffAlert(UIMenuList::eAlertList::chat);
    SendAttributionEvent("LB_Icon_Chat_Sidebar");
    TrackEvent("LobbyChat Opened");
}

void UIMainChat::OnClick_CloseMainChat() {
    // Closing needs bWaitChatAnim to be set, and opening needs it to be clear. ChatAnimInControl()
    // clears it, so the panel can be opened again only after it has slid away.
    if (bWaitChatAnim) SlideTo(0, [this] { ChatAnimInControl(); });
}

void UIMainChat::ChatAnimInControl() {
    showsChatBtn = true;
    bWaitChatAnim = false;
}

void UIMainChat::OnTextEdited(const QString& text) {
    // Has to compare before the new text is stored. Going from nothing to "h" emits the signal;
    // going from "h" to "hi" does not.
    if (inputText.value().isEmpty() && !text.isEmpty()) emit lineBegun();
    inputText = text;
}

void UIMainChat::OnSendMessage() {
    // Comes before the test for emptiness, so that a line consisting only of that syllable counts
    // as text.
    QGuiApplication::inputMethod()->commit();  // a syllable that is still being composed
    // Without a connection the line would go nowhere: it stays in the field.
    if (inputText.value().isEmpty() || !ServerInstance::Instance()->IsLoggedIn()) return;
    // While a party is streaming, the line goes to its live chat instead of the public one.
    if (PartyMaister::Partyroom().IsJoiningStreaming) {
        PartyMaister::Partyroom().SubmitLiveChat(inputText);
    } else if (!GameInstance::Instance()->bChatting) {
        ServerInstance::Instance()->SendPublicMessage(OneLine(inputText));
        SendAttributionEvent("LB_Icon_Chat_Typebar");
    }
    inputText = QString();
}

void UIMainChat::OnEditing(bool editing) {
    // The big screen keeps playing while a line is typed, whatever the keyboard does to the window.
    if (const auto& party = PartyMaister::Partyroom().Party) party->SetOutFocusException("chat", editing);
}

void UIMainChat::OnFrame() {
    const engine::Input& input = engine::Input::Get();
    // Key_Return is the main key and Key_Enter the one on the keypad.
    if (!input.WasPressed(Qt::Key_Return) && !input.WasPressed(Qt::Key_Enter)) return;
    if (!isShown || UIInstance::Instance()->IsExistPopup() || GameInstance::Instance()->bOpenTapExit) return;
    // Does nothing when the panel is already open, but the field still gets the focus through the
    // signal below.
    OnClick_OpenMainChat();
    emit focusWanted();
}

#include "moc_UIMainChat.cpp"
