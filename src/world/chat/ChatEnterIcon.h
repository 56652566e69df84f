#pragma once

#include <QString>

// What a cafe table knows of the chat that it stands for.
struct ChatEnterIcon {
    bool isRandom = false;
    int chatIndex = 0;
    int status = 0;
    QString ChatID;
    QString starName;
    QString roomTitle;
    QString fandomName;
};
