/*
 * Holds the conversions of direct messages and registers them by direction and command name.
 * Records from the server become a message, a conversation or the list; a message becomes a
 * coloured row; what the user typed becomes an outgoing record. Init builds the three parsers,
 * Parse hands a call to the registered function, and Release takes them down again. A conversion
 * answers null when its input gives nothing to show, so callers must test the result. The message
 * conversion also has a side effect, since it may add a picture to the album of the open
 * conversation.
 */
#include "social/dm/PrivateChatParser.h"

#include "app/GameInstance.h"
#include "app/Logger.h"
#include "chatparty/messages/ChatPartyParser.h"
#include "media/PictureAddress.h"
#include "protocol/Commands.h"
#include "social/QuoviteManager.h"
#include "social/dm/PrivateChatModel.h"
#include "world/rooms/PartyMaister.h"

namespace {

using namespace PrivateChatModel;
using Output = Parser::Output;

// A message of a conversation, of its body's kind; none for a body that is no message.
std::unique_ptr<ChatMsg> MessageOf(const PRIVATECHAT_MESSAGE& record) {
    // The body decides the class of the message. The same classes serve chat parties, so the chat
    // type has to be set here to mark it as a direct message.
    std::unique_ptr<ChatMsg> message = MakeChatMsg(record);
    if (!message) return nullptr;
    message->SetChatType(eChatType::PrivateChat);
    return message;
}

Output STM_PACKET_PRIVATECHAT_MESSAGE(const IParseInputData& input, const IParseHelper*) {
    // The cast to a reference throws std::bad_cast if the key and the record passed to Parse do
    // not belong together.
    const auto& record = dynamic_cast<const PRIVATECHAT_MESSAGE&>(input);
    std::unique_ptr<ChatMsg> message = MessageOf(record);
    if (!message) {
        Logger::Log("A direct message whose body is no message is skipped: " + record.FLAG_MESSAGE_IDX, LogLevel::WARN);
        return nullptr;
    }
    // A pushed picture of the open conversation joins its album.
    PrivateChatManager& hub = PartyMaister::PrivateChat();
    // Only a borrowed look at the message, null for other kinds. It must be used before the
    // message is returned, as its owner moves then.
    const auto* picture = dynamic_cast<const ChatMsgPicture*>(message.get());
    const ChatMsgView::PrivateChatData* open = hub.GetCurrentChatData();
    // Needs a picture key, an open conversation, and a sender who is either the peer or the user.
    // The user's own messages carry the user's id whoever they went to;
    // RECEIVE_PACKET_PRIVATECHAT_MESSAGE has compared the target with the open peer before it
    // parses.
    if (picture && !picture->imageKey.isEmpty() && open &&
        (record.FLAG_USER_MIDX == open->userMidx || record.FLAG_USER_MIDX == GameInstance::Instance()->MIDX))
        hub.PrivateChatPhotoInfo.Add({picture->imageKey, record.FLAG_SENDER_USER_NAME, record.FLAG_MESSAGE_IDX,
                                      record.FLAG_USER_MIDX, record.FLAG_TIMESTAMP});
    return message;
}

Output STM_PACKET_PRIVATECHAT_MESSAGE_LIST(const IParseInputData& input, const IParseHelper*) {
    const auto& record = dynamic_cast<const PRIVATECHAT_MESSAGE_LIST&>(input);
    auto data = std::make_unique<ChatMsgView::PrivateChatData>();
    data->userMidx = record.FLAG_USER_MIDX;
    data->userName = record.FLAG_USER_NAME;
    data->userPhotoURL = PictureAddress::GetUserProfileImageLink(record.FLAG_USER_MIDX);
    data->userRelationshipWithMe = record.FLAG_USER_RELATION;
    // A history without its contents key still gives a conversation, with its peer's details and
    // no messages.
    if (!record.FLAG_DM_CONTENTS_LIST) return data;
    QSet<QString> seen;
    for (const PRIVATECHAT_MESSAGE& element : *record.FLAG_DM_CONTENTS_LIST) {
        // One element that is no message, or that repeats an id, is skipped; the rest of the history stands.
        std::unique_ptr<ChatMsg> message = MessageOf(element);
        // Messages without an id are never taken for repeats: the ids "a", "", "a", "" leave three
        // messages, "a" and both unnamed ones. An id is noted only once its message is kept, so a
        // readable message may still follow an unreadable one with the same id.
        if (!message || (!element.FLAG_MESSAGE_IDX.isEmpty() && seen.contains(element.FLAG_MESSAGE_IDX))) {
            Logger::Log("A message of the history is skipped: " + element.FLAG_MESSAGE_IDX, LogLevel::WARN);
            continue;
        }
        seen.insert(element.FLAG_MESSAGE_IDX);
        data->AddItem(std::move(message));
    }
    return data;
}

Output STM_PACKET_PRIVATECHAT_LIST(const IParseInputData& input, const IParseHelper*) {
    const auto& record = dynamic_cast<const PRIVATECHAT_LIST&>(input);
    auto list = std::make_unique<PrivateChatListInfo>();
    for (const PRIVATECHAT& element : record.FLAG_DM_LIST)
        list->chatUserInfoMap.append(PrivateChatListInfo::PrivateChatInfo(element));
    // The rows are appended in the reply's order and sorted once at the end.
    list->SortNewestFirst();
    return list;
}

// Makes the row for one place of the list. It needs a PrivateChatParser::ParseHelper, which refers
// to the message container without owning it, so the container must outlive the call.
Output MTV_PACKET_PRIVATECHAT_MESSAGE(const IParseInputData& input, const IParseHelper* context) {
    const auto* helper = dynamic_cast<const PrivateChatParser::ParseHelper*>(context);
    if (!helper) return nullptr;
    auto holder = std::make_unique<PrivateChatParser::ViewDataHolder>();
    const int count = helper->messages.ListCount();
    // With three messages the places run from 0 to 4: 0 and 4 are spacers and get an empty holder,
    // 1 to 3 are messages. This comes before the input is looked at, so a spacer may be asked for
    // with any input.
    if (helper->index == 0 || helper->index == count + 1) return holder;  // "PaddingObject"
    // The const is cast away because the sender's name and photo are written into the message
    // itself, not into a copy. The caller must therefore pass a message that was not created
    // const.
    auto* message = const_cast<ChatMsg*>(dynamic_cast<const ChatMsg*>(&input));
    if (!message || message->msgType == eMsgType::None) return nullptr;

    const GameInstance& game = *GameInstance::Instance();
    const bool own = message->midx == game.MIDX;
    if (own) {
        message->SetSenderName(game.userName);
        const auto me = QuoviteManager::Instance()->GetQuovite(game.MIDX);
        // The user's own photo comes from the held profile if there is one, otherwise from the
        // address derived from the id.
        message->SetMemberPhoto(me ? me->userPhotoURL : PictureAddress::GetUserProfileImageLink(game.MIDX));
    } else {
        message->SetSenderName(helper->targetName);
        message->SetMemberPhoto(helper->photoURL);
    }
    holder->item = MakeChatRow(*message, helper->messages, helper->index);
    // An empty kind means that no row could be made for this message.
    if (holder->item.kind.isEmpty()) return nullptr;
    holder->item.color = QColor(own ? DMChatMessageColorKeyDefine::kPinkColor : DMChatMessageColorKeyDefine::kSkyColor);
    return holder;
}

Output VTS_PACKET_PRIVATECHAT_MESSAGE(const IParseInputData& input, const IParseHelper*) {
    const auto& chat = dynamic_cast<const ChatInputData&>(input);
    auto record = std::make_unique<PRIVATECHAT_MESSAGE>();
    // An emoNum of -1 stands for no emoticon. Then "hello" is Text, and a message in which
    // GetChatMsgURL finds an address is URL. With emoNum 3, an empty message is Emoticon and
    // "hello" is EmoticonWithText.
    if (chat.emoNum == -1)
        record->FLAG_MSG_TYPE =
            static_cast<int>(GameInstance::GetChatMsgURL(chat.chatMessage).isEmpty() ? eMsgType::Text : eMsgType::URL);
    else
        record->FLAG_MSG_TYPE =
            static_cast<int>(chat.chatMessage.isEmpty() ? eMsgType::Emoticon : eMsgType::EmoticonWithText);
    record->FLAG_CHAT_MESSAGE = MakeChatBody(chat);
    // In an outgoing record this field is the recipient, where a received one has the sender.
    record->FLAG_USER_MIDX = chat.targetMidx;
    return record;
}

}  // namespace

