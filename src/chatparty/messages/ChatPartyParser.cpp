/*
 * Converts chat data in three directions: server records into ChatMsg objects, those into rows for
 * the screen, and the user's input into a record to send. Init registers the handlers by direction
 * and packet, Parse passes data to them, and Release drops them. The handlers lean on MakeChatMsg,
 * MakeChatRow and MakeChatBody, which work without the manager. Conversions can have side effects:
 * making a row writes display flags into the message, and a received picture joins the party's
 * photo list.
 */
#include "chatparty/messages/ChatPartyParser.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "app/GameInstance.h"
#include "app/Logger.h"
#include "chatparty/ChatPartyManager.h"
#include "chatparty/messages/ChatMsgInfo.h"
#include "chatparty/messages/ChatPartyModel.h"
#include "media/PictureAddress.h"
#include "protocol/Commands.h"
#include "world/rooms/PartyMaister.h"
#include "world/rooms/PartyManager.h"

namespace {

using ChatPartyModel::CHATPARTY_MESSAGE;
using ChatPartyModel::CHATPARTY_NOTI;
using Output = Parser::Output;

constexpr int EmoticonCount = 55;

// An emoticon's number from the body; 0 for anything but a whole number of 1 to 55.
int EmoticonOf(const QJsonValue& value) {
    const double number = value.toDouble(0);
    return number >= 1 && number <= EmoticonCount && number == static_cast<int>(number) ? static_cast<int>(number) : 0;
}

Output STM_PACKET_CHAT(const IParseInputData& input, const IParseHelper*) {
    const auto& record = dynamic_cast<const CHATPARTY_MESSAGE&>(input);
    std::unique_ptr<ChatMsg> message = MakeChatMsg(record);
    if (!message) return nullptr;
    // Pictures also join the party's photo list, if there is one. An empty key, left by an address
    // outside the chat's store, is kept out.
    if (const auto* picture = dynamic_cast<const ChatMsgPicture*>(message.get());
        picture && !picture->imageKey.isEmpty())
        if (auto& photos = PartyMaister::ChatParty().ChatPartyPhotoInfo)
            photos->Add({picture->imageKey, record.FLAG_SENDER_USER_NAME, record.FLAG_MESSAGE_IDX,
                         record.FLAG_USER_MIDX, record.FLAG_TIMESTAMP});
    return message;
}

template <class Notice>
Output STM_NOTICE(const IParseInputData& input, const IParseHelper*) {
    return std::make_unique<Notice>(dynamic_cast<const CHATPARTY_NOTI&>(input));
}

// What the row of a message shows of its sender's role: only a party's rows, only for one on the list.
int MarkOf(const ChatMsg& message) {
    if (message.chatType != eChatType::ChatParty) return -1;
    // The permission comes from the present user list, not from the grade stored in the message,
    // so a remade row follows a change of role. -1 means no mark.
    const auto* user = PartyMaister::ChatParty().chattingUserListInfo.GetUserInfo(message.midx);
    return user && user->permission >= 0 && user->permission <= 2 ? user->permission : -1;
}

// Picks the template name, which is also the key into ChatMsgInfo::Of. A text is
// "ChatMsgItemTextMeNoName" when own, "ChatMsgItemTextNoName" when it continues another sender's
// run and "ChatMsgItemText" when it starts one. Permission and None give an empty name.
QString KindOf(const ChatMsg& message, bool own) {
    QString kind;
    switch (message.msgType) {
    case eMsgType::Text: kind = "ChatMsgItemText"; break;
    case eMsgType::Picture: kind = "ChatMsgItemPicture"; break;
    case eMsgType::Emoticon: kind = "ChatMsgItemEmoticon"; break;
    case eMsgType::EmoticonWithText: kind = "ChatMsgItemEmoticonWithText"; break;
    case eMsgType::URL: kind = "ChatMsgItemURL"; break;
    case eMsgType::Enter:
    case eMsgType::Leave:
    case eMsgType::Ban:
    case eMsgType::Mute: return "ChatMsgItemNoti";
    case eMsgType::Achievement: return "ChatMsgItemAchievement";
    default: return {};
    }
    if (own) return kind + "MeNoName";
    return message.isSamePerson ? kind + "NoName" : kind;
}

QString AchievementText(const ChatMsgAchievementPointNotice& notice) {
    const QString hours = QString::number(notice.AchievementTime);
    // The type picks the wording; 11 is the singular, "1 hour of partying!". A type not listed
    // gives an empty text.
    switch (notice.AchievementTextType) {
    case 0: return hours + " hours already! Congratulations!";
    case 1: return hours + " hours of partying! Great job!";
    case 3: return hours + " hours! Keep the chat going!";
    case 6: return "You have reached " + hours + " hours! Amazing!";
    case 11: return hours + " hour of partying! Great job!";
    default: return {};
    }
}

// Works out the flags from the messages on either side; i counts from 0, and beyond the ends
// ContentAt gives null. A newly appended message changes the flags of the one above it, so that
// row has to be made again too.
void SetDisplayFlags(ChatMsg& message, const ChatMsgContainer& messages, int i) {
    const ChatMsgPtr before = messages.ContentAt(i - 1);
    const ChatMsgPtr after = messages.ContentAt(i + 1);
    message.SetIndex(i);
    message.SetIsSamePerson(before && before->midx == message.midx && !before->IsNoti() && !message.IsNoti());
    message.SetisNewChat(!after);
    // The labels are compared, not the raw times: two messages match when they would show the same
    // time.
    message.SetIsSameTimeStamp(!after || PartyManager::SetTimeStamp(after->timeStamp) ==
                                             PartyManager::SetTimeStamp(message.timeStamp));
    message.SetTimeUseSamePerson(!after || after->midx == message.midx);
}

void FillText(ChatRow& row, const ChatMsg& message, const QString& text) {
    row.hidden = message.hide != 0;
    row.text = row.hidden ? "deleted message" : text;
}

// A link whose card is not shown, deleted or not found, keeps the compact bubble of a text.
void SetBubble(ChatRow& row) {
    const ChatMsgInfo::Padding padding = ChatMsgInfo::Of(row.kind);
    const bool isLink = row.kind.startsWith("ChatMsgItemURL");
    // With its card "ChatMsgItemURL" gets 133 by 493; without it 133 by 77, the same as
    // "ChatMsgItemText".
    row.padding = isLink && !row.card ? padding.second : padding.padding;
    row.widePadding = isLink ? row.padding : padding.second;
    // An emoticon alone has a fixed bubble: 433 by 372 with the name, 410 by 350 for the two
    // nameless kinds.
    if (row.kind.startsWith("ChatMsgItemEmoticon") && !row.kind.contains("WithText"))
        row.bubble = ChatMsgInfo::EmoticonBubble(row.kind == "ChatMsgItemEmoticon");
}

Output MTV_PACKET_CHAT(const IParseInputData& input, const IParseHelper* context) {
    const auto* helper = dynamic_cast<const ChatPartyParser::ParseHelper*>(context);
    if (!helper) return nullptr;
    auto holder = std::make_unique<ChatPartyParser::ViewDataHolder>();
    const int count = helper->messages.ListCount();
    // Positions run from 1. With 10 messages, 0 and 11 are the blank rows above and below, which
    // get a default row and leave the message untouched.
    if (helper->index == 0 || helper->index == count + 1) return holder;
    // SetDisplayFlags writes into the message, so the object passed in must not itself be const.
    auto& message = const_cast<ChatMsg&>(dynamic_cast<const ChatMsg&>(input));
    // The assignment yields holder->item itself, so mark and color below are written into the
    // result.
    ChatRow& row = holder->item = MakeChatRow(message, helper->messages, helper->index);
    row.mark = MarkOf(message);
    if (const auto& controller = PartyMaister::ChatParty().Message; controller && !message.IsNoti())
        row.color = controller->GetChatBubbleColorByMIDX(message.midx);
    return holder;
}

Output VTS_PACKET_CHAT(const IParseInputData& input, const IParseHelper*) {
    const auto& chat = dynamic_cast<const ChatInputData&>(input);
    auto record = std::make_unique<CHATPARTY_MESSAGE>();
    record->FLAG_CHAT_MESSAGE = MakeChatBody(chat);
    // On the way out this field names the receiver, not the sender.
    record->FLAG_USER_MIDX = chat.targetMidx;
    return record;
}

}  // namespace

