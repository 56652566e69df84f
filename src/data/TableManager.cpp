/*
 * Reads the shipped XML tables into lists of shared rows and answers lookups by filtering those
 * lists. Each load goes through Read, which matches XML attributes to struct members by way of
 * Qt's meta-objects. Most lookups are built from two helpers: Where narrows a list and First picks
 * a single row. Tracking events are the exception, being kept in a hash by key. A lookup made
 * before its table has loaded finds nothing.
 */
#include "data/TableManager.h"

#include <QMetaProperty>
#include <QXmlStreamReader>

#include "app/Defines.h"
#include "data/Parse.h"
#include "engine/Resources.h"

using namespace StringsKeyDefine;
using namespace Table;

namespace {

// Whatever is neither QString nor int is parsed as a float, the one other type that the columns in
// Table.h use. A column of a further type needs its own branch here.
QVariant ColumnValue(QMetaType type, const QString& text) {
    if (type.id() == QMetaType::QString) return text;
    if (type.id() == QMetaType::Int) return Parse::Integer<int>(text);
    bool isNumber = false;
    const float value = text.toFloat(&isNumber);
    if (!isNumber) throw engine::Error("'" + text + "' is not a number");
    return value;
}

// An attribute without a member of exactly the same name, case included, is skipped:
// indexOfProperty gives -1 and the property is invalid. A member without an attribute keeps its
// initial value, 0 or an empty string.
template <class T>
Row<T> ReadRow(const QXmlStreamAttributes& attributes) {
    const QMetaObject& columns = T::staticMetaObject;
    const auto row = std::make_shared<T>();
    for (const QXmlStreamAttribute& attribute : attributes) {
        const QMetaProperty column = columns.property(columns.indexOfProperty(attribute.qualifiedName().toUtf8()));
        if (column.isValid())
            column.writeOnGadget(row.get(), ColumnValue(column.metaType(), attribute.value().toString()));
    }
    return row;
}

// The records are named after the row class.
template <class T>
Rows<T> Read(const QString& path, const QString& root) try {
    // className() includes the namespace, so "Table::CostumeInfo" becomes "CostumeInfo". Renaming
    // a row struct therefore changes which elements are read.
    const QString record = QString(T::staticMetaObject.className()).section("::", -1);
    QXmlStreamReader xml(engine::Resources::Get().Require(path).Bytes());
    if (!xml.readNextStartElement() || xml.name() != root) throw engine::Error("the root is not " + root);
    Rows<T> rows;
    // skipCurrentElement moves to the end of the element just seen, known or not. Without it the
    // next readNextStartElement would descend into its children instead of going on to its
    // sibling.
    for (; xml.readNextStartElement(); xml.skipCurrentElement())
        if (xml.name() == record) rows.append(ReadRow<T>(xml.attributes()));
    // The loop ends in the same way at the closing root tag and at broken XML; only this check
    // tells a complete table from one cut short.
    if (xml.hasError()) throw engine::Error(xml.errorString());
    return rows;
} catch (const engine::Error& error) {
    throw engine::Error(path + ": " + error.what());
}

// Keeps the rows whose column equals `value`, in their order. The list comes by value, so removing
// rows changes this copy and not the table. type_identity_t leaves Value to be deduced from the
// column alone, and the argument converts to it, as the enum Hair does to int.
template <class T, class Value>
Rows<T> Where(Rows<T> rows, Value T::*column, const std::type_identity_t<Value>& value) {
    rows.removeIf([&](const Row<T>& row) { return (*row).*column != value; });
    return rows;
}

// The earliest match wins when several rows fit. The row comes back as a shared pointer of its
// own, so it outlives a temporary list passed in as `rows`.
template <class T, class Value>
Row<T> First(const Rows<T>& rows, Value T::*column, const std::type_identity_t<Value>& value) {
    const auto found = std::ranges::find(rows, value, column);
    return found == rows.end() ? nullptr : *found;
}

}  // namespace

// An exception from one load skips those after it: if LoadEyeInfo throws, the first four tables
// are new and the rest, from the eyes on, are as before.
void TableManager::LoadAll() {
    LoadCustumeInfo();
    LoadEmoteInfo();
    LoadEtcInfo();
    LoadTrackingEventInfo();
    LoadEyeInfo();
    LoadChatEmoticonInfo();
    LoadRewardInfo();
    LoadStringInfo();
    LoadChatTableInfo();
    LoadErrorMsgInfo();
    LoadStarInfo();
}

