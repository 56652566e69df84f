#pragma once

#include <QStringList>

// What a patron's random looks are drawn from.
namespace Patreon {

struct PateonModelInfo {
    enum Type { Body, Face, Hair };

    Type type = Body;
    int Index = 0;  // its place in its table
    QString ModelName;
    QStringList MaterialNames;
};

struct BlcokPateonModelInfo {
    QString ModelName;
    QString MaterialName;
};

// A face, and the bodies whose skin goes with it.
struct BlockHumanInfo {
    BlcokPateonModelInfo FaceInfo;
    QList<BlcokPateonModelInfo> CostumeList;
};

const QList<PateonModelInfo>& MModelList();
const QList<PateonModelInfo>& FModelList();
const QList<BlockHumanInfo>& BlockMaleList();
const QList<BlockHumanInfo>& BlockFemaleList();

// Patrons wear the avatars' models and pictures. These give the resource path for a name of the tables.
QString ModelPath(const QString& name);
QString MaterialPath(const QString& name);

}  // namespace Patreon