// Chooses the message type by which keys the body has. The test for both "text" and "emo" must
// come first, since either single test would match such a body too; "pic" counts only when neither
// is there. Broken JSON, a body that is not an object or one with none of the three keys gives
// null.
std::unique_ptr<ChatMsg> MakeChatMsg(const CHATPARTY_MESSAGE& record) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(record.FLAG_CHAT_MESSAGE.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return nullptr;
    const QJsonObject body = document.object();
    // A text or a picture that is no string makes no message; an emoticon that is no number shows none.
    if ((body.contains("text") && !body["text"].isString()) || (body.contains("pic") && !body["pic"].isString())) {
        Logger::Log("A message body with a member of the wrong type is skipped", LogLevel::WARN);
        return nullptr;
    }
    if (body.contains("text") && body.contains("emo"))
        return std::make_unique<ChatMsgEmoticonWithText>(record, EmoticonOf(body["emo"]), body["text"].toString());
    if (body.contains("text")) {
        const QString text = body["text"].toString();
        // A link message keeps its whole text, not only the link in it.
        if (GameInstance::GetChatMsgURL(text).isEmpty()) return std::make_unique<ChatMsgText>(record, text);
        return std::make_unique<ChatMsgURL>(record, text);
    }
    if (body.contains("emo")) return std::make_unique<ChatMsgEmoticon>(record, EmoticonOf(body["emo"]));
    if (body.contains("pic")) {
        const QString key = body["pic"].toString();
        // Only the chat's own store is loaded from; another address shows an empty picture.
        return std::make_unique<ChatMsgPicture>(record, ChatPartyParser::IsPictureKey(key) ? key : QString());
    }
    return nullptr;
}

