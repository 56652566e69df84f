/*
 * Turns the server's direct-message replies and pushes into records, and keeps the rows of the
 * conversation list. The record constructors read their keys straight from a protocol::Object;
 * PrivateChatInfo then makes a row with a readable preview out of a record. A pushed message takes
 * a shorter path through SetLastMessage, which finds or adds the peer's row, refills it and sorts
 * the list again. Rows are held by value in chatUserInfoMap, so a pointer to a row is good only
 * until the list next changes its length or order.
 */
#include "social/dm/PrivateChatModel.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

#include "app/GameInstance.h"
#include "app/Logger.h"
#include "media/PictureAddress.h"
#include "protocol/Keys.h"

using namespace Flag;

namespace PrivateChatModel {

PRIVATECHAT::PRIVATECHAT(const protocol::Object& data)
    : FLAG_USER_MIDX(data.GetLong(Flag::FLAG_USER_MIDX)),
      FLAG_MESSAGE_IDX(data.GetText(Flag::FLAG_MESSAGE_IDX)),
      FLAG_USER_NAME(data.GetText(Flag::FLAG_USER_NAME)),
      FLAG_CHAT_MESSAGE(data.GetText(Flag::FLAG_CHAT_MESSAGE)),
      FLAG_UNNOTI_FLAG(data.GetInt(Flag::FLAG_UNNOTI_FLAG)),
      FLAG_MESSAGE_READ(data.GetByte(Flag::FLAG_MESSAGE_READ)),
      FLAG_MESSAGE_HIDE(data.GetByte(Flag::FLAG_MESSAGE_HIDE)),
      FLAG_TIMESTAMP(data.GetLong(Flag::FLAG_TIMESTAMP)) {}

// Unlike the history below, a row that cannot be read throws out of this constructor, so one bad
// element gives up the whole list. RECEIVE_PACKET_PRIVATECHAT_LIST catches that TypeError before
// it would replace the list it holds.
PRIVATECHAT_LIST::PRIVATECHAT_LIST(const protocol::Object& data) {
    for (const protocol::Object& element : data.GetObjectArray(Flag::FLAG_DM_LIST))
        FLAG_DM_LIST.append(PRIVATECHAT(element));
}

PRIVATECHAT_MESSAGE_LIST::PRIVATECHAT_MESSAGE_LIST(const protocol::Object& data)
    : FLAG_USER_MIDX(data.GetLong(Flag::FLAG_USER_MIDX)),
      FLAG_USER_RELATION(data.GetInt(Flag::FLAG_USER_RELATION)),
      FLAG_USER_NAME(data.GetText(Flag::FLAG_USER_NAME)) {
    // A missing key leaves the optional empty, while a key with an empty array gives a list of no
    // messages. Readers must therefore test the optional before they walk it.
    if (!data.Contains(Flag::FLAG_DM_CONTENTS_LIST)) return;
    FLAG_DM_CONTENTS_LIST.emplace();
    for (const protocol::Object& element : data.GetObjectArray(Flag::FLAG_DM_CONTENTS_LIST)) {
        // The try stands inside the loop so that a bad element costs only itself: of three
        // elements with a broken second, the first and third are kept. The record is built before
        // append runs, so nothing half read joins the list. The header fields and the array itself
        // are read outside the try and still throw to the caller.
        try {
            FLAG_DM_CONTENTS_LIST->append(PRIVATECHAT_MESSAGE(element));
        } catch (const std::exception& error) {
            Logger::Log(QString("A message of the history is skipped: ") + error.what(), LogLevel::WARN);
        }
    }
}

}  // namespace PrivateChatModel

namespace {

// Gives the object only when the whole text parses and its top level is an object. Plain text and
// an empty string fail to parse; "[1]" parses but is an array, so it gives nullopt too.
std::optional<QJsonObject> BodyOf(const QString& text) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    return document.object();
}

}  // namespace

PrivateChatListInfo::PrivateChatInfo::PrivateChatInfo(const PrivateChatModel::PRIVATECHAT& record)
    : midx(record.FLAG_USER_MIDX),
      cidx(record.FLAG_MESSAGE_IDX),
      name(record.FLAG_USER_NAME),
      photo(PictureAddress::GetUserProfileImageLink(record.FLAG_USER_MIDX)),
      message(record.FLAG_CHAT_MESSAGE),
      timeStamp(record.FLAG_TIMESTAMP),
      read(record.FLAG_MESSAGE_READ),
      unnotiFlag(record.FLAG_UNNOTI_FLAG),
      hide(record.FLAG_MESSAGE_HIDE) {
    // A hidden message stops here, so its body never reaches the preview.
    if (hide == 1) {
        message = "deleted message";
        return;
    }
    // These tests look for the key right after the opening brace, without parsing. Once the
    // preview is "Emoticon" or "Photo" it is no longer JSON, so the text step below leaves it
    // alone.
    if (message.contains(R"({"emo":)"))
        message = "Emoticon";
    else if (message.contains(R"({"pic":)"))
        message = "Photo";
    // A body that is no JSON object keeps its text as it is.
    if (const auto body = BodyOf(message); body && body->contains("text"))
        message = GameInstance::Instance()->CheckBadWord(body->value("text").toString());
}

