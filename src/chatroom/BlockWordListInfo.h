#pragma once

#include <QList>
#include <QString>

#include "protocol/Object.h"

// The words that this user does not want to read.
struct BlockWordListInfo {
    struct BlockWordInfo {
        QString word;
    };

    // Replaces the list with the server's.
    void Parse(const protocol::Object& data);
    // Removes the word when it is listed (same case), else adds it at the end; the open editor follows. Before the
    // first list has come, and for no word, nothing changes.
    void AddOrDeleteWord(const QString& word);

    QList<BlockWordInfo> blockWordInfos;
    bool isLoaded = false;  // the server's list has come
};