// position counts from 1 and has to be the place of this message in messages, as the neighbours
// are looked up from it. The flags are set first because KindOf and the time fields read them.
ChatRow MakeChatRow(ChatMsg& message, const ChatMsgContainer& messages, int position) {
    ChatRow row;
    SetDisplayFlags(message, messages, position - 1);
    // The user's own joining or leaving carries the same midx, but a notice is not shown as an own
    // message.
    const bool own = message.midx == GameInstance::Instance()->MIDX && !message.IsNoti();
    row.kind = KindOf(message, own);
    row.index = message.index;
    row.midx = message.midx;
    row.cidx = message.cidx;
    row.name = message.senderName;
    row.photo = message.memberPhoto;
    row.own = own;
    row.continued = message.isSamePerson;
    row.time = PartyManager::SetTimeStamp(message.timeStamp);
    row.showTime =
        PartyManager::SetTimeStampSwitch(message.isNewChat, message.isSameTimeStamp, message.isTimeUseSamePerson);

    if (const auto* text = dynamic_cast<const ChatMsgText*>(&message)) {
        FillText(row, message, text->textMessage);
    } else if (const auto* link = dynamic_cast<const ChatMsgURL*>(&message)) {
        FillText(row, message, link->textMessage);
        // FillText has to run before this, since it sets row.hidden.
        row.card = !row.hidden && link->bCheckURL && link->isAvailableURL;
        row.ogTitle = link->ogTitle.isEmpty() ? "No Title" : link->ogTitle;
        row.ogDesc = link->ogDesc.isEmpty() ? "No Desc" : link->ogDesc;
        row.ogImage = link->ogImage;
        row.ogUrl = link->ogURL.isEmpty() ? link->textMessage.trimmed() : link->ogURL;
    } else if (const auto* emoticon = dynamic_cast<const ChatMsgEmoticon*>(&message)) {
        row.emoticon = emoticon->emoData;
    } else if (const auto* both = dynamic_cast<const ChatMsgEmoticonWithText*>(&message)) {
        row.emoticon = both->emoData;
        FillText(row, message, both->textMessage);
    } else if (const auto* picture = dynamic_cast<const ChatMsgPicture*>(&message)) {
        row.picture = picture->imageKey;
    } else if (message.msgType == eMsgType::Enter) {
        row.text = message.senderName + " Joined chat!";
    } else if (message.msgType == eMsgType::Leave) {
        row.text = message.senderName + " Left the Chat Party.";
    } else if (message.msgType == eMsgType::Ban) {
        row.text = message.senderName + " has been kicked out.";
    } else if (message.msgType == eMsgType::Mute) {
        row.text = message.senderName + " has been muted.";
    } else if (const auto* notice = dynamic_cast<const ChatMsgAchievementPointNotice*>(&message)) {
        row.text = AchievementText(*notice);
        row.celebrating = notice->isAniPlay;
    }
    // Last, because the padding depends on row.kind and row.card.
    SetBubble(row);
    return row;
}

