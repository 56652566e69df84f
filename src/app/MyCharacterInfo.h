#pragma once

#include <QString>

// The signed-in user's own avatar.
struct MyCharacterInfo {
    qint64 midx = 0;
    QString charactername;
    QString gender;
    int hairID = 0;
    int faceID = 0;
    int customeID = 0;
    int eyeID = 0;
};
