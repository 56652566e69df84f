/*
 * Holds one avatar's identity and part ids as plain public values; the setters store what they are
 * given unchecked, and zeros and empty strings stand until they are called.
 */
#pragma once

#include <QString>

// The signed-in user's own avatar.
struct MyCharacterInfo {
    void SetMidx(qint64 value) { midx = value; }
    void SetCharacterName(const QString& value) { charactername = value; }
    void SetGender(const QString& value) { gender = value; }
    void SetHair(int id) { hairID = id; }
    void SetFace(int id) { faceID = id; }
    void SetCustom(int id) { customeID = id; }
    void SetEye(int id) { eyeID = id; }

    qint64 midx = 0;
    QString charactername;
    QString gender;
    int hairID = 0;
    int faceID = 0;
    int customeID = 0;
    int eyeID = 0;
};
