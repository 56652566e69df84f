#pragma once

#include "chatparty/messages/ChatMsg.h"
#include "chatparty/messages/ChatRow.h"
#include "net/Parser.h"

// The conversions of direct messages: the server's records to the list, the conversation and its messages, a message
// to its row, and what the user composed to the outgoing message.
class PrivateChatParser {
public:
    // The context of a row: its place in the list, whose rows are the messages with a spacer before and after.
    struct ParseHelper : IParseHelper {
        ParseHelper(const ChatMsgContainer& messages, int index, QString targetName, QString photoURL)
            : messages(messages), index(index), targetName(std::move(targetName)), photoURL(std::move(photoURL)) {}
        const ChatMsgContainer& messages;
        int index;
        QString targetName;
        QString photoURL;
    };
    struct ViewDataHolder : IParseOutputData {
        ChatRow item;
    };

    void Init();
    void Release();
    Parser::Output Parse(ParserType type, const QString& key, const IParseInputData& data,
                         const IParseHelper* helper = nullptr) const;

private:
    std::unique_ptr<ParsingManager> Manager;
};