// Read builds a separate list, and the assignment happens only once it has returned. The one-line
// loads below work the same way.
void TableManager::LoadCustumeInfo() { costumeInfos = Read<CostumeInfo>(kCostumeTable, "CostumeInfos"); }
void TableManager::LoadEmoteInfo() { emoteInfos = Read<EmoteInfo>(kEmoteTable, "EmoteInfos"); }
void TableManager::LoadEtcInfo() { etcInfo = Read<EtcInfo>(kEtcTable, "EtcInfos"); }
void TableManager::LoadEyeInfo() { eyeInfo = Read<EyeInfo>(kEyeTable, "EyeInfos"); }
void TableManager::LoadChatEmoticonInfo() {
    chatEmoInfo = Read<ChatEmoticonInfo>(kChatEmoticonTable, "ChatEmoticonInfos");
}
void TableManager::LoadRewardInfo() { rewardInfo = Read<RewardInfo>(kRewardTable, "RewardInfos"); }
void TableManager::LoadStringInfo() { stringInfo = Read<StringInfo>(kStringTable, "StringInfos"); }
void TableManager::LoadChatTableInfo() { chatTableInfo = Read<ChatTableInfo>(kChatTable, "ChatTableInfos"); }
void TableManager::LoadErrorMsgInfo() { errorMsgInfo = Read<ErrorMsgInfo>(kErrorMsgInfo, "ErrorMsgInfos"); }
void TableManager::LoadStarInfo() { starInfo = Read<Starinfo>(kStarInfo, "StarInfos"); }

// The rows are read before the map is cleared, so an unreadable file leaves the old entries in
// place. Each Key may occur only once.
void TableManager::LoadTrackingEventInfo() {
    const auto rows = Read<TrackingEventInfo>(kTrackingEventTable, "TrackingEventInfos");
    trackingEventMap.clear();
    for (const auto& row : rows) {
        if (trackingEventMap.contains(row->Key))
            throw engine::Error(Format("{0}: '{1}' is listed twice", kTrackingEventTable, row->Key));
        trackingEventMap.insert(row->Key, row);
    }
}

// `part` is a CostumePart value and the gender is compared as exact text: OfKind("Male", 1) gives
// the male faces.
Rows<CostumeInfo> TableManager::OfKind(const QString& gender, int part) const {
    return Where(Where(costumeInfos, &CostumeInfo::Part, part), &CostumeInfo::Gender, gender);
}

Rows<CostumeInfo> TableManager::OfColor(const QString& gender, int part, int color) const {
    return Where(OfKind(gender, part), &CostumeInfo::Color, color);
}

Row<CostumeInfo> TableManager::GetHairInfo(int InHairID) const {
    return First(costumeInfos, &CostumeInfo::ID, InHairID);
}

// Gender, part and colour are filtered first, then the style is picked by Group. The result is
// null when the style does not come in that colour.
Row<CostumeInfo> TableManager::GetHairInfoWithGroupAndColorAndGender(int Group, int Color,
                                                                     const QString& Gender) const {
    return First(OfColor(Gender, Hair, Color), &CostumeInfo::Group, Group);
}

Row<CostumeInfo> TableManager::GetFaceInfoWithGroupAndColorAndGender(int Group, int Color,
                                                                     const QString& Gender) const {
    return First(OfColor(Gender, Face, Color), &CostumeInfo::Group, Group);
}

Row<CostumeInfo> TableManager::GetBodyInfoWithGroupAndColorAndGender(int Group, int Color,
                                                                     const QString& Gender) const {
    return First(OfColor(Gender, Body, Color), &CostumeInfo::Group, Group);
}

// Neither gender nor part is compared, so the first costume of any kind with this image and colour
// is the answer.
Row<CostumeInfo> TableManager::GetInfoFromColor(const QString& imageName, int color) const {
    return First(Where(costumeInfos, &CostumeInfo::Color, color), &CostumeInfo::ImageName, imageName);
}

// Part is not compared: a face or body with this ModelName and colour matches as well as a hair.
Row<CostumeInfo> TableManager::GetHairInfoFromColor(const QString& modelName, int color) const {
    return First(Where(costumeInfos, &CostumeInfo::Color, color), &CostumeInfo::ModelName, modelName);
}

// Colour is left open, so this lists the colours in which one hair style comes.
Rows<CostumeInfo> TableManager::GetHairInfoWithGenderAndGroup(const QString& gender, int Group) const {
    return Where(OfKind(gender, Hair), &CostumeInfo::Group, Group);
}

Rows<CostumeInfo> TableManager::GetFaceInfoWithGenderAndGroup(const QString& gender, int Group) const {
    return Where(OfKind(gender, Face), &CostumeInfo::Group, Group);
}

Rows<CostumeInfo> TableManager::GetHairInfoWithGenderAndDisplay(const Costume& info) const {
    return Where(OfKind(info->Gender, info->Part), &CostumeInfo::Display, 1);
}

