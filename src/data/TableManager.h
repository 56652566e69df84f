/*
 * Stores each shipped table in a member that its Load method fills and the const lookups read. The
 * costume lookups by gender and part all come down to two private filters, OfKind and OfColor.
 * Where a lookup takes a costume, that row serves as a pattern for gender and part, so it must not
 * be null. Most lookups return new lists or single rows, while two getters hand out references to
 * the stored lists themselves.
 */
#pragma once

#include <QHash>
#include <optional>

#include "app/Singleton.h"
#include "data/Table.h"
#include "fandom/stars/EventStarInfos.h"

// The tables that ship with the app. Lookups scan in file order; one that finds no row answers null or an empty list.
class TableManager : public Singleton<TableManager> {
public:
    using Costume = Table::Row<Table::CostumeInfo>;
    using Costumes = Table::Rows<Table::CostumeInfo>;
    using Eye = Table::Row<Table::EyeInfo>;
    using Eyes = Table::Rows<Table::EyeInfo>;
    using Emoticons = Table::Rows<Table::ChatEmoticonInfo>;
    using Rewards = Table::Rows<Table::RewardInfo>;

    // A load throws for a missing or malformed resource, and its table stays as it was.
    void LoadAll();
    // No load reads another table, so each can be called alone and in any order. It replaces the
    // whole table and does not merge rows.
    void LoadCustumeInfo();
    void LoadEmoteInfo();
    void LoadEtcInfo();
    void LoadTrackingEventInfo();
    void LoadEyeInfo();
    void LoadChatEmoticonInfo();
    void LoadRewardInfo();
    void LoadStringInfo();
    void LoadChatTableInfo();
    void LoadErrorMsgInfo();
    void LoadStarInfo();

    // Costumes. An id is found whatever its part.
    Costume GetHairInfo(int InHairID) const;
    // A caller that must have a face has to compare Part itself: the id of a hair gives that hair.
    Costume GetFaceInfo(int InFaceID) const { return GetHairInfo(InFaceID); }
    Costume GetBodyInfo(int InBodyID) const { return GetHairInfo(InBodyID); }
    Costume GetHairInfoWithGroupAndColorAndGender(int Group, int Color, const QString& Gender) const;
    Costume GetFaceInfoWithGroupAndColorAndGender(int Group, int Color, const QString& Gender) const;
    Costume GetBodyInfoWithGroupAndColorAndGender(int Group, int Color, const QString& Gender) const;
    Costume GetInfoFromColor(const QString& imageName, int color) const;
    Costume GetHairInfoFromColor(const QString& modelName, int color) const;
    Costumes GetHairInfoWithGenderAndGroup(const QString& gender, int Group) const;
    Costumes GetFaceInfoWithGenderAndGroup(const QString& gender, int Group) const;
    // `parts` is a single CostumePart value, not a mask: colour 3 with parts 2 gives the male
    // bodies whose Color is 3. The colour comes first here, but last in OfColor.
    Costumes GetMalePartsInfoFromColor(int color, int parts) const { return OfColor("Male", parts, color); }
    Costumes GetFemalePartsInfoFromColor(int color, int parts) const { return OfColor("Female", parts, color); }

