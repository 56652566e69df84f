#pragma once

#include <QList>
#include <QObject>
#include <memory>

// A column is the XML attribute of the same name. The reader finds it through the row's meta-object.
#define TABLE_COLUMN(Type, name)      \
    Q_PROPERTY(Type name MEMBER name) \
    Type name {}

// The rows of the tables that ship with the app.
namespace Table {

template <class T>
using Row = std::shared_ptr<const T>;  // stays valid when its table is loaded again
template <class T>
using Rows = QList<Row<T>>;

enum CostumePart { Hair = 0, Face = 1, Body = 2 };

// A hair, face or body. The colours of one style share a Group; ids are unique across the table.
struct CostumeInfo {
    Q_GADGET

public:
    TABLE_COLUMN(int, Display);
    TABLE_COLUMN(int, CategoryEvent);
    TABLE_COLUMN(int, ColorEvent);
    TABLE_COLUMN(int, Color);
    TABLE_COLUMN(int, Group);
    TABLE_COLUMN(QString, Gender);
    TABLE_COLUMN(int, ID);
    TABLE_COLUMN(QString, ImageName);
    TABLE_COLUMN(QString, ImagePath);
    TABLE_COLUMN(QString, MaterialName);
    TABLE_COLUMN(QString, MaterialPath);
    TABLE_COLUMN(int, Part);
    TABLE_COLUMN(QString, ModelName);
    TABLE_COLUMN(QString, ModelPath);
    TABLE_COLUMN(QString, FilterName);
    TABLE_COLUMN(QString, FilterImage);
};

struct EyeInfo {
    Q_GADGET

public:
    TABLE_COLUMN(int, Display);
    TABLE_COLUMN(int, CategoryEvent);
    TABLE_COLUMN(int, ColorEvent);
    TABLE_COLUMN(int, ID);
    TABLE_COLUMN(int, Group);
    TABLE_COLUMN(int, Color);
    TABLE_COLUMN(QString, ImagePath);
    TABLE_COLUMN(QString, LMaterialName);
    TABLE_COLUMN(QString, LMaterialPath);
    TABLE_COLUMN(QString, RMaterialName);
    TABLE_COLUMN(QString, RMaterialPath);
    TABLE_COLUMN(QString, FilterName);
    TABLE_COLUMN(QString, FilterImage);
};

// Display is the label of the emote's button.
struct EmoteInfo {
    Q_GADGET

public:
    TABLE_COLUMN(int, ID);
    TABLE_COLUMN(QString, Gender);
    TABLE_COLUMN(QString, ImageName);
    TABLE_COLUMN(QString, ImagePath);
    TABLE_COLUMN(QString, AnimationName);
    TABLE_COLUMN(QString, Display);
    TABLE_COLUMN(int, AnalyticsName);
};

// A frame of the emoticon Group, shown for Delay seconds. With Thumbnail 1 it is a button in the picker's set Type.
struct ChatEmoticonInfo {
    Q_GADGET

public:
    TABLE_COLUMN(int, AnalyticsGroup);
    TABLE_COLUMN(int, Group);
    TABLE_COLUMN(int, Thumbnail);
    TABLE_COLUMN(int, Type);
    TABLE_COLUMN(int, Index);
    TABLE_COLUMN(QString, ImagePath);
    TABLE_COLUMN(float, Delay);
};

struct ChatTableInfo {
    Q_GADGET

public:
    TABLE_COLUMN(QString, Key);
    TABLE_COLUMN(int, Viewer);
    TABLE_COLUMN(int, Talker);
    TABLE_COLUMN(int, UserMax);
    TABLE_COLUMN(int, Kinds);
};

struct TrackingEventInfo {
    Q_GADGET

public:
    TABLE_COLUMN(QString, Key);
    TABLE_COLUMN(QString, AOS);
    TABLE_COLUMN(QString, IOS);
};

struct EtcInfo {
    Q_GADGET

public:
    TABLE_COLUMN(QString, Key);
    TABLE_COLUMN(int, Param1);
    TABLE_COLUMN(int, Param2);
    TABLE_COLUMN(QString, Desc);
};

struct RewardInfo {
    Q_GADGET

public:
    TABLE_COLUMN(int, Day);
    TABLE_COLUMN(int, CostumeID);
    TABLE_COLUMN(QString, Gender);
    TABLE_COLUMN(int, Read);
    TABLE_COLUMN(int, Group);
    TABLE_COLUMN(QString, ImagePath);
    TABLE_COLUMN(QString, Text);
};

struct StringInfo {
    Q_GADGET

public:
    TABLE_COLUMN(QString, Key);
    TABLE_COLUMN(QString, str);
};

struct ErrorMsgInfo {
    Q_GADGET

public:
    TABLE_COLUMN(QString, Key);
    TABLE_COLUMN(QString, Msg);
};

struct Starinfo {
    Q_GADGET

public:
    TABLE_COLUMN(QString, StarName);
    TABLE_COLUMN(QString, FandomName);
    TABLE_COLUMN(int, Event);
    TABLE_COLUMN(int, Gender);
    TABLE_COLUMN(QString, StarPhotourl);
};

}  // namespace Table