// Emoticon 7 with "hi" gives {"emo":7,"text":"hi"}, 7 alone {"emo":7}, and -1 with "hi"
// {"text":"hi"}. With neither, an empty text is sent, so the body has at least one key.
QString MakeChatBody(const ChatInputData& input) {
    QJsonObject body;
    if (input.emoNum != -1) body["emo"] = input.emoNum;
    if (input.emoNum == -1 || !input.chatMessage.isEmpty()) body["text"] = input.chatMessage;
    // QJsonObject orders keys alphabetically, which puts "emo" before "text" as the body wants.
    return QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact));
}

bool ChatPartyParser::IsPictureKey(const QString& value) {
    return value.startsWith("ChatImage/") && PictureAddress::IsStorageKey(value);
}

void ChatPartyParser::Init() {
    Manager = std::make_unique<ParsingManager>();
    auto toModel = std::make_unique<SrvToModelParser>();
    toModel->InitParsingDelegateContainer();
    toModel->AddDelegate(Packet::PACKET_CHAT, STM_PACKET_CHAT);
    toModel->AddDelegate(Packet::PACKET_NOTI_ENTER_CHAT, STM_NOTICE<ChatMsgEnterNotice>);
    toModel->AddDelegate(Packet::PACKET_NOTI_LEAVE_CHAT, STM_NOTICE<ChatMsgLeaveNotice>);
    toModel->AddDelegate(Packet::PACKET_CHAT_ACHIEVEMENT, STM_NOTICE<ChatMsgAchievementPointNotice>);
    Manager->Add(ParserType::SRVtoMODEL, std::move(toModel));

    auto toView = std::make_unique<ModelToViewParser>();
    toView->InitParsingDelegateContainer();
    // Notices can come this way too: the handler takes a ChatMsg of whatever kind, and MakeChatRow
    // tells them apart.
    toView->AddDelegate(Packet::PACKET_CHAT, MTV_PACKET_CHAT);
    Manager->Add(ParserType::MODELtoVIEW, std::move(toView));

    auto toServer = std::make_unique<ViewToSrvParser>();
    toServer->InitParsingDelegateContainer();
    toServer->AddDelegate(Packet::PACKET_CHAT, VTS_PACKET_CHAT);
    Manager->Add(ParserType::VIEWtoSRV, std::move(toServer));
}

void ChatPartyParser::Release() {
    // A second Release, or one without Init, does nothing.
    if (!Manager) return;
    for (const ParserType type : {ParserType::SRVtoMODEL, ParserType::MODELtoVIEW, ParserType::VIEWtoSRV})
        Manager->Remove(type);
    Manager.reset();
}

Parser::Output ChatPartyParser::Parse(ParserType type, const QString& key, const IParseInputData& data,
                                      const IParseHelper* context) const {
    // Before Init and after Release the result is null, the same as for a message that was
    // skipped, so callers have to expect it.
    return Manager ? Manager->Parse(type, key, data, context) : nullptr;
}