    // Costumes of the gender and part of `info`, whichever part the name speaks of.
    Costumes GetHairInfoWithGender(const Costume& info) const { return OfKind(info->Gender, info->Part); }
    Costumes GetFaceInfoWithGender(const Costume& info) const { return GetHairInfoWithGender(info); }
    // Narrows the same set to the rows whose Display is 1.
    Costumes GetHairInfoWithGenderAndDisplay(const Costume& info) const;
    // The colour of `info` plays no part: rows of every colour are listed if their Display is 1.
    Costumes GetFaceInfoWithGenderAndColorAndDisplay(const Costume& info) const {
        return GetHairInfoWithGenderAndDisplay(info);
    }
    Costumes GetBodyInfoWithGenderAndDisplay(const Costume& info) const {
        return GetHairInfoWithGenderAndDisplay(info);
    }
    // Category here means the same gender, part and colour as `info`; CategoryEvent is not read. A
    // row taken from the loaded table is itself in the result.
    Costumes GetHairInfoWithCategory(const Costume& info) const {
        return OfColor(info->Gender, info->Part, info->Color);
    }
    // Only the gender and part come from `info`; its own colour is ignored. A female hair of
    // colour 1 passed with Color 4 gives the female hairs of colour 4. The face and body versions
    // below do the same.
    Costumes GetHairInfoWithGenderAndColor(const Costume& info, int Color) const {
        return OfColor(info->Gender, info->Part, Color);
    }
    Costumes GetFaceInfoWithGenderAndColor(const Costume& info, int Color) const {
        return OfColor(info->Gender, info->Part, Color);
    }
    Costumes GetBodyInfoWithGenderAndColor(const Costume& info, int Color) const {
        return OfColor(info->Gender, info->Part, Color);
    }

    Eye GetEyeInfo(int InEyeID) const;
    // Eyes have no gender or part, so group and colour are enough to pick one.
    Eye GetEyeInfoWithGroupAndColor(int Group, int Color) const;
    Eyes GetEyeInfoWithDisplay() const;
    Eyes GetEyeInfoWithGroup(int Group) const;
    Eyes GetEyeInfoWithColor(int Color) const;
    // This refers to the stored list, so loading the eyes again changes it under the caller. Copy
    // the list if it has to survive a reload.
    const Eyes& GetEyeInfoList() const { return eyeInfo; }

    Table::Rows<Table::EmoteInfo> GetEmoteInfoWithGender(const QString& in_Gender) const;
    Table::Row<Table::EmoteInfo> GetEmoteInfoWithGenderAndID(const QString& in_Gender, int ID) const;

    // A reference to the stored list, frames and buttons alike, which a reload replaces.
    const Emoticons& GetChatEmoticonInfos() const { return chatEmoInfo; }
    // The frames come in file order and are not sorted by Index.
    Emoticons GetChatEmoticonInfoWithGroup(int Group) const;
    std::optional<Emoticons> GetChatEmoticonInfoWithIndex(int Type) const;  // a set's buttons; never an empty list

    Table::Row<Table::ChatTableInfo> GetChatTableWithKind(int kinds) const;
    QString GetTrackEventID(const QString& in_key) const;  // "None" for an unknown key
    QString GetErrorMsgWithKey(const QString& key) const;
    QString GetStringWithKey(const QString& key) const;
    Table::Row<Table::EtcInfo> GetEtcInfo(const QString& key) const;
    QList<EventStarInfos::EventStarInfo> GetEventStarInfo() const;

    // Rows whose Read is 0; the eye version takes those with 1.
    Rewards GetRewardInfo(int inDay) const;
    Rewards GetEyeRewardInfo(int inDay) const;
    Rewards GetImageRewardInfo(int inDay) const;
    Table::Row<Table::RewardInfo> GetTextRewardInfo(int inDay) const;  // an empty row for a day without one

private:
    // The common base of the costume lists; OfColor narrows its result by one more column.
    Costumes OfKind(const QString& gender, int part) const;
    Costumes OfColor(const QString& gender, int part, int color) const;

    Costumes costumeInfos;
    Table::Rows<Table::EmoteInfo> emoteInfos;
    Table::Rows<Table::EtcInfo> etcInfo;
    Eyes eyeInfo;
    Emoticons chatEmoInfo;
    Rewards rewardInfo;
    Table::Rows<Table::StringInfo> stringInfo;
    Table::Rows<Table::ChatTableInfo> chatTableInfo;
    // Kept by key, so a lookup needs no scan. The file order is lost, and a key can hold only one
    // row.
    QHash<QString, Table::Row<Table::TrackingEventInfo>> trackingEventMap;
    Table::Rows<Table::ErrorMsgInfo> errorMsgInfo;
    Table::Rows<Table::Starinfo> starInfo;
};