Row<EyeInfo> TableManager::GetEyeInfo(int InEyeID) const { return First(eyeInfo, &EyeInfo::ID, InEyeID); }
Rows<EyeInfo> TableManager::GetEyeInfoWithDisplay() const { return Where(eyeInfo, &EyeInfo::Display, 1); }
Rows<EyeInfo> TableManager::GetEyeInfoWithGroup(int Group) const { return Where(eyeInfo, &EyeInfo::Group, Group); }
Rows<EyeInfo> TableManager::GetEyeInfoWithColor(int Color) const { return Where(eyeInfo, &EyeInfo::Color, Color); }

Row<EyeInfo> TableManager::GetEyeInfoWithGroupAndColor(int Group, int Color) const {
    return First(GetEyeInfoWithGroup(Group), &EyeInfo::Color, Color);
}

Rows<EmoteInfo> TableManager::GetEmoteInfoWithGender(const QString& in_Gender) const {
    return Where(emoteInfos, &EmoteInfo::Gender, in_Gender);
}

Row<EmoteInfo> TableManager::GetEmoteInfoWithGenderAndID(const QString& in_Gender, int ID) const {
    return First(GetEmoteInfoWithGender(in_Gender), &EmoteInfo::ID, ID);
}

Rows<ChatEmoticonInfo> TableManager::GetChatEmoticonInfoWithGroup(int Group) const {
    return Where(chatEmoInfo, &ChatEmoticonInfo::Group, Group);
}

// The argument is compared with the Type column, not with Index. Only Thumbnail 1 rows count, so a
// set that has frames but no buttons gives nullopt.
std::optional<Rows<ChatEmoticonInfo>> TableManager::GetChatEmoticonInfoWithIndex(int Type) const {
    const auto buttons = Where(Where(chatEmoInfo, &ChatEmoticonInfo::Thumbnail, 1), &ChatEmoticonInfo::Type, Type);
    return buttons.isEmpty() ? std::nullopt : std::optional(buttons);
}

Row<ChatTableInfo> TableManager::GetChatTableWithKind(int kinds) const {
    return First(chatTableInfo, &ChatTableInfo::Kinds, kinds);
}

// value() gives a null row for an unknown key. The answer comes from the AOS column; IOS is not
// read here.
QString TableManager::GetTrackEventID(const QString& in_key) const {
    const auto row = trackingEventMap.value(in_key);
    return row ? row->AOS : "None";
}

QString TableManager::GetErrorMsgWithKey(const QString& key) const {
    const auto row = First(errorMsgInfo, &ErrorMsgInfo::Key, key);
    return row ? row->Msg : "UNKNOWN ERROR";
}

// An unknown key gives an empty string, just as a row with an empty text does, so the caller
// cannot tell the two apart by isEmpty().
QString TableManager::GetStringWithKey(const QString& key) const {
    const auto row = First(stringInfo, &StringInfo::Key, key);
    return row ? row->str : QString();
}

Row<EtcInfo> TableManager::GetEtcInfo(const QString& key) const { return First(etcInfo, &EtcInfo::Key, key); }

// The values are passed by position, with Gender last, although the table has it before the photo.
// A change to the order of EventStarInfo's fields has to be matched here.
QList<EventStarInfos::EventStarInfo> TableManager::GetEventStarInfo() const {
    QList<EventStarInfos::EventStarInfo> stars;
    for (const auto& row : Where(starInfo, &Starinfo::Event, 1))
        stars.append({row->StarName, row->FandomName, row->StarPhotourl, row->Gender});
    return stars;
}

// Read splits the rewards of a day: 0 comes from here and 1 from GetEyeRewardInfo. A row with
// another value is in neither list.
Rows<RewardInfo> TableManager::GetRewardInfo(int inDay) const {
    return Where(Where(rewardInfo, &RewardInfo::Day, inDay), &RewardInfo::Read, 0);
}

Rows<RewardInfo> TableManager::GetEyeRewardInfo(int inDay) const {
    return Where(Where(rewardInfo, &RewardInfo::Day, inDay), &RewardInfo::Read, 1);
}

// Takes the first row of Group 1 and then that of Group 2, whatever their order in the file. A
// missing group is left out, so a lone entry at index 0 may belong to Group 2; callers should look
// at Group, not at the position.
Rows<RewardInfo> TableManager::GetImageRewardInfo(int inDay) const {
    Rewards rows;
    for (const int group : {1, 2})
        if (const auto row = First(Where(rewardInfo, &RewardInfo::Day, inDay), &RewardInfo::Group, group))
            rows.append(row);
    return rows;
}

// The day's first row in the file, with no regard to Read or Group. The substitute row lets
// callers read Text without a null check; its Day is 0, not `inDay`.
Row<RewardInfo> TableManager::GetTextRewardInfo(int inDay) const {
    const auto row = First(rewardInfo, &RewardInfo::Day, inDay);
    return row ? row : std::make_shared<RewardInfo>();
}

#include "moc_Table.cpp"
