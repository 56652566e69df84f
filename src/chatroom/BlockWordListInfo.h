#pragma once

#include <QList>
#include <QString>

// The words that this user does not want to read.
struct BlockWordListInfo {
    struct BlockWordInfo {
        QString word;
    };

    QList<BlockWordInfo> blockWordInfos;
};