// Only the message itself has a conversion in all three directions; the list and the history are
// only read from the server. Calling this again replaces the manager and everything registered in
// it.
void PrivateChatParser::Init() {
    Manager = std::make_unique<ParsingManager>();
    auto toModel = std::make_unique<SrvToModelParser>();
    toModel->InitParsingDelegateContainer();
    toModel->AddDelegate(Packet::PACKET_PRIVATECHAT_MESSAGE, STM_PACKET_PRIVATECHAT_MESSAGE);
    toModel->AddDelegate(Packet::PACKET_PRIVATECHAT_MESSAGE_LIST, STM_PACKET_PRIVATECHAT_MESSAGE_LIST);
    toModel->AddDelegate(Packet::PACKET_PRIVATECHAT_LIST, STM_PACKET_PRIVATECHAT_LIST);
    Manager->Add(ParserType::SRVtoMODEL, std::move(toModel));

    auto toView = std::make_unique<ModelToViewParser>();
    toView->InitParsingDelegateContainer();
    toView->AddDelegate(Packet::PACKET_PRIVATECHAT_MESSAGE, MTV_PACKET_PRIVATECHAT_MESSAGE);
    Manager->Add(ParserType::MODELtoVIEW, std::move(toView));

    auto toServer = std::make_unique<ViewToSrvParser>();
    toServer->InitParsingDelegateContainer();
    toServer->AddDelegate(Packet::PACKET_PRIVATECHAT_MESSAGE, VTS_PACKET_PRIVATECHAT_MESSAGE);
    Manager->Add(ParserType::VIEWtoSRV, std::move(toServer));
}

void PrivateChatParser::Release() {
    // Makes a second Release, or one without Init, do nothing.
    if (!Manager) return;
    for (const ParserType type : {ParserType::SRVtoMODEL, ParserType::MODELtoVIEW, ParserType::VIEWtoSRV})
        Manager->Remove(type);
    Manager.reset();
}

Parser::Output PrivateChatParser::Parse(ParserType type, const QString& key, const IParseInputData& data,
                                        const IParseHelper* helper) const {
    // Before Init and after Release the answer is null, the same as for input that gives nothing.
    return Manager ? Manager->Parse(type, key, data, helper) : nullptr;
}
