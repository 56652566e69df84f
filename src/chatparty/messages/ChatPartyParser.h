#pragma once

#include "chatparty/messages/ChatMsg.h"
#include "chatparty/messages/ChatRow.h"
#include "net/Parser.h"

// The chat party's three conversions: the server's record to a message, a message to its row, and the user's input
// to the outgoing record.
class ChatPartyParser {
public:
    // The context of a row: its place in the list, whose rows are the messages with a spacer before and after.
    struct ParseHelper : IParseHelper {
        ParseHelper(const ChatMsgContainer& messages, int index) : messages(messages), index(index) {}
        const ChatMsgContainer& messages;
        int index;
    };
    struct ViewDataHolder : IParseOutputData {
        ChatRow item;
    };

    void Init();
    void Release();
    Parser::Output Parse(ParserType type, const QString& key, const IParseInputData& data,
                         const IParseHelper* context = nullptr) const;

    // The message's text, or empty; whether a picture key may be loaded.
    static bool IsPictureKey(const QString& value);

private:
    std::unique_ptr<ParsingManager> Manager;
};

namespace ChatPartyModel {
struct CHATPARTY_MESSAGE;
}

// The message a received body makes, of the body's kind; none for a body that is no message or whose text or picture
// is no string. Conversations of both kinds read their messages with it.
std::unique_ptr<ChatMsg> MakeChatMsg(const ChatPartyModel::CHATPARTY_MESSAGE& record);
// The row of a message at `position` of its list, whose first and last positions are spacers: its template, texts
// and the flags that say how it joins its neighbours. The caller adds what its chat shows beside.
ChatRow MakeChatRow(ChatMsg& message, const ChatMsgContainer& messages, int position);

// The body of a message as the writer makes it: compact JSON.
QString MakeChatBody(const ChatInputData& input);
