/*
 * Keeps the latest chat lines and rebuilds the whole row model from them at each arrival. A
 * received line is stored first, then each row is made anew with its sender's colour and role
 * badge. A typed line only goes out as a packet and is not added to the list here.
 */
#include "party/streaming/StreamingScreenChat.h"

#include <QRegularExpression>

#include "app/GameInstance.h"
#include "engine/Random.h"
#include "party/PartyProtocol.h"

namespace {

QString BadgeOf(UserType type) {
    switch (type) {
    case UserType::Ambassador: return "workspace_premium";
    case UserType::CoCreator: return "auto_awesome";
    case UserType::Moderator: return "shield";
    case UserType::Normal: break;
    }
    return {};
}

}  // namespace

// Colours are forgotten here as well, while ClearChat alone lets a sender keep the colour already
// given.
void StreamingScreenChat::Init() {
    ClearChat();
    ChatColorList.clear();
    ChatColorDictionary.clear();
}

void StreamingScreenChat::ClearChat() {
    chatContentData.clear();
    ListView->Reset(QList<StreamingScreenChatContent>{});
}

// Draws without replacement, so the first six senders differ; the seventh finds the list empty,
// refills it from Palette and shares a colour with an earlier one.
QString StreamingScreenChat::SetChatBubbleColorByMIDX(qint64 midx) {
    if (const auto found = ChatColorDictionary.constFind(midx); found != ChatColorDictionary.cend()) return *found;
    if (ChatColorList.isEmpty()) ChatColorList = Palette;
    const QString colour = ChatColorList.takeAt(engine::RandomInt(0, static_cast<int>(ChatColorList.size())));
    ChatColorDictionary.insert(midx, colour);
    return colour;
}

void StreamingScreenChat::OnStreamingScreenRecieveMessage(const StreamingPartyInfo::StreamingScreenChatInfo& info) {
    chatContentData.prepend(info);
    if (chatContentData.size() > MaxLines) chatContentData.removeLast();
    QList<StreamingScreenChatContent> rows;
    for (const auto& line : chatContentData)
        rows.append({StreamingPartyInfo::ChatLineMarkup(line, SetChatBubbleColorByMIDX(line.userMIDX)),
                     BadgeOf(line.userType), line.userMIDX});
    ListView->Reset(rows);
}

void StreamingScreenChat::OnStreamingScreenSendMessage(const QString& text) {
    // The trim only serves the test: surrounding spaces are still sent.
    if (text.trimmed().isEmpty() || GameInstance::Instance()->bChatting) return;
    // \R takes a CR LF pair as one break, so it becomes one space, not two.
    static const QRegularExpression lineBreak("\\R");
    party::Send_PACKET_STREAMING_SCREEN_CHAT(QString(text).replace(lineBreak, " "));
}

#include "moc_StreamingScreenChat.cpp"