// Takes a finished preview, not a JSON body, and does not touch hide; a caller that knows the hide
// state must store it separately.
void PrivateChatListInfo::PrivateChatInfo::SetInfo(qint64 midx_, const QString& cidx_, const QString& name_,
                                                   const QString& photo_, const QString& message_, int unnotiFlag_,
                                                   quint8 read_, qint64 timeStamp_) {
    midx = midx_;
    cidx = cidx_;
    name = name_;
    photo = photo_;
    message = GameInstance::Instance()->CheckBadWord(message_);
    unnotiFlag = unnotiFlag_;
    read = read_;
    timeStamp = timeStamp_;
}

// Linear search by peer. The pointer leads into the list's own storage: use it before an append, a
// removal or a sort, and expect null for a peer without a row.
PrivateChatListInfo::PrivateChatInfo* PrivateChatListInfo::getChatUserInfoMap(qint64 midx) {
    for (PrivateChatInfo& row : chatUserInfoMap)
        if (row.midx == midx) return &row;
    return nullptr;
}

void PrivateChatListInfo::SetLastMessage(const protocol::Object& push) {
    const qint64 target = push.GetLong(FLAG_TARGET_USER_MIDX);
    if (target == 0) return Logger::Log("A message push without its peer leaves the list as it is", LogLevel::WARN);
    const QString cidx = push.GetText(FLAG_MESSAGE_IDX);
    const QString body = push.GetText(FLAG_CHAT_MESSAGE);
    const qint64 time = push.GetLong(FLAG_TIMESTAMP);
    const quint8 read = push.GetByte(FLAG_MESSAGE_READ);
    const int unnoti = push.GetInt(FLAG_UNNOTI_FLAG);
    const QString name = push.GetText(FLAG_TARGET_USER_NAME);
    const QString photo = PictureAddress::GetUserProfileImageLink(target);

    QString preview;
    // The text is asked for first, so a body with both "emo" and "text" is previewed by its text.
    if (const auto parsed = BodyOf(body)) {
        if (parsed->contains("text"))
            preview = GameInstance::Instance()->CheckBadWord(parsed->value("text").toString());
        else if (parsed->contains("emo"))
            preview = "Emoticon";
        else if (parsed->contains("pic"))
            preview = "Photo";
    }
    PrivateChatInfo* row = getChatUserInfoMap(target);
    if (!row) {
        // The new row goes to the end and is filled below; its place comes from the sort.
        chatUserInfoMap.append(PrivateChatInfo());
        row = &chatUserInfoMap.last();
    }
    row->SetInfo(target, cidx, name, photo, preview, unnoti, read, time);
    row->hide = push.GetByte(FLAG_MESSAGE_HIDE);
    // Sorting comes last because it needs the new time and because it moves rows, after which the
    // row pointer may show another conversation.
    SortNewestFirst();
}

void PrivateChatListInfo::SortNewestFirst() {
    // The stable sort keeps rows of equal time in their order: times 5, 9, 5 become 9, then the
    // two 5s as they stood.
    std::stable_sort(chatUserInfoMap.begin(), chatUserInfoMap.end(),
                     [](const PrivateChatInfo& a, const PrivateChatInfo& b) { return a.timeStamp > b.timeStamp; });
}

bool PrivateChatListInfo::Remove(qint64 midx) {
    for (qsizetype i = 0; i < chatUserInfoMap.size(); ++i)
        if (chatUserInfoMap[i].midx == midx) {
            // Removing inside the loop is fine because the function returns at once and the index
            // is not used again.
            chatUserInfoMap.removeAt(i);
            return true;
        }
    return false;
}

// The picture address is derived from the user's id, not read from the reply. The rows keep the
// reply's order.
DMFriendList DMFriendList::Parse(const protocol::Object& reply) {
    DMFriendList list;
    for (const protocol::Object& element : reply.GetObjectArray(FLAG_USER_LIST)) {
        DMfriend row;
        row.midx = element.GetLong(FLAG_USER_MIDX);
        row.onlineFlag = element.GetInt(FLAG_USER_ONLINE);
        row.photoURL = PictureAddress::GetUserProfileImageLink(row.midx);
        row.cName = element.GetText(FLAG_USER_NAME);
        row.roomName = element.GetText(FLAG_USER_LOCATION);
        list.mFriendLists.append(row);
    }
    return list;
}
